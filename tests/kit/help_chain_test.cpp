// The chain of help texts: which help the help key finds.
#include <gtest/gtest.h>

#include "kit/errors.hpp"
#include "kit/memfile.hpp"
#include "memfile/help.hpp"
#include "memfile_support.hpp"

namespace kit {
namespace {

using test::clear_kit_error;
using test::last_kit_error;
using Lines = std::vector<std::string>;

// The part after the comma is not in the name looked up: "*LONG,A" is found as "*LONG".
// "*HIDDEN,M" is in the file, yet the lookup reports it as not found.
const char* const kHelp =
    "*DATA HELP\nform help\n"
    "*SSN\nserial number\nsecond line\n"
    "*EMPTY\n"
    "*LONG,A\nlong 1\nlong 2\n"
    "*HIDDEN,M\nhidden\n";

struct ChainCase {
  const char* what;
  std::vector<std::string_view> chain;
  Lines lines;
  int error;  // the kit error the lookup raised
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.what; }

class HelpChain : public ::testing::TestWithParam<ChainCase> {
 protected:
  void SetUp() override {
    path_ = dir_.write("help.txt", kHelp);
    mf_ = test::load_sized(path_);
    ASSERT_TRUE(mf_);
  }
  void TearDown() override { mf_free(mf_); }
  test::ScratchDir dir_;
  std::string path_;
  MFile* mf_ = nullptr;
};

TEST_P(HelpChain, FindsTheFirstHelpThatExists) {
  const ChainCase& c = GetParam();
  ASSERT_TRUE(mf_kwdset("*LONG", mf_));  // an earlier selection, deferred
  // From here on, an error can only come from the lookup itself.
  clear_kit_error();
  EXPECT_EQ(help_lines(c.chain, mf_), c.lines);
  EXPECT_EQ(last_kit_error(), c.error);
  // Whichever section help_lines read, the selection its caller had must be back, lines included.
  EXPECT_STREQ(mf_->kwdp, "*LONG");
  EXPECT_EQ(test::view_lines(*mf_), (Lines{"long 1", "long 2"}));
}

// An empty entry is passed over without an error. A missing keyword raises KE_KWDNOTFOUND, and the
// error stays set even when a later entry supplies the help. A section that exists but has no
// lines still ends the chain, with nothing to show.
INSTANTIATE_TEST_SUITE_P(
    Table, HelpChain,
    ::testing::Values(
        ChainCase{"field", {"*SSN", "*DATA HELP"}, {"serial number", "second line"}, KE_NONE},
        ChainCase{"emptyfield", {"", "*DATA HELP"}, {"form help"}, KE_NONE},
        ChainCase{"missingfield", {"*NOPE", "*DATA HELP"}, {"form help"}, KE_KWDNOTFOUND},
        ChainCase{"notkept", {"*HIDDEN", "*DATA HELP"}, {"form help"}, KE_KWDNOTFOUND},
        ChainCase{"plaintext",
                  {"Key the serial number", "*DATA HELP"},
                  {"Key the serial number"},
                  KE_NONE},
        ChainCase{"plainafter", {"*NOPE", "plain form help"}, {"plain form help"}, KE_KWDNOTFOUND},
        ChainCase{"emptysection", {"*EMPTY", "*DATA HELP"}, {}, KE_NONE},
        ChainCase{"deferred", {"*LONG", "*DATA HELP"}, {"long 1", "long 2"}, KE_NONE},
        ChainCase{"usedup", {"", "*NOPE"}, {"No help available"}, KE_KWDNOTFOUND},
        ChainCase{"nothing", {}, {"No help available"}, KE_NONE}),
    [](const auto& info) { return std::string(info.param.what); });

// Without a file, keywords are passed over and no error is raised, unlike a keyword missing from a
// file that is there.
TEST(HelpChainWithoutHelpFile, KeywordsEndInTheDefaultTextsStillShow) {
  clear_kit_error();
  EXPECT_EQ(help_lines({"*SSN", "*DATA HELP"}, nullptr), Lines{"No help available"});
  EXPECT_EQ(help_lines({"*SSN", "plain"}, nullptr), Lines{"plain"});
  EXPECT_EQ(last_kit_error(), KE_NONE);
}

}  // namespace
}  // namespace kit
