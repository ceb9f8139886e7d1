// formview LIB.vvd NAME — shows the data form or menu NAME of a form library on the
// terminal and lets you walk through it: type into its fields, press its buttons, open its
// help (F1, from help.txt of the current directory) and its choice lists (F2, from
// clist.txt). The callbacks it names only say that they were called; no file is touched.
// A data form is bound to an empty record; a menu gets every data form of the library in
// its forms table. Esc (or F10) leaves a form, Esc closes a pull-down, and a callback that
// closes every menu (such as the program's Quit) ends a menu's run.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "kit/attributes.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/kit.hpp"
#include "kit/library.hpp"
#include "kit/library_format.hpp"
#include "kit/memfile.hpp"
#include "kit/menu.hpp"
#include "kit/session.hpp"
#include "kit/window.hpp"
#include "stub_callbacks.hpp"

namespace {

constexpr std::size_t kRecordBytes = 4096;  // more than any form's record needs

struct Found {
  std::string name;
  int kind;
};

// The names and kinds of the items the library reader can find (live, of a name of 1 to 16
// characters, the first of their name), each known from its first records alone: an item
// that does not load is refused when it is asked for, as the reader refuses it, and does not
// keep the others from being shown.
bool read_items(const char* path, std::vector<Found>& items) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path, "rb"), std::fclose);
  if (!f) return false;
  kit::lib::FileSource src(f.get());
  std::vector<kit::lib::LtDir> dir;
  if (kit::lib::read_directory(src, dir) != 0) return false;
  for (const kit::lib::LtDir& d : dir) {
    if ((d.dir_flags & kit::lib::LtDir::DELETED) || d.name_len < 1 || d.name_len > 16 ||
        d.item_pos < 0)
      continue;
    const std::string name(reinterpret_cast<const char*>(d.name.data()),
                           static_cast<std::size_t>(d.name_len));
    bool seen = false;
    for (const Found& it : items) seen = seen || it.name == name;
    kit::lib::Item head;
    if (seen || kit::lib::read_item_head(src, static_cast<std::uint64_t>(d.item_pos), head) != 0)
      continue;
    items.push_back({name, head.fm.kind});
  }
  return true;
}

kit::MFile* load_choices(const char* file) {
  int rows = 0, cols = 0;
  if (kit::mf_size(file, &rows, &cols) <= 0 || cols <= 0) return nullptr;
  kit::MFile* mf = kit::mf_def(rows, cols);
  if (mf) kit::mf_rd(file, mf);
  return mf;
}

kit::MFile* load_help(const char* file) {
  int rows = 0, cols = 0;
  if (kit::mf_size(file, &rows, &cols) <= 0) return nullptr;
  return kit::help_mf(file, rows);
}

const char* how(std::int16_t ended) {
  switch (ended) {
    case kit::NAV_EXIT: return "left by exit (F10)";
    case kit::NAV_QUIT: return "left by quit (Esc)";
    default: return "ended by a push button";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: formview LIB.vvd NAME\n");
    return 2;
  }
  const char* path = argv[1];
  const std::string name = argv[2];
  std::vector<Found> parsed;
  if (!read_items(path, parsed)) {
    std::fprintf(stderr, "formview: %s is not a readable form library\n", path);
    return 1;
  }
  int kind = 0;
  std::vector<std::string> form_names;
  for (const Found& e : parsed) {
    if (e.name == name) kind = e.kind;
    if (e.kind == kit::FM_DATA) form_names.push_back(e.name);
  }
  if (kind != kit::FM_DATA && kind != kit::FM_MENU) {
    std::fprintf(stderr, "formview: %s holds no form or menu named %s\n", path, name.c_str());
    return 1;
  }

  std::string outcome = "could not be loaded";
  {
    const kit::Session session;
    if (!session.started()) return 1;
    kit::Window* background = kit::wn_def(1, 0, 23, 80, kit::LA_BACKGROUND, nullptr);
    if (background) background->up();
    kit::MFile* help = load_help("help.txt");
    kit::MFile* choices = load_choices("clist.txt");

    if (kit::DLibrary* lib = kit::dl_open(path)) {
      kit::_dllocking = 0;
      // One empty record per data form, bound by whoever loads the form.
      std::vector<std::vector<unsigned char>> records(form_names.size(),
                                                      std::vector<unsigned char>(kRecordBytes));
      if (kind == kit::FM_MENU) {
        std::vector<kit::DFMINFO> table;
        for (std::size_t i = 0; i < form_names.size(); ++i)
          table.push_back({form_names[i].c_str(), records[i].data(), kRecordBytes,
                           formview::stub_callbacks(), choices});
        table.push_back({nullptr, nullptr, 0, nullptr, nullptr});
        if (kit::Form* menu = kit::dl_mnget(name.c_str(), 1, formview::stub_callbacks(),
                                            table.data(), lib)) {
          kit::mn_proc(0, menu);
          outcome = "closed";
          kit::fm_free(menu);
        }
      } else {
        std::vector<unsigned char> record(kRecordBytes);
        if (kit::Form* form = kit::dl_fmget(name.c_str(), record.data(), record.size(),
                                            formview::stub_callbacks(), choices, lib)) {
          outcome = how(kit::fm_proc(0, form));
          kit::fm_free(form);
        }
      }
      kit::dl_close(lib);
    }

    if (choices) kit::mf_free(choices);
    if (help) kit::mf_free(help);
    if (background) kit::wn_free(background);
  }  // the session ends the kit
  std::printf("%s: %s\n", name.c_str(), outcome.c_str());
  return 0;
}
