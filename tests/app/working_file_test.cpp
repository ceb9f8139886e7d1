#include "workfile/working_file.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit_testing/scratch_dir.hpp"
#include "kit_testing/temp_file.hpp"
#include "program/state.hpp"
#include "records/record_text.hpp"

namespace {

// A record whose code is `code` and whose columns 11-14 hold `key`.
Record rec(const std::string& code, const std::string& key) {
  return Record::from_text("      *" + code + "*" + key);
}

std::string file_of(const std::vector<Record>& records) {
  std::string bytes;
  for (const Record& r : records) bytes += r.text();
  return bytes;
}

const Record A = rec("25", "000A"), B = rec("27", "000B"), C = rec("80", "000C");
const Record X = rec("70", "000X"), Y = rec("90", "000Y");

struct Read {
  Offset offset;
  std::string text;
};

std::vector<Read> scan_all(std::FILE* file) {
  std::vector<Read> reads;
  for (RecordScan scan(file); scan.next();)
    reads.push_back({scan.offset(), std::string(scan.text())});
  return reads;
}

TEST(RecordScan, EmptyFileEndsAtOnce) {
  kit_testing::TempFile file;
  EXPECT_TRUE(scan_all(file.get()).empty());
}

TEST(RecordScan, ReadsEveryRecordWithItsOffset) {
  kit_testing::TempFile file(file_of({A, B, C}));
  const auto reads = scan_all(file.get());
  ASSERT_EQ(reads.size(), 3u);
  EXPECT_EQ(reads[0].offset, 0);
  EXPECT_EQ(reads[1].offset, 80);
  EXPECT_EQ(reads[2].offset, 160);
  EXPECT_EQ(reads[2].text, C.text());
}

TEST(RecordScan, FileOfOddLengthGivesItsTailAsRead) {
  kit_testing::TempFile file(file_of({A, B}) + "      *80*");
  const auto reads = scan_all(file.get());
  ASSERT_EQ(reads.size(), 3u);
  EXPECT_EQ(reads[2].offset, 160);
  EXPECT_EQ(reads[2].text, "      *80*");
}

TEST(RecordScan, StartsAtTheBeginningWhereverTheStreamWas) {
  kit_testing::TempFile file(file_of({A, B}));
  std::fseek(file.get(), 80, SEEK_SET);
  EXPECT_EQ(scan_all(file.get()).size(), 2u);
}

TEST(RecordScan, GoesOnAfterAWriteInTheMiddle) {
  kit_testing::TempFile file(file_of({A, B, C}));
  std::vector<std::string> seen;
  for (RecordScan scan(file.get()); scan.next();) {
    seen.emplace_back(scan.text().substr(10, 4));
    if (scan.offset() == 0) {
      ASSERT_TRUE(write_at(file.get(), 80, X));
      scan.seek(80);
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"000A", "000X", "000C"}));
}

// What a line read of at most 80 characters (getrec) gives from the start of the file, each
// with the offset it was read at: what a scan must give, block by block or not.
std::vector<Read> line_reads(std::FILE* file) {
  std::vector<Read> reads;
  std::rewind(file);
  for (;;) {
    const long at = std::ftell(file);
    char buffer[REC_BUF] = {};
    if (getrec(buffer, REC_BUF, file) == nullptr) break;
    reads.push_back({static_cast<Offset>(at), buffer});
  }
  return reads;
}

void expect_same_reads(const std::vector<Read>& got, const std::vector<Read>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    ASSERT_EQ(got[i].offset, expected[i].offset) << "read " << i;
    ASSERT_EQ(got[i].text, expected[i].text) << "read " << i;
  }
}

// What a scan run by run gives.
std::vector<Read> scan_runs(std::FILE* file) {
  std::vector<Read> reads;
  for (RecordScan scan(file); scan.next_run();) {
    for (std::size_t i = 0; i < scan.run_size(); ++i) {
      reads.push_back(
          {static_cast<Offset>(scan.offset() + i * REC_LEN), std::string(scan.run_record(i))});
    }
  }
  return reads;
}

