// Laying a form's fields over its data record: the running-offset rule.
#include <optional>

#include "forms/forms_internal.hpp"
#include "kit/errors.hpp"
#include "kit/form.hpp"

namespace kit {

namespace {

std::size_t align_up(std::size_t off, std::size_t align) {
  return (off + align - 1) / align * align;
}

// Offsets of every field and region, or none when the record of `size` bytes is too small.
bool lay_out(Form& fm, std::size_t size) {
  std::size_t off = 0;
  for (auto& item : fm.items) {
    if (item.field) {
      Field& f = *item.field;
      if (!f.is_data() || (f.flags & FLD_NOSTORE)) continue;
      const std::size_t need = type_storage(f.type, f.length);
      off = align_up(off, type_alignment(f.type));
      if (off + need > size) return false;
      f.offset = off;
      f.size = need;
      off += need;
    } else if (item.region) {
      Region& r = *item.region;
      if (r.data) continue;  // bound to an array of its own when it was defined
      r.lay_out_rows();
      if (r.keeps_own_data()) {
        r.own.assign(r.row_size * static_cast<std::size_t>(r.data_rows > 0 ? r.data_rows : 0), 0);
        r.bound = true;
        continue;
      }
      off = align_up(off, 2);
      const std::size_t need = r.row_size *
                               static_cast<std::size_t>(r.data_rows > 0 ? r.data_rows : 0);
      if (off + need > size) return false;
      r.offset = off;
      r.bound = true;
      off += need;
    }
  }
  return true;
}

}  // namespace

bool bind_record(Form* fmp, void* rec, std::size_t size) {
  if (!fmp || !rec) return raise_error(KE_NULLP, "bind_record");
  if (fmp->kind != FM_DATA) return raise_error(KE_WRONGKIND, fmp->name.c_str());
  if (!lay_out(*fmp, size)) {
    // Nothing of the failed layout stays: no field points into the record.
    for (Field* f : fmp->all_fields()) f->size = 0;
    fmp->data = nullptr;
    fmp->data_size = 0;
    return raise_error(KE_CORRUPT, fmp->name.c_str());
  }
  fmp->data = rec;
  fmp->data_size = size;
  return true;
}

}  // namespace kit
