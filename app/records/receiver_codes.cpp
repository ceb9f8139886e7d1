#include "records/receiver_codes.hpp"

#include <cstring>

const item INSTR_CODES[INSTR_CODE_ROWS] = {
    {"050", "X"}, {"051", "M"}, {"052", "M"}, {"053", "T"}, {"054", "T"}, {"055", "R"},
    {"056", "W"}, {"057", "I"}, {"058", " "}, {"059", "O"}, {"060", "N"}, {"061", "S"},
    {"062", "L"}, {"063", "A"}, {"064", "G"}, {"065", "V"}, {"066", "C"}, {"067", "D"},
};

std::int16_t instrument_code(char* code) {
  // The search goes over every row; no description is one character long, so a code that
  // was replaced is never replaced again.
  for (const item& row : INSTR_CODES) {
    if (std::strcmp(code, row.description) == 0) std::strcpy(code, row.code);
  }
  return 1;
}
