#pragma once
// Test helpers for forms: a form on the scripted terminal, a callback trace, screen spans.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/region.hpp"
#include "kit/runtime_form.hpp"
#include "kit/terminal.hpp"
#include "kit/valmsg.hpp"
#include "kit_testing/script_kit.hpp"

namespace kit_test {

using kit_testing::ScriptKit;

// What the callbacks of a test did, in order ("beg:a", "end:a", ...).
std::vector<std::string>& trace();
// Callbacks that note their name and the current field's name and return 1.
std::int16_t note_beg(kit::Form* fmp);
std::int16_t note_end(kit::Form* fmp);
std::int16_t note_val(kit::Form* fmp);
std::int16_t note_form_beg(kit::Form* fmp);
std::int16_t note_form_end(kit::Form* fmp);

// Gives every field of the form the noting begin, end and validation callbacks, and the
// form its begin and end callbacks.
void note_everything(kit::Form* fmp);

// Columns [col, col + n) of a screen row, as UTF-8.
std::string span(kit::ScriptTerminal* t, int row, int col, int n);

class FormKit : public ScriptKit {
 protected:
  void SetUp() override {
    ScriptKit::SetUp();
    trace().clear();
    kit::_val_err = 0;
  }
  void TearDown() override {
    EXPECT_EQ(checks_run, checks_pushed) << "a screen check was never reached";
    EXPECT_EQ(term->ran_out(), "") << "the form read past the end of the script";
    kit::fm_free(fm);
    fm = nullptr;
    kit::_val_err = 0;
    ScriptKit::TearDown();
  }
  // A bordered form at screen (2, 10), 12 x 60; fields are placed inside it.
  kit::Form* make_form() {
    fm = kit::fm_def(2, 10, 12, 60, kit::LA_FORM, kit::_bdr_sln);
    return fm;
  }
  // Adds a region at (first_row, first_col) of the form's window, rows_shown x cols_shown, over
  // data_rows rows of one text field of `width` characters.
  kit::Region* add_text_region(int first_row, int first_col, int rows_shown, int cols_shown,
                               int data_rows, int width) {
    auto r = std::make_unique<kit::Region>();
    r->first_row = first_row;
    r->first_col = first_col;
    r->rows_shown = rows_shown;
    r->cols_shown = cols_shown;
    r->data_rows = data_rows;
    auto f = std::make_unique<kit::Field>();
    f->picture = std::string(width, 'X');
    f->length = width;
    r->add_field(std::move(f));
    return fm->add_region(std::move(r));
  }
  // Screen position of a place inside the form's window.
  int srow(int r) const { return 3 + r; }
  int scol(int c) const { return 11 + c; }

  // Runs `fn` when the form waits for the next key of the script.
  void check(std::function<void()> fn) {
    ++checks_pushed;
    term->push_check([this, fn] {
      ++checks_run;
      fn();
    });
  }
  std::string at(int r, int c, int n) { return span(term, srow(r), scol(c), n); }

  kit::Form* fm = nullptr;
  int checks_pushed = 0;
  int checks_run = 0;
};

}  // namespace kit_test
