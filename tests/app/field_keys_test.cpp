// What the fields of each form do with the keys they are given, in the whole program: a key
// refused says why on the last row and changes nothing else, a value that cannot be right
// keeps the cursor in its field, a choice from a list moves on. One table per form: the keys,
// what the field then shows, the last row, and whether the cursor left the field.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kit/terminal.hpp"
#include "program_run.hpp"
#include "tab_stops.hpp"

namespace {

using Keys = std::vector<int>;

// The keys of a text, one per character (as a paste gives them), then `then`.
Keys text(const std::string& utf8, Keys then = {}) {
  // utf8_next moves pos past the character it decodes, so the loop has no step of its own: É is
  // two bytes but gives one key.
  Keys keys;
  for (std::size_t pos = 0; pos < utf8.size();)
    keys.push_back(static_cast<int>(kit::utf8_next(utf8, pos)));
  keys.insert(keys.end(), then.begin(), then.end());
  return keys;
}
// Where a case begins: Tab on from the form's first item to the item named `item` (none:
// stay there), then the keys `then`.
struct Before {
  // Not explicit, so that a table row can write {}, {"lat"} or {"start_utc", keys} in place. With
  // a null item no Tab is pressed, but `then` is still keyed, as save_without_a_datum needs.
  Before(const char* to = nullptr, Keys keys = {}) : item(to), then(std::move(keys)) {}
  const char* item;
  Keys then;
};

// shows and status are compared only over their own length, so trailing blanks in shows matter:
// "12  " proves that two blanks follow the 12, where "12" would not. An empty shows checks no
// cell. The texts are held as bare pointers and must outlive the test run.
struct FieldCase {
  const char* name;
  Before before;       // brings the cursor to the field (and keys what it needs)
  Keys input;          // the keys of the case
  const char* shows;   // what the field shows afterwards, from its first column
  const char* status;  // how the last row begins afterwards
  bool moved;          // the cursor has left the field
};

// GoogleTest builds the test's name from this, so a case name may hold only letters, digits and
// underscores and may not occur twice in one table.
std::string case_name(const ::testing::TestParamInfo<FieldCase>& info) { return info.param.name; }

// Keys and checks are queued first, and run() then plays them in that order against the program.
// Each form has a suite of its own below because GoogleTest runs a parameter table through every
// TEST_P of the suite it is attached to, and a case fits one form only.
class FieldKeys : public ProgramRun, public ::testing::WithParamInterface<FieldCase> {
 protected:
  // The characters shown from a screen place on, one per column.
  std::string cells(int row, int col, std::size_t n) const {
    // n counts columns, while run_case passes the byte length of shows. The two agree only as long
    // as shows is plain ASCII, as it is in the tables below; status has no such limit, being
    // compared as bytes.
    std::string out;
    for (std::size_t k = 0; k < n; ++k)
      out += kit::utf8_encode(term->char_at(row, col + static_cast<int>(k)));
    return out;
  }
  // Runs the case in the form that `reach` opens from the main menu, then ends the program
  // by Ctrl-C (nothing is saved by any case, so it ends once the form is left).
  void run_case(const char* form, const std::function<void()>& reach) {
    // `form` must name the form that reach ends on, not the one the menu opens first: tab_stops
    // looks up the way to the item under that name, and the Tabs start from the form's first item.
    const FieldCase& c = GetParam();
    key(' ');
    reach();
    if (c.before.item)
      for (int k : tab_stops::keys(form, c.before.item)) key(k);
    for (int k : c.before.then) key(k);
    // Filled by a queued check, because the cursor's place is known only once the program has
    // taken the keys before it. The checks refer to locals of this function, which works because
    // run() plays them before the function returns.
    kit::CursorState start;
    term->push_check([&] { start = term->cursor(); });
    for (int k : c.input) key(k);
    term->push_check([&] {
      const std::string shows = c.shows;
      // Read from where the cursor stood before the input, so the value can be checked after the
      // cursor has moved on. It follows that Before must leave the cursor on the field's first
      // column.
      EXPECT_EQ(cells(start.row, start.col, shows.size()), shows) << screen();
      EXPECT_EQ(term->line(24).substr(0, std::string(c.status).size()), c.status) << screen();
      const kit::CursorState now = term->cursor();
      // The cursor may rest one column past the shown text and still count as in the field: for
      // "9603" begun at column c, the places c to c + 4 are inside, while c + 5, a column left of
      // c or another row means moved. With an empty shows, as on Save, a change of one column is
      // enough.
      const bool moved = now.row != start.row || now.col < start.col ||
                         now.col > start.col + static_cast<int>(shows.size());
      EXPECT_EQ(moved, c.moved) << "cursor at " << now.row << "," << now.col << ", was at "
                                << start.row << "," << start.col;
    });
    // Keyed only after the check above, which has to see the form and the last row as the input
    // left them.
    key(kit::K_CTRL_C);
    // What to key next depends on what Ctrl-C brings up, so the choice is made while the program
    // runs; the keys it adds join the script then.
    term->push_check([this] { end_after_ctrl_c(); });
    EXPECT_EQ(run(), 1);
  }
  // A value the case left typed in the form is left without saving when Ctrl-C asks; a
  // weather form holding a value it refuses stays up with its reason, and is left by Esc.
  void end_after_ctrl_c() {
    // If neither text is on the screen, no more is keyed. After Esc and a second Ctrl-C the
    // function queues itself again, because the form under the weather may in turn ask about
    // unsaved changes.
    if (shows("What was changed here has not been saved.")) {
      key(kit::K_ALT('L'));
    } else if (shows(" Weather ")) {
      key(kit::K_ESC);
      key(kit::K_CTRL_C);
      term->push_check([this] { end_after_ctrl_c(); });
    }
  }
};

// --- the project header -----------------------------------------------------------------

class HeaderFieldKeys : public FieldKeys {};

TEST_P(HeaderFieldKeys, SayWhatTheyRefuse) {
  run_case("nwprjfrm", [this] { menu('P', 'H'); });
}

// A datum from the list: the cursor moves on to Save (a blank datum cannot be passed).
const Before kOnToSave{"datum_name", {kit::K_F2, kit::K_ENTER}};
// Exactly 42 characters, the blank at the end included, so the "4" keyed after it is the 43rd and
// is refused. It is a constant of the file because the case keeps its c_str().
const std::string kAgency42 = "MARYLAND STATE DEPT OF TRANSPORTATION REG ";

// A refused key is dropped and the rest go in: of "ÉTÉ ÀÖÜ ß ñ" the T and three blanks remain, and
// the last row names ñ, the last one refused. save_without_a_datum keys a date first and then
// Home, which puts the cursor back on the column from which shows is read; F10 then moves it away
// from the date, so moved is true although nothing is saved.
INSTANTIATE_TEST_SUITE_P(
    Table, HeaderFieldKeys,
    ::testing::Values(
        FieldCase{"letter_in_a_date",
                  {},
                  text("1995X"),
                  "1995    ",
                  "The date created takes digits only",
                  false},
        FieldCase{"past_the_last_character",
                  {"sub_agency"},
                  text(kAgency42 + "4"),
                  kAgency42.c_str(),
                  "The agency name takes 42 characters",
                  false},
        FieldCase{"beyond_ascii_each_refused_the_rest_in_order",
                  {"prj_title"},
                  text("ÉTÉ ÀÖÜ ß ñ"),
                  "T    ",
                  "ñ cannot be stored: the BFILE holds ASCII letters",
                  false},
        FieldCase{"beyond_ascii_named",
                  {"prj_title"},
                  text("É"),
                  " ",
                  "É cannot be stored: the BFILE holds ASCII letters",
                  false},
        FieldCase{"no_list", {"job_code"}, {kit::K_F2}, "  ", "No list for this field", false},
        FieldCase{"datum_from_the_list_moves_on",
                  {"datum_name"},
                  {kit::K_F2, kit::K_DOWN, kit::K_ENTER},
                  "NORTH AMERICAN DATUM-83",
                  "Write the header records",
                  true},
        FieldCase{"datum_typed_wrong",
                  {"datum_name"},
                  text("WGS", {kit::K_TAB}),
                  "WGS ",
                  "WGS  is an invalid value",
                  false},
        FieldCase{"save_without_a_datum",
                  {nullptr, text("19951115", {kit::K_HOME})},
                  {kit::K_F10},
                  "19951115",
                  "Datum: press F2 and choose one of the four names",
                  true},
        FieldCase{"a_letter_on_save", kOnToSave, text("x"), "",
                  "Save: Enter presses it, Tab moves on", false},
        FieldCase{"space_on_save", kOnToSave, text(" "), "", "Save: Enter presses it, Tab moves on",
                  false}),
    case_name);

// --- the occupation ---------------------------------------------------------------------

class OccupationFieldKeys : public FieldKeys {};

// The menu opens the r_b_file form first, and F10 passes on from there with nothing keyed. The
// Tabs are therefore looked up under b_file.
TEST_P(OccupationFieldKeys, SayWhatTheyRefuse) {
  run_case("b_file", [this] {
    menu('O', 'E');
    key(kit::K_F10);  // the occupation form, the cursor on the SSN
  });
}

// Where moved is true after a Tab or a list choice, the status is often the hint of the next
// field, as "N for north" after a latitude. The digits of a latitude fall into 2, 2, 2 and 5
// places, so 38591234567 shows as 38 59 12.34567; a longitude has 3 for its degrees. At 90 degrees
// a single second more is refused. The two end time cases key the start and a Tab in Before, so
// they begin on the end time: an equal time holds the cursor, an earlier one only brings a notice
// and lets it go on.
INSTANTIATE_TEST_SUITE_P(
    Table, OccupationFieldKeys,
    ::testing::Values(
        FieldCase{
            "letters_in_the_ssn", {}, text("AB1X"), "1   ", "The SSN takes digits only", false},
        FieldCase{"a_date_typed_into_the_ssn",
                  {},
                  text("960301"),
                  "9603",
                  "The SSN takes 4 digits",
                  false},
        FieldCase{"a_short_ssn",
                  {},
                  text("12", {kit::K_TAB}),
                  "12  ",
                  "The SSN takes 4 digits, e.g. 0012",
                  false},
        FieldCase{"a_whole_ssn",
                  {},
                  text("0012", {kit::K_TAB}),
                  "0012",
                  "Station identifier written",
                  true},
        FieldCase{"no_list", {}, {kit::K_F2}, "    ", "No list for this field", false},
        FieldCase{"beyond_ascii_in_the_name",
                  {"stat_name"},
                  text("ÉTÉ"),
                  "T ",
                  "É cannot be stored: the BFILE holds ASCII letters",
                  false},
        FieldCase{"latitude_beyond_90",
                  {"lat"},
                  text("95006000000", {kit::K_TAB}),
                  "95 00 60.00000",
                  "Latitude 95 00 60.00000: degrees up to 90, minutes and seconds under 60",
                  false},
        FieldCase{"latitude_90_and_more",
                  {"lat"},
                  text("90000100000", {kit::K_TAB}),
                  "90 00 01.00000",
                  "Latitude 90 00 01.00000: degrees up to 90",
                  false},
        FieldCase{"a_latitude",
                  {"lat"},
                  text("38591234567", {kit::K_TAB}),
                  "38 59 12.34567",
                  "N for north",
                  true},
        FieldCase{"latitude_code_from_the_list_moves_on",
                  {"lat_code"},
                  {kit::K_F2, kit::K_ENTER},
                  "N",
                  "Longitude: degrees",
                  true},
        FieldCase{"longitude_beyond_180",
                  {"longitude"},
                  text("200999900000", {kit::K_TAB}),
                  "200 99 99.00000",
                  "Longitude 200 99 99.00000: degrees up to 180, minutes and seconds under 60",
                  false},
        FieldCase{"longitude_code_from_the_list_moves_on",
                  {"long_code"},
                  {kit::K_F2, kit::K_DOWN, kit::K_ENTER},
                  "E",
                  "Elevation of the station",
                  true},
        FieldCase{"a_short_receiver_number",
                  {"jsin"},
                  text("67", {kit::K_TAB}),
                  "67 ",
                  "The receiver number takes 3 digits, e.g. 067",
                  false},
        FieldCase{"end_time_equal_to_the_start",
                  {"start_utc", text("1430", {kit::K_TAB})},
                  text("1430", {kit::K_TAB}),
                  "1430",
                  "End UTC 1430 is the start UTC: key the time the occupation ended",
                  false},
        FieldCase{"end_time_before_the_start",
                  {"start_utc", text("2330", {kit::K_TAB})},
                  text("0130", {kit::K_TAB}),
                  "0130",
                  "End UTC 0130 is before the start 2330: the session crosses 0000 UTC",
                  true},
        FieldCase{"antenna_height_past_its_width",
                  {"attn_hght"},
                  text("1.8235"),
                  "1.823",
                  "The antenna height takes 5 characters",
                  false},
        FieldCase{"save_with_a_blank_antenna_height",
                  {},
                  {kit::K_F10},
                  "    ",
                  "The antenna height is blank: key it before Save",
                  true},
        FieldCase{"a_letter_in_the_weather_toggle",
                  {"weather"},
                  text("X"),
                  "N",
                  "The weather readings: Y or N, Space switches it",
                  false},
        FieldCase{"a_comment_typed_on_save",
                  {"Save"},
                  text("MARK FOUND"),
                  "",
                  "Save: Enter presses it, Tab moves on",
                  false}),
    case_name);

// --- the weather ------------------------------------------------------------------------

class WeatherFieldKeys : public FieldKeys {};

// Three steps lead here: F10 to the occupation form, the Tabs to its weather toggle, then Space to
// switch it from N, and the Tab that leaves the toggle opens the weather form. expect_shown makes
// a failure on this way show up as such, before the case's own keys are judged.
TEST_P(WeatherFieldKeys, SayWhatTheyRefuse) {
  run_case("weathrfm", [this] {
    menu('O', 'E');
    key(kit::K_F10);
    for (int k : tab_stops::keys("b_file", "weather")) key(k);
    key(' ');
    key(kit::K_TAB);  // the weather form, the cursor on the first reading
    expect_shown(" Weather ");
  });
}

// Widths count every character, the point too: 1598.73 stops at 1598.7, six characters. A humidity
// is held back both for its length (65) and for its value (101), while 065 passes and the last row
// shows the hint of the next reading. A refused value is still in the form when Ctrl-C comes,
// which is the state the Esc branch of end_after_ctrl_c deals with.
INSTANTIATE_TEST_SUITE_P(
    Table, WeatherFieldKeys,
    ::testing::Values(FieldCase{"a_short_humidity",
                                {"start_humid"},
                                text("65", {kit::K_TAB}),
                                "65 ",
                                "The start humidity takes 3 digits, e.g. 065",
                                false},
                      FieldCase{"a_humidity_over_100",
                                {"end_humid"},
                                text("101", {kit::K_TAB}),
                                "101",
                                "The end humidity 101 is over 100 percent",
                                false},
                      FieldCase{"a_humidity",
                                {"start_humid"},
                                text("065", {kit::K_TAB}),
                                "065",
                                "Relative humidity at the end",
                                true},
                      FieldCase{"pressure_past_its_width",
                                {"start_b_press"},
                                text("1598.73"),
                                "1598.7",
                                "The start pressure takes 6 characters",
                                false},
                      FieldCase{"letter_in_a_reading",
                                {},
                                text("2X"),
                                "2   ",
                                "The start dry-bulb takes digits, a sign, a point and blanks only",
                                false},
                      FieldCase{"unit_from_the_list_moves_on",
                                {"dry_temp_code"},
                                {kit::K_F2, kit::K_ENTER},
                                "C",
                                "Wet-bulb temperature at the start",
                                true},
                      FieldCase{"pressure_unit_from_the_list_moves_on",
                                {"b_press_code"},
                                {kit::K_F2, kit::K_ENTER},
                                "MB",
                                "Weather code at the start",
                                true},
                      FieldCase{"a_comment_typed_on_done",
                                {"Done"},
                                text("FOG ON MARK"),
                                "",
                                "Done: Enter presses it, Tab moves on",
                                false}),
    case_name);

// --- the receiver and the keys of the forms that bring records back -----------------------

class ReceiverFieldKeys : public FieldKeys {};

// The menu leads straight to this form, so unlike the occupation no F10 is needed before the Tabs
// are counted.
TEST_P(ReceiverFieldKeys, SayWhatTheyRefuse) {
  run_case("instrfrm", [this] { menu('R', 'E'); });
}

// A bad character and a short number are caught at different times: the X of 06X is refused as it
// is keyed, while 67 is taken and refused only when Tab tries to leave the field.
INSTANTIATE_TEST_SUITE_P(
    Table, ReceiverFieldKeys,
    ::testing::Values(
        FieldCase{"a_short_number",
                  {},
                  text("67", {kit::K_TAB}),
                  "67 ",
                  "The receiver number takes 3 digits, e.g. 067",
                  false},
        FieldCase{"a_letter_in_the_number",
                  {},
                  text("06X"),
                  "06 ",
                  "The receiver number takes digits only",
                  false},
        FieldCase{"no_list", {"equip_code"}, {kit::K_F2}, "   ", "No list for this field", false},
        FieldCase{"space_on_save",
                  {"Save"},
                  text(" "),
                  "",
                  "Save: Enter presses it, Tab moves on",
                  false}),
    case_name);

class OccupationKeyFieldKeys : public FieldKeys {};

// The same menu choice as for the occupation form but without the F10, so the case stays on the
// form that asks for the key.
TEST_P(OccupationKeyFieldKeys, SayWhatTheyRefuse) {
  run_case("r_b_file", [this] { menu('O', 'E'); });
}

// The same input and message as a_short_ssn in the occupation table: the rule of four digits has
// to hold in both forms.
INSTANTIATE_TEST_SUITE_P(Table, OccupationKeyFieldKeys,
                         ::testing::Values(FieldCase{"a_short_ssn",
                                                     {},
                                                     text("12", {kit::K_TAB}),
                                                     "12  ",
                                                     "The SSN takes 4 digits, e.g. 0012",
                                                     false}),
                         case_name);

class ReceiverKeyFieldKeys : public FieldKeys {};

// Reached by D where the receiver form itself is reached by E, so the two receiver number fields
// are tested apart.
TEST_P(ReceiverKeyFieldKeys, SayWhatTheyRefuse) {
  run_case("rinstrfm", [this] { menu('R', 'D'); });
}

// The example in the message follows what was typed, filled up with zeros: 9 gives 009 here, as 67
// gives 067 in the receiver form.
INSTANTIATE_TEST_SUITE_P(Table, ReceiverKeyFieldKeys,
                         ::testing::Values(FieldCase{"a_short_number",
                                                     {},
                                                     text("9", {kit::K_TAB}),
                                                     "9  ",
                                                     "The receiver number takes 3 digits, e.g. 009",
                                                     false}),
                         case_name);

class SortFieldKeys : public FieldKeys {};

// The sort form opens with the cursor on its key field, so the case needs no Tab before F2.
TEST_P(SortFieldKeys, SayWhatTheyRefuse) {
  run_case("sortfrm", [this] { menu('S', 'S'); });
}

// Enter without Down takes the entry the list opens on, SSN. The choice alone moves the cursor on,
// with no Tab keyed, and the last row then shows the hint of the item it lands on.
INSTANTIATE_TEST_SUITE_P(Table, SortFieldKeys,
                         ::testing::Values(FieldCase{"key_from_the_list_moves_on",
                                                     {},
                                                     {kit::K_F2, kit::K_ENTER},
                                                     "SSN",
                                                     "Sort the station records",
                                                     true}),
                         case_name);

}  // namespace
