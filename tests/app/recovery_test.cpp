// Records left in "temp" by a run that did not end are kept as a BFILE at the next start.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "program/recovery.hpp"
#include "program_run.hpp"
#include "records/record.hpp"

namespace {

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

class Recovering : public ProgramRun {};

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
      {"records saved before any header", station,
       "000010" + station.substr(6) + "\r\n000020**\r\n"},
      {"a last record cut short", record("      *AB*GEOMVECT") + "000020*10*CUT",
       "000010" + record("      *AB*GEOMVECT").substr(6) + "\r\n000020" + record("000020*10*CUT").substr(6) +
           "\r\n000030*AB*\r\n"},
  };
  for (const LeftCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& name : recovered_files(dir.path())) std::filesystem::remove(dir.file(name));
    write_whole(dir.file("temp"), c.temp);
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
    EXPECT_EQ(read_whole(dir.file(files[0])), c.bfile);
    EXPECT_EQ(read_whole(dir.file("temp")), "") << "then the run goes on as always";
  }
}

TEST_F(Recovering, NothingIsSaidWhenTempIsEmptyOrMissing) {
  for (bool exists : {false, true}) {
    if (exists) write_whole(dir.file("temp"), "");
    fresh_terminal();
    key(' ');
    term->push_check([&] { EXPECT_FALSE(shows("earlier run")) << screen(); });
    menu('F', 'Q');
    EXPECT_EQ(run(), 1);
    EXPECT_TRUE(recovered_files(dir.path()).empty());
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
  for (int i = 0; i < 6; ++i) left += record("000010*80*0001 STATION");
  write_whole(dir.file("temp"), left);
  key(' ');
  expect_shown("An earlier run did not end, and the records it left in temp cannot be kept:");
  expect_shown("temp is left as it is, and the program ends.");
  key(' ');
  const auto run_with_small_limit = [&] {
    const rlimit limit{200, 200};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::exit(run_program(dir.path()));
  };
  EXPECT_EXIT(run_with_small_limit(), testing::ExitedWithCode(1), "cannot be kept(.|\n)*File too large");
  EXPECT_EQ(read_whole(dir.file("temp")), left);
  EXPECT_TRUE(recovered_files(dir.path()).empty()) << "no half-written BFILE stays";
  term->clear_script();
}

}  // namespace
