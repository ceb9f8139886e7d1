#pragma once
// Test support for the library reader: small libraries built in memory with the record
// codec, and a recorder of the kit errors raised.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "kit/kit.hpp"
#include "kit/library.hpp"
#include "kit/library_format.hpp"

namespace kit_test {

namespace lib = kit::lib;

// A library under construction.
struct LibBuilder {
  LibBuilder();  // attribute tables: the kit's built-in ones
  lib::Library L;

  // A new item of `kind` (1 data form, 2 menu) under `name`, on a full-screen window.
  lib::Item& add(const std::string& name, int kind = 1);
  std::vector<std::uint8_t> bytes() const;
};

// Objects.
lib::Object text_obj(int rb, int cb, const std::string& text, int link = -1);
lib::Object field_obj(const std::string& name, int type, int piclen, int rb = 0, int cb = 0,
                      int link = -1);
lib::Object button_obj(const std::string& text, int rb, int cb, const std::string& act = "",
                       int link = -1);
lib::Object item_obj(const std::string& text, int rb, int cb, const std::string& act,
                     const std::string& subform, std::int32_t fld_load = 0);
lib::Object box_obj(int rb, int cb, int re, int ce, int link = -1);
lib::Object line_obj(int rb, int cb, int re, int ce, bool vertical);
lib::Object region_obj(int rb, int cb, int rows, int cols, int datarowq, int user_bytes,
                       std::vector<lib::Object> members);

// The offset of the record of `rectype` that stands `nth` (from 0) in the item `name`.
std::size_t record_offset(const std::vector<std::uint8_t>& bytes, const std::string& name,
                          std::int16_t rectype, int nth = 0);
void put16(std::vector<std::uint8_t>& b, std::size_t at, std::int16_t v);
// After `change` bytes were inserted (or, negative, removed) behind the record at `at`: the
// header's latt_pos and every directory item_pos that lies behind it moved along.
void shift_offsets_behind(std::vector<std::uint8_t>& b, std::size_t at, long change);
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v);

// Writes bytes to a new temporary file and removes it at the end.
struct TempFile {
  explicit TempFile(const std::vector<std::uint8_t>& bytes);
  ~TempFile();
  void write(const std::vector<std::uint8_t>& bytes) const;
  std::string path;
};

// Every test of the reader: kit errors recorded instead of shown.
class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Opens a library built in memory (closed at the end of the test).
  kit::DLibrary* open(const LibBuilder& b, const char* name = "mem.vvd");
  kit::DLibrary* open(const std::vector<std::uint8_t>& bytes, const char* name = "mem.vvd");
  int last_error() const { return errors.empty() ? 0 : errors.back().first; }

  std::vector<std::pair<int, std::string>> errors;  // number and name, in order raised
  std::vector<kit::DLibrary*> opened;

 private:
  kit::KitHook saved_hook_ = nullptr;
};

}  // namespace kit_test
