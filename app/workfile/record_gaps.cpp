#include "workfile/record_gaps.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>

#include "workfile/open_working_file.hpp"
#include "workfile/working_file.hpp"
#include "workfile/working_file_change.hpp"

namespace {

constexpr Offset MOVE_BLOCK = 512 * REC_LEN;  // bytes moved at a time

bool is_slot(Offset offset) { return offset >= 0 && offset % REC_LEN == 0; }

// Writes the bytes at `to` of the file, once the journal has what they overwrite.
bool move_to(std::FILE* file, Offset to, const char* bytes, std::size_t n) {
  return journal_before_write(file, to, static_cast<std::int64_t>(n)) &&
         write_bytes_at(file, to, bytes, n);
}

// The file cut to `length`, once the journal has what goes, and the stream positioned at
// its start, so that its next read or write starts from the file as it now is.
bool cut_to(std::FILE* file, Offset end, Offset length) {
  return journal_before_write(file, length, end - length) &&
         ::ftruncate(::fileno(file), length) == 0 && std::fseek(file, 0, SEEK_SET) == 0 &&
         !std::ferror(file);
}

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
  if (!journal_before_write(file, at, end - at) || std::fflush(file) != 0) return false;
  static std::array<char, MOVE_BLOCK> block;
  for (Offset from = at + shift; from < end; from += MOVE_BLOCK) {
    const auto n = static_cast<std::size_t>(std::min(MOVE_BLOCK, end - from));
    if (read_bytes_at(file, from, block.data(), n) != n ||
        !move_to(file, from - shift, block.data(), n))
      return false;
  }
  return cut_to(file, end, end - shift);
}

bool close_gaps(std::FILE* file, std::span<const Offset> slots) {
  if (file == nullptr) return false;
  if (slots.empty()) return true;
  const Offset end = end_offset(file);
  if (end < 0) return false;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    if (!is_slot(slots[k]) || slots[k] + REC_LEN > end || (k > 0 && slots[k] <= slots[k - 1]))
      return false;
  }
  const Offset first = slots.front();
  const auto removed = static_cast<Offset>(REC_LEN * slots.size());
  // Every byte from the first slot is overwritten or cut off: it is journaled in one entry.
  if (!journal_before_write(file, first, end - first) || std::fflush(file) != 0) return false;
  // The bytes are read in blocks from the first slot on and what is kept of each is written
  // at `to`, which never passes the block read: nothing is overwritten before it was read.
  static std::array<char, MOVE_BLOCK> block;
  std::size_t next_slot = 0;
  Offset to = first;
  for (Offset from = first; from < end; from += MOVE_BLOCK) {
    const auto n = static_cast<std::size_t>(std::min(MOVE_BLOCK, end - from));
    if (read_bytes_at(file, from, block.data(), n) != n) return false;
    // The block's kept runs between the removed slots, written in order.
    Offset run = from;
    const Offset block_end = from + static_cast<Offset>(n);
    while (run < block_end) {
      const Offset stop = next_slot < slots.size() && slots[next_slot] < block_end
                              ? slots[next_slot]
                              : block_end;
      if (stop > run) {
        const auto length = static_cast<std::size_t>(stop - run);
        if (to != run && !move_to(file, to, block.data() + (run - from), length)) return false;
        to += static_cast<Offset>(length);
      }
      if (stop == block_end) break;
      run = stop + REC_LEN;
      ++next_slot;
    }
  }
  return cut_to(file, end, end - removed);
}
