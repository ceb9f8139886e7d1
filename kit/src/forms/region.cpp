/*
 * Places a region's fields one after another in its row record, aligned by type, and owns the
 * fields added. lay_out_rows sets offsets and sizes, so it is run after the last add_field.
 */
#include "kit/region.hpp"

namespace kit {

Field* Region::add_field(std::unique_ptr<Field> f) {
  f->region = this;
  fields.push_back(std::move(f));
  return fields.back().get();
}

std::size_t Region::computed_row_size() const {
  std::size_t off = 0;
  for (const auto& f : fields) {
    if (f->flags & FLD_NOSTORE) continue;
    const std::size_t align = type_alignment(f->type);
    // Rounds up: off 5 with align 4 gives 8 / 4 * 4 = 8.
    off = (off + align - 1) / align * align;
    off += type_storage(f->type, f->length);
  }
  off += static_cast<std::size_t>(user_bytes > 0 ? user_bytes : 0);
  // Pads the row to an even size: 7 becomes 8.
  return (off + 1) / 2 * 2;
}

void Region::lay_out_rows() {
  std::size_t off = 0;
  for (auto& f : fields) {
    if (!f->is_data() || (f->flags & FLD_NOSTORE)) continue;
    const std::size_t align = type_alignment(f->type);
    off = (off + align - 1) / align * align;
    f->offset = off;
    f->size = type_storage(f->type, f->length);
    off += f->size;
  }
  row_size = computed_row_size();
}

}  // namespace kit
