// How memory files take the lines of a text file: line ends, Ctrl-Z, tabs, long lines.
#include <gtest/gtest.h>

#include <memory>

#include "kit/errors.hpp"
#include "kit/memfile.hpp"
#include "memfile_support.hpp"

namespace kit {
namespace {

using test::ScratchDir;
using test::view_lines;
using Lines = std::vector<std::string>;

// `what` also becomes the test's name, so it may hold only letters and digits. `bytes` is a
// std::string so that it can carry a NUL.
struct LineCase {
  const char* what;
  std::string bytes;
  Lines lines;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }

class LineRules : public ::testing::TestWithParam<LineCase> {};

// Sizing and reading must agree on the lines: the count and widest line from mf_size are compared
// with the table, then the same file is read and its view compared too.
TEST_P(LineRules, SizedAndReadAlike) {
  const LineCase& c = GetParam();
  ScratchDir dir;
  std::string path = dir.write("t.txt", c.bytes);
  int rows = -1, cols = -1;
  int result = mf_size(path.c_str(), &rows, &cols);
  std::size_t widest = 0;
  for (const auto& l : c.lines) widest = std::max(widest, l.size());
  EXPECT_EQ(result, static_cast<int>(c.lines.size()));
  EXPECT_EQ(rows, static_cast<int>(c.lines.size()));
  EXPECT_EQ(cols, static_cast<int>(widest));

  // Room for 100 lines of 80 columns exceeds every case in the table, so nothing is cut here. The
  // deleter frees the file even when an ASSERT leaves early.
  std::unique_ptr<MFile, void (*)(MFile*)> mf(mf_def(100, 80), mf_free);
  ASSERT_TRUE(mf);
  EXPECT_TRUE(mf_rd(path.c_str(), mf.get()));
  EXPECT_EQ(view_lines(*mf), c.lines);
}

// The explicit length is needed, because a plain C string would end at the NUL after "a".
const std::string nul_inside("a\0b\n", 4);

// CR and LF next to each other, in either order, are one line end, while the same character twice
// is two. So "a\n\r\nb" is a pair and a lone LF, which gives a blank line. Tabs fill up to the
// next multiple of 8: after "abc" that is 5 blanks, after 8 characters it is 8.
INSTANTIATE_TEST_SUITE_P(
    Table, LineRules,
    ::testing::Values(
        LineCase{"crlf", "a\r\nb\r\n", {"a", "b"}}, LineCase{"lf", "a\nb\n", {"a", "b"}},
        LineCase{"cr", "a\rb\r", {"a", "b"}}, LineCase{"lfcr", "a\n\rb\n\r", {"a", "b"}},
        LineCase{"crcr", "a\r\rb", {"a", "", "b"}}, LineCase{"lflf", "a\n\nb", {"a", "", "b"}},
        LineCase{"crlfcrlf", "a\r\n\r\nb", {"a", "", "b"}},
        LineCase{"lfcrlf", "a\n\r\nb", {"a", "", "b"}}, LineCase{"noend", "a\nlast", {"a", "last"}},
        LineCase{"ctrlz", "a\nb\x1a\nc\n", {"a", "b"}},
        LineCase{"ctrlzstart",
                 "a\n\x1a"
                 "b\n",
                 {"a"}},
        LineCase{"onlyctrlz", "\x1a", {}}, LineCase{"empty", "", {}},
        LineCase{"blanklines", "\n\n", {"", ""}}, LineCase{"tabafter3", "abc\tX", {"abc     X"}},
        LineCase{"tabat8", "abcdefgh\tX", {"abcdefgh        X"}},
        LineCase{"tabfirst", "\tX", {"        X"}},
        LineCase{"twotabs", "a\t\tb", {"a               b"}},
        LineCase{"nul", nul_inside, {std::string("a\0b", 3)}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(MemFileLines, SizingCountsAtMost255CharactersOfALine) {
  ScratchDir dir;
  std::string path = dir.write("c.txt", "*K\n" + std::string(300, 'x') + "\nshort\n");
  int rows = 0, cols = 0;
  EXPECT_EQ(mf_size(path.c_str(), &rows, &cols), 3);
  EXPECT_EQ(cols, 255);

  MFile* mf = test::load_sized(path);
  ASSERT_TRUE(mf);
  ASSERT_TRUE(mf_kwdset("*K", mf));
  // The 300 x's are cut to the 255 columns that sizing gave.
  EXPECT_EQ(view_lines(*mf), (Lines{std::string(255, 'x'), "short"}));
  EXPECT_EQ(mf->vc_q, 255);
  mf_free(mf);
}

TEST(MemFileLines, ReadingKeepsTheMemoryFilesColumnsTabsIncluded) {
  ScratchDir dir;
  std::string path = dir.write("c.txt", "abcdefghij\nabc\tX\n" + std::string(600, 'y') + "\n");
  MFile* mf = mf_def(10, 5);
  ASSERT_TRUE(mf);
  EXPECT_TRUE(mf_rd(path.c_str(), mf));
  // The tab after "abc" would reach column 8, but the line ends at column 5, so two of its blanks
  // remain.
  EXPECT_EQ(view_lines(*mf), (Lines{"abcde", "abc  ", "yyyyy"}));
  mf_free(mf);

  // help_mf takes rows only; its width is 512 columns, so the 600 y's are cut there.
  MFile* help = help_mf(path.c_str(), 10);
  ASSERT_TRUE(help);
  EXPECT_EQ(help->fmaxcol, 512);
  EXPECT_EQ(help->lines.back().text, std::string(512, 'y'));
  mf_free(help);
}

}  // namespace
}  // namespace kit
