#pragma once
// How a program hands its functions and data records to the kit.
#include <cstddef>
#include <cstdint>

namespace kit {

struct Form;   // a data form or a menu (menus are forms of kind 2)
struct MFile;  // a memory file (help text, choice lists)

// A program function that the form library names. It gets the form (or menu) on whose
// behalf the kit calls and returns a small result the kit acts on.
using Callback = std::int16_t (*)(Form* fmp);

// One row of a callback list; the list ends with a row whose name is null.
struct FUNCLIS {
  const char* func_name;
  Callback ptr_func;
};

// One row of a forms table; the table ends with a row whose name is null.
// `dsize` is the size of the data record, so that no field is ever bound past its end.
struct DFMINFO {
  const char* fmname;
  void* dstructp;
  std::size_t dsize;
  const FUNCLIS* funclistp;
  MFile* clist_mfp;
};

// Navigation requests for sfm_nextitem, and the push-button results that end a form.
constexpr std::int16_t NAV_EXIT = 32001;   // leave as by F10: validate and copy every field
constexpr std::int16_t NAV_QUIT = 32002;   // leave as by Esc: the field being edited is not copied
constexpr std::int16_t NAV_STAY = 32013;   // the cursor re-enters the current item
constexpr std::int16_t NAV_FIRST = 32016;  // go to the first item of the form

}  // namespace kit
