/*
 * Feeds BFILE bytes to load_bfile and checks the working file, header fields and problem counts
 * that come out. Most tests go through load, which runs the reader on temporary files and returns
 * a Loaded holding copies, so the checks need no open file. Expected values rest on one layout: a
 * record is 80 columns, the first six its sequence number, while a full line in the BFILE takes 82
 * bytes with its CR LF. Some tests build the bytes by hand to place odd line ends, NULs or block
 * ends exactly. Others let write_bfile produce them, so that reader and writer are held to the
 * same numbering and closing line.
 */
#include "bfile/read_bfile.hpp"
#include "records/record_text.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bfile/line_reader.hpp"
#include "bfile/write_bfile.hpp"
#include "kit_testing/scratch_dir.hpp"
#include "kit_testing/temp_file.hpp"
#include "records/record_layouts.hpp"
#include "sample_records.hpp"
#include "set_member.hpp"
#include "workfile/header_records.hpp"

namespace {

// The six blanks stand where the sequence number goes; write_bfile fills them in later. With a
// two-character code the prefix is ten columns, so rest starts at column 11.
std::string rec(const std::string& code, const std::string& rest) {
  return Record::from_text("      *" + code + "*" + rest).c_str();
}

// The project and century start zeroed, so a field load_bfile doesn't set reads as an empty
// string. The file without a header record relies on this when it expects an empty job code.
struct Loaded {
  BfileReadResult result;
  std::string work;
  NWPRJFRM project{};
  char century[3] = {};
};

// The contents are copied into the result before the two temporary files go out of scope, so a
// Loaded stays valid after the return. A load failure isn't reported here; it shows in the result
// and the work string that the caller checks.
Loaded load(const std::string& bfile_bytes) {
  kit_testing::TempFile bfile(bfile_bytes);
  kit_testing::TempFile work;
  Loaded out;
  out.result = load_bfile(bfile.get(), work.get(), out.project, out.century);
  out.work = work.contents();
  return out;
}

// Ends the text as a BFILE line does. Tests that need a bare LF or CR write it out themselves
// instead of calling this.
std::string line(const std::string& text) { return text + "\r\n"; }

TEST(LoadBfile, WrittenBfileReadsBackToTheSameRecordsAndHeader) {
  NWPRJFRM keyed = sample_records::sample_project();
  kit_testing::TempFile work;
  ASSERT_TRUE(write_header_records(work.get(), keyed));
  const std::string station = Record::from_text("      *80*0001STATION ONE").c_str();
  // write_header_records has already put four records in the file, so the station is appended at
  // the end as the fifth. Exactly 80 bytes are written because the working file has no line ends
  // between records.
  std::fseek(work.get(), 0, SEEK_END);
  std::fwrite(station.data(), 1, 80, work.get());
  kit_testing::ScratchDir dir;
  ASSERT_TRUE(write_bfile(work.get(), dir.file("P.BFL").c_str(), keyed.job_code).ok);

  const Loaded back = load(kit_testing::read_whole(dir.file("P.BFL")));
  EXPECT_EQ(back.result.records, 5);
  EXPECT_EQ(back.result.cut_lines, 0);
  const std::string original = work.contents();
  ASSERT_EQ(back.work.size(), original.size());
  for (std::size_t r = 0; r < 5; ++r) {
    // The first six columns are left out because the numbers given by write_bfile aren't in the
    // original working file. The other 74 columns must match exactly.
    EXPECT_EQ(back.work.substr(80 * r + 6, 74), original.substr(80 * r + 6, 74)) << "record " << r;
    char number[7];
    // Records are numbered in steps of ten: r = 0 gives 000010 and r = 4 gives 000050. The buffer
    // holds six digits and the terminating NUL.
    std::snprintf(number, sizeof number, "%06zu", 10 * (r + 1));
    EXPECT_EQ(back.work.substr(80 * r, 6), number) << "keeps its sequence number";
  }
  const NWPRJFRM& p = back.project;
  EXPECT_STREQ(p.job_code, "AB");
  EXPECT_STREQ(p.date_created, "19960301");
  EXPECT_STREQ(p.sub_ag_abb, "NGS   ");
  EXPECT_EQ(std::string(p.sub_agency), keyed.sub_agency);
  // The length is checked besides the text to show that the field comes back at its full 42
  // columns, trailing blanks included.
  EXPECT_EQ(std::strlen(p.sub_agency), 42u);
  EXPECT_EQ(std::string(p.prj_title), keyed.prj_title);
  EXPECT_EQ(std::strlen(p.prj_title), 70u);
  EXPECT_STREQ(p.st_date, "960301");
  EXPECT_STREQ(p.end_date, "960415");
  EXPECT_STREQ(p.cop_init, "JRS");
  EXPECT_STREQ(p.cop_name, "JOHN SMITH        ");
  EXPECT_STREQ(p.type_survey, "G");
  EXPECT_STREQ(p.st_code, "MD");
  EXPECT_STREQ(p.orcl_survey, "B ");
  EXPECT_STREQ(p.datum_name, "WORLD GEODETIC SYS.-84   ");
  EXPECT_STREQ(p.ellipsoid, "WGS-84         ");
  EXPECT_STREQ(back.century, "19");
}

TEST(LoadBfile, AProjectWithoutJobCodeReadsBackUpToItsClosingLine) {
  // The header record holds the empty job code as two blanks, and so does the closing line.
  NWPRJFRM keyed = sample_records::sample_project();
  set(keyed.job_code, "");
  kit_testing::TempFile work;
  ASSERT_TRUE(write_header_records(work.get(), keyed));
  kit_testing::ScratchDir dir;
  ASSERT_TRUE(write_bfile(work.get(), dir.file("P.BFL").c_str(), keyed.job_code).ok);
  const std::string bytes = kit_testing::read_whole(dir.file("P.BFL"));
  // Four records of 82 bytes come first, so the closing line starts at byte 328. With no job code
  // it is the number 000050 and two asterisks side by side, although the header read back below
  // gives the code as two blanks. The reader has to take the two forms as the same code, or the
  // closing line would become a fifth record.
  EXPECT_EQ(bytes.substr(4 * 82), "000050**\r\n");
  const Loaded back = load(bytes);
  EXPECT_EQ(back.result.records, 4);
  EXPECT_STREQ(back.project.job_code, "  ");
}

TEST(LoadBfile, EveryLineBecomesExactlyOneRecord) {
  const std::string header = "000010*AB*GEOMVECT";
  // Ten columns of prefix and 80 of text make 90, so ten characters fall off the end when the line
  // is stored as a record.
  const std::string long_line = "000030*80*" + std::string(80, 'x');  // 90 characters
  // The second line ends with a bare LF and the others with CR LF; both are line ends. The last
  // line stands after the closing line of job code AB and must not be read, hence four records and
  // not five.
  const Loaded back = load(line(header) + "000020*10*SHORT\n" + line(long_line) + line(long_line) +
                           line("000050*AB*") + line("000060*80*AFTER"));
  EXPECT_EQ(back.result.records, 4);
  EXPECT_EQ(back.result.cut_lines, 2);
  ASSERT_EQ(back.work.size(), 4 * 80u);
  EXPECT_EQ(back.work.substr(0, 80), header + std::string(80 - header.size(), ' '));
  EXPECT_EQ(back.work.substr(80, 15), "000020*10*SHORT");
  // The short line has 15 characters, so its record is blank from byte 80 + 15 = 95 for the
  // remaining 65. A kept CR would show up at byte 95.
  EXPECT_EQ(back.work.substr(95, 65), std::string(65, ' ')) << "padded, no CR kept";
  EXPECT_EQ(back.work.substr(160, 80), long_line.substr(0, 80));
  // The title has no trailing blanks here, although the record in the working file is padded to
  // 80: the header field ends where the short line ends.
  EXPECT_STREQ(back.project.prj_title, "SHORT");
}

// Whatever the job code (one equal to a record code, one of one character, none), a
// project written as a BFILE reads back whole: the header from the first line alone,
// every record, and nothing of the closing line.
TEST(LoadBfile, EveryJobCodeReadsBackWhole) {
  // The numeric codes make the header line, or the closing line, look like a record of that kind.
  // With job code 10, the title record of this project also begins with "*10*GEOM" after its
  // number, just as the header does.
  for (const char* job : {"10", "12", "13", "25", "27", "80", "90", "R", "", "GV"}) {
    SCOPED_TRACE(std::string("job code '") + job + "'");
    NWPRJFRM keyed = sample_records::sample_project();
    set(keyed.job_code, job);
    set(keyed.prj_title, "GEOMETRIC TEST TITLE");  // "GEOM" in columns 11-14 of the *10*
    kit_testing::TempFile work;
    ASSERT_TRUE(write_header_records(work.get(), keyed));
    // Four header records and these three make the seven expected below. Their number columns are
    // still blank, which is why the comparison starts at column 7.
    const std::string records = work.contents() + rec("25", "0001") + rec("80", "0001STATION") +
                                rec("90", "0001");
    kit_testing::TempFile all(records);
    kit_testing::ScratchDir dir;
    // The job code is taken back out of the header record, not from keyed, so the closing line is
    // written from what the working file really holds.
    ASSERT_TRUE(
        write_bfile(all.get(), dir.file("P.BFL").c_str(), header_job_code(all.get()).c_str()).ok);
    const Loaded back = load(kit_testing::read_whole(dir.file("P.BFL")));
    EXPECT_EQ(back.result.records, 7);
    EXPECT_FALSE(back.result.has_problems());
    ASSERT_EQ(back.work.size(), records.size());
    for (std::size_t r = 0; r < 7; ++r)
      EXPECT_EQ(back.work.substr(80 * r + 6, 74), records.substr(80 * r + 6, 74)) << "record " << r;
    // The code comes back at the width of its two columns, so the expected text is made with
    // field_text and not compared with the bare job.
    EXPECT_EQ(std::string(back.project.job_code), field_text(job, 2));
    EXPECT_EQ(std::string(back.project.prj_title).substr(0, 20), "GEOMETRIC TEST TITLE");
    EXPECT_STREQ(back.project.st_date, "960301");
  }
}

TEST(LoadBfile, AClosingLineIsOnlyALineShapedAsOne) {
  // Job code "10": a "*10*" record after the header is a record; the closing line is the
  // number, the code between asterisks and nothing more (a one-character code closes with
  // or without its blank).
  const std::string header(Record::from_text("000010*10*GEOMVECT").text());
  const std::string title(Record::from_text("000020*10*TITLE").text());
  // The line after the closing line is a full title record. If the third line were taken for a
  // record, reading would go on and the count would be four instead of two.
  const Loaded back = load(line(header) + line(title) + line("000030*10*") + line(title));
  EXPECT_EQ(back.result.records, 2);
  EXPECT_STREQ(back.project.job_code, "10");
  const std::string one(Record::from_text("000010*R *GEOMVECT").text());
  // The closing line may give the one-character code bare, with the blank that fills its second
  // column, or with further blanks after the last asterisk. All three must end the file.
  for (const char* closing : {"000030*R*", "000030*R *", "000030*R*   "}) {
    const Loaded r = load(line(one) + line(title) + line(closing) + line(title));
    EXPECT_EQ(r.result.records, 2) << closing;
    EXPECT_FALSE(r.result.no_closing_line) << closing;
  }
}

// A file without a header record has no job code to close it: it is read to its end, and
// only its last line, when shaped as a closing line of some code, is not a record.
TEST(LoadBfile, AFileWithoutAHeaderRecordIsReadToItsEnd) {
  const std::string one(Record::from_text("000010*80*0001STATION ONE").text());
  const std::string two(Record::from_text("000020*80*0002STATION TWO").text());
  const std::string three(Record::from_text("000030*80*0003STATION THREE").text());
  // At ten characters it is also a short line. Placed before the last line it must be kept as a
  // record padded with blanks, since without a header no job code can mark it as the end.
  const std::string bare = "000020*80*";  // a record of no values, shaped as a closing line
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> records;
    // Counts lines that became records with fewer than 80 characters. The closing line and the
    // empty line in these cases are shorter still but add nothing, as they yield no record.
    long short_lines;
    bool closed;
  } cases[] = {
      {"full lines, closed with no code",
       line(one) + line(two) + line(three) + line("000040**"),
       {one, two, three},
       0,
       true},
      {"closed with the code of a lost header",
       line(one) + line(two) + line("000030*AB*"),
       {one, two},
       0,
       true},
      {"an empty line between records",
       line(one) + line("") + line(two) + line("000030**"),
       {one, two},
       0,
       true},
      {"short lines",
       line("000010*80*0001") + line("000020*80*0002") + line("000030**"),
       {Record::from_text("000010*80*0001").c_str(), Record::from_text("000020*80*0002").c_str()},
       2,
       true},
      {"a line shaped as a closing line before the last",
       line(one) + line(bare) + line(three),
       {one, Record::from_text(bare).c_str(), three},
       1,
       false},
      {"no closing line", line(one) + line(two), {one, two}, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Loaded back = load(c.bytes);
    std::string expected;
    // The working file is the plain concatenation of 80-column records, so one comparison covers
    // their order, their padding and the absence of extra records.
    for (const std::string& r : c.records) expected += r;
    EXPECT_EQ(back.result.records, static_cast<long>(c.records.size()));
    EXPECT_EQ(back.work, expected);
    EXPECT_TRUE(back.result.no_header);
    EXPECT_EQ(back.result.short_lines, c.short_lines);
    EXPECT_EQ(back.result.no_closing_line, !c.closed);
    EXPECT_STREQ(back.project.job_code, "");
  }
}

TEST(LoadBfile, ReadAndWrittenAgainIsNumberedFromTen) {
  // The old numbers run 500, 505, 999 on purpose: uneven steps that would show if the writer kept
  // them or counted on from them.
  const std::string old_lines[] = {
      std::string(Record::from_text("000500*AB*GEOMVECTNGS").text()),
      std::string(Record::from_text("000505*10*TITLE").text()),
      std::string(Record::from_text("000999*80*0001STATION ONE").text())};
  const Loaded back = load(line(old_lines[0]) + line(old_lines[1]) + line(old_lines[2]) +
                           line("001000*AB*"));
  ASSERT_EQ(back.result.records, 3);
  kit_testing::TempFile work(back.work);
  kit_testing::ScratchDir dir;
  ASSERT_TRUE(write_bfile(work.get(), dir.file("P.BFL").c_str(), back.project.job_code).ok);
  const std::string bytes = kit_testing::read_whole(dir.file("P.BFL"));
  // Three full lines of 82 bytes and a closing line of 12, which is ten characters and CR LF.
  ASSERT_EQ(bytes.size(), 3 * 82 + 12u);
  for (int r = 0; r < 3; ++r) {
    char number[7];
    std::snprintf(number, sizeof number, "%06d", 10 * (r + 1));
    // The line must be the new number followed by column 7 onwards of the old line, unchanged.
    // Starting the copy at offset 6 drops the old number.
    EXPECT_EQ(bytes.substr(82 * r, 82), number + old_lines[r].substr(6) + "\r\n") << "line " << r;
  }
  EXPECT_EQ(bytes.substr(3 * 82), "000040*AB*\r\n");
}

TEST(LoadBfile, EmptyLinesHoldNoRecordOnceTheJobCodeIsKnown) {
  const Loaded back = load(line("000010*AB*GEOMVECT") + line("") + line("000020*80*0001") +
                           line("000030*AB*"));
  EXPECT_EQ(back.result.records, 2);
  EXPECT_EQ(back.work.size(), 160u);
}

TEST(LoadBfile, ANulOrACarriageReturnInsideALineIsABlankInItsRecord) {
  using namespace std::string_literals;
  // The s suffix makes a std::string of the whole literal; without it the text would stop at the
  // NUL. In the third line the text ends with a CR of its own, and line() adds the CR LF that
  // really ends it.
  const Loaded back = load(line("000010*AB*GEOMVECT") + line("000020*10*A\0B\rC"s) +
                           line("000030*80*X\r") + line("000040*AB*"));
  EXPECT_EQ(back.result.records, 3);
  ASSERT_EQ(back.work.size(), 3 * 80u);
  EXPECT_EQ(back.work.substr(80, 80), Record::from_text("000020*10*A B C").text());
  EXPECT_EQ(back.work.substr(160, 80), Record::from_text("000030*80*X").text())
      << "only the CR of the line end is taken off";
  // The header title is where the two differ: the CR stays in it, while the record in the working
  // file has a blank there.
  EXPECT_STREQ(back.project.prj_title, "A B\rC") << "the NUL is a blank for the header too";
}

// Every NUL made a blank is counted among the problems; one in the part of a long line that
// is cut off is not (the line is counted as cut).
TEST(LoadBfile, NulBytesMadeBlanksAreCounted) {
  using namespace std::string_literals;
  // Padding to 80 columns keeps the lines from counting as short, so the problem flag of a case
  // depends on its NULs or its cut. The text must not exceed 80 characters, or the unsigned
  // subtraction would wrap to a huge count.
  const auto full = [](const std::string& text) {
    return line(text + std::string(80 - text.size(), ' '));
  };
  const std::string header = full("000010*AB*GEOMVECT");
  const std::string closing = line("000030*AB*");
  // The literal with three NULs is split before the digit 1, because a backslash, 0 and 1 in a row
  // would be read as a single octal escape. In the case past column 80 the line is 81 characters
  // long, so its NUL falls in the cut part: nul_bytes stays 0 and the problem comes from the cut.
  const struct {
    const char* name;
    std::string record;  // the line after the header
    long nul_bytes;
    bool problems;
    std::string second;  // its record
  } cases[] = {
      {"none", full("000020*80*0001 A"), 0, false, "000020*80*0001 A"},
      {"one in a record", full("000020*80*0001\0A"s), 1, true, "000020*80*0001 A"},
      {"three in a record",
       full("000020*80*\0\0"
            "1\0A"s),
       3, true, "000020*80*  1 A"},
      {"a record of NULs", line(std::string(80, '\0')), 80, true, ""},
      {"one past column 80", line("000020*80*" + std::string(70, 'x') + "\0"s), 0, true,
       "000020*80*" + std::string(70, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Loaded back = load(header + c.record + closing);
    EXPECT_EQ(back.result.nul_bytes, c.nul_bytes);
    EXPECT_EQ(back.result.has_problems(), c.problems);
    ASSERT_EQ(back.result.records, 2);
    // from_text pads the expected text to a full record, so the empty string of the all-NUL case
    // stands for 80 blanks.
    EXPECT_EQ(back.work.substr(80), Record::from_text(c.second).text());
  }
  // The NUL sits in column 19, the first of the six-column agency field. It has to hold its place
  // as a blank, giving " NGS  " and not "NGS   ".
  const Loaded in_header = load(full("000010*AB*GEOMVECT\0NGS"s) + closing);
  EXPECT_EQ(in_header.result.nul_bytes, 1);
  EXPECT_STREQ(in_header.project.job_code, "AB");
  EXPECT_STREQ(in_header.project.sub_ag_abb, " NGS  ");
}

TEST(LoadBfile, LinesReadTheSameAcrossTheReadersBlocks) {
  // The BFILE is read in blocks of 64 KiB: here the CR LF of an 80-character line is split
  // between the first two blocks, and a line longer than three blocks follows it.
  constexpr std::size_t BLOCK = 64 * 1024;
  const std::string full = "000030*80*" + std::string(70, 'f');
  std::string bytes = line("000010*AB*GEOMVECT") + line("000020*10*" + std::string(69, 't'));
  // The first two lines take 20 and 81 bytes and these take 797 * 82 = 65354, together 65455. The
  // split line adds 82 and brings the total to 65537, one byte past the block, so its CR is the
  // last byte of the first block and its LF the first of the second.
  for (int i = 0; i < 797; ++i) bytes += line(full);
  const std::string split = "000040*80*" + std::string(70, 's');
  bytes += line(split);
  ASSERT_EQ(bytes.size(), BLOCK + 1) << "the LF of the split line opens the second block";
  const std::string huge = "000050*80*" + std::string(3 * BLOCK, 'h');
  bytes += line(huge) + line("000060*80*LAST") + line("000070*AB*") + line("000080*80*AFTER");

  const Loaded back = load(bytes);
  // Header, title, 797 full lines, the split line, the huge line and the last one make 802. The
  // split record therefore has index 799 and the huge one 800. The line after the closing line
  // isn't counted.
  EXPECT_EQ(back.result.records, 802);
  EXPECT_EQ(back.result.cut_lines, 1) << "only the long line is cut";
  ASSERT_EQ(back.work.size(), 802 * 80u);
  EXPECT_EQ(back.work.substr(799 * 80, 80), split);
  EXPECT_EQ(back.work.substr(800 * 80, 80), huge.substr(0, 80));
  EXPECT_EQ(back.work.substr(801 * 80, 80), Record::from_text("000060*80*LAST").text());
  EXPECT_EQ(std::string(back.project.prj_title), std::string(69, 't'));
}

// Each way a line can end, be cut or close the file, with its deciding character placed on
// each side of the end of the reader's first block: the lines read as they read anywhere.
TEST(LoadBfile, EveryLineEndReadsTheSameOnEitherSideOfABlockEnd) {
  const std::string header(Record::from_text("000010*AB*GEOMVECT").text());
  const std::string full = "000030*80*" + std::string(70, 'f');
  const std::string long_line = "000030*80*" + std::string(90, 'x');  // 100 characters
  const std::string next(Record::from_text("000031*80*NEXT").text());
  const std::string last(Record::from_text("000090*80*LAST").text());
  const std::string after = line("000099*AB*") + line("000100*80*AFTER");
  struct Case {
    const char* name;
    std::string lines;     // the lines around the block end
    // A zero-based offset into lines, such as 15 for the LF that follows the 15 characters of
    // "000030*80*SHORT". It must be kept in step with the text when a case is changed, or the
    // block end falls elsewhere.
    std::size_t deciding;  // where in them the deciding character stands
    std::vector<std::string> records;
    // A CR without an LF counts as a line end in the cases where 80 or 100 characters come before
    // it. After 11 characters it is a blank within the record, and as the very last byte of the
    // file it ends the line without being counted.
    long cut_lines, short_lines, cr_line_ends;
    bool closed;  // false: the file ends with these lines
  };
  const Case cases[] = {
      {"LF alone",
       "000030*80*SHORT\n",
       15,
       {Record::from_text("000030*80*SHORT").c_str()},
       0,
       1,
       0,
       true},
      {"CR LF after a full line", line(full), 80, {full}, 0, 0, 0, true},
      {"CR LF after a full line with a NUL in it",
       line(full.substr(0, 40) + '\0' + full.substr(41)),
       80,
       {full.substr(0, 40) + ' ' + full.substr(41)},
       0,
       0,
       0,
       true},
      {"CR LF after a full line with an LF in it",
       line(full.substr(0, 40) + '\n' + full.substr(41)),
       80,
       {Record::from_text(full.substr(0, 40)).c_str(), Record::from_text(full.substr(41)).c_str()},
       0,
       2,
       0,
       true},
      {"CR alone after a full line", full + "\r" + line(next), 80, {full, next}, 0, 0, 1, true},
      {"CR inside a short line",
       "000030*80*X\rY\r\n",
       11,
       {Record::from_text("000030*80*X Y").c_str()},
       0,
       1,
       0,
       true},
      {"long line", line(long_line), 80, {long_line.substr(0, 80)}, 1, 0, 0, true},
      {"CR alone ending a long line",
       long_line + "\r" + line(next),
       100,
       {long_line.substr(0, 80), next},
       1,
       0,
       1,
       true},
      {"closing line", line("000040*AB*") + line("000050*80*AFTER"), 9, {}, 0, 0, 0, true},
      {"last CR of the file", full + "\r", 80, {full}, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    // Seven positions, from three bytes before the first byte of the second block to three bytes
    // after it, so that a CR and its LF fall together in either block as well as one in each.
    for (int shift = -3; shift <= 3; ++shift) {
      SCOPED_TRACE(std::string(c.name) + ", deciding character at the block end " +
                   std::to_string(shift));
      // Full records before them, of 82 bytes (CR LF) or 81 (LF), up to the chosen byte.
      const auto at = static_cast<std::size_t>(static_cast<long>(LineReader::BLOCK) + shift);
      // The bytes to fill between the header line, which takes 80 and 2, and the lines of the
      // case.
      const std::size_t before = at - c.deciding - (header.size() + 2);
      // Rounds up to whole lines of 82 bytes. The excess, at most 81 bytes, is taken back by
      // ending that many lines with LF alone. For "LF alone" at shift 0 with a block of 65536,
      // before is 65439 and padding 799; 799 * 82 is 65518, so 79 lines drop their CR.
      const std::size_t padding = (before + 81) / 82;
      std::string bytes = line(header);
      std::string head = header;  // the records before them
      for (std::size_t i = 0; i < padding; ++i) {
        const std::string pad(Record::from_text("000020*80*PADDING").text());
        bytes += i < 82 * padding - before ? pad + "\n" : line(pad);
        head += pad;
      }
      ASSERT_EQ(bytes.size() + c.deciding, at);
      bytes += c.lines;
      std::string tail;  // their records, and the last record when one follows them
      for (const std::string& r : c.records) tail += r;
      // The closing-line case brings its own closing line and a record after it that must stay
      // unread, so nothing is added to it.
      const bool closes_itself = c.lines.find("*AB*") != std::string::npos;
      // The added record shows that reading picks up correctly after the case's lines. A case that
      // isn't closed has to stay at the very end of the file, so it gets nothing either.
      if (c.closed && !closes_itself) {
        bytes += line(last) + after;
        tail += last;
      }
      const Loaded back = load(bytes);
      // Both strings are made of whole 80-column records, so their length gives the count.
      EXPECT_EQ(back.result.records, static_cast<long>((head.size() + tail.size()) / 80));
      ASSERT_EQ(back.work.size(), head.size() + tail.size());
      EXPECT_TRUE(back.work.starts_with(head)) << "the records before them";
      EXPECT_EQ(back.work.substr(head.size()), tail);
      EXPECT_EQ(back.result.cut_lines, c.cut_lines);
      EXPECT_EQ(back.result.short_lines, c.short_lines);
      EXPECT_EQ(back.result.cr_line_ends, c.cr_line_ends);
      EXPECT_EQ(back.result.no_closing_line, !c.closed);
      EXPECT_FALSE(back.result.no_header);
    }
  }
}

TEST(LoadBfile, RecordsOfMoreThanOneWrittenBlockReachTheWorkingFileInOrder) {
  constexpr int RECORDS = 9000;  // more than two of the blocks the records go out in
  std::string bytes = line(Record::from_text("000010*AB*GEOMVECT").c_str());
  // Starts at 1 because the header is record 0. The key i is then the record's index in the
  // working file, and its sequence number is 10 * (i + 1), up to 090000 for the last.
  for (int i = 1; i < RECORDS; ++i) {
    char text[32];
    std::snprintf(text, sizeof text, "%06d*80*%05d", 10 * (i + 1), i);
    bytes += line(Record::from_text(text).c_str());
  }
  const Loaded back = load(bytes + line("090010*AB*"));
  EXPECT_EQ(back.result.records, RECORDS);
  ASSERT_EQ(back.work.size(), RECORDS * 80u);
  for (int i = 1; i < RECORDS; ++i) {
    char key[6];
    std::snprintf(key, sizeof key, "%05d", i);
    // The key stands in columns 11 to 15, after the number and the code. ASSERT stops at the first
    // record out of place, so a lost block doesn't report thousands of failures.
    ASSERT_EQ(back.work.substr(80 * i + 10, 5), key) << "record " << i;
  }
  EXPECT_FALSE(back.result.has_problems());
}

}  // namespace
