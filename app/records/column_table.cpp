/*
 * Carries data between form members and fixed-column records, as a RecordTable lays them out.
 * write_record starts from a new record and fills in the members and fixed texts; read_record
 * copies columns back into members alone. Computed fields are passed over both ways. put_text and
 * put_number fill the whole column, so nothing of its earlier content shows through.
 */
#include "records/column_table.hpp"

#include <algorithm>
#include <string>

#include "records/record_text.hpp"

Record write_record(const RecordTable& table, const RecordSources& sources) {
  Record record;
  record.put(7, "*");
  record.put(10, "*");
  // Code "80" gives "*80*" in columns 7 to 10.
  if (!table.code.empty()) record.put(8, table.code);
  for (const Field& field : table.fields) {
    switch (field.kind) {
      case FieldKind::Member:
        if (const char* value = field.member(sources)) {
          put_text(
              record, field.column,
              field_text(value, std::min<std::size_t>(
                                    field.capacity, static_cast<std::size_t>(field.column.width))));
        }
        break;
      case FieldKind::Fixed: put_text(record, field.column, field.fixed); break;
      case FieldKind::Computed: break;
    }
  }
  return record;
}

void read_field(const Field& field, std::string_view record, const RecordSources& sources) {
  if (field.kind != FieldKind::Member) return;
  char* member = field.member(sources);
  if (member == nullptr || field.capacity == 0) return;
  const std::string_view text = column_text(record, field.column);
  const std::size_t n = std::min(text.size(), field.capacity);
  std::copy_n(text.begin(), n, member);
  // A member one byte wider than its columns ends in its terminator; a member exactly as
  // wide as its columns (a comment line) is filled whole.
  if (n < field.capacity) member[n] = '\0';
}

void read_record(const RecordTable& table, std::string_view record, const RecordSources& sources) {
  for (const Field& field : table.fields) read_field(field, record, sources);
}

void put_text(Record& record, Column column, std::string_view text) {
  if (column.width <= 0) return;
  std::string fitted(text.substr(0, std::min(text.size(), static_cast<std::size_t>(column.width))));
  fitted.resize(static_cast<std::size_t>(column.width), ' ');
  record.put(column.first, fitted);
}

void put_number(Record& record, Column column, long value) {
  if (column.width <= 0) return;
  // Negative values become 0. In a width of 3, 7 gives "007", and 1234, which does not fit, gives
  // "999" rather than losing digits.
  std::string digits = std::to_string(std::max(value, 0L));
  const auto width = static_cast<std::size_t>(column.width);
  if (digits.size() > width) digits.assign(width, '9');
  record.put(column.first, std::string(width - digits.size(), '0') + digits);
}
