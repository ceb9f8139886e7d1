/*
 * Notes what a form's callbacks did in one shared list of strings, and reads screen cells back as
 * text. note_everything hooks the note_ functions into a form; each adds one entry to trace() and
 * returns 1.
 */
#include "form_support.hpp"

#include "kit/form_proc.hpp"

namespace kit_test {

namespace {

std::string current_name(kit::Form* fmp) {
  // A form without a current field still gets an entry, with "?" as the name.
  kit::Field* f = kit::_curfldp(fmp);
  return f ? f->name : "?";
}

}  // namespace

std::vector<std::string>& trace() {
  // Lives as long as the test program, so FormKit::SetUp empties it before each test.
  static std::vector<std::string> t;
  return t;
}

std::int16_t note_beg(kit::Form* fmp) {
  trace().push_back("beg:" + current_name(fmp));
  return 1;
}
std::int16_t note_end(kit::Form* fmp) {
  trace().push_back("end:" + current_name(fmp));
  return 1;
}
std::int16_t note_val(kit::Form* fmp) {
  trace().push_back("val:" + current_name(fmp));
  return 1;
}
std::int16_t note_form_beg(kit::Form*) {
  trace().push_back("form-beg");
  return 1;
}
std::int16_t note_form_end(kit::Form*) {
  trace().push_back("form-end");
  return 1;
}

void note_everything(kit::Form* fmp) {
  for (kit::Field* f : fmp->all_fields()) {
    f->beg.fn = note_beg;
    f->end.fn = note_end;
    if (f->is_data()) f->val.fn = note_val;
  }
  fmp->beg.fn = note_form_beg;
  fmp->end.fn = note_form_end;
}

std::string span(kit::ScriptTerminal* t, int row, int col, int n) {
  kit::refresh();
  std::string s;
  for (int c = col; c < col + n; ++c) s += kit::utf8_encode(t->char_at(row, c));
  return s;
}

}  // namespace kit_test
