#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "bfile/read_bfile.hpp"
#include "callbacks/callbacks.hpp"
#include "kit/form.hpp"
#include "kit/keys.hpp"
#include "program/messages.hpp"
#include "callbacks/named_form.hpp"
#include "program/state.hpp"
#include "workfile/working_file.hpp"
#include "program/working_file_lost.hpp"

namespace {

// The BFILE for reading, or null when there is no such file. A folder opens like a file
// here but reads as nothing, so it counts as no file.
std::FILE* open_bfile(const char* name) {
  std::FILE* file = std::fopen(name, "rb");
  struct stat info {};
  if (file != nullptr && (::fstat(::fileno(file), &info) != 0 || S_ISDIR(info.st_mode))) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

}  // namespace

std::int16_t PrevFileCheck(Form* fmp) {
  if (fileopen != 0 || save_trigger != 0) {
    run_named_form("sfilefrm", &sfilefrm, sizeof sfilefrm, nullptr);
    if (!create_working_file()) end_working_file_lost();
    // Whatever was chosen, the working file is empty now: nothing in it is left unsaved.
    save_trigger = 0;
  }
  give_line_back(fmp);
  return 1;
}

std::int16_t read_file(Form* fmp) {
  nwprjfrm = {};
  fileopen = 1;
  std::memcpy(savefrm.out_file, retrvfrm.in_file, sizeof savefrm.out_file);

  std::FILE* bfile = open_bfile(retrvfrm.in_file);
  if (bfile == nullptr) {
    if (kit::_ki_last == kit::K_ESC) {
      kit::sfm_nextitem(kit::NAV_QUIT, fmp);
      return 1;
    }
    Error("%s not found.", retrvfrm.in_file);
    kit::sfm_nextitem(kit::NAV_FIRST, fmp);
    return 1;
  }

  // The BFILE replaces whatever the working file held.
  if (!create_working_file()) end_working_file_lost();
  const BfileReadResult result = load_bfile(bfile, tempf, nwprjfrm, century);
  std::fclose(bfile);
  char text[200] = {};
  if (result.write_failed) {
    std::snprintf(text, sizeof text, "Cannot copy %s into the working file temp", retrvfrm.in_file);
  } else if (result.cut_lines > 0) {
    std::snprintf(text, sizeof text, "%s: %ld long line(s) cut to 80 columns", retrvfrm.in_file,
                  result.cut_lines);
  }
  if (text[0] != '\0') report_failure(fmp, text);
  return 1;
}
