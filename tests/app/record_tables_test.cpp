/*
 * Checks the record tables and the general functions that work from them. One test looks at the
 * tables alone, for fields that overlap, leave the record or don't fit their members. The next
 * fills a set of data records with distinct texts, passes them through write_record and
 * read_record for each table in ALL_TABLES, and compares both the columns and the members read
 * back. The rest cover short members, numbers and key comparison.
 */
#include "records/record_tables.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Fresh data records for every source a table may name.
struct Sources {
  NWPRJFRM project{};
  B_FILE occupation{};
  WEATHRFM weather{};
  INSTRFRM receiver{};
  COMMENT comment{};
  // The pointers lead into this object, so it has to outlive the RecordSources made from it; the
  // tests keep it in a local variable for that reason.
  RecordSources pointers() { return {&project, &occupation, &weather, &receiver, &comment}; }
};

// A text for field `index` that differs from every other field's and changes from column to
// column, so that a field read from a shifted column gives something else.
std::string sample_text(std::size_t index, int width) {
  // The starting character moves on by 7 for each field, modulo 36. As 7 and 36 have no common
  // factor, the first 36 fields all start differently: field 0 of width 4 gets "0123", field 1
  // gets "789A".
  static const std::string chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string text;
  for (int k = 0; k < width; ++k)
    text += chars[(index * 7 + static_cast<std::size_t>(k)) % chars.size()];
  return text;
}

void fill(const Field& field, const RecordSources& sources, const std::string& text) {
  char* member = field.member(sources);
  ASSERT_NE(member, nullptr) << field.name;
  // Clears the whole member first, so a text shorter than the capacity is terminated. A text that
  // fills the capacity has no terminator, and readers must go by the width.
  std::memset(member, 0, field.capacity);
  std::memcpy(member, text.data(), std::min(text.size(), field.capacity));
}

TEST(RecordTables, EveryFieldLiesInsideTheRecordAndNoTwoOverlap) {
  for (const RecordTable* table : ALL_TABLES) {
    // Has 81 entries so that columns 1 to 80 can be used as the index directly. -1 marks a free
    // column, 100 one held by an asterisk or the code, and other values are the index of the field
    // that has taken it.
    std::vector<int> owner(81, -1);
    for (int col : {7, 10}) owner[col] = 100;
    if (!table->code.empty()) owner[8] = owner[9] = 100;
    EXPECT_EQ(table->code.empty(), table == &header_layout::TABLE) << table->name;
    for (std::size_t i = 0; i < table->fields.size(); ++i) {
      const Field& f = table->fields[i];
      // These two are ASSERTs because the loop below uses the columns as an index into owner;
      // going on with a column outside the record would reach beyond the vector.
      ASSERT_GE(f.column.first, 8) << table->name << " " << f.name;
      ASSERT_LE(f.column.first + f.column.width - 1, 80) << table->name << " " << f.name;
      if (f.kind == FieldKind::Member) {
        // A member holds its columns, and its terminator unless it fills them exactly.
        EXPECT_GE(f.capacity, static_cast<std::size_t>(f.column.width))
            << table->name << " " << f.name;
        EXPECT_LE(f.capacity, static_cast<std::size_t>(f.column.width) + 1)
            << table->name << " " << f.name;
      }
      if (f.kind == FieldKind::Fixed) {
        EXPECT_EQ(f.fixed.size(), static_cast<std::size_t>(f.column.width));
      }
      for (int col = f.column.first; col < f.column.first + f.column.width; ++col) {
        EXPECT_EQ(owner[col], -1) << table->name << ": " << f.name << " overlaps at column " << col;
        owner[col] = static_cast<int>(i);
      }
    }
  }
}

