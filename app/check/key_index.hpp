#pragma once
// A packed station or receiver number (or identifier) and what it maps to: a flat table of
// open addressing, one probe for most keys, no node per key.
#include <cstdint>
#include <string_view>
#include <vector>

// A station or receiver number packed into an integer, as a map key.
using Key = std::uint32_t;
// (Inline: the check packs several for every occupation.)
inline Key key_of(std::string_view text) {  // at most 4 characters
  Key key = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
    key = key << 8 | c;
  }
  return key;
}

class KeyIndex {
 public:
  // The value kept for `key`; null when there is none.
  const std::uint32_t* find(Key key) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = slot_of(key);; i = (i + 1) & mask()) {
      const Slot& slot = slots_[i];
      if (!slot.used) return nullptr;
      if (slot.key == key) return &slot.value;
    }
  }
  // Keeps `value` for `key` unless the key has one; gives the value kept.
  std::uint32_t insert(Key key, std::uint32_t value) {
    if ((size_ + 1) * 2 > slots_.size()) grow();
    for (std::size_t i = slot_of(key);; i = (i + 1) & mask()) {
      Slot& slot = slots_[i];
      if (!slot.used) {
        slot = {key, value, true};
        ++size_;
        return value;
      }
      if (slot.key == key) return slot.value;
    }
  }
  std::size_t size() const { return size_; }

 private:
  struct Slot {
    Key key = 0;
    std::uint32_t value = 0;
    bool used = false;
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
      if (slot.used) insert(slot.key, slot.value);
  }
  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};
