/*
 * Finds the bytes a field's value lives in and turns those bytes into text and back. field_storage
 * picks the place and reports its size; storage_to_text and text_to_storage then read or write it
 * by field type, a number in binary and a text with its terminator. parse_number judges number
 * text for both the writing and the range check, so the two accept the same spellings. The state
 * kept is the byte vectors that an unbound field or region owns, which are made on first use.
 */
#include "forms/field_value.hpp"

#include <charconv>
#include <cstring>
#include <limits>

#include "forms/picture.hpp"
#include "kit/form.hpp"

namespace kit {

namespace {

// The row array of a region: its own array, its place in the form's record, or, for a region
// of a form without a record, rows it keeps itself.
unsigned char* region_rows(Form& fm, Region& r) {
  if (r.data) return static_cast<unsigned char*>(r.data);
  if (fm.data && r.bound && !r.keeps_own_data())
    return static_cast<unsigned char*>(fm.data) + r.offset;
  const std::size_t rows = static_cast<std::size_t>(std::max(r.data_rows, 0));
  // Must come before the sizing below, which multiplies by row_size.
  if (r.row_size == 0) r.lay_out_rows();
  // A changed total clears every row: going from 3 to 5 rows of 10 bytes replaces 30 bytes with 50
  // zero bytes, and pointers into the old array no longer hold.
  if (r.own.size() != r.row_size * rows) r.own.assign(r.row_size * rows, 0);
  return r.own.data();
}

}  // namespace

unsigned char* field_storage(Form& fm, Field& f, int row, std::size_t* size) {
  if (Region* r = f.region) {
    unsigned char* base = region_rows(fm, *r);
    // A row outside the data, or a member of size 0, falls through to the field's own bytes, so
    // the caller still gets a pointer it can use.
    if (f.size > 0 && row >= 0 && row < r->data_rows) {
      *size = f.size;
      // Row 2 of 20-byte rows with the member at offset 4 gives byte 44.
      return base + static_cast<std::size_t>(row) * r->row_size + f.offset;
    }
  } else if (f.size > 0 && fm.data) {
    *size = f.size;
    return static_cast<unsigned char*>(fm.data) + f.offset;
  }
  // Not bound: the field keeps its value itself.
  const std::size_t need = std::max<std::size_t>(type_storage(f.type, f.length), 1);
  // At least one byte is kept, so that data() is not null and callers may read the first byte.
  if (f.own.size() != need) f.own.assign(need, 0);
  *size = need;
  return f.own.data();
}

std::string storage_to_text(const Field& f, const unsigned char* store, std::size_t size) {
  switch (f.type) {
    case FT_INT16: {
      std::int16_t v = 0;
      // Copied rather than cast, as a record need not align its members; storage too small for the
      // number reads as 0.
      if (size >= sizeof v) std::memcpy(&v, store, sizeof v);
      return std::to_string(v);
    }
    case FT_INT32: {
      std::int32_t v = 0;
      if (size >= sizeof v) std::memcpy(&v, store, sizeof v);
      return std::to_string(v);
    }
    case FT_BOOL:
    case FT_CHAR: return std::string(1, size ? static_cast<char>(store[0]) : '\0');
    default: {
      // The last byte is held back for the terminator: a size of 11 with a length of 20 gives at
      // most 10 characters.
      const std::size_t max = std::min<std::size_t>(size ? size - 1 : 0,
                                                    static_cast<std::size_t>(f.length));
      std::size_t n = 0;
      while (n < max && store[n] != 0) ++n;
      return std::string(reinterpret_cast<const char*>(store), n);
    }
  }
}

std::optional<long> parse_number(const Field& f, const std::string& text) {
  std::size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return 0;  // an empty number is 0
  std::size_t e = text.find_last_not_of(' ');
  // Outer blanks are dropped, and a leading plus too, because from_chars does not take one. The
  // rest must be used up entirely: " +42 " gives 42, "4 2" gives none.
  std::string_view digits(text.data() + b, e - b + 1);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  long v = 0;
  auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (ec != std::errc() || p != digits.data() + digits.size()) return std::nullopt;
  const long lo = f.type == FT_INT16 ? std::numeric_limits<std::int16_t>::min()
                                     : std::numeric_limits<std::int32_t>::min();
  const long hi = f.type == FT_INT16 ? std::numeric_limits<std::int16_t>::max()
                                     : std::numeric_limits<std::int32_t>::max();
  // For FT_INT16, 40000 is refused here, so the narrowing cast in text_to_storage loses nothing.
  if (v < lo || v > hi) return std::nullopt;
  return v;
}

bool text_to_storage(const Field& f, const std::string& text, unsigned char* store,
                     std::size_t size) {
  switch (f.type) {
    case FT_INT16: {
      auto v = parse_number(f, text);
      if (!v || size < 2) return false;
      const auto n = static_cast<std::int16_t>(*v);
      std::memcpy(store, &n, sizeof n);
      return true;
    }
    case FT_INT32: {
      auto v = parse_number(f, text);
      if (!v || size < 4) return false;
      const auto n = static_cast<std::int32_t>(*v);
      std::memcpy(store, &n, sizeof n);
      return true;
    }
    case FT_BOOL:
    case FT_CHAR:
      if (size) store[0] = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
      return size > 0;
    default: {
      if (!size) return false;
      // With a size of 5, "ABCDEFG" is stored as "ABCD" and the terminator. Bytes after the
      // terminator keep their old contents, which is why edit_differs starts from a copy of the
      // storage.
      const std::size_t n = std::min(text.size(), size - 1);
      std::memcpy(store, text.data(), n);
      store[n] = 0;
      return true;
    }
  }
}

bool in_range(const Field& f, const std::string& text) {
  if (!f.range) return true;
  if (f.type == FT_INT16 || f.type == FT_INT32) {
    auto v = parse_number(f, text);
    auto lo = parse_number(f, f.range->low);
    auto hi = parse_number(f, f.range->high);
    if (!v) return false;
    // A bound that does not parse as a number sets no limit on its side.
    return (!lo || *v >= *lo) && (!hi || *v <= *hi);
  }
  if (f.type == FT_BOOL) return true;  // yes or no: nothing lies between
  if (f.type == FT_CHAR) {
    // The character against the first character of each bound (an empty bound: none on that
    // side); a character not set is not checked, as a blank text is not.
    const auto c = static_cast<unsigned char>(text.empty() ? 0 : text[0]);
    if (c == 0) return true;
    const std::string& low = f.range->low;
    const std::string& high = f.range->high;
    return (low.empty() || c >= static_cast<unsigned char>(low[0])) &&
           (high.empty() || c <= static_cast<unsigned char>(high[0]));
  }
  // Both ends count as inside, and the order is by character, so "10" comes before "9".
  return text >= f.range->low && text <= f.range->high;
}

std::string field_inputs(const Field& f) {
  const int width = std::max(f.length, 0);
  std::string inputs = f.type == FT_FREETEXT ? std::string() : pic_inputs(f.picture);
  const char fill = (f.type == FT_INT16 || f.type == FT_INT32) ? PIC_NUMERIC : PIC_ANY;
  // The picture's positions are cut or filled to the field's length: 3 positions in a field of
  // length 5 get two more of the type's fill character.
  if (static_cast<int>(inputs.size()) > width) inputs.resize(width);
  while (static_cast<int>(inputs.size()) < width) inputs += fill;
  return inputs;
}

}  // namespace kit
