#pragma once
// The form library reader: opening a library, loading its data forms and menus by name as
// live forms, closing it.
//
// Every failure sets the kit's error and raises the kit's error report (kit_error), naming
// the item, callback or form it concerns; the operation then returns none (or false).
//   1 memory ran out · 3 a read came up short before the end of the file · 5 the file could
//   not be closed · 6 a seek failed · 12 a record contradicts itself or the kit refused to
//   build an object from it · 13 not a library (first record or magic) · 37 no path or no
//   library · 52 an item of the wrong kind · 66 a field type the kit does not enable (then
//   12) · 70 an empty item name · 71 the file ended inside a record, the directory or an
//   item · 73 the file cannot be opened · 74 a record of the wrong type where a given record
//   must stand · 77 no live directory entry has the name · 84 a callback name not in the
//   callback list · 91 a form name not in the forms table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "kit/attributes.hpp"
#include "kit/callbacks.hpp"
#include "kit/library_format.hpp"

namespace kit {

struct Form;
struct MFile;

// Locking of the library while loading. The reader never takes a lock, whatever its value;
// a program switches it off after opening, as it expects.
inline int _dllocking = 1;

// The logical-attribute table of a library, shared by every open library of the same path.
struct LibAttributes {
  std::string path;
  std::array<std::uint8_t, lib::LATT_BYTES> mono{};    // first LT_LATT: mono_patt
  std::array<std::uint8_t, lib::LATT_BYTES> colour{};  // first LT_LATT: color_patt
  std::array<std::uint8_t, lib::LATT_BYTES> patt{};    // the one in use for this display
  // `patt` as the windows of the library's items use it.
  std::shared_ptr<const AttributeTable> table;
  int uses = 0;
};

// An open library (`dlibp`).
struct DLibrary {
  std::string path;
  bool read_only = false;            // lib_flags 0x0100 or 0x0200
  std::FILE* fp = nullptr;           // the file, read-only; null for a library in memory
  std::vector<std::uint8_t> bytes;   // a library in memory
  std::unique_ptr<lib::Source> src;  // where its records are read from
  LibAttributes* latt = nullptr;     // shared table (not owned; dl_close drops one use)
};

// Opens the library at `path` for reading with its attribute table, which the windows of its
// items (a form's window, its message window and its choice windows) use; every other window
// keeps the kit's. Errors 37, 73, 13, 71, 3, 6, 12, 1.
DLibrary* dl_open(const char* path);
// The same for a library held in memory (its bytes are copied); `name` stands for the path
// (libraries of the same name share their attribute table).
DLibrary* dl_open_memory(const std::uint8_t* data, std::size_t size, const char* name);
// Closes the library and drops one use of its attribute table (the table goes when its last
// user goes; forms still loaded keep what they use of it). False after error 5 (or 37).
bool dl_close(DLibrary* lib);

// The data form `name`, bound to the data record `data` of `size` bytes, its callback names
// resolved against `funclist` and its choice lists showing `clist_mfp` — each only when
// given (not null). A callback name missing from the list is reported (84) and the form
// still comes back; a record too small for the fields is refused (12).
Form* dl_fmget(const char* name, void* data, std::size_t size, const FUNCLIS* funclist,
               MFile* clist_mfp, DLibrary* lib);

// The menu `name` with everything it reaches: its callback names resolved against
// `funclist`; for every FORMCALL item the form of its `subform` found in the forms table
// `forms` and loaded with that row's record, callbacks and choice lists, together with the
// forms its next and previous names lead to (a form named twice is loaded once and shared);
// for every item that may open a pull-down, the menu of its `subform`, loaded likewise. When
// any error was reported on the way, everything is freed and none comes back. fm_free of the
// menu frees everything loaded with it. `mode` is 1.
Form* dl_mnget(const char* name, int mode, const FUNCLIS* funclist, const DFMINFO* forms,
               DLibrary* lib);

}  // namespace kit
