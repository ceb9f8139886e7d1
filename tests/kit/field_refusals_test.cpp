// What the last row says when a field refuses a key or a value: built from the field's own
// label or prompt, its picture and its width; the field keeps what it had.
#include <gtest/gtest.h>

#include "form_support.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/runtime_form.hpp"
#include "kit/terminal.hpp"

#include <cstring>

namespace {

using namespace kit;
using kit_test::FormKit;

// Feeds a one-field form keys of which the last is refused, then compares the field's cells, the
// message on the last row and the number of beeps. Each case sets the prompt, label, picture,
// flags and first value from which the message is worded. The keys are queued between two checks,
// one noting the beeps before them and one comparing afterwards, and nothing happens until fm_proc
// runs the queue.
struct RefusalCase {
  const char* name;
  const char* prompt;  // null: none
  const char* label;   // empty: none
  const char* picture;
  const char* initial;    // what the record holds first
  std::uint32_t flags;    // of the field; FMO_CLRFIRST is the form's
  std::vector<int> keys;  // typed into the field
  // Padded with blanks to the field's width, since its length sets how many cells are compared:
  // "1" in a 9999 field is "1" and three blanks.
  const char* shows;      // what the field shows after the keys
  const char* says;       // the last row after the keys
};

// One key for each character, not each byte, with the keys of then added at the end: typed("12",
// {K_TAB}) gives '1', '2', K_TAB.
std::vector<int> typed(const char* utf8, std::vector<int> then = {}) {
  std::vector<int> keys;
  const std::string text = utf8;
  // utf8_next moves pos past the character it reads, so the loop has no step of its own; "aé" is
  // three bytes but two keys.
  for (std::size_t pos = 0; pos < text.size();)
    keys.push_back(static_cast<int>(utf8_next(text, pos)));
  keys.insert(keys.end(), then.begin(), then.end());
  return keys;
}

class FieldRefusals : public FormKit, public ::testing::WithParamInterface<RefusalCase> {
 protected:
  std::string last_row() {
    std::string row = kit_test::span(term, 24, 0, 80);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is an
    // empty string.
    return row.substr(0, row.find_last_not_of(' ') + 1);
  }
};

TEST_P(FieldRefusals, SayWhyAndKeepTheValue) {
  const RefusalCase& c = GetParam();
  make_form();
  Field* f = fld_def(1, 30, c.prompt, c.picture, FT_TEXT, fm);
  f->label = c.label;
  // FMO_CLRFIRST shares the case's flags word but is an option of the form, so it is masked out
  // here and set through sfm_opt.
  f->flags |= c.flags & ~FMO_CLRFIRST;
  if (c.flags & FMO_CLRFIRST) sfm_opt(FMO_CLRFIRST, true, fm);
  // Zeroed, and larger than any initial value in the table, so the text copied in stays
  // terminated.
  char rec[16] = {};
  std::strcpy(rec, c.initial);
  ASSERT_TRUE(bind_record(fm, rec, sizeof rec));
  int beeps = 0;
  // Must be queued ahead of the keys: it takes the count that the later check expects to have
  // grown by exactly one.
  check([&] { beeps = term->beeps(); });
  for (int k : c.keys) term->push_key(k);
  check([&] {
    EXPECT_EQ(at(1, 30, std::strlen(c.shows)), c.shows);
    EXPECT_EQ(last_row(), c.says);
    EXPECT_EQ(term->beeps(), beeps + 1) << "one beep with the message";
  });
  term->push_key(K_ESC);
  fm_proc(0, fm);
}

// The wording follows the prompt: "Station serial no. (SSN)" loses its bracketed part and its
// capital, "Count:" its colon, while "DMI code" keeps its capitals. A label wins over the prompt,
// and with neither it is "This field". For width, "0671" in a 999 field leaves 067 and refuses the
// 1.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldRefusals,
    ::testing::Values(
        RefusalCase{"digits", "Station serial no. (SSN)", "", "9999", "", 0, typed("A"), "    ",
                    "The station serial no. takes digits only"},
        RefusalCase{"label_over_prompt", "Station serial no. (SSN)", "SSN", "9999", "", 0,
                    typed("1X"), "1   ", "The SSN takes digits only"},
        RefusalCase{"digits_and_blanks", "Count:", "", "ZZ", "", 0, typed("x"), "  ",
                    "The count takes digits and blanks only"},
        RefusalCase{"numeric", "Elevation (m)", "", "####", "", 0, typed("1a"), "1   ",
                    "The elevation takes digits, a sign, a point and blanks only"},
        RefusalCase{"letters", "Code", "", "AAA", "", 0, typed("1"), "   ",
                    "The code takes letters and blanks only"},
        RefusalCase{"letters_and_digits", nullptr, "", "***", "", 0, typed("-"), "   ",
                    "This field takes letters, digits and blanks only"},
        RefusalCase{"no_blank", "Key", "", "@@", "", 0, typed(" "), "  ",
                    "The key takes no blanks"},
        RefusalCase{"past_the_end", "DMI code", "", "XXX", "", 0, typed("abcd"), "abc",
                    "The DMI code takes 3 characters"},
        RefusalCase{"past_the_end_of_digits", "Receiver number", "", "999", "", 0, typed("0671"),
                    "067", "The receiver number takes 3 digits"},
        RefusalCase{"insert_into_a_full_text",
                    "Name",
                    "",
                    "XXXX",
                    "abcd",
                    0,
                    {K_INSERT, 'x'},
                    "abcd",
                    "The name takes 4 characters"},
        RefusalCase{"beyond_ascii", "Name", "", "XXXX", "", 0, typed("aé"), "a   ",
                    "é cannot be stored: the field holds ASCII characters only"},
        RefusalCase{"beyond_ascii_first_keeps_the_value", "Name", "", "XXXX", "ab", FMO_CLRFIRST,
                    typed("€"), "ab  ",
                    "€ cannot be stored: the field holds ASCII characters only"},
        RefusalCase{"full_value", "SSN", "", "9999", "", FLD_FULL, typed("12", {K_TAB}), "12  ",
                    "The SSN takes 4 digits, e.g. 0012"},
        RefusalCase{"full_text", "Code", "", "XXX", "", FLD_FULL, typed("ab", {K_TAB}), "ab ",
                    "The code takes 3 characters"},
        RefusalCase{"no_list", "Code", "", "XXX", "", 0, {K_F2}, "   ", "No list for this field"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
