/*
 * Checks the functions that build 80-column records from the data structures, column by column.
 * Most tests pass a record and a hand-written table of its columns to expect_columns, which checks
 * the table for gaps as well as the record for its text. Others look at single columns where a
 * value is clamped, missing or replaced. The last test takes its expected text from the
 * RecordTable layouts instead, with all_z_record, and feeds in members that have no terminator.
 */
#include "records/record_layouts.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/day_of_year.hpp"
#include "records/record_tables.hpp"
#include "records/record_text.hpp"
#include "sample_records.hpp"
#include "set_member.hpp"

namespace {

using sample_records::sample_occupation;
using sample_records::sample_project;
using sample_records::sample_weather;

// What one field of a record must hold: its first column, its width and its text.
struct Column {
  int first;
  int width;
  std::string text;
};

// next is the first column not yet covered. Each row must start there and moves it on by its
// width, so for the header record it runs 1, 7, 8, 10, 11, 19, 25, 67, 73 and ends at 81, one past
// the last column. A row left out or given a wrong width therefore fails as a fault of the table.
void expect_columns(const Record& record, const std::vector<Column>& columns) {
  int next = 1;
  for (const Column& c : columns) {
    ASSERT_EQ(c.first, next) << "the table must cover every column";
    // Compares the expected text with its own width first, so a miscounted blank in the table
    // isn't reported as a wrong record.
    ASSERT_EQ(static_cast<int>(c.text.size()), c.width) << "column " << c.first;
    EXPECT_EQ(record.columns(c.first, c.width), c.text) << "column " << c.first;
    next += c.width;
  }
  EXPECT_EQ(next, 81) << "the table must end at column 80";
}

std::string blanks(int n) { return std::string(n, ' '); }

// The code in columns 8 and 9 comes from the project here, unlike the fixed numbers of the other
// records; with an empty project those two columns are blank.
TEST(Layouts, HeaderRecord) {
  expect_columns(header_record(sample_project()),
                 {{1, 6, blanks(6)},
                  {7, 1, "*"},
                  {8, 2, "AB"},
                  {10, 1, "*"},
                  {11, 8, "GEOMVECT"},
                  {19, 6, "NGS   "},
                  {25, 42, "NATIONAL GEODETIC SURVEY" + blanks(18)},
                  {67, 6, blanks(6)},
                  {73, 8, "19960301"}});
}

TEST(Layouts, HeaderRecordOfEmptyProjectKeepsEveryColumn) {
  // Value initialisation makes each text member an empty string. What is left in the record, the
  // two asterisks and "GEOMVECT", is what the layout supplies by itself.
  const NWPRJFRM empty{};
  expect_columns(header_record(empty), {{1, 6, blanks(6)},
                                        {7, 1, "*"},
                                        {8, 2, "  "},
                                        {10, 1, "*"},
                                        {11, 8, "GEOMVECT"},
                                        {19, 62, blanks(62)}});
}

TEST(Layouts, TitleRecord) {
  expect_columns(title_record(sample_project()),
                 {{1, 10, "      *10*"}, {11, 70, "HIGH ACCURACY NETWORK" + blanks(49)}});
}

// The initials take columns 23 to 25 and the name columns 26 to 43. Both are text, so a swap would
// still give a record of the right length and only the column check shows it.
TEST(Layouts, ProjectRecordPutsTheInitialsBeforeTheName) {
  expect_columns(project_record(sample_project()), {{1, 10, "      *12*"},
                                                    {11, 6, "960301"},
                                                    {17, 6, "960415"},
                                                    {23, 3, "JRS"},
                                                    {26, 18, "JOHN SMITH        "},
                                                    {44, 32, blanks(32)},
                                                    {76, 1, "G"},
                                                    {77, 2, "MD"},
                                                    {79, 2, "B "}});
}

// Columns 52 to 71 hold two numbers with no gap between them. The first has seven digits here and
// isn't padded to eight, so the second starts at column 59 and column 71 stays blank.
TEST(Layouts, DatumRecordOfRowThree) {
  expect_columns(datum_record(datum[3]), {{1, 10, "      *13*"},
                                          {11, 25, "WORLD GEODETIC SYS.-84   "},
                                          {36, 16, "WGS-84          "},
                                          {52, 7, "6378137"},
                                          {59, 13, "000335281067 "},
                                          {72, 9, blanks(9)}});
}

// With eight digits in the first number the second starts at column 60 and the two fill columns 52
// to 71 exactly. Code that takes these columns apart can't use one fixed split for all rows.
TEST(Layouts, DatumRecordOfRowZeroSplitsEightAndTwelve) {
  expect_columns(datum_record(datum[0]), {{1, 10, "      *13*"},
                                          {11, 25, "NORTH AMERICAN DATUM-27  "},
                                          {36, 16, "CLARKE 1866     "},
                                          {52, 8, "63782064"},
                                          {60, 12, "000339007530"},
                                          {72, 9, blanks(9)}});
}

// Goes the way back from record to row: the datum name read from the record must lead datum_ellip
// to the row it was written from, which also requires the names in the table to be distinct.
TEST(Layouts, DatumRecordReadsBackToItsRow) {
  for (int row = 0; row < DATUM_ROWS; ++row) {
    const Record record = datum_record(datum[row]);
    NWPRJFRM p{};
    // substr counts from zero, so offset 10 is column 11 and offset 35 is column 36.
    substr(record.c_str(), p.datum_name, 10, 25);
    substr(record.c_str(), p.ellipsoid, 35, 15);
    EXPECT_STREQ(p.datum_name, datum[row].datum);
    EXPECT_EQ(datum_ellip(p.datum_name), row);
    // Only 15 of the 16 ellipsoid columns are read into the project, so the last blank is put back
    // before the comparison with the table's text.
    EXPECT_EQ(std::string(p.ellipsoid) + " ", datum[row].ellip);
  }
}

TEST(Layouts, OccupationRecord) {
  // The day of the year is passed in by the caller and not worked out from the date: 61 is 31 + 29
  // + 1 for 960301. The digit "6" behind it is the second character of the date.
  expect_columns(occupation_record(sample_occupation(), 61), {{1, 10, "      *25*"},
                                                              {11, 4, "0012"},
                                                              {15, 1, "X"},
                                                              {16, 3, "061"},
                                                              {19, 1, "6"},
                                                              {20, 1, "A"},
                                                              {21, 4, "AB12"},
                                                              {25, 3, "JRS"},
                                                              {28, 3, "067"},
                                                              {31, 2, "10"},
                                                              {33, 48, blanks(48)}});
}

// A date of fewer than two characters has no year digit to take. Column 19 must then be blank, and
// the day before it and the letter after it must keep their columns.
TEST(Layouts, OccupationRecordYearDigitIsBlankForAShortDate) {
  for (const char* date : {"9", ""}) {
    B_FILE o = sample_occupation();
    set(o.date, date);
    const Record record = occupation_record(o, 1);
    EXPECT_EQ(record.columns(16, 3), "001");
    EXPECT_EQ(record.columns(19, 1), " ") << "date '" << date << "'";
    EXPECT_EQ(record.columns(20, 1), "A");
  }
}

// The day is held within 000 to 999 so that it can't run into column 19. Reading four columns
// shows the year digit "6" still in its place: 1000 gives "999" and "6", -5 gives "000" and "6".
TEST(Layouts, OccupationRecordDayStaysThreeDigits) {
  const B_FILE o = sample_occupation();
  EXPECT_EQ(occupation_record(o, 1000).columns(16, 4), "9996");
  EXPECT_EQ(occupation_record(o, -5).columns(16, 4), "0006");
}

TEST(Layouts, CommentRecordOfAFullLine) {
  COMMENT line{};
  std::memset(line.comments, 'C', sizeof line.comments);  // 70 characters; the end in user_var
  expect_columns(comment_record(line), {{1, 10, "      *26*"}, {11, 70, std::string(70, 'C')}});
}

// The text stands at the left and the other 65 columns are blanks, not the zero bytes that follow
// the terminator in the member.
TEST(Layouts, CommentRecordOfAShortLine) {
  COMMENT line{};
  set(line.comments, "SUNNY");
  expect_columns(comment_record(line), {{1, 10, "      *26*"}, {11, 70, "SUNNY" + blanks(65)}});
}

// The start and end records share the code 27. In these samples the time, the readings and the
// number in columns 51 to 55 tell them apart, so each value here differs from its counterpart in
// the end record.
TEST(Layouts, StartRecord) {
  expect_columns(start_record(sample_occupation(), sample_weather()), {{1, 10, "      *27*"},
                                                                       {11, 4, "0012"},
                                                                       {15, 6, "960301"},
                                                                       {21, 4, "1230"},
                                                                       {25, 5, "1.523"},
                                                                       {30, 4, "21.5"},
                                                                       {34, 1, "C"},
                                                                       {35, 4, "18.0"},
                                                                       {39, 1, "F"},
                                                                       {40, 3, "55 "},
                                                                       {43, 6, "1013.2"},
                                                                       {49, 2, "MB"},
                                                                       {51, 5, "12345"},
                                                                       {56, 25, blanks(25)}});
}

// The height in columns 25 to 29 is the same 1.523 as in the start record. A value shorter than
// its field is filled on the right, so "543" leaves columns 54 and 55 blank.
TEST(Layouts, EndRecord) {
  expect_columns(end_record(sample_occupation(), sample_weather()), {{1, 10, "      *27*"},
                                                                     {11, 4, "0012"},
                                                                     {15, 6, "960301"},
                                                                     {21, 4, "1745"},
                                                                     {25, 5, "1.523"},
                                                                     {30, 4, "25.0"},
                                                                     {34, 1, "C"},
                                                                     {35, 4, "19.5"},
                                                                     {39, 1, "F"},
                                                                     {40, 3, "60 "},
                                                                     {43, 6, "1009.8"},
                                                                     {49, 2, "MB"},
                                                                     {51, 5, "543  "},
                                                                     {56, 25, blanks(25)}});
}

// Keyed, the antenna height at the end stands in the second "*27*" only.
TEST(Layouts, EndHeightKeyedGoesIntoTheSecondTimeRecord) {
  B_FILE o = sample_occupation();
  // Kept as the reference for both comparisons below: the record with a height keyed, and the
  // record after it is blanked again.
  const Record before = end_record(o, sample_weather());
  set(o.end_hght, "1.526");
  const Record keyed = end_record(o, sample_weather());
  EXPECT_EQ(keyed.columns(25, 5), "1.526");
  // Position 24 counts from zero and is column 25. Putting the old height back must give the old
  // record, which proves that the keyed height changes no other column.
  EXPECT_EQ(std::string(keyed.text()).replace(24, 5, "1.523"), before.text());
  EXPECT_EQ(start_record(o, sample_weather()).columns(25, 5), "1.523");
  set(o.end_hght, "     ");
  // A height of five blanks counts as not keyed, so the record falls back to the height it had
  // before.
  EXPECT_EQ(end_record(o, sample_weather()).text(), before.text());
}

// The "1000" and "MM" in columns 17 to 22 are set by no member here, so they must come from the
// layout itself.
TEST(Layouts, ReceiverRecord) {
  INSTRFRM r{};
  set(r.jsin, "067");
  set(r.equip_code, "TR");
  set(r.ins_man, "TRIMBLE NAVIGATION");
  set(r.ins_name, "4000SST");
  set(r.ins_model, "4000");
  set(r.isn, "3204A01234");
  expect_columns(receiver_record(r), {{1, 10, "      *70*"},
                                      {11, 3, "067"},
                                      {14, 3, "TR "},
                                      {17, 4, "1000"},
                                      {21, 2, "MM"},
                                      {23, 18, "TRIMBLE NAVIGATION"},
                                      {41, 22, "4000SST" + blanks(15)},
                                      {63, 8, "4000    "},
                                      {71, 10, "3204A01234"}});
}

// This record is used to its last column and has no blank tail, so one field a column too wide
// would push the final "1" out of the record.
TEST(Layouts, StationRecord) {
  expect_columns(station_record(sample_occupation()), {{1, 10, "      *80*"},
                                                       {11, 4, "0012"},
                                                       {15, 30, "STATION ONE" + blanks(19)},
                                                       {45, 11, "385959.1234"},
                                                       {56, 1, "N"},
                                                       {57, 12, "0770000.5678"},
                                                       {69, 1, "W"},
                                                       {70, 6, "123.4 "},
                                                       {76, 1, "E"},
                                                       {77, 2, "24"},
                                                       {79, 1, "A"},
                                                       {80, 1, "1"}});
}

// Draws on two sources: columns 11 to 14 come from the occupation and columns 15 to 20 from the
// project.
TEST(Layouts, FixRecord) {
  expect_columns(fix_record(sample_occupation(), sample_project()),
                 {{1, 10, "      *90*"}, {11, 4, "0012"}, {15, 6, "NGS   "}, {21, 60, blanks(60)}});
}

// Both rows have a seven-digit first number, so as in row three the second number follows at
// column 59 and a blank stands in column 71.
TEST(Layouts, DatumRecordsOfRowsOneAndTwo) {
  EXPECT_EQ(datum_record(datum[1]).text(),
            "      *13*NORTH AMERICAN DATUM-83  GEOD. SYS. 80   6378137000335281068 " + blanks(9));
  EXPECT_EQ(datum_record(datum[2]).text(),
            "      *13*WORLD GEODETIC SYS.-72   WGS-72          6378135000335277945 " + blanks(9));
}

TEST(Layouts, OccupationRecordCarriesTheDayOfTheYearOfItsDate) {
  // The dates lie on both sides of the leap day. 1 February is 31 + 1 = 32 in either year, 1 March
  // is 31 + 29 + 1 = 61 in 1996 but 31 + 28 + 1 = 60 in 1995, and the last day of 1996 is 366.
  const struct {
    const char* date;
    const char* day;
    const char* year_digit;
  } cases[] = {{"960201", "032", "6"},
               {"950201", "032", "5"},
               {"960301", "061", "6"},
               {"950301", "060", "5"},
               {"961231", "366", "6"}};
  for (const auto& c : cases) {
    B_FILE o = sample_occupation();
    set(o.date, c.date);
    // The date has a two-digit year, so JulianDate is given the "19" that goes before it.
    const Record record = occupation_record(o, JulianDate(o.date, "19"));
    EXPECT_EQ(record.columns(16, 3), c.day) << c.date;
    EXPECT_EQ(record.columns(19, 1), c.year_digit) << c.date;
  }
}

// Members filled to their last byte, with no terminator anywhere: every field is cut at its
// width, so each record is still 80 characters and its fixed texts stay in their columns.
// The record `table` writes from data records full of 'Z' without terminators: every
// member field 'Z' across its columns, the fixed texts and the `computed` fields in theirs,
// "*" around the code and blanks everywhere else.
std::string all_z_record(const RecordTable& table,
                         const std::vector<std::pair<std::string_view, std::string>>& computed) {
  // Builds the frame first: 6 blanks, the code between asterisks and 70 blanks make 80 characters.
  // A table without a code starts with blanks in columns 8 and 9, which its own fields may then
  // fill.
  std::string record = blanks(6) + "*" + std::string(table.code.empty() ? "  " : table.code) + "*" +
                       blanks(70);
  for (const Field& field : table.fields) {
    std::string text;
    if (field.kind == FieldKind::Member) text = std::string(field.column.width, 'Z');
    if (field.kind == FieldKind::Fixed) text = field.fixed;
    for (const auto& [name, value] : computed)
      if (field.kind == FieldKind::Computed && name == field.name) text = value;
    // A computed field with no entry in `computed` leaves the text empty and fails here by name.
    // The resize after it brings the text to the field's width, so that the fields behind can
    // still be compared.
    EXPECT_EQ(static_cast<int>(text.size()), field.column.width) << table.name << " " << field.name;
    text.resize(static_cast<std::size_t>(field.column.width), ' ');
    // Takes out as many characters as it puts in, so the record stays at 80. Columns count from
    // one, hence the - 1.
    record.replace(static_cast<std::size_t>(field.column.first - 1), text.size(), text);
  }
  return record;
}

TEST(Layouts, FullMembersWithoutTerminatorsAreCutAtTheirWidths) {
  NWPRJFRM p;
  B_FILE o;
  WEATHRFM w;
  INSTRFRM r;
  // Fills the whole structure, so a member has no terminator behind it, only the next member's
  // 'Z'. A writer that looked for the end of the string instead of stopping at the field's width
  // would read on through the structure.
  std::memset(&p, 'Z', sizeof p);
  std::memset(&o, 'Z', sizeof o);
  std::memset(&w, 'Z', sizeof w);
  std::memset(&r, 'Z', sizeof r);
  // Pairs each writer's record with the table it should follow. `computed` gives the texts that
  // are not copied from a member: the day comes from the argument 61, and the year digit is 'Z'
  // because it is taken from the date.
  const struct {
    Record record;
    const RecordTable& table;
    std::vector<std::pair<std::string_view, std::string>> computed;
  } cases[] = {
      {header_record(p), header_layout::TABLE, {}},
      {title_record(p), title_layout::TABLE, {}},
      {project_record(p), project_layout::TABLE, {}},
      {occupation_record(o, 61),
       occupation_layout::TABLE,
       {{"day_of_year", "061"}, {"year_digit", "Z"}}},
      {comment_record(o.comments[0]), comment_layout::TABLE, {}},
      {start_record(o, w), start_layout::TABLE, {}},
      {end_record(o, w), end_layout::TABLE, {}},
      {receiver_record(r), receiver_layout::TABLE, {}},
      {station_record(o), station_layout::TABLE, {}},
      {fix_record(o, p), fix_layout::TABLE, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.record.text(), all_z_record(c.table, c.computed)) << c.table.name;
    // A length of 80 from strlen shows both that no zero byte got into the text and that the
    // terminator stands directly behind column 80.
    EXPECT_EQ(std::strlen(c.record.c_str()), 80u) << c.table.name;
  }
}

}  // namespace
