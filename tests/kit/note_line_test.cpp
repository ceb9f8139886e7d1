// A note on the last row until the next key: shown when the keyboard is next read, over what
// stands there, and gone with the next key, which is handled as usual.
#include <gtest/gtest.h>

#include "form_support.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/note_line.hpp"
#include "kit/runtime_form.hpp"
#include "kit/window.hpp"

using namespace kit;
using namespace kit_test;

namespace {

std::int16_t note_and_leave(Form* fmp) {
  note_until_key("A.BFL written: 31 lines");
  sfm_nextitem(NAV_QUIT, fmp);
  return 1;
}

TEST_F(FormKit, ANoteOutlivesTheFormItWasMadeInUntilTheNextKey) {
  make_form();
  fm->msg_wnp = wn_def(24, 0, 1, 80, LA_MESSAGE, nullptr);
  Field* button = pb_def(1, 2, " Write ", note_and_leave, fm);
  button->msg = "Write the file";
  term->push_key(K_ENTER);
  // The form is gone; the next read of the keyboard (here, by the caller) shows the note.
  term->push_check([this] {
    EXPECT_EQ(row(24), "A.BFL written: 31 lines");
    EXPECT_EQ(term->attr_at(24, 0), display_attr(LA_MESSAGE));
  });
  term->push_key('x');
  term->push_check([this] { EXPECT_EQ(row(24), ""); });
  term->push_key('y');
  EXPECT_EQ(fm_proc(0, fm), NAV_QUIT);
  EXPECT_EQ(ki(), 'x');
  EXPECT_EQ(note_text(), "");
  EXPECT_EQ(ki(), 'y');
}

TEST_F(FormKit, ANoteStandsOverTheFormsMessageLineAndGivesItBack) {
  make_form();
  fm->msg_wnp = wn_def(24, 0, 1, 80, LA_MESSAGE, nullptr);
  fld_def(1, 10, "A:", "XXXX", FT_TEXT, fm)->msg = "Field A";
  fld_def(2, 10, "B:", "XXXX", FT_TEXT, fm)->msg = "Field B";
  fm->items[0].field->end.fn = [](Form*) -> std::int16_t {
    note_until_key("Saved: 4 records");
    return 1;
  };
  term->push_key(K_TAB);
  term->push_check([this] { EXPECT_EQ(row(24), "Saved: 4 records"); });
  term->push_key(K_TAB);  // handled as usual: from B on to A, whose message is back
  term->push_check([this] { EXPECT_EQ(row(24), "Field A"); });
  term->push_key(K_ESC);
  EXPECT_EQ(fm_proc(0, fm), NAV_QUIT);
}

struct NoteKeyCase {
  const char* name;
  NoteKey key;
  int read;  // what the reader gets after the note's key 'x' and then 'y'
};

class NoteKeys : public FormKit, public ::testing::WithParamInterface<NoteKeyCase> {};

TEST_P(NoteKeys, ANoteThatAsksForAKeyTakesItAndAnyOtherPassesItOn) {
  note_until_key("Saved, press any key to continue", GetParam().key);
  term->push_check([this] { EXPECT_EQ(row(24), "Saved, press any key to continue"); });
  term->push_key('x');
  term->push_key('y');
  EXPECT_EQ(ki(), GetParam().read);
  EXPECT_EQ(note_text(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, NoteKeys,
                         ::testing::Values(NoteKeyCase{"handled_as_usual", NoteKey::HandledAsUsual,
                                                       'x'},
                                           NoteKeyCase{"taken", NoteKey::Taken, 'y'}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
