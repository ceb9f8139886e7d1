// Loading one item by name: finding it in the directory, reading its records, building it.
#include <new>
#include <string>

#include "kit/errors.hpp"
#include "kit/form.hpp"
#include "kit/library.hpp"
#include "kit/window.hpp"
#include "reader_internal.hpp"

namespace kit {

Form* load_item(DLibrary& lib, std::string_view name, int kind) {
  if (name.empty()) return report(KE_BADKEY, "");
  std::uint64_t pos = 0;
  if (int e = lib::find_item(*lib.src, name, pos)) return report(e, name);

  // The kind is known from the first three records, before any object is read.
  lib::Item head;
  if (int e = lib::read_item_head(*lib.src, pos, head)) return report(e, name);
  if (head.fm.kind != kind) return report(KE_WRONGKIND, name);

  Form* fm = nullptr;
  try {
    lib::Item item;
    // Designer notes are passed over by their length, whatever they hold.
    if (int e2 = lib::read_item(*lib.src, pos, item, lib::Notes::Skip)) return report(e2, name);
    std::string why;
    if (int e2 = build_form(item, fm, why))
      return report(e2, why.empty() ? std::string(name) : std::string(name) + " (" + why + ")");
    fm->lib_path = lib.path;
    // The library's attribute table for the windows of its item.
    if (lib.latt) {
      fm->atts = lib.latt->table;
      if (fm->wnp) fm->wnp->atts = fm->atts;
      if (fm->msg_wnp) fm->msg_wnp->atts = fm->atts;
      for (Field* f : fm->all_fields())
        if (f->clist) f->clist->atts = fm->atts;
    }
  } catch (const std::bad_alloc&) {
    if (fm) fm_free(fm);
    return report(KE_NOMEM, name);
  }
  return fm;
}

}  // namespace kit
