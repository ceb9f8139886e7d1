#pragma once
// A scrollable region: rows of member fields over an array of row records.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/field.hpp"
#include "kit/hook.hpp"

namespace kit {

constexpr std::uint8_t SR_HELPKWD = 0x04;  // sr_load: help is a help keyword
constexpr std::uint8_t SR_OWNDATA = 0x40;  // sr_load: keeps its own data, takes no room

// The most bytes a region's rows may take together: what a 16-bit offset into a data record
// reaches. The library reader refuses a region that would need more.
constexpr std::size_t REGION_MAX_BYTES = 0xFFFF;

struct Region {
  int data_rows = 0;  // the length of the row array
  int first_row = 0;  // top row and left column within the form's window
  int first_col = 0;
  int rows_shown = 1;
  int cols_shown = 0;
  std::uint8_t att = 0;
  std::uint8_t border = 0;  // box drawn round the region, 0: none
  std::uint8_t load = 0;    // SR_* bits
  int user_bytes = 0;       // bytes at the end of every row record
  std::string name;
  std::string help = "*SCROLL HELP";
  Hook srl, beg, end, rowbeg, rowend;

  // Member fields in file order; their `row` counts from the region's top row.
  std::vector<std::unique_ptr<Field>> fields;

  // Binding: the row array starts `offset` bytes into the form's record, or at `data` when
  // the region was given its own array. `row_size` 0: computed from the members.
  std::size_t offset = 0;
  std::size_t row_size = 0;
  void* data = nullptr;            // the row array when bound directly (run-time forms)
  std::vector<unsigned char> own;  // storage of a region that keeps its own data
  bool bound = false;

  // Cursor and view: the data row the cursor is on, its member, the first row shown.
  int cur_row = 0;
  int cur_member = 0;
  int top_row = 0;

  Field* add_field(std::unique_ptr<Field> f);
  bool keeps_own_data() const { return (load & SR_OWNDATA) != 0; }
  // The row size by the running-offset rule: members aligned, user bytes, rounded even.
  std::size_t computed_row_size() const;
  // Places the members within a row record by that rule and sets row_size.
  void lay_out_rows();
};

}  // namespace kit
