#pragma once
// Opening and closing gaps of record slots in the working file. Both move the records
// behind the gap in blocks through one buffer of fixed size, never the whole file.
#include <cstdint>
#include <cstdio>
#include <span>

#include "workfile/working_file.hpp"

// Opens a gap of rec_num - i record slots at the position of tempf: the records from there
// to the end move that many slots toward the end, and the slots of the gap are left blank
// for the caller to overwrite. Nothing changes when rec_num - i <= 0. The position must be
// a record's start (a multiple of 80). Returns 1, or 0 when a move failed.
std::int16_t Break26Record(std::int16_t rec_num, std::int16_t i);

// Removes the k record slots from `at`: the records behind them move k slots toward the
// start, first record first, and the file is 80 * k bytes shorter. False when `at` is no
// record's start, the slots pass the end of the file, or a move or the cut failed.
bool close_gap(std::FILE* file, Offset at, int k);

// Removes the record slots `slots` (record starts, in ascending order, each once) in one
// pass: the records behind the first move toward the start over the removed ones, each
// moved once, and the file is 80 * slots.size() bytes shorter. False when a slot is no
// record's start or passes the end of the file, or a move or the cut failed.
bool close_gaps(std::FILE* file, std::span<const Offset> slots);
