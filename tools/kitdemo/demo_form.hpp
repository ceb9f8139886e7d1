#pragma once
// The demonstration form: a station card with every kind of field the kit offers.
#include <cstddef>
#include <cstdint>

namespace kit {
struct Form;
struct MFile;
}  // namespace kit

namespace kitdemo {

struct Remark {
  char text[31];  // a remark of 30 characters
  char spare;     // the row's user byte
};

struct StationCard {
  char name[21];
  char code[5];
  std::int16_t height;
  unsigned char active;  // yes/no toggle, 1 or 0
  char fix;              // one-character toggle
  char unit[2];          // from the choice list "*UNITS"
  char state[11];        // picked with the choice key from "*STATES"
  char card_no[7];       // protected: shown, never changed by typing
  Remark remarks[4];     // a region of four rows, three shown
};

// The layout the binding gives the form's fields.
static_assert(offsetof(StationCard, height) == 26);
static_assert(offsetof(StationCard, card_no) == 43);
static_assert(offsetof(StationCard, remarks) == 50);
static_assert(sizeof(Remark) == 32);

// Builds the form bound to `card`, its choices from `clist` (may be null).
kit::Form* make_station_form(StationCard* card, kit::MFile* clist);

}  // namespace kitdemo
