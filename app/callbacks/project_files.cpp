#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "bfile/read_bfile.hpp"
#include "bfile/write_bfile.hpp"
#include "bfile/write_name_check.hpp"
#include "callbacks/callbacks.hpp"
#include "callbacks/save_question.hpp"
#include "kit/form.hpp"
#include "kit/form_proc.hpp"
#include "kit/keys.hpp"
#include "program/messages.hpp"
#include "program/state.hpp"
#include "startup/working_file_lost.hpp"
#include "workfile/fresh_working_file.hpp"
#include "workfile/working_file.hpp"

namespace {

struct OpenedBfile {
  std::FILE* file = nullptr;
  std::string refusal;  // when there is no file: why, as the user is told
};

// The BFILE for reading. Only a regular file can be one: a FIFO would wait for a writer
// for ever and a device never ends, so the file is opened without waiting and looked at
// before anything is read.
OpenedBfile open_bfile(const char* name) {
  if (*name == '\0')
    return {nullptr, "Type the name of the BFILE to open (F2: the BFILEs of this folder)"};
  if (std::string refusal = own_file_open_refusal(name); !refusal.empty())
    return {nullptr, std::move(refusal)};
  const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    if (e == ENOENT) return {nullptr, std::string(name) + " not found."};
    return {nullptr, "Cannot open " + std::string(name) + ": " + std::strerror(e)};
  }
  struct stat info {};
  std::string refusal;
  if (::fstat(fd, &info) != 0)
    refusal = "Cannot open " + std::string(name) + ": " + std::strerror(errno);
  else if (S_ISDIR(info.st_mode)) refusal = std::string(name) + " is a directory, not a BFILE";
  else if (!S_ISREG(info.st_mode)) refusal = std::string(name) + " is not a regular file";
  if (refusal.empty()) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (std::FILE* file = ::fdopen(fd, "rb")) return {file, {}};
    refusal = "Cannot open " + std::string(name) + ": " + std::strerror(errno);
  }
  ::close(fd);
  return {nullptr, refusal};
}

// `name` followed by `rest`, within the status line's 79 characters where it can be: a name
// that leaves no room loses its folder, then goes altogether (`bare` stands alone then).
std::string on_one_line(const std::string& name, const std::string& rest, const std::string& bare) {
  constexpr std::size_t line = 79;
  const std::string base = name.substr(name.find_last_of('/') + 1);
  for (const std::string& shown : {name, base})
    if (shown.size() + rest.size() <= line) return shown + rest;
  return bare;
}

// What a BFILE read with problems was found to hold, for the status line.
std::string problems_found(const char* name, const BfileReadResult& r) {
  std::string found;
  const auto add = [&](const std::string& what) { found += (found.empty() ? "" : ", ") + what; };
  if (r.cut_lines > 0) add(std::to_string(r.cut_lines) + " long line(s) cut to 80 columns");
  if (r.short_lines > 0) add(std::to_string(r.short_lines) + " short line(s)");
  if (r.cr_line_ends > 0) add("CR-only line ends");
  if (r.nul_bytes > 0) add(std::to_string(r.nul_bytes) + " NUL byte(s) made blanks");
  if (r.no_header) add("no header record, " + std::to_string(r.records) + " record(s) read");
  if (r.no_closing_line) add("no closing line");
  return on_one_line(name, ": " + found, found);
}

// The project in the working file is left: what belonged to it goes with it.
void forget_project() {
  nwprjfrm = {};
  std::memset(savefrm.out_file, 0, sizeof savefrm.out_file);
  std::memset(century, 0, sizeof century);
  fileopen = 0;
  save_trigger = 0;
}

}  // namespace

std::int16_t PrevFileCheck(Form* fmp) {
  kit::sfm_keys(pick_list_keys, fmp);
  // Nothing is emptied here: the new project replaces the old one only when it really
  // starts (start_project, or read_file with the BFILE read whole).
  if ((fileopen != 0 || save_trigger != 0) && ask_to_write_bfile() == SaveAnswer::Back) {
    kit::sfm_nextitem(kit::NAV_QUIT, fmp);  // back to the menu, nothing touched
    return 1;
  }
  give_line_back(fmp);
  return 1;
}

std::int16_t start_project(Form*) {
  if (!create_working_file()) end_working_file_lost();
  forget_project();
  return 1;
}

std::int16_t read_file(Form* fmp) {
  const bool leaving = kit::_ki_last == kit::K_ESC;
  const OpenedBfile opened = open_bfile(retrvfrm.in_file);
  if (opened.file == nullptr) {
    if (leaving) {
      kit::sfm_nextitem(kit::NAV_QUIT, fmp);
      return 1;
    }
    Error("%s", opened.refusal.c_str());
    kit::sfm_nextitem(kit::NAV_FIRST, fmp);
    return 1;
  }

  // Read into a fresh working file: the project in the working file is replaced only by a
  // BFILE read whole.
  FreshWorkingFile fresh;
  NWPRJFRM project{};
  char project_century[3] = {};
  BfileReadResult result;
  if (fresh.file() != nullptr)
    result = load_bfile(opened.file, fresh.file(), project, project_century);
  std::fclose(opened.file);
  // "Not opened" comes first, so that the project left as it was is said within the line.
  std::string failure;
  if (fresh.file() == nullptr) {
    failure = "cannot make a new working file: " + fresh.error();
  } else if (result.read_failed) {
    failure = std::string("cannot read it: ") + std::strerror(result.error);
  } else if (result.too_many) {
    failure = "more records than a BFILE holds (at most " + std::to_string(BFILE_MAX_RECORDS) + ")";
  } else if (result.write_failed) {
    failure = std::string("cannot copy it into the working file: ") + std::strerror(result.error);
  } else if (!fresh.replace_working_file()) {
    failure = "cannot replace the working file temp: " + fresh.error();
  }
  if (!failure.empty()) {
    const std::string said = on_one_line(retrvfrm.in_file, " not opened: " + failure,
                                         "Not opened: " + failure);
    report_failure(fmp, said.c_str());
    if (!leaving) kit::sfm_nextitem(kit::NAV_FIRST, fmp);
    return 1;
  }

  forget_project();
  nwprjfrm = project;
  std::memcpy(century, project_century, sizeof century);
  fileopen = 1;
  if (result.has_problems()) {
    // Not a BFILE this program wrote whole: its name is not offered for the next write,
    // which asks for one.
    const std::string found = problems_found(retrvfrm.in_file, result);
    std::memset(retrvfrm.in_file, 0, sizeof retrvfrm.in_file);
    report_failure(fmp, found.c_str());
  } else {
    std::memcpy(savefrm.out_file, retrvfrm.in_file, sizeof savefrm.out_file);
    char text[120];
    std::snprintf(text, sizeof text, "%s opened: %ld records", retrvfrm.in_file, result.records);
    status_message(fmp, text, LineBack::UntilNextKey);
  }
  return 1;
}
