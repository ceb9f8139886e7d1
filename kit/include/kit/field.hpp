#pragma once
// A field of a form: data field, push button or menu item.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/attributes.hpp"
#include "kit/choice_list.hpp"
#include "kit/field_types.hpp"
#include "kit/hook.hpp"

namespace kit {

struct Form;
struct Region;

bool field_type_enabled(int fld_type);

// Field option bits (the library's `fld_flags` word).
constexpr std::uint32_t FLD_SKIP = 0x00000004;             // starts skipped (SFO_SKIP): the cursor
                                                           // passes over it and it takes no keys
constexpr std::uint32_t FLD_CHOICE_MOVES_ON = 0x00000008;  // a choice taken from its list
                                                           // moves the cursor on, as Tab does
constexpr std::uint32_t FLD_FULL = 0x00000010;      // takes a value of all its characters or none
constexpr std::uint32_t FLD_REQUIRED = 0x00000020;  // the form's Save (FMO_SAVES) refuses
                                                    // while the field is blank
constexpr std::uint32_t FLD_TOGGLE = 0x00000200;    // the field has two-state toggle texts
constexpr std::uint32_t FLD_NOSTORE = 0x02000000;   // takes no room in the data record

// Run-time option bits of `sf_opt`.
constexpr std::uint32_t SFO_SKIP = 0x004;       // the cursor passes over the field
constexpr std::uint32_t SFO_ROWBAR = 0x008;     // region member: its row shows active while
                                                // the cursor is anywhere in that row
constexpr std::uint32_t SFO_PROTECTED = 0x200;  // the field refuses every edit

// What a menu item or push button does when it is selected.
enum class ItemAction {
  None,
  FormCall,   // run the attached form (subform)
  MenuCall,   // open the attached pull-down menu (subform)
  CheckMark,  // flip the item's check mark
  Callback,   // call `act`
};

// Two-state toggle texts.
struct ToggleTexts {
  int yes_len = 0, no_len = 0;
  std::uint8_t att_yes = 0, att_no = 0;
  std::string yes, no;
};

// Lower and upper bound of a value, as texts (numbers are converted by the field's type).
struct FieldRange {
  std::string low, high;
};

// A multi-choice toggle (kind 0) or spin field (kind 1) over a choice-list section.
struct MultiToggle {
  std::uint8_t kind = 0;
  std::uint8_t spin_att = 0, spin_up = '+', spin_down = '-';
  std::string section;  // "*" + section name
};

constexpr std::uint8_t NO_SELCH = 255;

struct Field {
  int type = FT_TEXT;
  int row = 0;  // within the form's window; in a region, within the row's display line
  int col = 0;
  std::string picture;
  int length = 0;           // characters the field holds
  std::uint32_t flags = 0;  // FLD_* option bits
  std::uint32_t opts = 0;   // SFO_* run-time option bits
  std::uint32_t load = 0;   // the library's fld_load bits
  // Logical attributes; the defaults are the kit's field attributes.
  std::uint8_t act_att = 5, inact_att = 4, skip_att = 17, selch_att = 22;
  std::uint8_t selch_pos = NO_SELCH;  // position of the selection character in the shown text
  char boolyes_ch = 'Y', boolno_ch = 'N';
  std::string name;
  std::string label;  // what messages call the field ("SSN"); empty: named after its prompt
  std::string msg;    // status-line message
  std::string help;   // empty: the region's or form's help applies
  // A text field's format, checked when the field is left: "YYMMDD" and "YYYYMMDD" take a
  // real day, "HHMM" a time of day; any other (or none) nothing.
  std::string value_format;
  Hook beg, end, val, act;
  std::string prompt;                  // linked text shown before the field
  int prompt_row = 0, prompt_col = 0;  // in the form's window
  // A region member's prompt that stands on every row: prompt_row and prompt_col then count
  // like the member's own row and column (srf_def makes such prompts).
  bool prompt_in_rows = false;
  std::uint8_t prompt_att = 0;
  bool has_box = false;  // push button: its linked box
  int box_top = 0, box_left = 0, box_bottom = 0, box_right = 0;
  std::uint8_t box_border = 1, box_att = 0;

  std::optional<ToggleTexts> toggle;
  std::optional<FieldRange> range;
  std::optional<ChoiceListDef> clist;
  std::optional<MultiToggle> mtog;

  // Menu items and push buttons.
  ItemAction action = ItemAction::None;
  std::string subform;          // name of the form or pull-down menu it opens
  Form* subform_fmp = nullptr;  // FormCall: the attached form (not owned)
  Form* pulldown = nullptr;     // MenuCall: the attached pull-down menu (not owned)
  bool opens_pulldown = true;   // false when fld_load has 0x02 or 0x04
  bool checked = false;         // CheckMark items

  // Binding: where the field's storage lies, from the start of the form's record or, for a
  // member of a region, from the start of a row record. `size` 0: not bound.
  std::size_t offset = 0;
  std::size_t size = 0;
  Region* region = nullptr;  // the region the field belongs to, if any

  // Storage of a field whose form has no record: the field keeps its value here.
  std::vector<unsigned char> own;

  bool is_button() const { return type == FT_BUTTON; }
  bool is_menuitem() const { return type == FT_MENUITEM; }
  bool is_data() const { return !is_button() && !is_menuitem(); }
  bool is_protected() const { return (opts & SFO_PROTECTED) != 0; }
  // Characters the field shows on screen.
  int display_width() const;
};

// What messages call the field: its label, else its prompt without a closing part in
// brackets ("Start UTC (HHMM)" is "start UTC"), its first letter in lower case unless the
// word is all capitals; empty when it has neither.
std::string field_label(const Field& f);

// Storage and alignment a field type takes in a data record.
std::size_t type_storage(int fld_type, int length);
std::size_t type_alignment(int fld_type);

}  // namespace kit
