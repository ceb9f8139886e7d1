// The reader against a corpus of hostile libraries made from the program's own: whatever a
// library holds, every load either gives a form bound inside its record or gives none after
// an error report; nothing aborts, leaks or reads outside the file (the sanitizers watch).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "compiler.hpp"
#include "dumper.hpp"
#include "hostile_libraries.hpp"
#include "kit/form.hpp"
#include "kit/kit.hpp"
#include "kit/library.hpp"
#include "reader_view.hpp"

namespace {

namespace lib = kit::lib;

constexpr std::size_t kRecordBytes = 4096;

int g_reports = 0;
void count_report(const char*) { ++g_reports; }

std::int16_t go_on(kit::Form*) { return 1; }

// Every callback name the library uses, each resolving to a function that goes on.
struct Callbacks {
  explicit Callbacks(const lib::Library& l) {
    std::set<std::string> names;
    const auto hook = [&](const std::string& n) {
      if (!n.empty() && n != "FORMCALL" && n != "MENUCALL" && n != "CHECKMARK") names.insert(n);
    };
    for (const lib::Entry& e : l.entries) {
      const lib::LtFm& f = e.item.fm;
      for (const auto* t : {&f.srl, &f.beg, &f.end, &f.val, &f.act, &f.sus}) hook(t->s);
      const auto object = [&](const lib::Object& o, auto&& self) -> void {
        for (const auto* t : {&o.fld.beg, &o.fld.end, &o.fld.val, &o.fld.act}) hook(t->s);
        for (const auto* t : {&o.sr.srl, &o.sr.beg, &o.sr.end, &o.sr.rowbeg, &o.sr.rowend})
          hook(t->s);
        for (const lib::Object& m : o.members) self(m, self);
      };
      for (const lib::Object& o : e.item.objects) object(o, object);
    }
    kept.assign(names.begin(), names.end());
    for (const std::string& n : kept) list.push_back({n.c_str(), go_on});
    list.push_back({nullptr, nullptr});
  }
  std::vector<std::string> kept;
  std::vector<kit::FUNCLIS> list;
};

// Every data form of the library, each with a record of its own.
struct FormsTable {
  explicit FormsTable(const lib::Library& l, const kit::FUNCLIS* funcs) {
    for (const lib::Entry& e : l.entries)
      if (e.item.fm.kind == kit::FM_DATA) names.push_back(e.item.fm.name.s);
    records.assign(names.size(), std::vector<unsigned char>(kRecordBytes));
    for (std::size_t i = 0; i < names.size(); ++i)
      rows.push_back({names[i].c_str(), records[i].data(), kRecordBytes, funcs, nullptr});
    rows.push_back({nullptr, nullptr, 0, nullptr, nullptr});
  }
  std::vector<std::string> names;
  std::vector<std::vector<unsigned char>> records;
  std::vector<kit::DFMINFO> rows;
};

// What a form holds stays within the sane limits, whatever the library claimed: no field
// longer than the longest picture, no region of more than REGION_MAX_BYTES.
bool within_limits(const kit::Form* fm) {
  for (const kit::Field* f : fm->all_fields())
    if (f->length < 0 || f->length > 255) return false;
  for (const auto& item : fm->items)
    if (const kit::Region* r = item.region.get();
        r && r->computed_row_size() * static_cast<std::size_t>(std::max(r->data_rows, 0)) >
                 kit::REGION_MAX_BYTES)
      return false;
  return true;
}

bool bound_inside(const kit::Form* fm, std::size_t size) {
  for (const auto& item : fm->items) {
    if (item.field && item.field->size && item.field->offset + item.field->size > size)
      return false;
    if (const kit::Region* r = item.region.get();
        r && r->bound && !r->keeps_own_data() &&
        r->offset + r->row_size * static_cast<std::size_t>(r->data_rows) > size)
      return false;
  }
  return true;
}

// One library through the reader as the program and the viewer use it. Returns what went
// wrong, or "" when every load kept to the rules; `loaded` counts the loads that gave a form.
std::string run_reader(const std::vector<std::uint8_t>& bytes, const Callbacks& cb,
                       FormsTable& table, int& loaded) {
  g_reports = 0;
  kit::DLibrary* l = kit::dl_open_memory(bytes.data(), bytes.size(), "hostile.vvd");
  if (!l) return g_reports ? "" : "no library and no report";
  std::string wrong;
  const auto check = [&](kit::Form* fm, const std::string& what, int reports_before,
                         std::size_t size) {
    if (!fm && g_reports == reports_before) wrong += what + ": none and no report; ";
    if (fm && size && !bound_inside(fm, size)) wrong += what + ": bound outside its record; ";
    if (fm && !within_limits(fm)) wrong += what + ": holds more than the limits; ";
    if (fm) ++loaded;
    kit::fm_free(fm);
  };
  // The menu with every form it reaches, bound to their records; the forms the program loads
  // by themselves; and, as the viewer does, each without a record.
  int before = g_reports;
  check(kit::dl_mnget("gps_menu", 1, cb.list.data(), table.rows.data(), l), "gps_menu", before, 0);
  std::array<unsigned char, kRecordBytes> rec{};
  for (const std::string& n : table.names) {
    const bool direct = n == "weathrfm" || n == "sfilefrm";
    before = g_reports;
    if (direct)
      check(kit::dl_fmget(n.c_str(), rec.data(), rec.size(), cb.list.data(), nullptr, l), n, before,
            rec.size());
    before = g_reports;
    check(kit::dl_fmget(n.c_str(), nullptr, 0, nullptr, nullptr, l), n + " without a record",
          before, 0);
  }
  kit::dl_close(l);
  kit::kit_clear_error();
  return wrong;
}

class HostileLibraries : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = kit::_errfp;
    kit::_errfp = &count_report;
  }
  void TearDown() override {
    kit::_errfp = saved_;
    kit::kit_clear_error();
  }
  kit::KitHook saved_ = nullptr;
};

