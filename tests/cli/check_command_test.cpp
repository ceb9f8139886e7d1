// `merido check` as a process, on BFILEs written as the program writes them and then
// broken one way each.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "../check/check_project.hpp"
#include "bfile_text.hpp"
#include "merido_process.hpp"
#include "records/record_tables.hpp"

namespace {

using namespace cli_test;
using check_test::Occ;
using check_test::Project;

// Lines of the project's BFILE: 1-4 the header records; the groups of 0001 (5 *25*, 6 *26*,
// 7-8 *27*), 0002 (9-11), 0003 (12-14), 0004 (15-17); the receivers 18-19; the stations
// 20-23; the closing line 24.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    // Relies on every line, the last included, ending in CR LF, as bfile_text writes it. The end
    // itself is not kept, so joined can put back another one.
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    // After the last line start equals the size of the text, which ends the loop without adding an
    // empty line.
    start = end + 2;
  }
  return lines;
}

// The end is put after every line, the last one too, so joining what lines_of gave restores the
// text byte for byte.
std::string joined(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

// Used after lines were removed, swapped or moved. Without it the sequence numbers would be out of
// step as well, and the case would give a sequence_number finding beside its own.
void renumber(std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    char number[8];
    // Index 0 gives 000010. The six digits replace the first six characters, so the length of the
    // line stays as it was.
    std::snprintf(number, sizeof number, "%06zu", (i + 1) * 10);
    lines[i].replace(0, 6, number);
  }
}

// Only the form is sure to be right: a project with a fault keeps it. The closing line takes its
// job code from the same project, so even a blank one agrees with the records.
std::string clean_bfile(const Project& project = Project{}) {
  return bfile_text(project.records(), project.job_code.c_str());
}

struct Found {
  std::string check;
  long line;
  // Orders by line and then by check, so that two findings on one line have a fixed order when
  // both lists are sorted for comparison.
  bool operator<(const Found& other) const {
    return std::tie(line, check) < std::tie(other.line, other.check);
  }
  bool operator==(const Found& other) const = default;
};

void PrintTo(const Found& f, std::ostream* os) { *os << f.check << "@" << f.line; }

// Parses each line by itself, as the output is one object per line and not an array. Text that is
// not JSON makes parse throw, which fails the test; empty output gives an empty list.
std::vector<nlohmann::json> json_lines(const std::string& out) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

std::vector<Found> found_in(const std::string& json_out) {
  std::vector<Found> found;
  // A finding without a line has null there, which becomes 0, a number no real line has.
  for (const nlohmann::json& j : json_lines(json_out))
    found.push_back({j["check"], j["line"].is_null() ? 0L : j["line"].get<long>()});
  return found;
}

