// Records left in "temp" by a run that did not end are kept as a BFILE at the next start.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "program_run.hpp"
#include "records/record.hpp"
#include "startup/recovery.hpp"

namespace {

using kit_testing::read_whole;
using kit_testing::ScratchDir;
using kit_testing::write_whole;

std::string record(const std::string& text) { return std::string(Record::from_text(text).text()); }

// The BFILEs named RECOVERED-... in the folder.
std::vector<std::string> recovered_files(const std::filesystem::path& folder) {
  static const std::regex name(R"(RECOVERED-\d{8}-\d{4}(-\d+)?\.BFL)");
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string file = entry.path().filename().string();
    if (std::regex_match(file, name)) found.push_back(file);
  }
  return found;
}

class Recovering : public ProgramRun {
 protected:
  // What a run that did not end leaves: its working file and its mark.
  void left_by_a_run_that_did_not_end(const std::string& records) {
    write_whole(dir.file("temp"), records);
    write_whole(dir.file(RUN_MARK_NAME), "");
  }
};

struct LeftCase {
  const char* what;
  std::string temp;
  std::string bfile;
};

TEST_F(Recovering, RecordsLeftInTempAreKeptAsABfileAndSaid) {
  const std::string header = record("      *GV*GEOMVECTNGS");
  const std::string title = record("      *10*TEST NETWORK");
  const std::string station = record("000090*80*0001 STATION ONE");
  const std::vector<LeftCase> cases = {
      {"a project with its header", header + title + station,
       "000010" + header.substr(6) + "\r\n000020" + title.substr(6) + "\r\n000030" +
           station.substr(6) + "\r\n000040*GV*\r\n"},
      {"records saved before any header", station, "000010" + station.substr(6) + "\r\n"},
      {"a last record cut short", record("      *AB*GEOMVECT") + "000020*10*CUT",
       "000010" + record("      *AB*GEOMVECT").substr(6) + "\r\n000020" +
           record("000020*10*CUT").substr(6) + "\r\n000030*AB*\r\n"},
  };
  for (const LeftCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& name : recovered_files(dir.path())) std::filesystem::remove(dir.file(name));
    left_by_a_run_that_did_not_end(c.temp);
    fresh_terminal();
    key(' ');  // the disclaimer
    expect_shown("An earlier run did not end. The records it left in temp are kept");
    term->push_check([&] {
      const auto files = recovered_files(dir.path());
      ASSERT_EQ(files.size(), 1u);
      EXPECT_TRUE(shows("in the BFILE " + files[0] + ".")) << screen();
    });
    key(' ');
    menu('F', 'Q');
    EXPECT_EQ(run(), 1);
    const auto files = recovered_files(dir.path());
    ASSERT_EQ(files.size(), 1u);
    const std::string kept = read_whole(dir.file(files[0]));
    if (c.bfile.ends_with("*\r\n")) {
      EXPECT_EQ(kept, c.bfile);
    } else {  // no job code: the records, then a closing line with none
      EXPECT_EQ(kept.substr(0, c.bfile.size()), c.bfile);
      EXPECT_TRUE(std::regex_match(kept.substr(c.bfile.size()), std::regex(R"(000020\* *\*\r\n)")))
          << kept;
    }
    EXPECT_EQ(read_whole(dir.file("temp")), "") << "then the run goes on as always";
    EXPECT_FALSE(std::filesystem::exists(dir.file(RUN_MARK_NAME))) << "this run ended";
  }
}

