// merido_peak OPERATION RECORDS: builds a working file of RECORDS records in a scratch
// folder, runs one operation on it (scan, insert, write, read or the project check) and prints how
// far the operation raised the peak resident size of the process (getrusage ru_maxrss, in KiB). Run
// it at several sizes: a fixed buffer shows the same small rise at every size.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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

long peak_kib() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

bool run(const std::string& operation, bench::ScratchWorkingFile& work) {
  const std::string bfile = work.folder().file("P.BFL");
  if (operation == "scan") {
    long records = 0;
    for (RecordScan scan(work.get()); scan.next();) records += scan.has("80") ? 1 : 0;
    return records > 0;
  }
  if (operation == "insert") {
    const Record group[5];
    return insert_records(work.get(), 4 * REC_LEN, group);
  }
  if (operation == "check") {
    const auto findings = check_working_file(work.get());
    return findings.has_value();
  }
  if (operation == "write") return write_bfile(work.get(), bfile.c_str(), "AB").ok;
  if (operation == "read") {
    std::FILE* in = std::fopen(bfile.c_str(), "rb");
    if (in == nullptr) return false;
    NWPRJFRM project{};
    char century[3] = {};
    const BfileReadResult result = load_bfile(in, work.get(), project, century);
    std::fclose(in);
    return !result.write_failed && result.records > 0;
  }
  return false;
}

bool write_lines_one_by_one(bench::ScratchWorkingFile& work) {
  std::FILE* out = std::fopen(work.folder().file("P.BFL").c_str(), "wb");
  if (out == nullptr) return false;
  bool ok = true;
  long sequence = 10;
  for (RecordScan scan(work.get()); ok && scan.next(); sequence += 10) {
    const auto line = bfile_line(sequence, Record::from_text(scan.text()));
    ok = line && std::fwrite(line->data(), 1, line->size(), out) == line->size();
  }
  const auto closing = bfile_closing_line(sequence, "AB");
  ok = ok && closing && std::fwrite(closing->data(), 1, closing->size(), out) == closing->size();
  return std::fclose(out) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: merido_peak scan|insert|write|read|check RECORDS\n");
    return 2;
  }
  const std::string operation = argv[1];
  const int records = std::atoi(argv[2]);
  // The check reads a file shaped as a project; the others one of station records.
  bench::ScratchWorkingFile work(operation == "check" ? 0 : records);
  if (!work.ok()) return 1;
  if (operation == "check" && !bench::fill_project(work.get(), records)) return 1;
  // The read needs a BFILE to read: its lines are written here one by one, and the
  // working file is emptied for the read, as Open BFILE empties it.
  if (operation == "read" && (!write_lines_one_by_one(work) || !work.truncate(0))) return 1;
  const long before = peak_kib();
  if (!run(operation, work)) {
    std::fprintf(stderr, "%s failed\n", operation.c_str());
    return 1;
  }
  const long after = peak_kib();
  std::printf("%s %d records: peak %ld KiB before, %ld KiB after, rise %ld KiB\n",
              operation.c_str(), records, before, after, after - before);
  return 0;
}
