#pragma once
// Station names and the first SSN of each: a flat table of open addressing over the
// names' hashes, the names themselves in one pool of characters (no string or node per
// name), each hash confirmed by its name.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/key_index.hpp"

class NameIndex {
 public:
  // The SSN kept for `name`; none when there is none.
  std::optional<Key> find(std::string_view name) const {
    if (slots_.empty()) return std::nullopt;
    const std::uint64_t hash = hash_of(name);
    for (std::size_t i = hash & mask();; i = (i + 1) & mask()) {
      const Slot& slot = slots_[i];
      if (slot.size == 0) return std::nullopt;
      if (slot.hash == hash && name_of(slot) == name) return slot.key;
    }
  }
  // Keeps `key` for `name` (not empty) unless the name has one.
  void insert(std::string_view name, Key key) {
    if ((size_ + 1) * 2 > slots_.size()) grow();
    const std::uint64_t hash = hash_of(name);
    for (std::size_t i = hash & mask();; i = (i + 1) & mask()) {
      Slot& slot = slots_[i];
      if (slot.size == 0) {
        slot = {hash, static_cast<std::uint32_t>(names_.size()),
                static_cast<std::uint32_t>(name.size()), key};
        names_.append(name);
        ++size_;
        return;
      }
      if (slot.hash == hash && name_of(slot) == name) return;
    }
  }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t at = 0, size = 0;  // in names_; size 0: a free slot
    Key key = 0;
  };
  // Eight characters at a time: a name of 30 is four steps.
  static std::uint64_t hash_of(std::string_view name) {
    constexpr std::uint64_t MIX = 0x9e3779b97f4a7c15u;
    std::uint64_t hash = name.size();
    for (std::size_t i = 0; i < name.size(); i += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, name.data() + i, std::min<std::size_t>(8, name.size() - i));
      hash = (hash ^ word) * MIX;
      hash ^= hash >> 32;
    }
    return hash;
  }
  std::string_view name_of(const Slot& slot) const {
    return std::string_view(names_).substr(slot.at, slot.size);
  }
  std::size_t mask() const { return slots_.size() - 1; }
  void grow() {
    std::vector<Slot> old(slots_.empty() ? 16 : slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.size == 0) continue;
      for (std::size_t i = slot.hash & mask();; i = (i + 1) & mask()) {
        if (slots_[i].size == 0) {
          slots_[i] = slot;
          break;
        }
      }
    }
  }
  std::vector<Slot> slots_;
  std::string names_;
  std::size_t size_ = 0;
};