std::string numbered_records(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += rec("80", std::to_string(10000 + i)).text();
  return bytes;
}

TEST(RecordScan, ReadsAcrossItsBlocksAsALineReadWould) {
  // Records that run over several blocks, then line ends of every kind placed across the
  // end of the first block, at each distance a record can reach over it.
  std::vector<std::string> files = {numbered_records(3 * RecordScan::SCAN_BLOCK / REC_LEN) +
                                    "tail"};
  for (std::size_t before = 0; before <= REC_BUF + 1; ++before) {
    files.push_back(std::string(RecordScan::SCAN_BLOCK - before, 'a') + "\r\nb\rc\n\nd\r\r\n" +
                    std::string(REC_LEN, 'e') + "\r");
  }
  files.push_back(std::string(RecordScan::SCAN_BLOCK - 1, 'a') + "\r");
  files.push_back(std::string(RecordScan::SCAN_BLOCK, 'a') + std::string(1, '\0') + "zz");
  for (const std::string& bytes : files) {
    kit_testing::TempFile file(bytes);
    SCOPED_TRACE(bytes.size());
    expect_same_reads(scan_all(file.get()), line_reads(file.get()));
    expect_same_reads(scan_runs(file.get()), line_reads(file.get()));
  }
}

// A search of the scan: records of `code` (or `other`) holding `key` in `column`; with no
// key, next_with_code.
struct Search {
  std::string_view code;
  std::string_view other;
  Column column;
  std::string_view key;
};

// Every record of the file that the search finds one call after another, or, `by_next`,
// what next() with has() and column_equals finds, the way the searches looked before.
std::vector<Read> finds(std::FILE* file, const Search& search, bool by_next) {
  std::vector<Read> reads;
  RecordScan scan(file);
  const auto found = [&] {
    if (!by_next) {
      return search.key.empty() ? scan.next_with_code(search.code, search.other)
                                : scan.next_keyed(search.code, search.column, search.key);
    }
    while (scan.next()) {
      if ((scan.has(search.code) || (!search.other.empty() && scan.has(search.other))) &&
          (search.key.empty() || column_equals(scan.text(), search.column, search.key)))
        return true;
    }
    return false;
  };
  while (found()) reads.push_back({scan.offset(), std::string(scan.text())});
  return reads;
}

TEST(RecordScan, AKeyedSearchFindsWhatReadingEveryRecordFinds) {
  // Stations over several blocks with every 97th keyed 0042 and every 13th another kind of
  // record, the header with 80 as its job code first, a line end or a NUL planted among
  // them (its block is no longer plain), and keys of other widths or beyond the record.
  std::string stations;
  const int count = 3 * static_cast<int>(RecordScan::SCAN_BLOCK) / REC_LEN + 7;
  for (int i = 0; i < count; ++i) {
    const std::string key = i % 97 == 5 ? "0042" : std::to_string(10000 + i).substr(1);
    stations += rec(i % 13 == 0 ? "70" : "80", key).text();
  }
  const std::string header(Record::from_text("      *80*GEOMVECT0042").text());
  std::vector<std::string> files = {stations, header + stations, stations + "  *80*0042"};
  // A short line ("x" and a line end) before a record, after which a line read is back in
  // step with the records and a reading of whole records is not; a NUL at the start of a
  // station keyed 0042, which ends that record's text before its code.
  for (const int record : {41, 5 + 97 * 8, 5 + 97 * 17}) {
    const auto at = static_cast<std::size_t>(record) * REC_LEN;
    files.push_back(stations.substr(0, at) + "x\n" + stations.substr(at));
    files.push_back(stations.substr(0, at) + "x\r\n" + stations.substr(at));
    std::string with_nul = stations;
    with_nul[at] = '\0';
    files.push_back(with_nul);
  }
  const Search searches[] = {
      {"80", {}, {11, 4}, "0042"}, {"70", {}, {11, 4}, "0044"}, {"80", {}, {11, 3}, "004"},
      {"80", {}, {11, 4}, "004"},  {"80", {}, {78, 4}, "0042"}, {"8", {}, {11, 4}, "0042"},
      {"70", {}, {1, 0}, {}},      {"70", "80", {1, 0}, {}},    {"25", "70", {1, 0}, {}}};
  for (const std::string& bytes : files) {
    kit_testing::TempFile file(bytes);
    for (const Search& search : searches) {
      SCOPED_TRACE(testing::Message() << bytes.size() << " " << search.code << search.other << " "
                                      << search.column.first << " " << search.key);
      if (&search == searches) expect_same_reads(scan_runs(file.get()), scan_all(file.get()));
      const auto expected = finds(file.get(), search, true);
      expect_same_reads(finds(file.get(), search, false), expected);
      if (bytes == stations && search.code == "80" && search.column.first == 11 &&
          search.key == "0042") {
        EXPECT_GT(expected.size(), 3u);  // the stations keyed 0042 in every block
      }
    }
  }
}

