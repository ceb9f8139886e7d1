#pragma once
// The shape every working file the program writes must keep, checked over its bytes:
// 80-character records without line ends or NULs; the header record, "*10*", "*12*" and
// "*13*" first (records saved before any header have none); then the occupation groups ("*25*", up
// to three "*26*", two "*27*" of the
// "*25*"'s SSN and one date), the "*70*" receivers, the "*80*" stations and the "*90*"
// records, in that order; exactly one "*80*" per SSN with occupations, at most one per
// SSN in all, and at most one "*90*" per SSN.
#include <string>
#include <string_view>

namespace model {

// A readable description of the first rule the file breaks ("record 7 (byte 560): ..."),
// or an empty text when it keeps them all. An empty file keeps them all.
std::string first_violation(std::string_view file);

}  // namespace model
