#include "workfile/record_gaps.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>

#include "program/state.hpp"
#include "workfile/working_file_change.hpp"

namespace {

constexpr Offset MOVE_BLOCK = 512 * REC_LEN;  // bytes moved at a time

bool is_slot(Offset offset) { return offset >= 0 && offset % REC_LEN == 0; }

}  // namespace

std::int16_t Break26Record(std::int16_t rec_num, std::int16_t i) {
  if (tempf == nullptr) return 0;
  const long at = std::ftell(tempf);
  if (at < 0 || at > INT32_MAX || !is_slot(static_cast<Offset>(at))) return 0;
  return open_gap(tempf, static_cast<Offset>(at), rec_num - i) ? 1 : 0;
}

bool close_gap(std::FILE* file, Offset at, int k) {
  if (file == nullptr) return false;
  if (k <= 0) return true;
  const Offset end = end_offset(file);
  if (end < 0 || !is_slot(at) || k > (end - at) / REC_LEN) return false;
  const Offset shift = static_cast<Offset>(REC_LEN * k);

  // Moving toward the start, the lowest block goes first: it is written only over bytes
  // already moved or removed. Every byte from `at` is overwritten or cut off: it is
  // journaled in one entry.
  if (!journal_before_write(file, at, end - at)) return false;
  static std::array<char, MOVE_BLOCK> block;
  for (Offset from = at + shift; from < end; from += MOVE_BLOCK) {
    const auto n = static_cast<std::size_t>(std::min(MOVE_BLOCK, end - from));
    if (std::fseek(file, from, SEEK_SET) != 0 || std::fread(block.data(), 1, n, file) != n)
      return false;
    if (!journal_before_write(file, from - shift, static_cast<std::int64_t>(n)) ||
        std::fseek(file, from - shift, SEEK_SET) != 0 || std::fwrite(block.data(), 1, n, file) != n)
      return false;
  }
  if (std::fflush(file) != 0 || !journal_before_write(file, end - shift, shift) ||
      ::ftruncate(::fileno(file), end - shift) != 0)
    return false;
  // The stream is positioned again after the cut, so that its next read or write starts
  // from the file as it now is.
  return std::fseek(file, 0, SEEK_SET) == 0 && !std::ferror(file);
}
