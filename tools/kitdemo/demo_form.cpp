#include "demo_form.hpp"

#include <cstdio>
#include <memory>

#include "kit/attributes.hpp"
#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/runtime_form.hpp"
#include "kit/valmsg.hpp"
#include "kit/window.hpp"

namespace kitdemo {

namespace {

char saved_text[81];

std::int16_t save_card(kit::Form* fmp) {
  auto* card = static_cast<StationCard*>(fmp->data);
  std::snprintf(saved_text, sizeof saved_text, "Card of %s saved", card->name);
  kit::_kit_valmsg[kit::VM_PROGRAM] = saved_text;
  kit::_val_err = kit::VM_PROGRAM;
  sfm_nextitem(kit::NAV_FIRST, fmp);
  return 1;
}

std::int16_t quit_card(kit::Form* fmp) {
  sfm_nextitem(kit::NAV_QUIT, fmp);
  return 1;
}

kit::Field* text(kit::Form* fm, int row, const char* prompt, const char* pic, const char* msg,
                 const char* help) {
  kit::Field* f = fld_def(row, 14, prompt, pic, kit::FT_TEXT, fm);
  f->msg = msg;
  f->help = help;
  return f;
}

}  // namespace

kit::Form* make_station_form(StationCard* card, kit::MFile* clist) {
  using namespace kit;
  Form* fm = fm_def(2, 8, 19, 64, LA_FORM, _bdr_dln);
  if (!fm) return nullptr;
  fm->name = "station";
  fm->title = "Station card";
  sw_title(" Station card ", LA_TITLE, TL_TOP_CENTRE, fm->wnp);
  fm->clist_mfp = clist;
  fm->msg_wnp = wn_def(24, 0, 1, 80, LA_MESSAGE, nullptr);  // clear of the help window
  fm->help = "F10 saves the card and leaves, Esc leaves without the field being edited.";

  text(fm, 1, "Name", "XXXXXXXXXXXXXXXXXXXX", "The station's name as it is known locally",
       "The name of the station, up to 20 characters.");
  text(fm, 2, "Code", "!!!!", "Four characters, upper-cased", "The station code.");
  Field* h = fld_def(3, 14, "Height", "9999", FT_INT16, fm);
  h->msg = "Height in metres, 0 to 4000";
  h->range = FieldRange{"0", "4000"};
  Field* active = fld_def(4, 14, "Active", "X", FT_BOOL, fm);
  active->toggle = ToggleTexts{3, 2, 0, 0, "Yes", "No"};
  active->msg = "Space switches between Yes and No";
  Field* fix = fld_def(5, 14, "Fixed", "!", FT_CHAR, fm);
  fix->msg = "Space sets or clears the mark";
  Field* unit = text(fm, 6, "Unit", "X", "Space steps through the units",
                     "The unit of the height.");
  unit->mtog = MultiToggle{0, 0, '+', '-', "*UNITS"};
  Field* state = text(fm, 7, "State", "XXXXXXXXXX", "F2 offers the states",
                      "The state or country.");
  state->clist = ChoiceListDef{};
  state->clist->section = "*STATES";
  state->clist->title = "States";
  state->clist->title_loc = TL_TOP_CENTRE;
  Field* card_no = text(fm, 8, "Card no.", "XXXXXX", "The card number is given by the office",
                        "The number of the card; it cannot be changed here.");
  sf_opt(SFO_PROTECTED, true, card_no);

  fm->texts.push_back(Text{9, 2, "Remarks", LA_FORM});
  auto r = std::make_unique<Region>();
  r->first_row = 10;
  r->first_col = 13;
  r->rows_shown = 3;
  r->cols_shown = 32;
  r->data_rows = 4;
  r->user_bytes = 1;
  r->border = BDR_SINGLE;
  r->att = LA_FORM;
  auto remark = std::make_unique<Field>();
  remark->picture = std::string(30, 'X');
  remark->length = 30;
  remark->msg = "Up and Down move between the remarks";
  r->add_field(std::move(remark));
  fm->add_region(std::move(r));

  pb_def(16, 14, " Save ", save_card, fm)->selch_pos = 1;
  pb_def(16, 24, " Quit ", quit_card, fm)->selch_pos = 1;
  if (!bind_record(fm, card, sizeof *card)) {
    fm_free(fm);
    return nullptr;
  }
  return fm;
}

}  // namespace kitdemo
