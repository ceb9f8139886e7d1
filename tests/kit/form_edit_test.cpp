// Keys typed into text fields and what the bound record receives.
#include <gtest/gtest.h>

#include "form_support.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/runtime_form.hpp"

namespace {

using namespace kit;
using kit_test::FormKit;

struct Rec {
  char a[9];  // a text of 8 characters
  char b[5];  // a text of 4
};

struct EditCase {
  const char* name;
  const char* picture;    // of field a
  const char* initial;    // what the record holds first
  std::vector<int> keys;  // typed into field a, before Tab and F10
  const char* expected;   // what a holds afterwards
  int beeps;
};

class TextEditing : public FormKit, public ::testing::WithParamInterface<EditCase> {};

std::vector<int> text_keys(const char* s) {
  std::vector<int> keys;
  for (const char* p = s; *p; ++p) keys.push_back(static_cast<unsigned char>(*p));
  return keys;
}

TEST_P(TextEditing, RecordHoldsWhatWasTyped) {
  const EditCase& c = GetParam();
  make_form();
  fld_def(1, 10, "A:", c.picture, FT_TEXT, fm);
  fld_def(2, 10, "B:", "XXXX", FT_TEXT, fm);
  Rec rec{};
  std::strcpy(rec.a, c.initial);
  std::strcpy(rec.b, "keep");
  ASSERT_TRUE(bind_record(fm, &rec, sizeof rec));
  for (int k : c.keys) term->push_key(k);
  term->push_keys({K_TAB, K_F10});
  EXPECT_EQ(fm_proc(0, fm), NAV_EXIT);
  EXPECT_STREQ(rec.a, c.expected);
  EXPECT_STREQ(rec.b, "keep");
  EXPECT_EQ(term->beeps(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextEditing,
    ::testing::Values(
        EditCase{"typed_over_empty", "XXXXXXXX", "", text_keys("abc"), "abc", 0},
        EditCase{"trailing_blanks_kept", "XXXXXXXX", "", text_keys("ab  "), "ab  ", 0},
        EditCase{"full_width_then_refused", "XXXXXXXX", "", text_keys("123456789"), "12345678", 1},
        EditCase{"overwrite_keeps_the_rest", "XXXXXXXX", "abcdef", text_keys("XY"), "XYcdef", 0},
        EditCase{"insert_mode_shifts", "XXXXXXXX", "abcdef", {K_INSERT, 'X', 'Y'}, "XYabcdef", 0},
        EditCase{
            "insert_into_full_refused", "XXXXXXXX", "abcdefgh", {K_INSERT, 'X'}, "abcdefgh", 1},
        EditCase{"end_then_append", "XXXXXXXX", "abc", {K_END, 'd'}, "abcd", 0},
        // A blank-filled text: End stops after its last character, a second End passes the
        // blanks; an insertion pushes out a trailing blank but never a character.
        EditCase{"end_stops_before_trailing_blanks",
                 "XXXXXXXX",
                 "abc     ",
                 {K_END, 'd'},
                 "abcd    ",
                 0},
        EditCase{
            "end_twice_passes_the_blanks", "XXXXXXXX", "ab  ", {K_END, K_END, 'c'}, "ab  c", 0},
        EditCase{"end_from_the_last_character",
                 "XXXXXXXX",
                 "ab  ",
                 {K_RIGHT, K_RIGHT, K_END, 'c'},
                 "ab  c",
                 0},
        EditCase{"insert_into_blank_filled",
                 "XXXXXXXX",
                 "abc     ",
                 {K_INSERT, 'X', 'Y'},
                 "XYabc   ",
                 0},
        EditCase{"insert_uses_up_the_blanks_only",
                 "XXXXXXXX",
                 "abcdefg ",
                 {K_INSERT, 'X', 'Y'},
                 "Xabcdefg",
                 1},
        EditCase{"backspace_at_end", "XXXXXXXX", "abc", {K_END, K_BACKSPACE}, "ab", 0},
        EditCase{"delete_in_middle", "XXXXXXXX", "abcdef", {K_RIGHT, K_DELETE}, "acdef", 0},
        EditCase{"home_after_moves", "XXXXXXXX", "abc", {K_END, K_HOME, 'z'}, "zbc", 0},
        EditCase{"left_at_start_refused", "XXXXXXXX", "abc", {K_LEFT}, "abc", 1},
        EditCase{
            "right_stops_at_end", "XXXXXXXX", "ab", {K_RIGHT, K_RIGHT, K_RIGHT, 'c'}, "abc", 1},
        EditCase{"digits_refuse_letters", "99999999", "", text_keys("1a2"), "12", 1},
        EditCase{"upper_cased", "!!!!!!!!", "", text_keys("ab1"), "AB1", 0},
        EditCase{"letters_upper_refuse_digit", "UUUUUUUU", "", text_keys("x9y"), "XY", 1},
        EditCase{"numeric_signs", "########", "", text_keys("-1.5+"), "-1.5+", 0},
        EditCase{"nonblank_refuses_space", "@@@@@@@@", "", text_keys("a b"), "ab", 1},
        // A one-character field: each key takes the place of its character.
        EditCase{"one_char_typed_over_twice", "U", "X", text_keys("nw"), "W", 0},
        EditCase{"one_char_after_end", "U", "X", {K_END, 'w'}, "W", 0},
        EditCase{"one_char_in_insert_mode", "U", "X", {K_INSERT, 'w'}, "W", 0},
        EditCase{"one_char_keeps_its_picture", "U", "X", text_keys("5"), "X", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextEditing, PictureLiteralsAreShownPassedOverAndNotStored) {
  make_form();
  fld_def(1, 10, nullptr, "99:99", FT_TEXT, fm);
  char rec[5] = "1234";
  ASSERT_TRUE(bind_record(fm, rec, sizeof rec));
  check([&] { EXPECT_EQ(at(1, 10, 5), "12:34"); });
  term->push_text("567");
  check([&] {
    EXPECT_EQ(at(1, 10, 5), "56:74");
    EXPECT_EQ(term->cursor().col, scol(14));  // past the colon, on the last digit
  });
  term->push_key(K_F10);
  EXPECT_EQ(fm_proc(0, fm), NAV_EXIT);
  EXPECT_STREQ(rec, "5674");
}

TEST_F(TextEditing, FormShowsPromptsFieldsAndBorder) {
  make_form();
  fld_def(1, 10, "Name:", "XXXXXXXX", FT_TEXT, fm);
  fld_def(2, 10, "Code:", "XXXX", FT_TEXT, fm);
  Rec rec{};
  std::strcpy(rec.a, "Smith");
  std::strcpy(rec.b, "AB");
  ASSERT_TRUE(bind_record(fm, &rec, sizeof rec));
  check([&] {
    EXPECT_EQ(kit_test::span(term, 2, 10, 3), "┌──");
    EXPECT_EQ(at(1, 4, 14), "Name: Smith   ");
    EXPECT_EQ(at(2, 4, 10), "Code: AB  ");
    // The cursor is at the start of the first field, which shows in the active attribute.
    EXPECT_EQ(term->cursor().row, srow(1));
    EXPECT_EQ(term->cursor().col, scol(10));
    EXPECT_EQ(term->attr_at(srow(1), scol(10)), display_attr(LA_FIELD_HI));
    EXPECT_EQ(term->attr_at(srow(2), scol(10)), display_attr(LA_FIELD));
  });
  term->push_key(K_ESC);
  fm_proc(0, fm);
  // Left, the form's window is gone from the screen.
  EXPECT_EQ(at(1, 4, 5), "     ");
}

}  // namespace
