// Writing and reading a BFILE of 90,000 records, each beside its floor: the write beside
// cat of the same bytes into the BFILE, with and without fsync; the read beside a plain
// read of the BFILE and beside cat of it into the working file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "beside_floor.hpp"
#include "bfile/read_bfile.hpp"
#include "bfile/write_bfile.hpp"
#include "floors.hpp"
#include "records/form_records.hpp"
#include "scratch_files.hpp"

namespace {

using bench::ScratchWorkingFile;

constexpr int RECORDS = 90000;

// A BFILE written once from a working file of RECORDS records, for the floors and the reads.
struct BfileFixture {
  ScratchWorkingFile work{RECORDS};
  std::string bfile = work.folder().file("P.BFL");
  std::string copy = work.folder().file("COPY.BFL");
  bool ok = work.ok() && write_bfile(work.get(), bfile.c_str(), "AB").ok;
};

// The write, replacing the BFILE of the run before, as a second Write BFILE does; `sync`
// chooses the floor: cat with fsync (write_bfile syncs its file before the rename) or
// plain cat.
void write_beside_cat(benchmark::State& state, bool sync) {
  BfileFixture f;
  if (!f.ok) return state.SkipWithError("scratch BFILE");
  bench::run_beside_floor(
      state, [&] { return write_bfile(f.work.get(), f.copy.c_str(), "AB").ok; },
      [&] { return bench::cat(f.bfile.c_str(), f.copy.c_str(), sync); }, [] { return true; },
      sync ? "x_cat_fsync" : "x_cat");
}

void BM_WriteBfileBesideCatFsync(benchmark::State& state) { write_beside_cat(state, true); }
BENCHMARK(BM_WriteBfileBesideCatFsync)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WriteBfileBesideCat(benchmark::State& state) { write_beside_cat(state, false); }
BENCHMARK(BM_WriteBfileBesideCat)->UseManualTime()->Unit(benchmark::kMillisecond);

// The read of Open BFILE: the BFILE opened, copied into the emptied working file and
// closed. `plain` chooses the floor: one read(2) of the whole BFILE, or cat of it into the
// working file.
void read_beside(benchmark::State& state, bool plain) {
  BfileFixture f;
  if (!f.ok) return state.SkipWithError("scratch BFILE");
  std::FILE* work = f.work.get();
  std::vector<char> whole(static_cast<std::size_t>(RECORDS + 1) * 82);
  bench::run_beside_floor(
      state,
      [&] {
        std::FILE* bfile = std::fopen(f.bfile.c_str(), "rb");
        if (bfile == nullptr) return false;
        NWPRJFRM project{};
        char century[3] = {};
        const BfileReadResult result = load_bfile(bfile, work, project, century);
        std::fclose(bfile);
        return !result.write_failed && result.records == RECORDS;
      },
      [&] {
        if (!plain) return bench::cat(f.bfile.c_str(), f.work.path().c_str(), false);
        const int fd = ::open(f.bfile.c_str(), O_RDONLY);
        const ssize_t n = fd < 0 ? -1 : ::read(fd, whole.data(), whole.size());
        if (fd >= 0) ::close(fd);
        return n > 0;
      },
      // The working file emptied for the next read, as Open BFILE empties it.
      [&] {
        return std::fflush(work) == 0 && ::ftruncate(::fileno(work), 0) == 0 &&
               std::fseek(work, 0, SEEK_SET) == 0;
      },
      plain ? "x_read" : "x_cat");
}

void BM_ReadBfileBesideCat(benchmark::State& state) { read_beside(state, false); }
BENCHMARK(BM_ReadBfileBesideCat)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReadBfileBesidePlainRead(benchmark::State& state) { read_beside(state, true); }
BENCHMARK(BM_ReadBfileBesidePlainRead)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
