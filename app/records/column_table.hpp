#pragma once
// How a record kind is described: its code and, for every field, the columns it occupies,
// where its text comes from and how it is padded. Writing a record, reading one back and
// the tests all go through these descriptions, so a field's columns are written once.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "records/form_records.hpp"
#include "records/record.hpp"

// A field's place in the record: its first column (counted from 1) and its width.
struct Column {
  int first;
  int width;
};

// The data records a record is written from or read into. A table names only the ones its
// fields use; the others may stay null.
struct RecordSources {
  NWPRJFRM* project = nullptr;
  B_FILE* occupation = nullptr;
  WEATHRFM* weather = nullptr;
  INSTRFRM* receiver = nullptr;
  COMMENT* comment = nullptr;
};

enum class FieldKind : std::uint8_t {
  Member,    // a member of a data record, blank-filled on the right to its width
  Fixed,     // a fixed text of the record
  Computed,  // filled by the writer of the record (a day of the year, datum parameters)
};

struct Field {
  std::string_view name;
  Column column;
  FieldKind kind;
  char* (*member)(const RecordSources&) = nullptr;  // Member: the member's first byte
  std::size_t capacity = 0;                         // Member: the bytes the member holds
  std::string_view fixed = {};                      // Fixed: the text
};

// One record kind. The header record has no code of its own: its columns 8-9 hold the job
// code, which is one of its fields.
struct RecordTable {
  std::string_view name;
  std::string_view code;  // "10" ... "90"; empty for the header record
  std::span<const Field> fields;
};

namespace column_table_detail {

template <class S>
S* source_of(const RecordSources& s) {
  if constexpr (std::is_same_v<S, NWPRJFRM>) return s.project;
  if constexpr (std::is_same_v<S, B_FILE>) return s.occupation;
  if constexpr (std::is_same_v<S, WEATHRFM>) return s.weather;
  if constexpr (std::is_same_v<S, INSTRFRM>) return s.receiver;
  if constexpr (std::is_same_v<S, COMMENT>) return s.comment;
}

template <auto P>
struct MemberOf;
template <class S, std::size_t N, char (S::*P)[N]>
struct MemberOf<P> {
  static constexpr std::size_t size = N;
  static char* get(const RecordSources& s) {
    S* record = source_of<S>(s);
    return record == nullptr ? nullptr : record->*P;
  }
};

}  // namespace column_table_detail

// A field filled from the member `P` of a data record.
template <auto P>
constexpr Field member_field(std::string_view name, Column column) {
  using M = column_table_detail::MemberOf<P>;
  return {name, column, FieldKind::Member, &M::get, M::size, {}};
}
constexpr Field fixed_field(std::string_view name, Column column, std::string_view text) {
  return {name, column, FieldKind::Fixed, nullptr, 0, text};
}
constexpr Field computed_field(std::string_view name, Column column) {
  return {name, column, FieldKind::Computed, nullptr, 0, {}};
}

// The fields of `fields` from the one named `first` to the one named `last`, both included;
// empty when either is missing or `last` comes before `first`.
template <std::size_t N>
constexpr std::span<const Field> fields_between(const Field (&fields)[N], std::string_view first,
                                                std::string_view last) {
  for (std::size_t i = 0; i < N; ++i) {
    if (fields[i].name != first) continue;
    for (std::size_t j = i; j < N; ++j)
      if (fields[j].name == last) return {fields + i, j - i + 1};
  }
  return {};
}

// The record of `table` from `sources`: blanks, "*" in columns 7 and 10 around the code,
// then every member and fixed field in its columns. Computed fields stay blank for the
// caller to fill with put_text or put_number.
Record write_record(const RecordTable& table, const RecordSources& sources);

// Copies every member field of `record` into its member, blanks included, terminated.
void read_record(const RecordTable& table, std::string_view record, const RecordSources& sources);

// Copies one member field of `record` into its member.
void read_field(const Field& field, std::string_view record, const RecordSources& sources);

// The text of a column in the record (blanks included); shorter at the record's end.
inline std::string_view column_text(std::string_view record, Column column) {
  if (column.first < 1 || column.width <= 0) return {};
  const auto at = static_cast<std::size_t>(column.first - 1);
  if (at >= record.size()) return {};
  return record.substr(at, static_cast<std::size_t>(column.width));
}

// Whether the record's columns hold `key` exactly (a key of another length never matches).
// Inline: the scans over every record of the working file ask it of each.
inline bool column_equals(std::string_view record, Column column, std::string_view key) {
  if (key.size() != static_cast<std::size_t>(column.width)) return false;
  const std::string_view text = column_text(record, column);
  if (text.size() != key.size()) return false;
  // Character by character: keys are a few characters, shorter than a call of memcmp is worth.
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (text[i] != key[i]) return false;
  }
  return true;
}

// Writes `text` into the columns, cut at their width and blank-filled to it.
void put_text(Record& record, Column column, std::string_view text);
// Writes `value` into the columns with leading zeros; a value too wide for them is written
// as the largest that fits (999 in three columns), a negative one as 0.
void put_number(Record& record, Column column, long value);
