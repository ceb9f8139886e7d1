// Opening and closing a library: the header and the attribute tables.
#include <cerrno>
#include <new>
#include <string>

#include "kit/errors.hpp"
#include "kit/kit.hpp"
#include "kit/library.hpp"
#include "reader_internal.hpp"
#include "regular_file.hpp"

namespace kit {

std::nullptr_t report(int number, std::string_view name) {
  const std::string n(name);
  kit_error(number, n.c_str());
  return nullptr;
}

namespace {

constexpr std::uint16_t LIB_READONLY = 0x0100 | 0x0200;

// Reads the header and the attribute tables of a library whose source is set.
DLibrary* finish_open(std::unique_ptr<DLibrary> lib) {
  lib::LtHdr hdr;
  int e = lib::read_header(*lib->src, hdr);
  if (e == KE_CORRUPT) e = KE_NOTLIB;  // a header whose length is not a header's
  if (!e && hdr.latt_pos < 0) e = KE_EOF;
  if (!e) e = attach_attributes(*lib, static_cast<std::uint64_t>(hdr.latt_pos));
  if (e) {
    if (lib->fp) std::fclose(lib->fp);
    return report(e, lib->path);
  }
  lib->read_only = (hdr.lib_flags & LIB_READONLY) != 0;
  return lib.release();
}

}  // namespace

DLibrary* dl_open(const char* path) {
  if (!path) return report(KE_NULLP, "dl_open");
  auto lib = std::unique_ptr<DLibrary>(new (std::nothrow) DLibrary);
  if (!lib) return report(KE_NOMEM, path);
  lib->path = path;
  bool not_regular = false;
  lib->fp = open_regular_file(path, not_regular);
  if (!lib->fp) return report(not_regular ? KE_NOTREGULAR : KE_NOTFOUND, path);
  lib->src = std::make_unique<lib::FileSource>(lib->fp);
  return finish_open(std::move(lib));
}

DLibrary* dl_open_memory(const std::uint8_t* data, std::size_t size, const char* name) {
  if (!data && size) return report(KE_NULLP, "dl_open_memory");
  auto lib = std::unique_ptr<DLibrary>(new (std::nothrow) DLibrary);
  if (!lib) return report(KE_NOMEM, name ? name : "");
  lib->path = name ? name : "";
  if (size) lib->bytes.assign(data, data + size);
  lib->src = std::make_unique<lib::SpanSource>(lib->bytes);
  return finish_open(std::move(lib));
}

bool dl_close(DLibrary* lib) {
  if (!lib) {
    report(KE_NULLP, "dl_close");
    return false;
  }
  release_attributes(*lib);
  const std::string path = lib->path;
  const bool closed = !lib->fp || std::fclose(lib->fp) == 0;
  delete lib;
  if (!closed) report(KE_CLOSE, path);
  return closed;
}

}  // namespace kit
