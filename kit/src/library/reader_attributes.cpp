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

// Every table in use, the most recently opened last; that one is installed in the kit.
std::vector<std::unique_ptr<LibAttributes>>& tables() {
  static std::vector<std::unique_ptr<LibAttributes>> t;
  return t;
}

void install_latest() {
  if (tables().empty()) {
    reset_attribute_table();
    return;
  }
  const LibAttributes& t = *tables().back();
  install_attribute_table(t.mono.data(), t.colour.data());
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
  t->uses = 1;
  lib.latt = t.get();
  tables().push_back(std::move(t));
  install_latest();
  return 0;
}

void release_attributes(DLibrary& lib) {
  LibAttributes* t = lib.latt;
  lib.latt = nullptr;
  if (!t || --t->uses > 0) return;
  auto& all = tables();
  const bool was_installed = !all.empty() && all.back().get() == t;
  all.erase(std::remove_if(all.begin(), all.end(), [t](const auto& p) { return p.get() == t; }),
            all.end());
  if (was_installed) install_latest();
}

}  // namespace kit
