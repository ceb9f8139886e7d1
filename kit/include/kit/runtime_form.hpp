#pragma once
// Forms built in code, without a library.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kit/callbacks.hpp"

namespace kit {

struct Form;
struct Field;
struct Region;
struct Border;

// A data form on a new window at screen (row, col) of rows x cols cells (border included),
// window attribute `att` and border `border` (_bdr_dln etc.; null: none).
Form* fm_def(int row, int col, int rows, int cols, int att, const Border* border);

// Switches form option bits (FMO_*) on or off.
void sfm_opt(std::uint32_t options, bool on, Form* fmp);

// A scrollable region at (row, col) of the form: `rows` shown, `cols` wide, attribute `att`,
// box `border` (null: none), `data_rows` data rows of `row_size` bytes each at `data`.
Region* sr_def(int row, int col, int rows, int cols, int att, const Border* border, int data_rows,
               void* data, std::size_t row_size, Form* fmp);

// A picture of `count` times the picture character `ch`.
std::string pic_def(char ch, int count);

// A member field of a region's rows at column `col`, with an optional prompt (null: none)
// shown left of it on every row, at display line `location` - 1 of a row, with a picture and a
// field type. Its storage is at `data` within the first row record (data - the row array = the
// offset in every row); it never reaches past the end of the row.
Field* srf_def(int col, const char* prompt, int location, const std::string& picture, int fld_type,
               void* data, Region* srp);

// A data field of the form itself at (row, col) with an optional prompt (null: none), shown
// left of the field. It holds as many characters as the picture has input positions and
// gets its storage when a record is bound (bind_record); until then it keeps its own value.
Field* fld_def(int row, int col, const char* prompt, const std::string& picture, int fld_type,
               Form* fmp);

// A push button at (row, col) showing `text`, calling `act` when pressed.
Field* pb_def(int row, int col, const std::string& text, Callback act, Form* fmp);

// Switches field run-time option bits (SFO_*) on or off.
void sf_opt(std::uint32_t options, bool on, Field* fldp);

// Sets the field's attributes: cursor in the field, otherwise, skipped.
void sf_att(int act_att, int inact_att, int skip_att, Field* fldp);

}  // namespace kit