// Here change gives back the whole text instead of only editing the lines, because some faults lie
// in the line ends or at the end of the file.
struct FormCase {
  const char* name;
  std::function<std::string(std::vector<std::string>&)> change;  // gives the file's text
  std::vector<Found> expected;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

const FormCase FORM_CASES[] = {
    {"short_line", [](auto& l) { return l[5].pop_back(), joined(l); }, {{"line_length", 6}}},
    {"number_out_of_step",
     [](auto& l) { return l[6].replace(0, 6, "000075"), joined(l); },
     {{"sequence_number", 7}}},
    {"line_left_out",
     [](auto& l) { return l.erase(l.begin() + 5), joined(l); },  // the comment line
     {{"sequence_number", 6}}},
    {"number_not_digits",
     [](auto& l) { return l[6].replace(0, 6, "00007O"), joined(l); },
     {{"sequence_number", 7}}},
    {"lf_only", [](auto& l) { return joined(l, "\n"); }, {{"line_end", 1}}},
    {"last_line_without_end",
     [](auto& l) {
       // Cuts off the last two characters, the CR LF of the closing line; the line itself stays
       // complete, so only its end is reported.
       std::string text = joined(l);
       return text.substr(0, text.size() - 2);
     },
     {{"line_end", 24}}},
    {"no_closing_line", [](auto& l) { return l.pop_back(), joined(l); }, {{"closing_line", 23}}},
    {"closing_line_other_job_code",
     [](auto& l) { return l.back() = "000240*XY*", joined(l); },
     {{"closing_line", 24}}},
    {"records_out_of_order",
     [](auto& l) {
       std::rotate(l.begin() + 14, l.begin() + 17, l.begin() + 18);  // a *70* before 0004
       renumber(l);
       return joined(l);
     },
     {{"record_order", 16}}},
    {"record_code_unknown",
     [](auto& l) { return l[19].replace(6, 4, "*44*"), joined(l); },
     {{"record_code", 20}, {"station_record_missing", 5}}},
    {"lines_after_closing_line",
     [](auto& l) { return l.push_back("000250*80*0009"), joined(l); },
     {{"after_closing_line", 25}}},
    {"group_without_its_end",
     [](auto& l) {
       // The lines behind it move up by one, which puts the station record of 0002 at 20 instead
       // of 21.
       l.erase(l.begin() + 10);  // the second *27* of 0002
       renumber(l);
       return joined(l);
     },
     {{"occupation_group_incomplete", 9}, {"station_unoccupied", 20}}},
    {"header_not_first",
     [](auto& l) {
       // Both swapped lines are reported, since each stands where the other belongs.
       std::swap(l[0], l[1]);
       renumber(l);
       return joined(l);
     },
     {{"header_records_first", 1}, {"header_records_first", 2}}},
};

class FormCases : public ::testing::TestWithParam<FormCase> {};

// The program runs in its own scratch folder and is given the bare file name. Each of these cases
// holds at least one error, so the exit status is 1 throughout.
TEST_P(FormCases, GiveTheirErrorAtItsLineAndExitOne) {
  Scratch scratch;
  std::vector<std::string> lines = lines_of(clean_bfile());
  write_file(scratch / "P.BFL", GetParam().change(lines));
  const Ran ran = run_merido(scratch.path(), {"check", "--json", "P.BFL"});
  EXPECT_EQ(ran.status, 1) << ran.out << ran.err;
  std::vector<Found> found = found_in(ran.out);
  std::vector<Found> expected = GetParam().expected;
  std::sort(found.begin(), found.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected) << ran.out;
}

INSTANTIATE_TEST_SUITE_P(Check, FormCases, ::testing::ValuesIn(FORM_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The name of the check is both what the output must say and the name of the test, so a check can
// stand in the table only once.
struct ProjectCase {
  const char* check;
  std::function<void(Project&)> change;
  long line;
};

void PrintTo(const ProjectCase& c, std::ostream* os) { *os << c.check; }

const Occ FIFTH_KEYED_TWICE{"0001", "A", "960305", "0800", "0900", "068", "1.524", "", "N001"};
const Occ FIFTH_OVERLAP{"0001", "B", "960305", "1700", "1900", "067", "1.524", "", "N001"};
const Occ FIFTH_OTHER_UID{"0001", "B", "960306", "0800", "1000", "067", "1.524", "", "N00X"};

// One fault of each project check (a project with it and nothing else), and the line of
// its finding.
const ProjectCase PROJECT_CASES[] = {
    {"project_dates_order", [](Project& p) { p.start = "960331", p.end = "960301"; }, 3},
    {"job_code_blank", [](Project& p) { p.job_code = ""; }, 1},
    {"agency_abbreviation_blank", [](Project& p) { p.agency = ""; }, 1},
    {"times_unreadable", [](Project& p) { p.occupations[0].start = "2500"; }, 7},
    {"end_equals_start", [](Project& p) { p.occupations[0].end = "1400"; }, 8},
    {"crosses_midnight", [](Project& p) { p.occupations[2].end = "0100"; }, 14},
    {"short_occupation", [](Project& p) { p.occupations[3].end = "1910"; }, 17},
    {"date_outside_project", [](Project& p) { p.occupations[0].date = "960401"; }, 7},
    {"keyed_twice", [](Project& p) { p.occupations.push_back(FIFTH_KEYED_TWICE); }, 18},
    {"station_overlap", [](Project& p) { p.occupations.push_back(FIFTH_OVERLAP); }, 18},
    {"receiver_unknown", [](Project& p) { p.occupations[1].jsin = "069"; }, 9},
    {"receiver_unused", [](Project& p) { p.receivers.push_back("070"); }, 20},
    {"receiver_two_places", [](Project& p) { p.occupations[3].jsin = "067"; }, 15},
    {"station_record_missing", [](Project& p) { p.stations.pop_back(); }, 15},
    {"station_unoccupied",
     [](Project& p) {
       // Goes in after the four stations at 20-23, which moves the closing line to 25.
       p.stations.push_back({"0005", "SPARE", "38580000000", "N", "076500000000", "W"});
     },
     24},
    {"ssn_two_identifiers", [](Project& p) { p.occupations.push_back(FIFTH_OTHER_UID); }, 18},
    {"identifier_two_ssns", [](Project& p) { p.occupations[1].uid = "N001"; }, 9},
    {"name_two_ssns", [](Project& p) { p.stations[1].name = "NORTH BASE"; }, 21},
    {"position_out_of_range", [](Project& p) { p.stations[1].lat = "91000000000"; }, 21},
    {"hemisphere_code", [](Project& p) { p.stations[1].lat_code = "X"; }, 21},
    {"far_off_station", [](Project& p) { p.stations[2].lat = "39570500000"; }, 22},
    {"antenna_height_missing", [](Project& p) { p.occupations[0].height = ""; }, 7},
    {"antenna_height_range", [](Project& p) { p.occupations[0].height = "4.990"; }, 7},
    {"antenna_heights_apart", [](Project& p) { p.occupations[0].end_height = "1.544"; }, 8},
};

class ProjectCases : public ::testing::TestWithParam<ProjectCase> {};

TEST_P(ProjectCases, GiveTheFindingOfTheirCheckAtItsLine) {
  Scratch scratch;
  Project project;
  GetParam().change(project);
  write_file(scratch / "P.BFL", clean_bfile(project));
  const Ran ran = run_merido(scratch.path(), {"check", "--json", "P.BFL"});
  const std::vector<nlohmann::json> found = json_lines(ran.out);
  // Exactly one finding, so a project fault must not disturb the form of the file or set off
  // another check. It also guards the access to found[0].
  ASSERT_EQ(found.size(), 1u) << ran.out;
  EXPECT_EQ(found[0]["check"], GetParam().check);
  EXPECT_EQ(found[0]["line"], GetParam().line);
  const std::string severity = found[0]["severity"];
  // The severity comes from the program's own output, so the table need not state it; what is
  // tested is that an error exits with 1, and a warning or a note with 0.
  EXPECT_EQ(ran.status, severity == "error" ? 1 : 0) << ran.err;
}

INSTANTIATE_TEST_SUITE_P(Check, ProjectCases, ::testing::ValuesIn(PROJECT_CASES),
                         [](const auto& info) { return std::string(info.param.check); });

TEST(CheckCommand, CleanProjectExitsZeroPrintingNothingButItsSummary) {
  Scratch scratch;
  write_file(scratch / "CLEAN.BFL", clean_bfile());
  const Ran ran = run_merido(scratch.path(), {"check", "CLEAN.BFL"});
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(ran.out, "");
  // The summary goes to standard error, so standard output holds findings and nothing else, and
  // stays empty here.
  EXPECT_EQ(ran.err, "CLEAN.BFL: no findings\n");
}

TEST(CheckCommand, FindingsAreTextLinesSortedByLineWithASummaryOnStandardError) {
  Scratch scratch;
  Project project;
  project.occupations[2].end = "0100";      // a note at 14
  project.occupations[0].height = "4.990";  // a warning at 7
  project.occupations[1].jsin = "069";      // an error at 9
  std::vector<std::string> lines = lines_of(clean_bfile(project));
  // Breaks the form as well as the project, to show that findings of both kinds come out in one
  // list by line. The faults are put in as 14, 7, 9 and 21, and severity has no part in the order
  // printed.
  lines[20].pop_back();  // line 21 short
  write_file(scratch / "P.BFL", joined(lines));
  const Ran ran = run_merido(scratch.path(), {"check", "P.BFL"});
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.out,
            "P.BFL:7: warning: antenna height at the start 4.990 m outside 0.050 - 3.500 m\n"
            "P.BFL:9: error: receiver 069 has no receiver record \"*70*\"\n"
            "P.BFL:14: note: ends 0100 before it starts 1900: crosses 0000 UTC\n"
            "P.BFL:21: error: the line is 79 characters long; a record line holds 80\n");
  EXPECT_EQ(ran.err, "P.BFL: 2 errors, 1 warning, 1 note\n");
}

TEST(CheckCommand, JsonLinesCarryEveryFieldOfAFinding) {
  Scratch scratch;
  Project project;
  project.occupations[1].jsin = "069";
  write_file(scratch / "P.BFL", clean_bfile(project));
  const Ran ran = run_merido(scratch.path(), {"check", "--json", "P.BFL"});
  const std::vector<nlohmann::json> found = json_lines(ran.out);
  ASSERT_EQ(found.size(), 1u);
  // Compares whole objects, so a field too many fails as surely as one missing; the order of the
  // keys does not matter.
  EXPECT_EQ(found[0], nlohmann::json::parse(R"({"file": "P.BFL", "line": 9, "severity": "error",
      "check": "receiver_unknown", "text": "receiver 069 has no receiver record \"*70*\"",
      "ssn": "0002", "session": "A", "date": "960305", "receiver": "069"})"));
}

TEST(CheckCommand, StrictCountsWarningsAsErrors) {
  Scratch scratch;
  Project project;
  project.occupations[0].height = "4.990";
  write_file(scratch / "P.BFL", clean_bfile(project));
  // The same file is checked twice. Its height of 4.990 m gives only a warning, so the option
  // alone turns the status from 0 to 1.
  EXPECT_EQ(run_merido(scratch.path(), {"check", "P.BFL"}).status, 0);
  EXPECT_EQ(run_merido(scratch.path(), {"check", "--strict", "P.BFL"}).status, 1);
}

TEST(CheckCommand, MissingOrUnreadableFileExitsTwoSayingWhy) {
  Scratch scratch;
  // A folder exists under the name given but cannot be read as a file, which leads to another
  // system message than a missing name. Both exit with 2, apart from the 1 that stands for errors
  // found.
  std::filesystem::create_directory(scratch / "FOLDER.BFL");
  const Ran missing = run_merido(scratch.path(), {"check", "NONE.BFL"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "merido: NONE.BFL: cannot be read: No such file or directory\n");
  const Ran folder = run_merido(scratch.path(), {"check", "FOLDER.BFL"});
  EXPECT_EQ(folder.status, 2);
  EXPECT_EQ(folder.err, "merido: FOLDER.BFL: cannot be read: Is a directory\n");
}

TEST(CheckCommand, SeveralFilesEachGetTheirFindingsAndSummaryTheWorstStatusWins) {
  Scratch scratch;
  write_file(scratch / "A.BFL", clean_bfile());
  std::vector<std::string> lines = lines_of(clean_bfile());
  lines.pop_back();
  write_file(scratch / "B.BFL", joined(lines));
  const Ran two = run_merido(scratch.path(), {"check", "A.BFL", "B.BFL"});
  EXPECT_EQ(two.status, 1);
  EXPECT_EQ(two.out, "B.BFL:23: error: the file ends without its closing line (000240*AB*)\n");
  EXPECT_EQ(two.err, "A.BFL: no findings\nB.BFL: 1 error, 0 warnings, 0 notes\n");
  // The file that cannot be read stands in the middle on purpose: A.BFL after it must still be
  // checked, and the 2 it causes outweighs the 1 from B.BFL.
  const Ran three = run_merido(scratch.path(), {"check", "B.BFL", "NONE.BFL", "A.BFL"});
  EXPECT_EQ(three.status, 2);
  EXPECT_NE(three.err.find("A.BFL: no findings"), std::string::npos) << three.err;
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutputWithoutATerminal) {
  Scratch scratch;
  const Ran help = run_merido(scratch.path(), {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: merido"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("check"), std::string::npos);
  EXPECT_NE(help.out.find("export"), std::string::npos);
  const Ran version = run_merido(scratch.path(), {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("merido ") + MERIDO_VERSION + "\n");
  // A misspelt command is refused with status 2, the same as for a file that cannot be read.
  const Ran wrong = run_merido(scratch.path(), {"chekc"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_FALSE(std::filesystem::exists(scratch / "temp"));  // the screen was never started
}

}  // namespace