TEST(RecordScan, AKeyedSearchAfterAWriteFindsTheRecordWritten) {
  const int count = 3 * static_cast<int>(RecordScan::SCAN_BLOCK) / REC_LEN;
  kit_testing::TempFile file(numbered_records(count));
  RecordScan scan(file.get());
  // Station i holds 1000i in columns 11-15, so columns 12-15 of station 1 hold 0001.
  ASSERT_TRUE(scan.next_keyed("80", {12, 4}, "0001"));
  EXPECT_EQ(scan.offset(), REC_LEN);
  ASSERT_TRUE(write_at(file.get(), 2 * REC_LEN, rec("80", "10001")));
  ASSERT_TRUE(scan.next_keyed("80", {12, 4}, "0001"));
  EXPECT_EQ(scan.offset(), 2 * REC_LEN);
  EXPECT_FALSE(scan.next_keyed("80", {12, 4}, "0001"));
}

TEST(RecordScan, AfterAWriteReadsTheFileAsItNowStands) {
  // Writes and inserts of the working-file functions in the middle of a scan, with no
  // seek, and a write of the caller's own followed by a seek: the scan goes on at the
  // offset after the record it read, in the file as it is after the write.
  const int count = 3 * static_cast<int>(RecordScan::SCAN_BLOCK) / REC_LEN;
  const Offset last = (count - 1) * REC_LEN;
  kit_testing::TempFile file(numbered_records(count));
  std::vector<Read> reads;
  for (RecordScan scan(file.get()); scan.next();) {
    reads.push_back({scan.offset(), std::string(scan.text())});
    if (scan.offset() == 0) {
      ASSERT_TRUE(write_at(file.get(), last, Y));
    }
    if (scan.offset() == 80) {
      const Record pair[] = {X, X};
      ASSERT_TRUE(insert_records(file.get(), 160, pair));
    }
    if (scan.offset() == 400) {
      ASSERT_EQ(std::fseek(file.get(), 480, SEEK_SET), 0);
      ASSERT_EQ(std::fwrite(C.c_str(), 1, REC_LEN, file.get()), std::size_t{REC_LEN});
      ASSERT_EQ(std::fflush(file.get()), 0);
      scan.seek(480);
    }
  }
  ASSERT_EQ(reads.size(), static_cast<std::size_t>(count + 2));
  EXPECT_EQ(reads[2].text, X.text());
  EXPECT_EQ(reads[3].text, X.text());
  EXPECT_EQ(reads[4].text, rec("80", "10002").text());
  EXPECT_EQ(reads[6].text, C.text());
  EXPECT_EQ(reads.back().offset, last + 2 * REC_LEN);
  EXPECT_EQ(reads.back().text, Y.text());
}

TEST(RecordScan, AReadThatFailsEndsTheScanAndMarksTheStream) {
  // A stream open for writing only cannot be read: the scan ends at once, and the stream's
  // error indicator says why, as the callers that test ferror after a scan expect.
  const auto path = std::filesystem::temp_directory_path() /
                    ("merido_scan_" + std::to_string(::getpid()));
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fwrite(A.c_str(), 1, REC_LEN, file), std::size_t{REC_LEN});
  RecordScan scan(file);
  EXPECT_FALSE(scan.next());
  EXPECT_TRUE(std::ferror(file));
  std::fclose(file);
  std::filesystem::remove(path);
}