// Nothing to keep: no working file, an empty one, or one that a run which ended as it should
// left behind (without its mark). The working file is emptied as always.
TEST_F(Recovering, NothingIsSaidWhenNoRunWasCutShort) {
  const struct {
    const char* what;
    bool temp;
    std::string records;
    bool mark;
  } cases[] = {
      {"no temp", false, "", true},
      {"an empty temp", true, "", true},
      {"the records of a run that ended", true, record("000010*80*0001 STATION"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir.file("temp"));
    if (c.temp) write_whole(dir.file("temp"), c.records);
    if (c.mark) write_whole(dir.file(RUN_MARK_NAME), "");
    fresh_terminal();
    key(' ');
    term->push_check([&] { EXPECT_FALSE(shows("earlier run")) << screen(); });
    menu('F', 'Q');
    EXPECT_EQ(run(), 1);
    EXPECT_TRUE(recovered_files(dir.path()).empty());
    EXPECT_EQ(read_whole(dir.file("temp")), "");
  }
}

// A run that is cut short leaves its mark; one that ends does not.
TEST_F(Recovering, ARunMarksItselfUntilItEnds) {
  key(' ');
  term->push_check([&] { EXPECT_TRUE(std::filesystem::exists(dir.file(RUN_MARK_NAME))); });
  menu('F', 'Q');
  EXPECT_EQ(run(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.file(RUN_MARK_NAME)));
}

// Records more than a BFILE holds cannot be written as one; they are kept as they stand,
// temp copied whole, and the run goes on. As many as a BFILE holds are kept as a BFILE.
TEST_F(Recovering, RecordsTooManyForABfileKeepTempWhole) {
  const std::string one = record("000010*80*0001 STATION");
  const struct {
    long records;
    const char* kept_as;
  } cases[] = {{99998, ".BFL"}, {100000, ".TMP"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.records);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path().filename().string().starts_with("RECOVERED-"))
        std::filesystem::remove(entry.path());
    std::string left;
    left.reserve(static_cast<std::size_t>(c.records) * 80);
    for (long i = 0; i < c.records; ++i) left += one;
    left_by_a_run_that_did_not_end(left);
    fresh_terminal();
    key(' ');
    if (std::string(c.kept_as) == ".TMP") {
      expect_shown("An earlier run did not end. The 100000 records it left in temp are more");
      expect_shown("than a BFILE holds (99998), so temp is kept whole, as the file");
    } else {
      expect_shown("An earlier run did not end. The records it left in temp are kept");
    }
    std::string kept;
    term->push_check([&] {
      for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("RECOVERED-")) kept = name;
      }
      EXPECT_TRUE(kept.ends_with(c.kept_as)) << kept;
      EXPECT_TRUE(shows(kept + ".")) << screen();
    });
    key(' ');
    menu('F', 'Q');
    EXPECT_EQ(run(), 1);
    const std::string bytes = read_whole(dir.file(kept));
    if (std::string(c.kept_as) == ".TMP") {
      EXPECT_TRUE(bytes == left) << "temp byte for byte";
    } else {
      std::size_t lines = 0;
      for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
           at = bytes.find("\r\n", at + 2))
        ++lines;
      EXPECT_EQ(lines, static_cast<std::size_t>(c.records) + 1)
          << "every record, then the closing line";
    }
    EXPECT_EQ(read_whole(dir.file("temp")), "") << "then the run goes on as always";
  }
}

TEST(RecoveredName, ComesFromTheLocalTimeAndNeverNamesAFileThatIsThere) {
  ScratchDir dir;
  const auto here = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 11;
  when.tm_mday = 30;
  when.tm_hour = 8;
  when.tm_min = 15;
  EXPECT_EQ(recovered_name(when), "RECOVERED-20261230-0815.BFL");
  write_whole("RECOVERED-20261230-0815.BFL", "x");
  EXPECT_EQ(recovered_name(when), "RECOVERED-20261230-0815-2.BFL");
  std::filesystem::create_directory("RECOVERED-20261230-0815-2.BFL");
  EXPECT_EQ(recovered_name(when), "RECOVERED-20261230-0815-3.BFL");
  std::filesystem::current_path(here);
}

// A file-size limit lower than the BFILE makes the write fail (for real, in a child): the
// user is told, "temp" keeps every byte, and the program does not start a new working file.
TEST_F(Recovering, RecordsThatCannotBeKeptLeaveTempUntouchedAndEndTheProgram) {
  std::string left;
  for (int i = 0; i < 100; ++i) left += record("000010*80*0001 STATION");
  left_by_a_run_that_did_not_end(left);
  key(' ');
  expect_shown("An earlier run did not end, and the records it left in temp cannot be kept:");
  expect_shown("temp is left as it is, and the program ends.");
  key(' ');
  const auto run_with_small_limit = [&] {
    const rlimit limit{4096, 4096};  // the BFILE needs 8212 bytes
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::exit(run_program(dir.path()));
  };
  EXPECT_EXIT(run_with_small_limit(), testing::ExitedWithCode(1),
              "cannot be kept(.|\n)*File too large");
  EXPECT_EQ(read_whole(dir.file("temp")), left);
  EXPECT_TRUE(recovered_files(dir.path()).empty()) << "no half-written BFILE stays";
  EXPECT_TRUE(std::filesystem::exists(dir.file(RUN_MARK_NAME))) << "to be tried again";
  term->clear_script();
}

}  // namespace
