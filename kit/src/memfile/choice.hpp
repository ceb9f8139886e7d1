#pragma once
// Choice lists: the choice window a field's choice key opens, and the values of a section
// for multi-choice toggles and spin fields. Both come from a section of the choice-list
// memory file, named by a keyword that starts with "*"; the file's selection is as before
// afterwards.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/attributes.hpp"

namespace kit {

struct MFile;
struct Window;
struct ChoiceListDef;

inline constexpr const char* CHOICE_MSG =
    "Cursor keys scroll, <ENTER> selects and <ESC> exits choice menu";

// Shown rows of the choice window when the list does not give them.
constexpr int CHOICE_DEFAULT_ROWS = 8;

// Where the choice window goes and what surrounds it.
struct ChoicePlace {
  int row = 0;                 // screen row and column of the window's top-left corner
  int col = 0;                 // (the list's row and col as the caller resolves them)
  Window* msg_wnp = nullptr;   // the form's message line; null or down: the last row
  std::string_view form_help;  // the form's help, after the list's own in the help chain
};

enum class ChoiceOutcome {
  Taken,      // Enter or a click: `text` holds the choice
  Left,       // Esc: nothing changed
  NoChoices,  // no such section, or it has no lines: the caller shows "No choices
              // available" (validation message VM_NOCHOICES)
};

struct ChoiceResult {
  ChoiceOutcome outcome = ChoiceOutcome::Left;
  std::string text;  // Taken: the first `width` characters of the line, blank-padded to it
};

// Runs the choice window of `list` over the section "list.section" of `mf`: the lines one per
// row, list.chosen highlighted; Up/Down, Page Up/Down, Home/End and the wheel move the
// highlight, a letter moves it to the next line starting with it, F1 shows the help chain
// (the list's help, then place.form_help), Enter or a click on a line takes it and makes it
// list.chosen, Esc leaves. The window's size is list.rows x list.cols inside its border
// when given, else up to CHOICE_DEFAULT_ROWS rows of `width` columns; it is kept on screen.
ChoiceResult choose(MFile* mf, ChoiceListDef& list, int width, const ChoicePlace& place);

// The lines of the section `section` of `mf` (multi-choice toggle and spin values); empty when
// there is no such section.
std::vector<std::string> choice_values(MFile* mf, std::string_view section);

// The first `width` characters of a choice, padded with blanks to `width`.
std::string fit_choice(std::string_view line, int width);

}  // namespace kit
