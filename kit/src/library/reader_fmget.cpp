// dl_fmget: a data form by name, bound to its record.
#include <new>

#include "kit/errors.hpp"
#include "kit/form.hpp"
#include "kit/library.hpp"
#include "reader_internal.hpp"

namespace kit {

Form* get_data_form(DLibrary& lib, std::string_view name, void* data, std::size_t size,
                    const FUNCLIS* funclist, MFile* clist_mfp, int& missing) {
  missing = 0;
  Form* fm = load_item(lib, name, FM_DATA);
  if (!fm) return nullptr;
  // Binding and resolving take memory too; running out of it is the library error, never
  // an abort.
  try {
    // bind_record reports its own refusal.
    if (data && !bind_record(fm, data, size)) {
      fm_free(fm);
      return nullptr;
    }
    missing = resolve_callbacks(*fm, funclist);
  } catch (const std::bad_alloc&) {
    fm_free(fm);
    return report(KE_NOMEM, name);
  }
  if (clist_mfp) fm->clist_mfp = clist_mfp;
  return fm;
}

Form* dl_fmget(const char* name, void* data, std::size_t size, const FUNCLIS* funclist,
               MFile* clist_mfp, DLibrary* lib) {
  if (!lib) return report(KE_NULLP, "dl_fmget");
  int missing = 0;
  return get_data_form(*lib, name ? name : "", data, size, funclist, clist_mfp, missing);
}

}  // namespace kit