TEST_F(HostileLibraries, TheProgramsOwnLibraryLoadsWhole) {
  const lib::Library base = hostile::program_library();
  const Callbacks cb(base);
  FormsTable table(base, cb.list.data());
  std::vector<std::uint8_t> bytes;
  ASSERT_EQ(lib::write_library(base, bytes), 0);
  int loaded = 0;
  EXPECT_EQ(run_reader(bytes, cb, table, loaded), "");
  EXPECT_EQ(g_reports, 0);
  EXPECT_EQ(loaded, 1 + 2 + static_cast<int>(table.names.size()));
}

// The corpus in shards, so that they run side by side.
constexpr int kShards = 8;

class HostileShard : public HostileLibraries, public ::testing::WithParamInterface<int> {};

TEST_P(HostileShard, EveryLoadGivesABoundFormOrAReport) {
  const lib::Library base = hostile::program_library();
  const Callbacks cb(base);
  FormsTable table(base, cb.list.data());
  const auto start = std::chrono::steady_clock::now();
  const std::vector<hostile::Library> corpus = hostile::spoiled(base);
  int loaded = 0, failed = 0, tried = 0, dumped = 0;
  for (std::size_t i = static_cast<std::size_t>(GetParam()); i < corpus.size(); i += kShards) {
    ++tried;
    std::string wrong = run_reader(corpus[i].bytes, cb, table, loaded);
    // The dumper takes what the reader takes, and what it writes compiles again.
    lib::Library parsed;
    bool partial = false;
    const std::string refusal = formlib::reader_refusal(corpus[i].bytes);
    const std::string dump_error = formlib::read_for_dump(corpus[i].bytes, parsed, partial);
    if (refusal.empty() != dump_error.empty())
      wrong += "reader: \"" + refusal + "\", dumper: \"" + dump_error + "\"; ";
    // Every fourth dump is compiled again (compiling all of them would take minutes).
    if (dump_error.empty() && ++dumped % 4 == 1) {
      std::vector<formlib::SourceFile> files;
      for (const auto& f : formlib::dump_library(parsed)) files.push_back({f.name, f.text});
      lib::Library again;
      std::vector<std::string> errors;
      if (!formlib::compile_sources(files, again, errors))
        wrong += "its dump does not compile: " + errors[0] + "; ";
    }
    if (!wrong.empty() && ++failed <= 20) ADD_FAILURE() << corpus[i].what << ": " << wrong;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "hostile libraries tried in shard " << GetParam() << ": " << tried << " of "
            << corpus.size() << ", loads that gave a form: " << loaded << ", dumped: " << dumped
            << ", in " << seconds << " s\n";
  RecordProperty("hostile_libraries", tried);
  EXPECT_EQ(failed, 0);
  EXPECT_GT(corpus.size(), 1000u);
}

INSTANTIATE_TEST_SUITE_P(Corpus, HostileShard, ::testing::Range(0, kShards));

}  // namespace
