#pragma once
// The dumper takes what the kit's library reader takes, no more and no less.
#include <cstdint>
#include <string>
#include <vector>

#include "kit/library_format.hpp"

namespace formlib {

// "" when the kit's reader takes the library: it opens, and every data form and menu it can
// find by name loads. Else the reader's own report ("File or program has been corrupted:
// b_file (...)").
std::string reader_refusal(const std::vector<std::uint8_t>& bytes);

// The library as the dumper writes it: refused (the reader's report) when the reader refuses
// it; else read whole, or, when it holds what the reader never reads (designer notes of odd
// lengths, unreachable entries with broken items, a second attribute table that does not
// read), read as the reader reaches it, with `partial` set.
std::string read_for_dump(const std::vector<std::uint8_t>& bytes, kit::lib::Library& lib,
                          bool& partial);

}  // namespace formlib
