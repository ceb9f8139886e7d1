// Compile-time proof that every data record lies exactly as the form kit binds its form:
// its members, as its member list names them, one after the other from its first byte,
// each on the offset the binding rule gives it, and nothing else in the record. The
// storage each member takes is compared with its field's in the tests of the library's
// binding.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "records/form_records.hpp"

namespace {

// Where the kit may place a member: a text or a toggle on any offset, a 16-bit integer and
// the rows of a region on an even one.
template <class T>
constexpr std::size_t bound_alignment() {
  using Element = std::remove_all_extents_t<T>;
  if constexpr (std::is_same_v<T, std::int16_t> || std::is_class_v<Element>) {
    return 2;
  } else {
    static_assert(std::is_same_v<Element, char>,
                  "a member the kit binds neither as text nor toggle");
    return 1;
  }
}

struct Placed {
  std::size_t offset;
  std::size_t size;
  std::size_t alignment;
};

constexpr std::size_t round_up(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// Whether the members follow one another as the kit binds them and the record ends with
// the last, rounded up to an even size.
constexpr bool lies_as_bound(std::initializer_list<Placed> members, std::size_t record_size) {
  std::size_t at = 0;
  for (const Placed& m : members) {
    at = round_up(at, m.alignment);
    if (m.offset != at) return false;
    at += m.size;
  }
  return round_up(at, 2) == record_size;
}

#define PLACED(type, member) \
  Placed{offsetof(type, member), sizeof(type::member), bound_alignment<decltype(type::member)>()},
#define LIES_AS_BOUND(type, MEMBERS)                                               \
  static_assert(std::is_standard_layout_v<type>, #type " is not standard layout"); \
  static_assert(lies_as_bound({MEMBERS(PLACED)}, sizeof(type)), #type              \
                ": its members do not lie as the form kit binds them, or the list misses one")

LIES_AS_BOUND(NWPRJFRM, NWPRJFRM_MEMBERS);
LIES_AS_BOUND(RETRVFRM, RETRVFRM_MEMBERS);
LIES_AS_BOUND(SAVEFRM, SAVEFRM_MEMBERS);
LIES_AS_BOUND(SFILEFRM, SFILEFRM_MEMBERS);
LIES_AS_BOUND(COMMENT, COMMENT_MEMBERS);
LIES_AS_BOUND(B_FILE, B_FILE_MEMBERS);
LIES_AS_BOUND(R_B_FILE, R_B_FILE_MEMBERS);
LIES_AS_BOUND(INSTRFRM, INSTRFRM_MEMBERS);
LIES_AS_BOUND(SORTFRM, SORTFRM_MEMBERS);
LIES_AS_BOUND(WEATHRFM, WEATHRFM_MEMBERS);
LIES_AS_BOUND(StationList, STATION_LIST_MEMBERS);
LIES_AS_BOUND(StationSort, STATION_SORT_MEMBERS);

// A comment row is 72 bytes: the 69 characters of a line and its terminator, user_var and
// the byte that makes it even; the region holds three.
static_assert(sizeof(COMMENT) == 72 && sizeof(B_FILE::comments) == 3 * sizeof(COMMENT));

}  // namespace
