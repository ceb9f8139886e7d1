#pragma once
// Many short lists that grow one item at a time (the occupations of each station, of each
// receiver) in one pool of fixed chunks of N items: no allocation per list, nothing copied
// when a list grows, at most one chunk not full per list.
//
//   ChunkLists<Use, 5> pool;
//   ChunkLists<Use, 5>::List list;
//   pool.push(list, use);
//   pool.for_each(list, [](const Use& u) { ...; return true; });  // false stops
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

template <class T, std::size_t N>
class ChunkLists {
 public:
  struct List {
    std::uint32_t first = NONE, last = NONE;
    std::uint32_t size = 0;
    bool empty() const { return size == 0; }
  };

  // Adds the item at the list's end; gives its place in the pool, for item().
  std::uint32_t push(List& list, const T& item) {
    const std::size_t place = list.size % N;
    if (place == 0) {
      const std::uint32_t chunk = new_chunk();
      if (list.first == NONE) {
        list.first = chunk;
      } else {
        at(list.last).next = chunk;
      }
      list.last = chunk;
    }
    at(list.last).items[place] = item;
    ++list.size;
    return list.last * static_cast<std::uint32_t>(N) + static_cast<std::uint32_t>(place);
  }
  const T& item(std::uint32_t place) const { return at(place / N).items[place % N]; }
  const T& front(const List& list) const { return at(list.first).items[0]; }
  const T& back(const List& list) const { return at(list.last).items[(list.size - 1) % N]; }
  // The first item in the order pushed that `test` holds true of; null when none.
  template <class Test>
  const T* find(const List& list, Test test) const {
    const T* found = nullptr;
    for_each(list, [&](const T& item) { return !(test(item) && (found = &item)); });
    return found;
  }
  // Calls `visit` with each item in the order pushed, until it returns false.
  template <class Visit>
  void for_each(const List& list, Visit visit) const {
    std::uint32_t left = list.size;
    for (std::uint32_t c = list.first; left > 0; c = at(c).next) {
      const Chunk& chunk = at(c);
      const std::uint32_t n = left < N ? left : static_cast<std::uint32_t>(N);
      for (std::uint32_t i = 0; i < n; ++i)
        if (!visit(chunk.items[i])) return;
      left -= n;
    }
  }

 private:
  static constexpr std::uint32_t NONE = 0xffffffffu;
  struct Chunk {
    std::array<T, N> items;
    std::uint32_t next;
  };
  // Chunks allocated at a time: at most 16 KiB, a power of two of them (a place is then
  // found by a shift, not a division).
  static constexpr std::size_t BLOCK = std::bit_floor(
      std::max<std::size_t>(16384 / sizeof(Chunk), 1));
  Chunk& at(std::uint32_t c) { return blocks_[c / BLOCK][c % BLOCK]; }
  const Chunk& at(std::uint32_t c) const { return blocks_[c / BLOCK][c % BLOCK]; }
  std::uint32_t new_chunk() {
    if (chunks_ % BLOCK == 0) blocks_.push_back(std::make_unique_for_overwrite<Chunk[]>(BLOCK));
    at(chunks_).next = NONE;
    return chunks_++;
  }
  std::vector<std::unique_ptr<Chunk[]>> blocks_;
  std::uint32_t chunks_ = 0;
};
