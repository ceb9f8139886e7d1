/*
 * Checks the block of four 80-byte records that heads a working file, by writing it into temporary
 * files with different starting contents and comparing the whole file afterwards. Most expected
 * bytes come from header_bytes, which runs the same write on an empty file, so the other tests
 * rest on the first one, which holds that result against the record builders and a spelled-out
 * datum record. Records behind the header must survive byte for byte, whether the block is
 * inserted, overwritten or completed. The name check is tested apart, because the write itself
 * accepts an unknown datum.
 */
#include "workfile/header_records.hpp"
#include "records/record_text.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kit_testing/temp_file.hpp"
#include "records/record_layouts.hpp"
#include "set_member.hpp"

namespace {

// The ellipsoid stays empty here, so whatever ellipsoid a test finds in a record came from the
// datum table.
NWPRJFRM project(const char* job, const char* datum_name) {
  NWPRJFRM p{};
  set(p.job_code, job);
  set(p.date_created, "19960301");
  set(p.prj_title, "TITLE");
  set(p.sub_agency, "AGENCY");
  set(p.datum_name, datum_name);
  return p;
}

// The six leading blanks hold the columns where a BFILE line carries its sequence number.
std::string rec(const std::string& code, const std::string& rest) {
  return Record::from_text("      *" + code + "*" + rest).c_str();
}

// Taken by value because the write blank-fills the title and agency of the struct it is given; the
// caller's copy stays as it was.
std::string header_bytes(NWPRJFRM p) {
  kit_testing::TempFile empty;
  EXPECT_TRUE(write_header_records(empty.get(), p));
  return empty.contents();
}

TEST(WriteHeaderRecords, EmptyFileGetsExactlyTheFourRecords) {
  NWPRJFRM p = project("AB", "WORLD GEODETIC SYS.-84   ");
  kit_testing::TempFile work;
  ASSERT_TRUE(write_header_records(work.get(), p));
  const std::string bytes = work.contents();
  ASSERT_EQ(bytes.size(), 320u);
  EXPECT_EQ(bytes.substr(0, 80), header_record(p).text());
  EXPECT_EQ(bytes.substr(80, 80), title_record(p).text());
  EXPECT_EQ(bytes.substr(160, 80), project_record(p).text());
  EXPECT_EQ(bytes.substr(240, 80),
            "      *13*WORLD GEODETIC SYS.-84   WGS-84          6378137000335281067 " +
                std::string(9, ' '));
  EXPECT_EQ(std::strlen(p.sub_agency), 42u) << "blank-filled in the record itself";
  EXPECT_EQ(std::strlen(p.prj_title), 70u);
  EXPECT_TRUE(begins_with_header(work.get()));
}

TEST(WriteHeaderRecords, OverwritesTheHeaderOfAProjectInPlace) {
  const std::string rest = rec("25", "0001") + rec("80", "0001STATION");
  kit_testing::TempFile work(header_bytes(project("AB", "")) + rest);
  NWPRJFRM changed = project("CD", "NORTH AMERICAN DATUM-83  ");
  ASSERT_TRUE(write_header_records(work.get(), changed));
  EXPECT_EQ(work.contents(), header_bytes(changed) + rest);
  ASSERT_TRUE(write_header_records(work.get(), changed));
  EXPECT_EQ(work.contents(), header_bytes(changed) + rest) << "a second save is the same";
}

// The five saved records, 400 bytes, must all move back by 320.
TEST(WriteHeaderRecords, InsertsInFrontOfRecordsSavedBeforeAnyHeader) {
  const std::string saved = rec("70", "067") + rec("80", "0001") + rec("80", "0002") +
                            rec("80", "0003") + rec("90", "0001");
  kit_testing::TempFile work(saved);
  NWPRJFRM p = project("AB", "");
  ASSERT_TRUE(write_header_records(work.get(), p));
  EXPECT_EQ(work.contents(), header_bytes(p) + saved);
}

TEST(WriteHeaderRecords, UnknownDatumNameGetsTheFirstRow) {
  NWPRJFRM p = project("AB", "NORTH AMERICAN DATUM-99");
  kit_testing::TempFile work;
  ASSERT_TRUE(write_header_records(work.get(), p));
  // The name starts at 240 + 10 = 250, behind six blanks and "*13*", and is 25 wide.
  EXPECT_EQ(work.contents().substr(250, 25), "NORTH AMERICAN DATUM-27  ");
}

TEST(DatumNameValid, OnlyTheFullNamesOfTheTable) {
  EXPECT_TRUE(datum_name_valid("WORLD GEODETIC SYS.-84   "));
  EXPECT_TRUE(datum_name_valid("NORTH AMERICAN DATUM-27  "));
  EXPECT_TRUE(datum_name_valid("NORTH AMERICAN DATUM-83")) << "trailing blanks aside";
  // One character short: only missing trailing blanks are forgiven, not a mere prefix.
  EXPECT_FALSE(datum_name_valid("NORTH AMERICAN DATUM-8"));
  EXPECT_FALSE(datum_name_valid(""));
  EXPECT_FALSE(datum_name_valid("world geodetic sys.-84   "));
}

}  // namespace

namespace {

// A cut-short header block (a record of it missing) is completed in place: the records
// there are rewritten and only the missing ones inserted, so the file keeps one block.
TEST(WriteHeaderRecords, ABlockWithRecordsMissingIsCompletedNotDoubled) {
  NWPRJFRM old = project("AB", "WORLD GEODETIC SYS.-84   ");
  const std::string full = header_bytes(old);
  const std::string rest = rec("25", "0001") + rec("80", "0001STATION");
  // The block holds the header, "*10*", "*12*" and "*13*" at 0, 80, 160 and 240, so the first case
  // joins bytes 0-159 to 240-319. Each case must grow back to 320 bytes in front of the same two
  // records.
  const struct {
    const char* missing;
    std::string block;
  } cases[] = {
      {"*12*", full.substr(0, 160) + full.substr(240, 80)},
      {"*10*", full.substr(0, 80) + full.substr(160, 160)},
      {"*10* *12* *13*", full.substr(0, 80)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    kit_testing::TempFile work(c.block + rest);
    NWPRJFRM p = project("AB", "WORLD GEODETIC SYS.-84   ");
    ASSERT_TRUE(write_header_records(work.get(), p));
    EXPECT_EQ(work.contents(), header_bytes(p) + rest);
  }
}

}  // namespace
