#pragma once
// A named element of a record, seen by the text format: what kind it is and where it lives.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/library_format.hpp"
#include "token.hpp"

namespace formlib {

using kit::lib::Show;

struct Slot {
  enum Kind { BYTE, INT16, FLAGS16, INT32, TEXT, RAW };
  std::string name;
  Kind kind;
  Show show;
  void* p;
  std::size_t size;  // max of a text, n of a raw
};

using Slots = std::vector<Slot>;

// The slots of a record, in element order, minus those named in `skip` and with the
// renames applied ({from, to} pairs).
struct Rename {
  const char* from;
  const char* to;
};
template <class R>
void add_slots(Slots& out, R& rec, const std::vector<const char*>& skip = {},
               const std::vector<Rename>& renames = {});

// Sets a slot from a token; "" on success, else what is wrong.
std::string assign(Slot& s, const Token& t);
// The slot's value in source syntax.
std::string format(const Slot& s);
bool same_value(const Slot& a, const Slot& b);

// A text in source syntax: quoted, with escapes.
std::string quote(const std::string& s);

namespace detail {
struct Collect {
  Slots& out;
  const std::vector<const char*>& skip;
  const std::vector<Rename>& renames;
  void add(const char* n, Slot::Kind k, Show sh, void* p, std::size_t size);
  void operator()(const char* n, std::uint8_t& v, Show s = Show::Dec) {
    add(n, Slot::BYTE, s, &v, 1);
  }
  void operator()(const char* n, std::int16_t& v, Show s = Show::Dec) {
    add(n, Slot::INT16, s, &v, 2);
  }
  void operator()(const char* n, std::uint16_t& v, Show s = Show::Hex) {
    add(n, Slot::FLAGS16, s, &v, 2);
  }
  void operator()(const char* n, std::int32_t& v, Show s = Show::Dec) {
    add(n, Slot::INT32, s, &v, 4);
  }
  template <std::size_t M>
  void operator()(const char* n, kit::lib::Text<M>& t, Show s = Show::Dec) {
    add(n, Slot::TEXT, s, &t.s, M);
  }
  template <std::size_t N>
  void operator()(const char* n, kit::lib::Raw<N>& a, Show s = Show::Dec) {
    add(n, Slot::RAW, s, a.data(), N);
  }
};
}  // namespace detail

template <class R>
void add_slots(Slots& out, R& rec, const std::vector<const char*>& skip,
               const std::vector<Rename>& renames) {
  R::visit(rec, detail::Collect{out, skip, renames});
}

}  // namespace formlib
