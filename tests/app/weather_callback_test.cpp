// ws_flag_func on the occupation form of the built library: the weather toggle left set
// opens the weather form, and the readings come back at their full widths; left unset,
// the readings of the last entry stay as they were and a save writes them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "callbacks/callbacks.hpp"
#include "kit/borders.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "kit/library.hpp"
#include "kit/memfile.hpp"
#include "kit/runtime_form.hpp"
#include "kit/valmsg.hpp"
#include "kit/window.hpp"
#include "kit_testing/scratch_dir.hpp"
#include "kit_testing/script_kit.hpp"
#include "program/handles.hpp"
#include "program/state.hpp"
#include "program_library.hpp"
#include "records/record_layouts.hpp"
#include "records/record_tables.hpp"
#include "set_member.hpp"
#include "tab_stops.hpp"
#include "workfile/occupation_search.hpp"
#include "workfile/working_file.hpp"

namespace {

// Tab from the first field of the occupation form on to its weather toggle.
void tab_to_the_weather_toggle(kit::ScriptTerminal& term) {
  for (int k : tab_stops::keys("b_file", "weather")) term.push_key(k);
}

class WeatherTest : public kit_testing::ScriptKit {
 protected:
  void SetUp() override {
    ScriptKit::SetUp();
    reset_program_state();
    dlibp = kit::dl_open(merido_test::program_library_path().c_str());
    ASSERT_NE(dlibp, nullptr);
    const std::string clist = std::string(MERIDO_SOURCE_DIR) + "/resources/clist.txt";
    int rows = 0, cols = 0;
    kit::mf_size(clist.c_str(), &rows, &cols);
    clist_mfp = kit::mf_def(rows, cols);
    ASSERT_NE(clist_mfp, nullptr);
    ASSERT_TRUE(kit::mf_rd(clist.c_str(), clist_mfp));
    ASSERT_TRUE(create_working_file(dir.file("temp").c_str()));
  }
  void TearDown() override {
    kit::mf_free(clist_mfp);
    clist_mfp = nullptr;
    kit::dl_close(dlibp);
    dlibp = nullptr;
    reset_program_state();
    kit::_val_err = 0;
    kit::_ki_last = kit::K_NONE;
    ScriptKit::TearDown();
  }

  // Runs the occupation form: Tab to the weather toggle, `toggle_keys` there, Tab out of
  // it (the callback runs), then `weather_keys` in whatever the callback shows, and Esc
  // out of the occupation form. `shown` must be on screen when the callback has opened the
  // weather form, or must not be when `weather_form` is false.
  void run_occupation_form(const std::string& toggle_keys, bool weather_form,
                           const std::vector<std::string>& shown,
                           const std::vector<int>& weather_keys) {
    kit::Form* form = kit::dl_fmget("b_file", &b_file, sizeof b_file, merido, clist_mfp, dlibp);
    ASSERT_NE(form, nullptr);
    tab_to_the_weather_toggle(*term);
    term->push_check([form] {
      kit::Field* field = kit::_curfldp(form);
      ASSERT_NE(field, nullptr);
      EXPECT_EQ(field->name, "weather");
    });
    term->push_text(toggle_keys);
    term->push_key(kit::K_TAB);
    for (const std::string& text : shown) {
      term->push_check([this, text, weather_form] {
        EXPECT_EQ(term->text().find(text) != std::string::npos, weather_form) << text;
      });
    }
    for (int key : weather_keys) term->push_key(key);
    term->push_key(kit::K_ESC);
    kit::fm_proc(0, form);
    kit::fm_free(form);
    EXPECT_EQ(term->pending_keys(), 0u);
  }

