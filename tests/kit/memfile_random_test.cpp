// Memory files over arbitrary bytes: what the sizing gives is always room enough to read the
// file and to select each of its sections, and no line is longer than the memory file.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "kit/kit.hpp"
#include "kit/memfile.hpp"
#include "memfile_support.hpp"

namespace kit {
namespace {

std::string random_text(std::mt19937& rng) {
  static const std::string pieces[] = {"a",
                                       "bc",
                                       "*K",
                                       "*K,A",
                                       "*L,A",
                                       "*M,M",
                                       ",",
                                       "A",
                                       "\r",
                                       "\n",
                                       "\t",
                                       " ",
                                       "\x1a",
                                       std::string(1, '\0'),
                                       std::string(120, 'w'),
                                       "\r\n",
                                       "\n\r"};
  std::uniform_int_distribution<int> count(0, 120);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  std::string out;
  for (int n = count(rng); n > 0; --n) {
    const std::string& p = pieces[pick(rng)];
    // Keyword pieces only at the start of a line, where they make keyword lines.
    if (p[0] == '*' && !out.empty() && out.back() != '\n' && out.back() != '\r') out += '\n';
    out += p;
  }
  return out;
}

TEST(MemFileRandom, SizedRoomAlwaysHoldsTheFileAndEverySection) {
  test::ScratchDir dir;
  std::mt19937 rng(20240607);
  for (int round = 0; round < 300; ++round) {
    std::string bytes = random_text(rng);
    SCOPED_TRACE("round " + std::to_string(round));
    std::string path = dir.write("r.txt", bytes);
    int rows = 0, cols = 0;
    mf_size(path.c_str(), &rows, &cols);
    ASSERT_LE(cols, MF_SIZE_MAXCOL);
    if (rows < 1 || cols < 1) continue;
    MFile* mf = mf_def(rows, cols);
    ASSERT_TRUE(mf);
    ASSERT_TRUE(mf_rd(path.c_str(), mf));

    std::map<std::string, char> first_kind;  // name -> kind of the first section so named
    for (const MLine& l : mf->lines)
      if (mf_is_keyword(l.text))
        first_kind.emplace(std::string(mf_keyword_name(l.text)), l.out_kind);
    kit_clear_error();
    for (const auto& [name, kind] : first_kind) {
      if (name.find('\0') != std::string::npos) continue;  // no C string names it
      EXPECT_EQ(mf_kwdset(name.c_str(), mf), kind != MF_NOT_KEPT) << name;
      EXPECT_LE(static_cast<int>(mf->lines.size()), mf->fmaxline);
      for (const MLine& l : mf->lines) EXPECT_LE(static_cast<int>(l.text.size()), mf->fmaxcol);
      EXPECT_LE(mf->vln_beg + mf->vln_q, static_cast<int>(mf->lines.size()));
    }
    EXPECT_NE(_kit_err, KE_TOOMANYLINES);
    EXPECT_NE(_kit_err, KE_READ);
    mf_free(mf);
  }
}

}  // namespace
}  // namespace kit
