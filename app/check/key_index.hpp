#pragma once
// A packed station or receiver number (or identifier) and its place in a list: a flat table
// of open addressing, one probe for most keys, no node per key.
#include <cstdint>
#include <string_view>
#include <vector>

// A station or receiver number packed into an integer, as a map key.
using Key = std::uint32_t;
// (Inline: the check packs several for every occupation.)
inline Key key_of(std::string_view text) {  // its first 4 characters, blank-filled
  const auto byte = [&](std::size_t i) -> Key {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
  };
  if (text.size() >= 4)  // a whole SSN or identifier: one load
    return Key{static_cast<unsigned char>(text[0])} << 24 |
           Key{static_cast<unsigned char>(text[1])} << 16 |
           Key{static_cast<unsigned char>(text[2])} << 8 | static_cast<unsigned char>(text[3]);
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// Each key maps to a place (an index below NONE): 8 bytes a slot, so that the table of a
// few thousand stations stays in the processor's first cache.
class KeyIndex {
 public:
  static constexpr std::uint32_t NONE = 0xffffffffu;

  // The place kept for `key`; NONE when there is none.
  std::uint32_t find(Key key) const {
    if (slots_.empty()) return NONE;
    for (std::size_t i = slot_of(key);; i = (i + 1) & mask()) {
      const Slot& slot = slots_[i];
      if (slot.place_after == 0) return NONE;
      if (slot.key == key) return slot.place_after - 1;
    }
  }
  // Keeps `place` for `key` unless the key has one; gives the place kept.
  std::uint32_t insert(Key key, std::uint32_t place) {
    if ((size_ + 1) * 2 > slots_.size()) grow();
    for (std::size_t i = slot_of(key);; i = (i + 1) & mask()) {
      Slot& slot = slots_[i];
      if (slot.place_after == 0) {
        slot = {key, place + 1};
        ++size_;
        return place;
      }
      if (slot.key == key) return slot.place_after - 1;
    }
  }
  std::size_t size() const { return size_; }

 private:
  struct Slot {
    Key key = 0;
    std::uint32_t place_after = 0;  // the place + 1; 0: a free slot
  };
  std::size_t mask() const { return slots_.size() - 1; }
  std::size_t slot_of(Key key) const {
    return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15u) >> 29) & mask();
  }
  void grow() {
    std::vector<Slot> old(slots_.empty() ? 16 : slots_.size() * 2);
    old.swap(slots_);
    size_ = 0;
    for (const Slot& slot : old)
      if (slot.place_after != 0) insert(slot.key, slot.place_after - 1);
  }
  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};
