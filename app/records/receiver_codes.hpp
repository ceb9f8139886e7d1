#pragma once
// The receiver-code table: a receiver number and its one-letter code.
#include <cstdint>

struct item {
  const char* description;  // the three-digit receiver number
  const char* code;         // its one-letter code
};

constexpr int INSTR_CODE_ROWS = 18;
extern const item INSTR_CODES[INSTR_CODE_ROWS];

// Replaces the receiver number in `code` (a buffer of at least 4 bytes) by its one-letter
// code when the table has the number as a whole text; leaves it unchanged otherwise.
// Returns 1.
std::int16_t instrument_code(char* code);
