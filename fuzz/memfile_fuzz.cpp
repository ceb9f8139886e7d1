// libFuzzer target: arbitrary bytes as help.txt and as clist.txt.
// The file is sized, read into a memory file as the program does at start-up (mf_size,
// mf_def and mf_rd for the choice lists; help_mf for the help), and every section it names
// is selected in file order and back again, as a choice list and as help. What must hold:
// - the rows that mf_size counts are enough: the read succeeds, and every section that can
//   be selected (its first keyword line not ",M") is selected, its deferred lines included;
// - the lines in memory never pass the memory file's rows or columns, and hold no line
//   end, tab or Ctrl-Z;
// - a selected section is the lines after its keyword line up to the next keyword line,
//   its widest line is vc_q, and a failed selection leaves the view as it was;
// - choice_values and help_lines give the lines of the section and leave the selection as
//   it was before.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "kit/help.hpp"
#include "kit/kit.hpp"
#include "kit/memfile.hpp"
#include "memfile/choice.hpp"

namespace {

// A broken rule names itself before the fuzzer records the input.
#define check(holds)                                                                     \
  do {                                                                                   \
    if (!(holds)) {                                                                      \
      std::fprintf(stderr, "memfile_fuzz.cpp:%d: %s does not hold\n", __LINE__, #holds); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (0)

struct View {
  std::string name;
  bool whole = true;
  int begin = 0, count = 0, widest = 0;
  bool operator==(const View&) const = default;
};

View view_of(const kit::MFile& mf) {
  return {mf.kwdp ? std::string(mf.kwdp) : std::string(), mf.kwdp == nullptr, mf.vln_beg, mf.vln_q,
          mf.vc_q};
}

std::vector<std::string> view_lines(const kit::MFile& mf) {
  std::vector<std::string> lines;
  for (int i = 0; i < mf.vln_q; ++i) lines.emplace_back(mf.view_line(i));
  return lines;
}

void check_lines(const kit::MFile& mf) {
  check(static_cast<int>(mf.lines.size()) <= mf.fmaxline);
  for (const kit::MLine& line : mf.lines) {
    check(static_cast<int>(line.text.size()) <= mf.fmaxcol);
    check(line.text.find_first_of(std::string_view("\r\n\t\x1a", 4)) == std::string::npos);
  }
}

// The section selected under `name` is the lines behind its keyword line.
void check_selected(const kit::MFile& mf, const std::string& name) {
  check(mf.kwdp != nullptr && name == mf.kwdp);
  check(mf.vln_beg >= 1 && mf.vln_q >= 0);
  check(static_cast<std::size_t>(mf.vln_beg + mf.vln_q) <= mf.lines.size());
  const std::string& keyword = mf.lines[static_cast<std::size_t>(mf.vln_beg - 1)].text;
  check(kit::mf_is_keyword(keyword) && kit::mf_keyword_name(keyword) == name);
  int widest = 0;
  for (int i = 0; i < mf.vln_q; ++i) {
    check(!kit::mf_is_keyword(mf.view_line(i)));
    widest = std::max(widest, static_cast<int>(mf.view_line(i).size()));
  }
  check(mf.vc_q == widest);
  const auto after = static_cast<std::size_t>(mf.vln_beg + mf.vln_q);
  check(after == mf.lines.size() || kit::mf_is_keyword(mf.lines[after].text));
}

// The names of the file's sections in file order, each once, and whether each can be
// selected (the first keyword line of that name decides). A name holding a NUL is left
// out: the selection takes the name as a C string.
struct Section {
  std::string name;
  bool selectable;
};

std::vector<Section> sections_of(const kit::MFile& mf) {
  std::vector<Section> sections;
  for (const kit::MLine& line : mf.lines) {
    if (!kit::mf_is_keyword(line.text)) continue;
    const std::string name(kit::mf_keyword_name(line.text));
    if (name.find('\0') != std::string::npos) continue;  // no C string names it
    if (std::none_of(sections.begin(), sections.end(),
                     [&](const Section& s) { return s.name == name; }))
      sections.push_back({name, kit::mf_out_kind(line.text) != kit::MF_NOT_KEPT});
  }
  return sections;
}

void select_each(kit::MFile* mf) {
  std::vector<Section> sections = sections_of(*mf);
  // Names that are no section, or only nearly one.
  std::vector<std::string> missing = {"", "*", "*DATA HELP"};
  if (!sections.empty()) missing.push_back(sections.front().name + " ");
  std::vector<Section> order = sections;
  order.insert(order.end(), sections.rbegin(), sections.rend());
  for (const Section& s : order) {
    const View before = view_of(*mf);
    // As a choice list and as help first: neither moves the selection.
    const std::vector<std::string> values = kit::choice_values(mf, s.name);
    check(view_of(*mf) == before);
    const std::vector<std::string> help = kit::help_lines({s.name}, mf);
    check(view_of(*mf) == before);
    const bool selected = kit::mf_kwdset(s.name.c_str(), mf);
    check(selected == s.selectable);
    check_lines(*mf);
    if (!selected) {
      check(view_of(*mf) == before && values.empty());
      continue;
    }
    check_selected(*mf, s.name);
    check(values == view_lines(*mf));
  }
  for (const std::string& name : missing) {
    if (std::any_of(sections.begin(), sections.end(),
                    [&](const Section& s) { return s.name == name; }))
      continue;
    const View before = view_of(*mf);
    check(!kit::mf_kwdset(name.c_str(), mf));
    check(view_of(*mf) == before && kit::choice_values(mf, name).empty());
  }
  check(kit::mf_kwdset(nullptr, mf) && mf->kwdp == nullptr && mf->vln_beg == 0 &&
        static_cast<std::size_t>(mf->vln_q) == mf->lines.size());
}

std::string scratch_file() {
  std::string path = "/tmp/merido_memfile_fuzz_" + std::to_string(::getpid()) + ".txt";
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = scratch_file();
  kit::_errfp = nullptr;
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) std::abort();
  if (std::fwrite(data, 1, size, out) != size || std::fclose(out) != 0) std::abort();

  int rows = -1, cols = -1;
  const int counted = kit::mf_size(path.c_str(), &rows, &cols);
  check(cols >= 0 && cols <= kit::MF_SIZE_MAXCOL);

  // The choice lists.
  if (kit::MFile* clist = kit::mf_def(counted, cols)) {
    check(counted >= 1 && counted <= kit::MF_MAXROWS && cols >= 1);
    check(kit::mf_rd(path.c_str(), clist));
    check_lines(*clist);
    select_each(clist);
    kit::mf_free(clist);
  } else {
    check(counted < 1 || counted > kit::MF_MAXROWS || cols < 1);
  }

  // The help.
  if (kit::MFile* help = kit::help_mf(path.c_str(), counted)) {
    check(kit::help_file() == help);
    check_lines(*help);
    select_each(help);
    kit::mf_free(help);
    check(kit::help_file() == nullptr);
  } else {
    check(counted < 1 || counted > kit::MF_MAXROWS);
  }
  kit::kit_clear_error();
  ::unlink(path.c_str());
  return 0;
}
