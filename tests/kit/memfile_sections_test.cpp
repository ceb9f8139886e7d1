// Sizing, making and reading memory files, and selecting their keyword sections.
#include <gtest/gtest.h>

#include "kit/errors.hpp"
#include "kit/kit.hpp"
#include "kit/memfile.hpp"
#include "memfile_support.hpp"

namespace kit {
namespace {

using test::clear_kit_error;
using test::last_kit_error;
using test::ScratchDir;
using test::view_lines;
using Lines = std::vector<std::string>;

// Counts from 1 and ends lines with CR LF, so numbered("a", 2) gives "a1" and "a2".
std::string numbered(const std::string& stem, int count) {
  std::string out;
  for (int i = 1; i <= count; ++i) out += stem + std::to_string(i) + "\r\n";
  return out;
}

// The name of a section ends at the comma. Lines under ",A" are deferred: they stay in the file
// until the section is selected. Lines under ",M" are kept out and their section cannot be
// selected. ",X" changes nothing.
const char* const kSections =
    "before the first keyword\n"
    "*DATUM\nNAD27\nNAD83\n"
    "*datum\nlower\n"
    "*EMPTY\n"
    "*COMMA,X\ncx\n"
    "*DEF,A\nd1\nd2 wider\n"
    "*MEM,M\nm1\n"
    "*LAST\nl1\n";

class Sections : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_.write("clist.txt", kSections);
    mf_ = test::load_sized(path_);
    ASSERT_TRUE(mf_);
  }
  void TearDown() override { mf_free(mf_); }

  ScratchDir dir_;
  std::string path_;
  MFile* mf_ = nullptr;
};

struct SelectCase {
  const char* section;
  bool found;
  Lines lines;
};

void PrintTo(const SelectCase& c, std::ostream* os) { *os << '"' << c.section << '"'; }

class SelectSection : public Sections, public ::testing::WithParamInterface<SelectCase> {};

// *LAST is selected first so that a failing case has a known view, which must survive the failed
// selection.
TEST_P(SelectSection, MatchesTheWholeNameExactly) {
  const SelectCase& c = GetParam();
  ASSERT_TRUE(mf_kwdset("*LAST", mf_));
  clear_kit_error();
  EXPECT_EQ(mf_kwdset(c.section, mf_), c.found);
  if (c.found) {
    EXPECT_STREQ(mf_->kwdp, c.section);
    EXPECT_EQ(view_lines(*mf_), c.lines);
    EXPECT_EQ(last_kit_error(), KE_NONE);
  } else {
    EXPECT_EQ(last_kit_error(), KE_KWDNOTFOUND);
    EXPECT_EQ(kit_last_error_name(), c.section);  // reported with the keyword
    EXPECT_STREQ(mf_->kwdp, "*LAST");             // the view stays as it was
    EXPECT_EQ(view_lines(*mf_), Lines{"l1"});
  }
}

// Case, a trailing blank, a missing star, a shorter prefix and the part from the comma on all
// prevent a match. *EMPTY is found with no lines, which differs from not found; *MEM is not found
// although its keyword line is in the file.
INSTANTIATE_TEST_SUITE_P(
    Table, SelectSection,
    ::testing::Values(SelectCase{"*DATUM", true, {"NAD27", "NAD83"}},
                      SelectCase{"*datum", true, {"lower"}}, SelectCase{"*Datum", false, {}},
                      SelectCase{"*DATUM ", false, {}}, SelectCase{"DATUM", false, {}},
                      SelectCase{"*DAT", false, {}}, SelectCase{"*EMPTY", true, {}},
                      SelectCase{"*COMMA", true, {"cx"}}, SelectCase{"*COMMA,X", false, {}},
                      SelectCase{"*DEF", true, {"d1", "d2 wider"}}, SelectCase{"*DEF ", false, {}},
                      SelectCase{"*DEF,A", false, {}}, SelectCase{"*MEM", false, {}},
                      SelectCase{"", false, {}}));

// *DEF is selected first so that its deferred lines are loaded; the whole-file view must then
// leave them out again. The width follows the view: 8 for "d2 wider", 24 for "before the first
// keyword".
TEST_F(Sections, NoKeywordViewsTheWholeFileWithoutTheDeferredLines) {
  ASSERT_TRUE(mf_kwdset("*DEF", mf_));
  EXPECT_EQ(mf_->vc_q, 8);
  ASSERT_TRUE(mf_kwdset(nullptr, mf_));
  EXPECT_EQ(mf_->kwdp, nullptr);
  EXPECT_EQ(view_lines(*mf_),
            (Lines{"before the first keyword", "*DATUM", "NAD27", "NAD83", "*datum", "lower",
                   "*EMPTY", "*COMMA,X", "cx", "*DEF,A", "*MEM,M", "*LAST", "l1"}));
  EXPECT_EQ(mf_->vc_q, 24);
}

