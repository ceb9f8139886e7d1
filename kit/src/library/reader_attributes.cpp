// The attribute tables of the open libraries: one table per path, shared and counted.
#include <algorithm>
#include <memory>
#include <vector>

#include "kit/attributes.hpp"
#include "kit/errors.hpp"
#include "kit/library.hpp"
#include "reader_internal.hpp"

namespace kit {

namespace {

// Every table in use. A table is the library's own: only the windows of its items use it,
// never the kit's table for every other window.
std::vector<std::unique_ptr<LibAttributes>>& tables() {
  static std::vector<std::unique_ptr<LibAttributes>> t;
  return t;
}

std::int32_t get32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) |
                                   (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24));
}

// The first LT_LATT at `pos`, the next record skipped by its length, then LT_LANAMES.
int read_tables(lib::Source& src, std::uint64_t pos, lib::LtLatt& latt) {
  lib::RecordStream rs(src, pos);
  if (int e = rs.read(latt)) return e;
  std::uint8_t frame[lib::FRAME_SIZE];
  if (int e = src.read_at(rs.pos(), frame, sizeof frame)) return e;
  const std::int32_t reclen = get32(frame + 2);
  if (reclen < static_cast<std::int32_t>(lib::FRAME_SIZE)) return KE_CORRUPT;
  rs.seek(rs.pos() + static_cast<std::uint64_t>(reclen));
  lib::LtLanames names;
  return rs.read(names);
}

}  // namespace

int attach_attributes(DLibrary& lib, std::uint64_t latt_pos) {
  for (auto& t : tables()) {
    if (t->path == lib.path) {
      ++t->uses;
      lib.latt = t.get();
      return 0;
    }
  }
  lib::LtLatt latt;
  if (int e = read_tables(*lib.src, latt_pos, latt)) return e;
  auto t = std::make_unique<LibAttributes>();
  t->path = lib.path;
  t->mono = latt.mono_patt;
  t->colour = latt.color_patt;
  t->patt = monochrome() ? t->mono : t->colour;
  auto shown = std::make_shared<AttributeTable>();
  std::copy(t->patt.begin(), t->patt.end(), shown->begin());
  t->table = std::move(shown);
  t->uses = 1;
  lib.latt = t.get();
  tables().push_back(std::move(t));
  return 0;
}

void release_attributes(DLibrary& lib) {
  LibAttributes* t = lib.latt;
  lib.latt = nullptr;
  if (!t || --t->uses > 0) return;
  auto& all = tables();
  all.erase(std::remove_if(all.begin(), all.end(), [t](const auto& p) { return p.get() == t; }),
            all.end());
}

}  // namespace kit