TEST(RecordTables, WritingAndReadingBackByTheTableGivesTheMembersBack) {
  for (const RecordTable* table : ALL_TABLES) {
    Sources written;
    const RecordSources in = written.pointers();
    for (std::size_t i = 0; i < table->fields.size(); ++i) {
      const Field& f = table->fields[i];
      if (f.kind == FieldKind::Member) fill(f, in, sample_text(i, f.column.width));
    }
    const Record record = write_record(*table, in);
    EXPECT_EQ(record.columns(1, 7), "      *") << table->name;
    EXPECT_EQ(record.columns(10, 1), "*") << table->name;
    if (!table->code.empty()) {
      EXPECT_EQ(record_code(record.text()), table->code);
    }

    // Reads into a second, zeroed set, so a member that read_record skips shows up as empty and
    // can't pass on the value it was written from.
    Sources read;
    const RecordSources out = read.pointers();
    read_record(*table, record.text(), out);
    for (std::size_t i = 0; i < table->fields.size(); ++i) {
      const Field& f = table->fields[i];
      const std::string_view columns = column_text(record.text(), f.column);
      switch (f.kind) {
        case FieldKind::Member: {
          const std::string expected = sample_text(i, f.column.width);
          EXPECT_EQ(columns, expected) << table->name << " " << f.name << " written";
          // Built with an explicit length, since a member exactly as wide as its columns has no
          // room for a terminator.
          const std::string back(f.member(out), static_cast<std::size_t>(f.column.width));
          EXPECT_EQ(back, expected) << table->name << " " << f.name << " read back";
          if (f.capacity > static_cast<std::size_t>(f.column.width)) {
            EXPECT_EQ(f.member(out)[f.column.width], '\0') << table->name << " " << f.name;
          }
          break;
        }
        case FieldKind::Fixed: EXPECT_EQ(columns, f.fixed) << table->name; break;
        // write_record leaves these columns blank; the value is put in afterwards, as put_number
        // does for the day of the year.
        case FieldKind::Computed:
          EXPECT_EQ(columns, std::string(static_cast<std::size_t>(f.column.width), ' '))
              << table->name << " " << f.name << " is left to the writer";
          break;
      }
    }
  }
}

// "12" is filled to four columns, "NORTH" to thirty, and the "1" still lands in column 45: 10 + 4
// + 30 = 44 characters stand before it.
TEST(RecordTables, ShortMembersAreBlankFilledAndTheFieldsBehindKeepTheirColumns) {
  Sources s;
  std::strcpy(s.occupation.ssn, "12");
  std::strcpy(s.occupation.stat_name, "NORTH");
  std::strcpy(s.occupation.lat, "1");
  const Record record = write_record(station_layout::TABLE, s.pointers());
  EXPECT_EQ(record.text(),
            "      *80*12  NORTH" + std::string(25, ' ') + "1" + std::string(35, ' '));
}

// Values outside the range are clamped, not cut: 1234 gives "999" and not "123" or "234", and -5
// gives "000". The columns on either side must stay blank.
TEST(RecordTables, NumbersTakeLeadingZerosAndStayInsideTheirColumns) {
  const struct {
    long value;
    const char* expected;
  } cases[] = {{1, "001"}, {32, "032"}, {366, "366"}, {0, "000"}, {-5, "000"}, {1234, "999"}};
  for (const auto& c : cases) {
    Record record;
    put_number(record, occupation_layout::day_of_year, c.value);
    EXPECT_EQ(record.columns(16, 3), c.expected) << c.value;
    EXPECT_EQ(record.columns(15, 1), " ");
    EXPECT_EQ(record.columns(19, 1), " ");
  }
}

// A short key must not match the end or the beginning of a field, and an empty key must not match
// at all. The text has only 18 characters, so even a key of blanks fails for lat, which starts at
// column 45.
TEST(RecordTables, AKeyMatchesOnlyAtTheFullWidthOfItsColumns) {
  const std::string record = "      *80*0012NAME";
  EXPECT_TRUE(column_equals(record, station_layout::ssn, "0012"));
  EXPECT_FALSE(column_equals(record, station_layout::ssn, "12"));
  EXPECT_FALSE(column_equals(record, station_layout::ssn, ""));
  EXPECT_FALSE(column_equals(record, station_layout::lat, "           "))
      << "beyond the record's end";
}

}  // namespace
