#pragma once
// What a field checks of a value when it is left, besides its picture and range: a date or
// time format, a choice list that holds the only values it takes.
#include <string>

namespace kit {

struct Field;
struct Form;

// Whether `text`, the field's value (not blank), passes the field's checks. When it does
// not, the reason is put in validation message VM_CHECK.
bool value_passes_checks(Form& fm, const Field& f, const std::string& text);

}  // namespace kit