TEST(ReadAt, ReadsOneSlotIntoAClearedBuffer) {
  kit_testing::TempFile file(file_of({A, B}) + "tail");
  char buffer[REC_BUF];
  EXPECT_EQ(read_at(file.get(), 80, buffer), 80u);
  EXPECT_EQ(std::string(buffer), B.text());
  EXPECT_EQ(read_at(file.get(), 160, buffer), 4u);
  EXPECT_EQ(std::string(buffer), "tail");
  EXPECT_EQ(read_at(file.get(), 164, buffer), 0u);
  EXPECT_EQ(std::string(buffer), "");
  EXPECT_EQ(read_at(file.get(), -80, buffer), 0u);
}

TEST(WriteAt, OverwritesTheSlotInPlace) {
  kit_testing::TempFile file(file_of({A, B, C}));
  ASSERT_TRUE(write_at(file.get(), 80, X));
  EXPECT_EQ(file.contents(), file_of({A, X, C}));
  ASSERT_TRUE(write_at(file.get(), 240, Y));  // at the end: the file grows by one slot
  EXPECT_EQ(file.contents(), file_of({A, X, C, Y}));
}

TEST(WriteAt, NeverWritesBeyondTheEnd) {
  kit_testing::TempFile file(file_of({A}));
  EXPECT_FALSE(write_at(file.get(), 160, X));
  EXPECT_FALSE(write_at(file.get(), -1, X));
  EXPECT_EQ(file.contents(), file_of({A}));
}

TEST(RewriteRun, WritesRecordsOneAfterAnother) {
  kit_testing::TempFile file(file_of({A, B, C, X}));
  const Record run[] = {C, B};
  ASSERT_TRUE(rewrite_run(file.get(), 80, run));
  EXPECT_EQ(file.contents(), file_of({A, C, B, X}));
}

struct InsertCase {
  const char* name;
  std::vector<Record> before;
  Offset at;
  std::vector<Record> inserted;
  std::vector<Record> after;
};

void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

class InsertRecordsTest : public testing::TestWithParam<InsertCase> {};

TEST_P(InsertRecordsTest, MovesTheTailAndFillsTheGap) {
  const InsertCase& c = GetParam();
  kit_testing::TempFile file(file_of(c.before));
  ASSERT_TRUE(insert_records(file.get(), c.at, c.inserted));
  EXPECT_EQ(file.contents(), file_of(c.after));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertRecordsTest,
    testing::Values(InsertCase{"OneInTheMiddle", {A, B, C}, 80, {X}, {A, X, B, C}},
                    InsertCase{"TwoInTheMiddle", {A, B, C}, 80, {X, Y}, {A, X, Y, B, C}},
                    // more new records than there are records behind the insertion point
                    InsertCase{"ThreeBeforeTheLast", {A, B}, 80, {X, Y, C}, {A, X, Y, C, B}},
                    InsertCase{"AtTheStart", {A, B}, 0, {X}, {X, A, B}},
                    InsertCase{"AtTheEnd", {A, B}, 160, {X, Y}, {A, B, X, Y}},
                    InsertCase{"IntoAnEmptyFile", {}, 0, {X}, {X}},
                    InsertCase{"Nothing", {A, B}, 80, {}, {A, B}}),
    [](const testing::TestParamInfo<InsertCase>& info) { return info.param.name; });

TEST(InsertRecords, FileOfOddLengthKeepsItsTail) {
  kit_testing::TempFile file(file_of({A, B}) + "tail");
  const Record one[] = {X};
  ASSERT_TRUE(insert_records(file.get(), 80, one));
  EXPECT_EQ(file.contents(), file_of({A, X, B}) + "tail");
}

