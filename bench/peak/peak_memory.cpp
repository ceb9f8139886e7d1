// merido_peak OPERATION RECORDS: builds a working file of RECORDS records in a scratch
// folder, runs one operation on it (scan, insert, write, read or the project check) and prints how
// far the operation raised the peak resident size of the process (getrusage ru_maxrss, in KiB). Run
// it at several sizes: a fixed buffer shows the same small rise at every size. A size the operation
// cannot run at is refused with the reason, and every failure is said, on standard error with exit
// status 1 (2 for a usage error).
#include <sys/resource.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "bfile/numbered_lines.hpp"
#include "bfile/read_bfile.hpp"
#include "bfile/write_bfile.hpp"
#include "records/form_records.hpp"
#include "scratch_files.hpp"
#include "scratch_project.hpp"
#include "views/working_file_check.hpp"
#include "workfile/working_file.hpp"

namespace {

// check-comments RECORDS checks the project of `check 10000` (its 1,994 occupations, 2,000
// stations and 20 receivers) with comment lines added to its groups up to RECORDS records:
// beside `check 10000` it shows what records that are no occupation cost the check.
constexpr long COMMENTED_PROJECT = 10000;

long peak_kib() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

std::string reason(int error) { return std::strerror(error); }

bool known(const std::string& operation) {
  return operation == "scan" || operation == "insert" || operation == "write" ||
         operation == "read" || operation == "check" || operation == "check-comments";
}

bool needs_bfile(const std::string& operation) {
  return operation == "write" || operation == "read";
}

// The bytes the scratch folder takes: the working file, and the BFILE for a write or read.
unsigned long long bytes_needed(const std::string& operation, long records) {
  const auto n = static_cast<unsigned long long>(records);
  return n * REC_LEN + (needs_bfile(operation) ? (n + 1) * BFILE_LINE_LEN : 0);
}

// The fewest records the operation works on: the scan counts stations, which follow the
// four header records; the insertion goes in behind those four; a BFILE holds a record.
long min_records(const std::string& operation) {
  if (operation == "scan") return 5;
  if (operation == "insert") return 4;
  if (operation == "check-comments") return COMMENTED_PROJECT;
  return 1;
}

// Why `operation` cannot run at `records`, or "" when it can.
std::string refusal(const std::string& operation, long records) {
  if (records < min_records(operation)) {
    const long least = min_records(operation);
    return operation + " needs at least " + std::to_string(least) +
           (least == 1 ? " record (" : " records (") + std::to_string(records) + " given)";
  }
  if (records > INT_MAX) return "RECORDS is at most " + std::to_string(INT_MAX);
  if (needs_bfile(operation) && records > BFILE_MAX_RECORDS) {
    return "a BFILE holds at most " + std::to_string(BFILE_MAX_RECORDS) +
           " records (its lines are numbered in six columns): " + operation + " cannot run at " +
           std::to_string(records);
  }
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  struct statvfs disk {};
  if (::statvfs(folder.c_str(), &disk) != 0)
    return "cannot tell the free space of " + folder.string() + ": " + reason(errno);
  const unsigned long long free_bytes = static_cast<unsigned long long>(disk.f_bavail) *
                                        disk.f_frsize;
  const unsigned long long needed = bytes_needed(operation, records);
  if (needed > free_bytes) {
    return std::to_string(records) + " records take " + std::to_string(needed >> 20) + " MiB in " +
           folder.string() + ", which has " + std::to_string(free_bytes >> 20) + " MiB free";
  }
  return {};
}

// Runs the operation; "" when it succeeded, else what went wrong.
std::string run(const std::string& operation, bench::ScratchWorkingFile& work) {
  const std::string bfile = work.folder().file("P.BFL");
  if (operation == "scan") {
    long records = 0;
    for (RecordScan scan(work.get()); scan.next();) records += scan.has("80") ? 1 : 0;
    if (std::ferror(work.get())) return "the scan could not read the working file";
    return records > 0 ? "" : "the scan found no station record";
  }
  if (operation == "insert") {
    const Record group[5];
    return insert_records(work.get(), 4 * REC_LEN, group) ? ""
                                                          : "the records could not be inserted";
  }
  if (operation == "check" || operation == "check-comments") {
    return check_working_file(work.get()).has_value() ? ""
                                                      : "the check could not read the working file";
  }
  if (operation == "write") return write_bfile(work.get(), bfile.c_str(), "AB").error;
  std::FILE* in = std::fopen(bfile.c_str(), "rb");
  if (in == nullptr) return "cannot open " + bfile + ": " + reason(errno);
  NWPRJFRM project{};
  char century[3] = {};
  const BfileReadResult result = load_bfile(in, work.get(), project, century);
  std::fclose(in);
  if (result.read_failed) return "cannot read " + bfile + ": " + reason(result.error);
  if (result.write_failed) return "cannot write the working file: " + reason(result.error);
  return result.records > 0 ? "" : "the BFILE gave no record";
}

// The BFILE the read reads: the working file's lines written one by one.
std::string write_lines_one_by_one(bench::ScratchWorkingFile& work) {
  const std::string path = work.folder().file("P.BFL");
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return "cannot create " + path + ": " + reason(errno);
  bool ok = true;
  long sequence = 10;
  for (RecordScan scan(work.get()); ok && scan.next(); sequence += 10) {
    const auto line = bfile_line(sequence, Record::from_text(scan.text()));
    ok = line && std::fwrite(line->data(), 1, line->size(), out) == line->size();
  }
  const auto closing = bfile_closing_line(sequence, "AB");
  ok = ok && closing && std::fwrite(closing->data(), 1, closing->size(), out) == closing->size();
  const int error = errno;
  if (std::fclose(out) != 0 || !ok) return "cannot write " + path + ": " + reason(error);
  return {};
}

int fail(const std::string& text) {
  std::fprintf(stderr, "merido_peak: %s\n", text.c_str());
  return 1;
}

int measure(const std::string& operation, int records) {
  // The check reads a file shaped as a project; the others one of station records.
  const bool project = operation == "check" || operation == "check-comments";
  const int extra_comments = operation == "check-comments" ? records - COMMENTED_PROJECT : 0;
  bench::ScratchWorkingFile work(project ? 0 : records);
  if (!work.ok() || (project && !bench::fill_project(work.get(), records, extra_comments))) {
    return fail("cannot write a working file of " + std::to_string(records) + " records at " +
                work.path() + ": " + reason(errno));
  }
  // The read needs a BFILE to read: its lines are written here one by one, and the
  // working file is emptied for the read, as Open BFILE empties it.
  if (operation == "read") {
    if (std::string error = write_lines_one_by_one(work); !error.empty()) return fail(error);
    if (!work.truncate(0)) return fail("cannot empty the working file: " + reason(errno));
  }
  const long before = peak_kib();
  if (std::string error = run(operation, work); !error.empty())
    return fail(operation + " failed: " + error);
  const long after = peak_kib();
  std::printf("%s %d records: peak %ld KiB before, %ld KiB after, rise %ld KiB\n",
              operation.c_str(), records, before, after, after - before);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || !known(argv[1])) {
    std::fprintf(stderr,
                 "usage: merido_peak scan|insert|write|read|check|check-comments RECORDS\n");
    return 2;
  }
  const std::string operation = argv[1];
  char* end = nullptr;
  errno = 0;
  const long records = std::strtol(argv[2], &end, 10);
  if (end == argv[2] || *end != '\0' || errno == ERANGE)
    return fail(std::string("RECORDS is a number of records, not ") + argv[2]);
  if (std::string why = refusal(operation, records); !why.empty()) return fail(why);
  try {
    return measure(operation, static_cast<int>(records));
  } catch (const std::exception& e) {
    return fail(e.what());  // the scratch folder could not be made
  }
}
