#pragma once
// Running a form: the keyboard loop and what callbacks may ask of it.
#include <cstddef>
#include <cstdint>

namespace kit {

struct Form;
struct Field;
struct Region;

// Shows the form and runs its keyboard loop from item `start_item` (0: the first item)
// until the form is left. Returns how it was left: NAV_EXIT (F10, or a request 32001),
// NAV_QUIT (Esc, or a request 32002) or 0 (a push button's result 0).
std::int16_t fm_proc(int start_item, Form* fmp);

// Runs the form and, each time a form of the chain is left by exit, its next form.
// Returns how the last form run was left.
std::int16_t fm_chain(int start_item, Form* fmp);

// Stores a navigation request (NAV_QUIT, NAV_EXIT, NAV_FIRST, NAV_STAY), carried out when
// the callback has returned; a later request replaces an earlier one.
void sfm_nextitem(std::int16_t code, Form* fmp);
// The navigation request stored and not yet carried out; 0: none.
std::int16_t pending_nav_request(const Form* fmp);

// Whether a value of the form has changed since its run began or since fm_saved: a value
// copied into the record that differs from what was there, an edit not yet copied, or a
// change made in a form that was run from within this one.
bool fm_changed(Form* fmp);
// What the form shows is saved: it counts as unchanged until the next change.
void fm_saved(Form* fmp);

// The answer to the question asked before a form with FMO_SAVES and changes is left by quit.
enum class LeaveAnswer { Save, Leave, Back };
using LeaveQuestion = LeaveAnswer (*)(Form* fmp);
// Sets the question (null: such a form is left without asking). While it runs, `fmp` is the
// form being left; the kit's last key is given back afterwards as it was before.
void set_leave_question(LeaveQuestion ask);

// The innermost form whose keyboard loop runs, or null when none runs.
const Form* innermost_running_form();
// Gives the form a filter that sees every key before the form handles it: a key for which
// it returns true is taken and the form does nothing more with it (a list that opens its
// line on Enter, or jumps to what is typed). Null: none.
void sfm_keys(bool (*filter)(Form* fmp, int key), Form* fmp);

// The field the cursor is on (a region member included), or null.
Field* _curfldp(Form* fmp);

// Copies the field's present value into `dest`: the edit buffer while the cursor is in the
// field, else its storage. Texts give their characters and a NUL; other types their bytes.
// Returns the number of bytes written.
std::size_t fld_get(void* dest, Field* fldp, Form* fmp);

// Puts `text` into the field as if it had been typed over it: into the edit while the
// cursor is in the field (it counts as changed and is checked when left), else into its
// storage. False when the field's type does not take the text.
bool fld_put(const char* text, Field* fldp, Form* fmp);

// The field of the form (a data field, not a region member) named `name`, or null.
Field* fld_named(const char* name, Form* fmp);

// The scrollable region the cursor is in, or null.
Region* cursrp(Form* fmp);

// Moves the cursor of a region to data row `row`, member `col` (both from 0).
void ssr_nextpos(int row, int col, Region* srp);

}  // namespace kit