TEST(InsertRecords, ATailOfManyRecordsMovesWholeAndInOrder) {
  // More records behind the insertion point than the mover takes at once, and a short tail.
  std::vector<Record> before;
  for (int i = 0; i < 2500; ++i) before.push_back(Record::from_text(std::to_string(i)));
  std::vector<Record> after(before.begin(), before.begin() + 4);
  const Record group[] = {X, Y, X};
  after.insert(after.end(), std::begin(group), std::end(group));
  after.insert(after.end(), before.begin() + 4, before.end());
  kit_testing::TempFile file(file_of(before) + "tail");
  ASSERT_TRUE(insert_records(file.get(), 4 * REC_LEN, group));
  EXPECT_EQ(file.contents(), file_of(after) + "tail");
}

// A full disk (a file-size limit in a child, SIGXFSZ ignored) stops an insertion before any
// record moves: the room is reserved first, so the file stays exactly as it was.
TEST(InsertRecords, ADiskTooFullForTheNewLengthLeavesTheFileAsItWas) {
  std::vector<Record> before;
  for (int i = 0; i < 3000; ++i) before.push_back(Record::from_text(std::to_string(i)));
  const std::string bytes = file_of(before);
  kit_testing::TempFile file(bytes);
  const Record group[] = {X, Y, X};
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlim_t limit = bytes.size() + REC_LEN;  // room for one more record, not three
    rlimit small{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &small);
    ::_exit(insert_records(file.get(), 4 * REC_LEN, group) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the insertion says it failed";
  EXPECT_TRUE(file.contents() == bytes) << "records moved or cut";
}

TEST(InsertRecords, RefusesAnOffsetOutsideTheFile) {
  kit_testing::TempFile file(file_of({A}));
  const Record one[] = {X};
  EXPECT_FALSE(insert_records(file.get(), 160, one));
  EXPECT_FALSE(insert_records(file.get(), -80, one));
  EXPECT_EQ(file.contents(), file_of({A}));
}

TEST(OpenGap, LeavesBlankSlots) {
  kit_testing::TempFile file(file_of({A, B}));
  ASSERT_TRUE(open_gap(file.get(), 80, 2));
  EXPECT_EQ(file.contents(), file_of({A, Record(), Record(), B}));
  ASSERT_TRUE(open_gap(file.get(), 80, 0));
  EXPECT_EQ(file.contents().size(), 320u);
}

TEST(EndOffset, IsTheLengthOfTheFile) {
  kit_testing::TempFile file(file_of({A, B}) + "x");
  EXPECT_EQ(end_offset(file.get()), 161);
  EXPECT_EQ(end_offset(nullptr), -1);
}

class WorkingFileTest : public testing::Test {
 protected:
  void SetUp() override { reset_program_state(); }
  void TearDown() override { reset_program_state(); }
  kit_testing::ScratchDir scratch_;
  const std::filesystem::path& dir_ = scratch_.path();
};

TEST_F(WorkingFileTest, IsCreatedEmptyAndRecreatedEmpty) {
  const std::string path = (dir_ / WORKING_FILE_NAME).string();
  ASSERT_TRUE(create_working_file(path.c_str()));
  ASSERT_TRUE(write_at(tempf, 0, A));
  ASSERT_TRUE(create_working_file(path.c_str()));
  EXPECT_EQ(end_offset(tempf), 0);
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST_F(WorkingFileTest, FailureLeavesNoStream) {
  const std::string path = (dir_ / "missing" / WORKING_FILE_NAME).string();
  EXPECT_FALSE(create_working_file(path.c_str()));
  EXPECT_EQ(tempf, nullptr);
}

}  // namespace

TEST(HasCode, TheHeaderRecordInTheFirstSlotHasNoRecordCode) {
  const std::string header = "      *80*GEOMVECTNGS   AGENCY";
  const struct {
    std::string record;
    Offset offset;
    const char* code;
    bool expected;
  } cases[] = {
      {header, 0, "80", false},  // the job code is no record code
      {header, 80, "80", true},  // only the first slot holds the header record
      {"      *80*0012STATION", 0, "80", true},
      {"      *80*0012STATION", 160, "70", false},
      {"      *10*GEOMVECT IS THE TITLE", 80, "10", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(has_code(c.record, c.offset, c.code), c.expected) << c.record << " at " << c.offset;
  }
}
