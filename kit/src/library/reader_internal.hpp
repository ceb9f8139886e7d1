#pragma once
// What the library reader's sources share among themselves.
#include <string>
#include <string_view>

#include "kit/callbacks.hpp"
#include "kit/library_format.hpp"

namespace kit {

struct DLibrary;
struct Form;

// Reports a kit error about `name` (may be empty); always null, for `return report(..)`.
std::nullptr_t report(int number, std::string_view name);

// The attribute tables at `latt_pos`, shared with an open library of the same path.
int attach_attributes(DLibrary& lib, std::uint64_t latt_pos);
void release_attributes(DLibrary& lib);

// Loads the item `name`, which must be of `kind`: a live form with its window, its
// background and its items, callback names not resolved yet. Null after the error report.
Form* load_item(DLibrary& lib, std::string_view name, int kind);

// Builds the form of an item read from the library; 0, or the error number (12, 66 reported
// by the builder itself before 12), with `why` saying what could not be built when the
// reason is more than the number tells.
int build_form(const lib::Item& item, Form*& out, std::string& why);
// The item's objects into the form (a part of build_form).
int build_objects(const lib::Item& item, Form& fm, std::string& why);

// Resolves every callback name of the form, its regions and items; each name missing from
// the list is reported (84). Returns the number of names missing.
int resolve_callbacks(Form& fm, const FUNCLIS* list);

// A help text as stored: with the keyword mark in front when `keyword` is set.
std::string help_text(const std::string& stored, bool keyword);

}  // namespace kit

namespace kit {

struct MFile;

// The data form `name`: loaded, bound to `data` when given, its callbacks resolved against
// `funclist` when given, `clist_mfp` attached when given. Null after the error report (a
// binding refused included); `missing` counts the callback names not in the list.
Form* get_data_form(DLibrary& lib, std::string_view name, void* data, std::size_t size,
                    const FUNCLIS* funclist, MFile* clist_mfp, int& missing);

}  // namespace kit
