/*
 * Saves what an unfinished run left in the working file and words the report about it.
 * keep_left_records measures the file, then writes a BFILE or, above BFILE_MAX_RECORDS, a whole
 * copy; recovery_message turns the result into lines. It has to run before create_working_file,
 * and run_program stops on Failed so that the records are not lost.
 */
#include "startup/recovery.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "bfile/write_bfile.hpp"
#include "records/record_tables.hpp"
#include "startup/whole_copy.hpp"
#include "workfile/working_file.hpp"

namespace {

// lstat does not follow links, so a dangling link counts as a taken name. A lookup that fails with
// anything but ENOENT counts as taken too.
bool exists(const std::string& name) {
  struct stat st {};
  return ::lstat(name.c_str(), &st) == 0 || errno != ENOENT;
}

// The job code of the header record in the first slot, without trailing blanks; "" when
// the file does not begin with a header record.
std::string header_job_code(std::FILE* work) {
  char buffer[REC_BUF];
  // A first record shorter than REC_LEN cannot be a header.
  if (read_at(work, 0, buffer) != REC_LEN) return "";
  const std::string_view record(buffer, REC_LEN);
  const bool header = column_text(record, {7, 1}) == "*" && column_text(record, {10, 1}) == "*" &&
                      column_text(record, header_layout::geomvect) == "GEOMVECT";
  if (!header) return "";
  std::string code(column_text(record, header_layout::job_code));
  while (!code.empty() && code.back() == ' ') code.pop_back();
  return code;
}

// Closes the file on every way out of keep_left_records. Copying is barred because two owners
// would close the same handle twice.
class ReadOnly {
 public:
  explicit ReadOnly(const char* path) : file_(std::fopen(path, "rb")) {}
  ~ReadOnly() {
    if (file_ != nullptr) std::fclose(file_);
  }
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;
  std::FILE* get() const { return file_; }

 private:
  std::FILE* file_;
};

}  // namespace

std::string recovered_name(const std::tm& now, const char* extension) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "RECOVERED-%Y%m%d-%H%M", &now);
  std::string name = stamp + std::string(extension);
  // The stamp goes down to the minute only, so a second recovery within it finds the name taken
  // and tries "-2", then "-3".
  for (int n = 2; exists(name); ++n) name = stamp + ("-" + std::to_string(n)) + extension;
  return name;
}

Recovery keep_left_records(const char* path, const std::tm& now) {
  Recovery result;
  // Only a regular file holds records; anything else there is for the working file's own
  // creation to refuse.
  struct stat st {};
  // An error other than ENOENT falls through, so that opening the file below can report the
  // reason.
  if (::stat(path, &st) != 0) {
    if (errno == ENOENT) return result;
  } else if (!S_ISREG(st.st_mode) || st.st_size == 0) {
    return result;
  }
  // Set ahead of the work, so an early return below means failure unless the outcome is changed
  // first.
  result.outcome = Recovery::Outcome::Failed;
  ReadOnly work(path);
  if (work.get() == nullptr) {
    result.error = std::string("cannot read ") + path + ": " + std::strerror(errno);
    return result;
  }
  const Offset size = end_offset(work.get());
  if (size < 0) {
    result.error = std::string("cannot read ") + path;
    return result;
  }
  // A fresh result is returned because this one already says Failed.
  if (size == 0) return Recovery{};
  // Rounds up, so a partial last record counts: 2 * REC_LEN + 1 bytes make 3 records.
  result.records = (size + REC_LEN - 1) / REC_LEN;
  if (result.records > BFILE_MAX_RECORDS) {
    // No BFILE can hold them; a BFILE of a part would lose the rest.
    result.whole = true;
    result.file = recovered_name(now, ".TMP");
    result.error = copy_whole(work.get(), result.file);
    if (result.error.empty()) result.outcome = Recovery::Outcome::Kept;
    else result.error = "Cannot copy it to " + result.file + ": " + result.error;
    return result;
  }
  result.file = recovered_name(now);
  // The temporary job code string lives until the whole statement ends, so its pointer stays valid
  // during the call.
  const BfileResult written = write_bfile(work.get(), result.file.c_str(),
                                          header_job_code(work.get()).c_str());
  if (!written.ok) {
    result.error = written.error;
    return result;
  }
  result.outcome = Recovery::Outcome::Kept;
  return result;
}

std::vector<std::string> recovery_message(const Recovery& recovery) {
  switch (recovery.outcome) {
    case Recovery::Outcome::Nothing: return {};
    case Recovery::Outcome::Kept:
      if (recovery.whole) {
        return {"An earlier run did not end. The " + std::to_string(recovery.records) +
                    " records it left in temp are more",
                "than a BFILE holds (" + std::to_string(BFILE_MAX_RECORDS) +
                    "), so temp is kept whole, as the file",
                recovery.file + "."};
      }
      return {"An earlier run did not end. The records it left in temp are kept",
              "in the BFILE " + recovery.file + "."};
    case Recovery::Outcome::Failed:
      return {"An earlier run did not end, and the records it left in temp cannot be kept:",
              recovery.error, "temp is left as it is, and the program ends."};
  }
  return {};
}
