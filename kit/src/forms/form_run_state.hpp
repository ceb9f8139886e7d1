#pragma once
// The run state of the form loop, kept by every form while fm_proc runs it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "forms/edit_buffer.hpp"

namespace kit {

struct Field;

// The field the cursor is in and its value while it is edited.
// The field the cursor is in and its value while it is edited.
struct FieldEdit {
  Field* f = nullptr;
  int row = -1;                   // data row of a region member, -1 outside a region
  EditBuffer buf{std::string()};  // texts and numbers
  unsigned char byte = 0;         // types 0 and 13
  bool typed = false;             // a key has changed the value since the field was entered
  bool touched = false;           // any key has been handled in the field since it was entered
};

struct FormRunState {
  std::int16_t pending_nav = 0;  // sfm_nextitem request, 0: none
  int cur_item = -1;             // index into items, -1: none
  bool insert_mode = false;
  bool running = false;
  std::int16_t how_ended = 0;       // NAV_EXIT, NAV_QUIT or 0 (a push button ended it)
  bool item_active = false;         // the cursor is inside cur_item (its begin function ran)
  bool full_redraw = true;          // the background is drawn again before the next key
  std::unique_ptr<FieldEdit> edit;  // the field being edited, while item_active
  bool changed = false;             // a value changed since the run began or was saved
  bool nested_changed = false;      // a form run from within this one changed a value
  // The record as it was when the run began or was saved; empty when some field keeps its
  // value outside the record, and `changed` tells instead.
  std::vector<unsigned char> saved_values;
};

}  // namespace kit
