// Toggles, one-character fields, multi-choice toggles, spin fields, choice lists and help.
#include <gtest/gtest.h>

#include "form_support.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/memfile.hpp"
#include "kit/runtime_form.hpp"
#include "memfile_support.hpp"

namespace {

using namespace kit;
using kit_test::FormKit;

// One keystroke case on a one-byte field: the byte in the record before, the keys, then the byte
// and the screen text expected afterwards.
struct ByteCase {
  const char* name;
  int type;
  bool texts;  // two-state toggle texts "Yes"/"No"
  unsigned char initial;
  std::vector<int> keys;
  unsigned char stored;
  const char* shown;  // what the field shows when the form is left
  char yes = 'Y';     // the field's boolyes_ch and boolno_ch
  char no = 'N';
};

class ByteFields : public FormKit, public ::testing::WithParamInterface<ByteCase> {};

TEST_P(ByteFields, KeysSetTheByteAndTheFieldShowsIt) {
  const ByteCase& c = GetParam();
  make_form();
  Field* f = fld_def(1, 10, nullptr, "X", c.type, fm);
  // Only the cases with texts replace the one-letter display, which is why their expected text is
  // three cells wide and the others' is one.
  if (c.texts) f->toggle = ToggleTexts{3, 2, 0, 0, "Yes", "No"};
  f->boolyes_ch = c.yes;
  f->boolno_ch = c.no;
  fld_def(2, 10, nullptr, "XX", FT_TEXT, fm);  // somewhere to leave the toggle for
  // One byte for the toggle and three for the "XX" text with its terminator.
  unsigned char rec[4] = {c.initial};
  ASSERT_TRUE(bind_record(fm, rec, sizeof rec));
  // Keys and checks are only queued here. fm_proc reads them in this order, so the check sees the
  // screen after the Tab and before the Esc.
  for (int k : c.keys) term->push_key(k);
  // Leaving the field with Tab is what stores the byte. The Esc that follows gives up the second
  // field only, so rec[0] keeps the result.
  term->push_key(K_TAB);
  // The expected text sets how many cells are compared. "No " therefore also proves that the last
  // letter of "Yes" is gone from the third cell.
  check([&] { EXPECT_EQ(at(1, 10, static_cast<int>(std::strlen(c.shown))), c.shown); });
  term->push_key(K_ESC);
  fm_proc(0, fm);
  EXPECT_EQ(rec[0], c.stored);
}

// FT_BOOL stores 1 or 0 when a key changes it, but a nonzero byte nobody touches stays as it was:
// 'x' shows as "Y" and is still 'x' afterwards. FT_CHAR stores the letter itself, except that "no"
// is stored as 0 and not as 'N'. With 'T' and 'F' as the field's own letters, a typed 't' is taken
// and shown as "T", while 'y' is refused like any other letter.
INSTANTIATE_TEST_SUITE_P(
    Table, ByteFields,
    ::testing::Values(
        ByteCase{"bool_space_sets", FT_BOOL, false, 0, {K_SPACE}, 1, "Y"},
        ByteCase{"bool_space_twice_clears", FT_BOOL, false, 0, {K_SPACE, K_SPACE}, 0, "N"},
        ByteCase{"bool_any_nonzero_is_set", FT_BOOL, false, 'x', {}, 'x', "Y"},
        ByteCase{"bool_letters", FT_BOOL, false, 1, {'n'}, 0, "N"},
        ByteCase{"bool_other_letter_refused", FT_BOOL, false, 0, {'q'}, 0, "N"},
        ByteCase{"bool_own_yes_letter", FT_BOOL, false, 0, {'t'}, 1, "T", 'T', 'F'},
        ByteCase{"bool_own_no_letter", FT_BOOL, false, 1, {'f'}, 0, "F", 'T', 'F'},
        ByteCase{"bool_y_refused_with_own_letters", FT_BOOL, false, 0, {'y'}, 0, "F", 'T', 'F'},
        ByteCase{"bool_texts", FT_BOOL, true, 0, {K_SPACE}, 1, "Yes"},
        ByteCase{"bool_texts_no", FT_BOOL, true, 1, {K_SPACE}, 0, "No "},
        ByteCase{"char_space_sets_yes", FT_CHAR, false, 0, {K_SPACE}, 'Y', "Y"},
        ByteCase{"char_space_clears", FT_CHAR, false, 'Y', {K_SPACE}, 0, "N"},
        ByteCase{"char_takes_a_letter", FT_CHAR, false, 0, {'w'}, 'w', "w"},
        ByteCase{"char_no_letter_clears", FT_CHAR, false, 'Y', {'n'}, 0, "N"}),
    [](const auto& info) { return std::string(info.param.name); });

// Adds a choice file with three sections to the form fixture. Tests hand it to their form through
// clist_mfp, and the fixture keeps ownership of it.
class ChoiceFields : public FormKit {
 protected:
  void SetUp() override {
    FormKit::SetUp();
    clist = kit::test::load_sized(dir.write(
        "clist.txt", "*UNITS\nC\nF\nK\n*STATES\nALABAMA\nAK\nAZ\n*ANSWERS\nYes\nNo\nMaybe\n"));
    ASSERT_NE(clist, nullptr);
  }
  // The form still points to the choice file, so the base class frees the form first and the file
  // goes after it.
  void TearDown() override {
    FormKit::TearDown();
    mf_free(clist);
  }
  // A form of one 4-character text field whose choice list is the section named.
  void choice_form(const char* section, char (&rec)[5]) {
    make_form();
    fm->clist_mfp = clist;
    Field* f = fld_def(1, 10, nullptr, "XXXX", FT_TEXT, fm);
    // The choice list has to exist before its section can be set.
    f->clist = ChoiceListDef{};
    f->clist->section = section;
    // rec is passed as a reference to an array so that sizeof gives 5, four characters and the
    // terminator, and not the size of a pointer.
    ASSERT_TRUE(bind_record(fm, rec, sizeof rec));
  }
  kit::test::ScratchDir dir;
  MFile* clist = nullptr;
};

// In the cases below, kind 0 steps through the values with Space, and kind 1 with the '+' and '-'
// keys given to MultiToggle.
struct MtogCase {
  const char* name;
  std::uint8_t kind;
  std::vector<int> keys;
  const char* stored;
};

class MultiToggles : public ChoiceFields, public ::testing::WithParamInterface<MtogCase> {};

TEST_P(MultiToggles, ValuesComeFromTheSection) {
  const MtogCase& c = GetParam();
  make_form();
  fm->clist_mfp = clist;
  Field* f = fld_def(1, 10, nullptr, "XX", FT_TEXT, fm);
  f->mtog = MultiToggle{c.kind, 0, '+', '-', "*UNITS"};
  // Starts on the middle value of C, F, K, so that one step either way stays inside the list and a
  // second one has to wrap.
  char rec[3] = "F ";
  ASSERT_TRUE(bind_record(fm, rec, sizeof rec));
  for (int k : c.keys) term->push_key(k);
  // F10 leaves the form and stores the field the cursor is in; Esc would give that edit up.
  term->push_key(K_F10);
  fm_proc(0, fm);
  EXPECT_STREQ(rec, c.stored);
}

// From F, one step forward is K and two wrap round to C; two steps back go through C and wrap to
// K. The one-letter values are stored with a blank to fill the two-character field.
INSTANTIATE_TEST_SUITE_P(Table, MultiToggles,
                         ::testing::Values(MtogCase{"space_next", 0, {K_SPACE}, "K "},
                                           MtogCase{"space_wraps", 0, {K_SPACE, K_SPACE}, "C "},
                                           MtogCase{"typing_refused", 0, {'x'}, "F "},
                                           MtogCase{"spin_up", 1, {'+'}, "K "},
                                           MtogCase{"spin_down", 1, {'-', '-'}, "K "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChoiceFields, ChoiceKeyTakesTheHighlightedLinePaddedToTheWidth) {
  char rec[5] = "";
  choice_form("*STATES", rec);
  // The list opens on its first line, ALABAMA, so one K_DOWN reaches "AK".
  term->push_keys({K_F2, K_DOWN, K_ENTER});  // the second line, "AK"
  check([&] { EXPECT_EQ(at(1, 10, 4), "AK  "); });
  term->push_keys({K_F2, K_ENTER});        // the list keeps the last choice: "AK" again
  // Opens on "AK" again, so a single K_UP is enough to reach the first line.
  term->push_keys({K_F2, K_UP, K_ENTER});  // "ALABAMA" cut to four
  term->push_key(K_F10);
  fm_proc(0, fm);
  EXPECT_STREQ(rec, "ALAB");
}

TEST_F(ChoiceFields, APickedChoiceReachesTheRecordWithItsBlanks) {
  // Four Z's make any byte that the choice does not overwrite show up in the result. The blanks
  // after "AK" must be stored too, whereas typed text such as "z" in the help key test below is
  // stored without trailing blanks.
  char rec[5] = "ZZZZ";
  choice_form("*STATES", rec);
  term->push_keys({K_F2, K_DOWN, K_ENTER, K_F10});
  EXPECT_EQ(fm_proc(0, fm), NAV_EXIT);
  EXPECT_STREQ(rec, "AK  ");
}

struct ByteChoiceCase {
  const char* name;
  int type;
  int downs;  // lines down from the first choice
  unsigned char stored;
};

class ByteChoices : public ChoiceFields, public ::testing::WithParamInterface<ByteChoiceCase> {};

// The choice key works on one-character fields too: the choice's first character as if typed.
TEST_P(ByteChoices, TheChoiceSetsTheByte) {
  const ByteChoiceCase& c = GetParam();
  make_form();
  fm->clist_mfp = clist;
  Field* f = fld_def(1, 10, nullptr, "X", c.type, fm);
  f->clist = ChoiceListDef{};
  f->clist->section = "*ANSWERS";
  // 'q' differs from every expected result, so a choice that never reached the record would fail
  // the test.
  unsigned char rec[1] = {'q'};
  ASSERT_TRUE(bind_record(fm, rec, sizeof rec));
  term->push_key(K_F2);
  for (int i = 0; i < c.downs; ++i) term->push_key(K_DOWN);
  term->push_keys({K_ENTER, K_F10});
  EXPECT_EQ(fm_proc(0, fm), NAV_EXIT);
  EXPECT_EQ(rec[0], c.stored);
}

// Counting down from "Yes", 1 is "No" and 2 is "Maybe". "No" ends as 0 in both field types, while
// "Maybe" leaves its first letter, 'M', in the FT_CHAR field.
INSTANTIATE_TEST_SUITE_P(Table, ByteChoices,
                         // *ANSWERS: "Yes", "No", "Maybe".
                         ::testing::Values(ByteChoiceCase{"yes_no_yes", FT_BOOL, 0, 1},
                                           ByteChoiceCase{"yes_no_no", FT_BOOL, 1, 0},
                                           ByteChoiceCase{"char_letter", FT_CHAR, 2, 'M'},
                                           ByteChoiceCase{"char_no_clears", FT_CHAR, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without FLD_CHOICE_MOVES_ON the cursor stays in the field after a choice (the next letter
// types over its first character); with it, the choice ends the field as Tab does.
TEST_F(ChoiceFields, AChoiceMovesOnOnlyWhenTheFieldSaysSo) {
  make_form();
  fm->clist_mfp = clist;
  for (const bool moves_on : {false, true}) {
    // The bool adds 0 or 1 to the row: the field that keeps the cursor is on row 1, the one that
    // moves on is on row 2.
    Field* f = fld_def(1 + moves_on, 10, nullptr, "XXXX", FT_TEXT, fm);
    f->clist = ChoiceListDef{};
    f->clist->section = "*STATES";
    if (moves_on) f->flags |= FLD_CHOICE_MOVES_ON;
  }
  fld_def(3, 10, nullptr, "XX", FT_TEXT, fm);
  // Two texts of four and one of two, each with a terminator: 5 + 5 + 3 bytes, which puts the
  // fields at 0, 5 and 10.
  char rec[13] = "";
  ASSERT_TRUE(bind_record(fm, rec, sizeof rec));
  // 'Q' lands on the first character of the "AK" just chosen, giving "QK", and Tab is needed to go
  // on. After the second choice no Tab is sent, yet 'Z' arrives in the third field.
  term->push_keys({K_F2, K_DOWN, K_ENTER, 'Q', K_TAB, K_F2, K_DOWN, K_ENTER, 'Z', K_F10});
  EXPECT_EQ(fm_proc(0, fm), NAV_EXIT);
  EXPECT_STREQ(rec, "QK  ");
  EXPECT_STREQ(rec + 5, "AK  ");
  EXPECT_STREQ(rec + 10, "Z");
}

TEST_F(ChoiceFields, NoSuchSectionShowsNoChoicesAvailable) {
  char rec[5] = "ab";
  choice_form("*NONE", rec);
  term->push_key(K_F2);
  // The missing keyword is a kit error first: its pop-up waits for a key.
  term->push_key(K_ENTER);
  check([&] { EXPECT_EQ(kit_test::span(term, 24, 0, 20), "No choices available"); });
  term->push_key(K_F10);
  fm_proc(0, fm);
  // A list that cannot be shown leaves the field's value as it was.
  EXPECT_STREQ(rec, "ab");
}

TEST_F(ChoiceFields, HelpKeyShowsTheFieldsHelpThenTheFormGoesOn) {
  make_form();
  Field* f = fld_def(1, 10, nullptr, "XXXX", FT_TEXT, fm);
  // Help that does not begin with '*' is shown as it stands, so no help file is needed.
  f->help = "Key the code of the unit";
  char rec[5] = "";
  ASSERT_TRUE(bind_record(fm, rec, sizeof rec));
  term->push_key(K_F1);
  check([&] { EXPECT_NE(term->find("Key the code of the unit").row, -1); });
  term->push_key(K_ESC);  // leaves help, not the form
  term->push_key('z');
  // The help text is gone from the screen, and the 'z' went into the field.
  check([&] {
    EXPECT_EQ(term->find("Key the code of the unit").row, -1);
    EXPECT_EQ(at(1, 10, 4), "z   ");
  });
  term->push_key(K_F10);
  EXPECT_EQ(fm_proc(0, fm), NAV_EXIT);
  EXPECT_STREQ(rec, "z");
}

}  // namespace
