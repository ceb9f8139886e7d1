#pragma once
// A field's value as text, and its storage in the bound record.
#include <cstddef>
#include <optional>
#include <string>

namespace kit {

struct Field;
struct Form;

// Where the field's storage lies for region row `row` (ignored outside a region): in the
// form's record, in the region's array, or in the field's own bytes. Never null for a data
// field; `size` is set to the bytes the field may use.
unsigned char* field_storage(Form& fm, Field& f, int row, std::size_t* size);

// The text an editor starts from: a text field's characters up to the terminator (never
// past its storage), a number in decimal.
std::string storage_to_text(const Field& f, const unsigned char* store, std::size_t size);

// Writes the edited text into the storage as it stands: a text and its terminator, cut to
// the storage; a number converted. False (nothing written) when a number does not convert.
bool text_to_storage(const Field& f, const std::string& text, unsigned char* store,
                     std::size_t size);

// A number field's text as a number; none when it is not a number of the field's type.
std::optional<long> parse_number(const Field& f, const std::string& text);

// Whether the value lies inside the field's range (true without a range). Texts compare
// as texts, numbers as numbers, a one-character field's character with the first character
// of each bound; a yes/no field has no range.
bool in_range(const Field& f, const std::string& text);

// The picture character of every position the field holds.
std::string field_inputs(const Field& f);

}  // namespace kit