TEST_F(Sections, DeferredLinesAreReadFromTheOpenFileOnSelection) {
  // Same length, other letters: what the selection shows comes from the file now.
  std::string changed = kSections;
  changed.replace(changed.find("d2 wider"), 8, "e2 wider");
  dir_.write("clist.txt", changed);
  ASSERT_TRUE(mf_kwdset("*DEF", mf_));
  EXPECT_EQ(view_lines(*mf_), (Lines{"d1", "e2 wider"}));
}

TEST_F(Sections, DeferredSectionGoneFromTheFileIsErrorThreeAndKeepsTheView) {
  ASSERT_TRUE(mf_kwdset("*DATUM", mf_));
  std::string cut = kSections;
  // The cut falls just behind the line "*DEF,A", so the keyword is still there but the lines that
  // were promised under it are not.
  dir_.write("clist.txt", cut.substr(0, cut.find("d1")));
  clear_kit_error();
  EXPECT_FALSE(mf_kwdset("*DEF", mf_));
  EXPECT_EQ(last_kit_error(), KE_READ);
  EXPECT_STREQ(mf_->kwdp, "*DATUM");
  EXPECT_EQ(view_lines(*mf_), (Lines{"NAD27", "NAD83"}));
}

TEST(MemFileSizing, OneDeferredSectionOf40In300LinesNeeds300Rows) {
  ScratchDir dir;
  // 3 keyword lines, 40 deferred lines, 257 stored lines.
  std::string path = dir.write("help.txt", "*ONE\r\n" + numbered("one ", 100) + "*BIG,A\r\n" +
                                               numbered("big ", 40) + "*TWO\r\n" +
                                               numbered("two ", 157));
  int rows = 0, cols = 0;
  // Stored lines are 3 keywords + 100 + 157 = 260, and the deferred section needs 40 more while it
  // is selected, which makes 300.
  ASSERT_EQ(mf_size(path.c_str(), &rows, &cols), 300);
  MFile* mf = help_mf(path.c_str(), rows);
  ASSERT_TRUE(mf);
  EXPECT_EQ(mf->lines.size(), 260u);

  ASSERT_TRUE(mf_kwdset("*BIG", mf));
  EXPECT_EQ(mf->lines.size(), 300u);
  ASSERT_EQ(mf->vln_q, 40);
  EXPECT_EQ(mf->view_line(0), "big 1");
  EXPECT_EQ(mf->view_line(39), "big 40");

  ASSERT_TRUE(mf_kwdset("*TWO", mf));
  // Selecting another section drops the 40 loaded lines again. *TWO stands behind *BIG in the
  // file, so this also shows that its lines are still found.
  EXPECT_EQ(mf->lines.size(), 260u);
  ASSERT_EQ(mf->vln_q, 157);
  EXPECT_EQ(mf->view_line(156), "two 157");
  mf_free(mf);
}

TEST(MemFileSizing, RoomIsForTheLongestDeferredSectionOnly) {
  ScratchDir dir;
  std::string path = dir.write(
      "c.txt", "*A,A\n" + numbered("a", 5) + "*B,A\n" + numbered("b", 7) + "*C\nc\n");
  int rows = 0, cols = 0;
  // Four lines are stored (three keywords and "c"), and one deferred section is loaded at a time,
  // so the room is 4 + 7 and not 4 + 5 + 7.
  ASSERT_EQ(mf_size(path.c_str(), &rows, &cols), 4 + 7);
  MFile* mf = mf_def(rows, cols);
  ASSERT_TRUE(mf_rd(path.c_str(), mf));
  // *B comes twice so that a longer section replaces a shorter one as well as the other way round.
  for (const char* section : {"*B", "*A", "*B"}) {
    ASSERT_TRUE(mf_kwdset(section, mf)) << section;
    EXPECT_EQ(mf->vln_q, section[1] == 'A' ? 5 : 7);
    // Adding 32 turns an ASCII capital into its small letter, so *A must begin with "a1".
    EXPECT_EQ(mf->view_line(0), std::string(1, static_cast<char>(section[1] + 32)) + "1");
  }
  mf_free(mf);

  // Without that room the selection fails with error 9 and changes nothing.
  mf = mf_def(4, cols);
  // Four rows are just enough for the stored lines, so reading succeeds; selecting *A would need 4
  // + 5 = 9.
  ASSERT_TRUE(mf_rd(path.c_str(), mf));
  ASSERT_TRUE(mf_kwdset("*C", mf));
  clear_kit_error();
  EXPECT_FALSE(mf_kwdset("*A", mf));
  EXPECT_EQ(last_kit_error(), KE_TOOMANYLINES);
  EXPECT_STREQ(mf->kwdp, "*C");
  EXPECT_EQ(mf->lines.size(), 4u);
  mf_free(mf);
}

