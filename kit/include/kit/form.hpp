#pragma once
// A form: a data form, a menu (kind 2) or a plain window item, with its window, its items in
// file order, its background and its bound data record.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/attributes.hpp"
#include "kit/background.hpp"
#include "kit/field.hpp"
#include "kit/hook.hpp"
#include "kit/region.hpp"

namespace kit {

struct Window;
struct MFile;
struct FormRunState;

enum FormKind : int { FM_DATA = 1, FM_MENU = 2, FM_WINDOW = 3 };

// Form option bits (the library's `fm_flags` word and `sfm_opt`).
constexpr std::uint32_t FMO_WRAP = 0x02;      // the cursor wraps from the last item to the first
constexpr std::uint32_t FMO_AUTOTAB = 0x04;   // a field filled to its width moves to the next
constexpr std::uint32_t FMO_NOBEEP = 0x08;    // refused keys do not beep
constexpr std::uint32_t FMO_INSERT = 0x10;    // fields start in insert mode
constexpr std::uint32_t FMO_CLRFIRST = 0x20;  // the first key typed into a field clears it
constexpr std::uint32_t FMO_READONLY = 0x40;  // every field refuses edits, as a protected one
// The form saves what is keyed into it with its first push button (its Save): F10 presses
// that button, and leaving by quit after changes not saved asks first (set_leave_question).
constexpr std::uint32_t FMO_SAVES = 0x80;

// One item of a form in file order: a field (data field, push button, menu item) or a
// scrollable region.
struct FormItem {
  std::unique_ptr<Field> field;
  std::unique_ptr<Region> region;
};

struct Form;
void fm_free(Form* fmp);
// An owning pointer that frees its form with fm_free.
struct FormFree {
  void operator()(Form* fmp) const { fm_free(fmp); }
};

struct Form {
  explicit Form(int kind_ = FM_DATA);
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  int kind = FM_DATA;
  std::string name;
  std::string help;                // "*DATA HELP" or "*MENU HELP" until set
  std::string title;               // window title; empty: none
  int ret_level = 0;               // menu levels closed when the form, run from a menu, ends
  std::uint32_t flags = FMO_WRAP;  // FMO_* bits
  std::uint32_t load = 0;          // the library's fm_load bits
  char checkmark = '\xFB';         // menus: check-mark character (code page 437 check)
  Hook beg, end, val, srl;
  // Sees every key before the form does; a key it returns true for is taken (sfm_keys).
  bool (*key_filter)(Form* fmp, int key) = nullptr;
  Hook wn_act, wn_sus;  // activate / suspend of the form's window (kept, not called)

  std::string next_fmstr, prev_fmstr;  // the chain by name
  Form* next_fmp = nullptr;            // resolved chain (not owned)
  Form* prev_fmp = nullptr;
  // What was loaded from a library together with this menu: the forms its items run (and
  // their chains) and its pull-down menus, each once. They go when the menu goes.
  std::vector<std::unique_ptr<Form, FormFree>> loaded;

  // Windows, owned by the form (fm_free frees them).
  Window* wnp = nullptr;      // the form's own window
  Window* msg_wnp = nullptr;  // message (status) line; none: messages are not shown
  Window* err_wnp = nullptr;  // error window; made on first use when none is given

  std::vector<Text> texts;
  std::vector<Line> lines;
  std::vector<Box> boxes;
  std::vector<FormItem> items;

  // The bound data record and its size.
  void* data = nullptr;
  std::size_t data_size = 0;
  MFile* clist_mfp = nullptr;  // choice lists, multi-choice toggles and spin fields
  // The attribute table of the library the form was loaded from, which its window, its
  // message window and its choice lists use; none: the kit's.
  std::shared_ptr<const AttributeTable> atts;
  std::string lib_path;  // the library the form came from, if any

  // The form loop's own state while fm_proc runs it (the kit's, not for callers).
  std::unique_ptr<FormRunState> run;

  Field* add_field(std::unique_ptr<Field> f);
  Region* add_region(std::unique_ptr<Region> r);
  // Every data field of the form, region members included, in file order.
  std::vector<Field*> all_fields() const;
};

// Binds a data record to the form's fields by the running-offset rule. Refuses with kit
// error 12 a binding that would run past `size`, and with 52 a form that is not a data form.
bool bind_record(Form* fmp, void* rec, std::size_t size);

// Frees the form, its items and windows.
void fm_free(Form* fmp);

}  // namespace kit