  kit_testing::ScratchDir dir;
};

struct Readings {
  std::string start_dry_bulb, end_dry_code, dry_temp_code, start_humid, start_b_press, b_press_code,
      st_winfo_code;
};
Readings readings_of(const WEATHRFM& w) {
  return {w.start_dry_bulb, w.end_dry_code, w.dry_temp_code, w.start_humid,
          w.start_b_press,  w.b_press_code, w.st_winfo_code};
}
bool operator==(const Readings& a, const Readings& b) {
  return a.start_dry_bulb == b.start_dry_bulb && a.end_dry_code == b.end_dry_code &&
         a.dry_temp_code == b.dry_temp_code && a.start_humid == b.start_humid &&
         a.start_b_press == b.start_b_press && a.b_press_code == b.b_press_code &&
         a.st_winfo_code == b.st_winfo_code;
}
std::ostream& operator<<(std::ostream& out, const Readings& r) {
  return out << '[' << r.start_dry_bulb << '|' << r.end_dry_code << '|' << r.dry_temp_code << '|'
             << r.start_humid << '|' << r.start_b_press << '|' << r.b_press_code << '|'
             << r.st_winfo_code << ']';
}

TEST_F(WeatherTest, TheToggleLeftSetOpensTheWeatherFormAndTheReadingsComeBackFullWidth) {
  struct Case {
    const char* what;
    bool last_readings;  // the record holds the readings of an earlier entry
    std::vector<int> keys;
    Readings after;
  };
  const std::vector<int> typed = {'2', '1', '.',        '5', kit::K_TAB,
                                  '2', '3', kit::K_TAB, 'c', kit::K_F10};
  const Case cases[] = {
      {"readings typed", false, typed, {"21.5", "23  ", "C", "   ", "      ", "  ", "     "}},
      {"left at once", false, {kit::K_ESC}, {"    ", "    ", " ", "   ", "      ", "  ", "     "}},
      {"the last readings shown and kept",
       true,
       {kit::K_ESC},
       {"21.5", "23  ", "C", "65 ", "1013.2", "MB", "CLEAR"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    b_file = {};
    weathrfm = {};
    if (c.last_readings) {
      set(weathrfm.start_dry_bulb, "21.5");
      set(weathrfm.end_dry_code, "23");
      set(weathrfm.dry_temp_code, "C");
      set(weathrfm.start_humid, "65");
      set(weathrfm.start_b_press, "1013.2");
      set(weathrfm.b_press_code, "MB");
      set(weathrfm.st_winfo_code, "CLEAR");
    }
    std::vector<std::string> shown = {"Dry-bulb temperature"};
    if (c.last_readings) shown.push_back("1013.2");
    run_occupation_form(" ", true, shown, c.keys);
    EXPECT_EQ(b_file.weather, 1);
    EXPECT_EQ(readings_of(weathrfm), c.after);
    for (const char* member :
         {weathrfm.end_wet_bulb, weathrfm.end_b_press, weathrfm.end_winfo_code})
      EXPECT_NE(std::strlen(member), 0u) << "every reading is blank-filled";
  }
}

// Without a weather entry the save writes the readings of the last entry again.
TEST_F(WeatherTest, TheToggleLeftUnsetKeepsTheLastReadingsForTheSave) {
  set(weathrfm.start_dry_bulb, "21.5");
  set(weathrfm.start_humid, "65");
  set(weathrfm.st_winfo_code, "CLEAR");
  run_occupation_form("", false, {"Dry-bulb temperature"}, {});
  EXPECT_EQ(b_file.weather, 0);
  EXPECT_STREQ(weathrfm.start_humid, "65") << "not blank-filled: the callback did nothing";

  set(nwprjfrm.job_code, "GV");
  set(b_file.ssn, "0010");
  set(b_file.date, "960301");
  set(b_file.start_utc, "0800");
  kit::Form* form = kit::fm_def(5, 10, 6, 40, kit::LA_FORM, kit::_bdr_sln);
  kit::_ki_last = kit::K_ENTER;
  EXPECT_EQ(save_data(form), 1);
  kit::fm_free(form);
  const Offset start = first_with_code(tempf, "27");
  char record[REC_BUF];
  ASSERT_EQ(read_at(tempf, start, record), 80u);
  EXPECT_EQ(column_text(record, time_layout::dry_bulb), "21.5");
  EXPECT_EQ(column_text(record, time_layout::humid), "65 ");
  EXPECT_EQ(column_text(record, time_layout::winfo_code), "CLEAR");
}

// Left at N, the toggle says on the last row which readings the save will write.
TEST_F(WeatherTest, TheToggleLeftUnsetSaysWhichReadingsAreWrittenAgain) {
  const struct {
    const char* what;
    const char* old_date;  // an occupation brought back for editing
    std::vector<std::pair<char*, const char*>> readings;
    std::string said;
  } cases[] = {
      {"none keyed", "", {}, "N: no weather readings are written with this occupation"},
      {"a few",
       "",
       {{weathrfm.start_dry_bulb, "12.0"},
        {weathrfm.dry_temp_code, "C"},
        {weathrfm.start_humid, "65 "},
        {weathrfm.end_winfo_code, "FOG  "}},
       "N: the readings of the last occupation are written again: 12.0 C 65 % FOG"},
      {"too many for the row: the last after an ellipsis",
       "",
       {{weathrfm.start_dry_bulb, "12.0"},
        {weathrfm.end_dry_code, "13.5"},
        {weathrfm.dry_temp_code, "C"},
        {weathrfm.start_wet_bulb, "10.0"},
        {weathrfm.end_wet_bulb, "11.0"},
        {weathrfm.wet_temp_code, "C"},
        {weathrfm.start_b_press, "1013.2"},
        {weathrfm.b_press_code, "MB"},
        {weathrfm.end_winfo_code, "FOG"}},
       "N: the readings of the last occupation are written again: 12.0 C 13.5 C \u2026 FOG"},
      {"an occupation brought back",
       "960301",
       {{weathrfm.start_dry_bulb, "21.5"}, {weathrfm.dry_temp_code, "F"}},
       "N: this occupation's readings are written again: 21.5 F"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    b_file = {};
    weathrfm = {};
    set(old_date, c.old_date);
    for (const auto& [member, value] : c.readings) std::strcpy(member, value);
    kit::Form* form = kit::dl_fmget("b_file", &b_file, sizeof b_file, merido, clist_mfp, dlibp);
    ASSERT_NE(form, nullptr);
    tab_to_the_weather_toggle(*term);
    term->push_key(kit::K_TAB);  // the toggle left at N
    term->push_check([this, &c] {
      std::string row = term->line(24);
      row.erase(row.find_last_not_of(' ') + 1);
      EXPECT_EQ(row, c.said);
    });
    term->push_key(kit::K_ESC);
    kit::fm_proc(0, form);
    kit::fm_free(form);
    EXPECT_EQ(term->pending_keys(), 0u);
  }
}

// Going back over the toggle set to Y (Up or Shift-Tab from the first comment line) moves
// to the field before it and opens no weather form.
TEST_F(WeatherTest, GoingBackOverTheToggleOpensNoWeatherForm) {
  for (const int back : {kit::K_UP, kit::K_SHIFT_TAB}) {
    SCOPED_TRACE(kit::key_name(back));
    b_file = {};
    weathrfm = {};
    kit::Form* form = kit::dl_fmget("b_file", &b_file, sizeof b_file, merido, clist_mfp, dlibp);
    ASSERT_NE(form, nullptr);
    tab_to_the_weather_toggle(*term);
    term->push_key(' ');         // Y
    term->push_key(kit::K_TAB);  // the weather form
    term->push_key(kit::K_F10);  // back, on the first comment line
    term->push_key(back);        // on the toggle
    term->push_key(back);        // on the field before it
    term->push_check([this, form] {
      EXPECT_EQ(term->text().find("Dry-bulb temperature"), std::string::npos) << term->text();
      ASSERT_NE(kit::_curfldp(form), nullptr);
      const std::vector<std::string> stops = tab_stops::in_form("b_file");
      const auto toggle = std::find(stops.begin(), stops.end(), "weather");
      ASSERT_NE(toggle, stops.begin());
      EXPECT_EQ(kit::_curfldp(form)->name, *(toggle - 1));
    });
    term->push_key(kit::K_ESC);
    kit::fm_proc(0, form);
    kit::fm_free(form);
    EXPECT_EQ(term->pending_keys(), 0u);
  }
}

// Esc on the toggle leaves the occupation form; the toggle's end function runs on the way
// out and opens no weather form.
TEST_F(WeatherTest, EscOnTheToggleOpensNoWeatherForm) {
  kit::Form* form = kit::dl_fmget("b_file", &b_file, sizeof b_file, merido, clist_mfp, dlibp);
  ASSERT_NE(form, nullptr);
  tab_to_the_weather_toggle(*term);
  term->push_key(' ');
  term->push_key(kit::K_ESC);
  EXPECT_EQ(kit::fm_proc(0, form), kit::NAV_QUIT);
  kit::fm_free(form);
  EXPECT_EQ(term->pending_keys(), 0u);
  EXPECT_EQ(term->exhausted_reads(), 0) << "a weather form waited for a key";
  EXPECT_STREQ(weathrfm.start_b_press, "") << "the readings were not touched";
}

}  // namespace