TEST(MemFileSizing, MissingFileIsErrorTwoAndLeavesTheRows) {
  // Start values other than 0 show which result is written: the columns are set to 0, the rows are
  // not touched.
  int rows = 77, cols = 5;
  clear_kit_error();
  EXPECT_EQ(mf_size("/nonexistent/merido/help.txt", &rows, &cols), 0);
  EXPECT_EQ(last_kit_error(), KE_OPEN);
  EXPECT_EQ(rows, 77);
  EXPECT_EQ(cols, 0);
}

TEST(MemFileSizing, FileOfEmptyLinesHasNoColumnsSoNoMemoryFile) {
  ScratchDir dir;
  std::string path = dir.write("c.txt", "\n\n\n");
  int rows = 0, cols = 9;
  EXPECT_EQ(mf_size(path.c_str(), &rows, &cols), 3);
  EXPECT_EQ(cols, 0);
  // The three lines are counted, but a width of 0 is below the least that mf_def accepts, so
  // callers must expect null for such a file.
  EXPECT_EQ(mf_def(rows, cols), nullptr);
}

struct DefCase {
  int rows, cols;
  bool made;
};

void PrintTo(const DefCase& c, std::ostream* os) { *os << c.rows << "x" << c.cols; }

class MakeMemFile : public ::testing::TestWithParam<DefCase> {};

TEST_P(MakeMemFile, RowsAndColumnsInBounds) {
  const DefCase& c = GetParam();
  clear_kit_error();
  MFile* mf = mf_def(c.rows, c.cols);
  EXPECT_EQ(mf != nullptr, c.made);
  EXPECT_EQ(last_kit_error(), c.made ? KE_NONE : KE_BADPARAM);
  if (mf) {
    EXPECT_EQ(mf->fmaxline, c.rows);
    EXPECT_EQ(mf->fmaxcol, c.cols);
    EXPECT_EQ(mf->vln_q, 0);
  }
  // Also reached with null in the refused cases, so mf_free has to accept it.
  mf_free(mf);
}

// Rows may run from 1 to 16382, with cases on both sides of each limit. Columns must be at least
// 1; 512 is the widest tried.
INSTANTIATE_TEST_SUITE_P(Table, MakeMemFile,
                         ::testing::Values(DefCase{1, 1, true}, DefCase{16382, 512, true},
                                           DefCase{0, 10, false}, DefCase{-1, 10, false},
                                           DefCase{16383, 10, false}, DefCase{10, 0, false},
                                           DefCase{10, -3, false}));

TEST(MemFileRead, TooManyLinesIsErrorNineAndKeepsTheLinesRead) {
  ScratchDir dir;
  std::string path = dir.write("c.txt", "*K\none\ntwo\nthree\n");
  // Three rows take "*K", "one" and "two"; "three" is the line too many. What was read before it
  // stays usable.
  MFile* mf = mf_def(3, 10);
  clear_kit_error();
  EXPECT_FALSE(mf_rd(path.c_str(), mf));
  EXPECT_EQ(last_kit_error(), KE_TOOMANYLINES);
  ASSERT_TRUE(mf_kwdset("*K", mf));
  EXPECT_EQ(view_lines(*mf), (Lines{"one", "two"}));
  mf_free(mf);
}

TEST(MemFileRead, LinesOfSectionsKeptOutNeedNoRows) {
  ScratchDir dir;
  std::string path = dir.write("c.txt", "*K\nk\n*M,M\n" + numbered("m", 50) + "*D,A\nd\n");
  // The four rows hold "*K", "k", "*M,M" and "*D,A". The 50 lines kept out and the deferred "d"
  // take none.
  MFile* mf = mf_def(4, 10);
  EXPECT_TRUE(mf_rd(path.c_str(), mf));
  EXPECT_EQ(mf->lines.size(), 4u);
  mf_free(mf);
}

TEST(MemFileRead, MissingFileIsErrorTwo) {
  MFile* mf = mf_def(3, 10);
  clear_kit_error();
  EXPECT_FALSE(mf_rd("/nonexistent/merido/clist.txt", mf));
  EXPECT_EQ(last_kit_error(), KE_OPEN);
  mf_free(mf);
}

TEST(HelpMemFile, BecomesTheKitsHelpFileUntilFreed) {
  ScratchDir dir;
  std::string path = dir.write("help.txt", "*H\nhelp line\n");
  MFile* mf = help_mf(path.c_str(), 2);
  ASSERT_TRUE(mf);
  EXPECT_EQ(help_file(), mf);
  // A help file that cannot be made must not displace the one in use, whether the reason is too
  // little room or, below, a missing file.
  EXPECT_EQ(help_mf(path.c_str(), 1), nullptr);  // too few rows: read fails, none made
  EXPECT_EQ(help_file(), mf);
  EXPECT_EQ(help_mf(dir.file("missing.txt").c_str(), 2), nullptr);
  EXPECT_EQ(help_file(), mf);
  mf_free(mf);
  EXPECT_EQ(help_file(), nullptr);
}

}  // namespace
}  // namespace kit
