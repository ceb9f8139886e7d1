#pragma once
// A field object of the library as a field of a form or of one of its regions.
#include <memory>
#include <string>

#include "kit/library_format.hpp"

namespace kit {

struct Field;
struct Form;
struct Region;

// The field of object `o` (LT_FLD, LT_FLDPIC and its optional records): a data field, a push
// button or, in a menu, a menu item; in `region`, a data field of the region. Its prompt (or
// a push button's box) is the earlier linked text (box) of the form with the same number.
// 0, or 12 (after reporting 66 for a field type the kit does not enable; with `why` set for
// a picture that the field's type does not take).
int build_field(const lib::Object& o, const Form& fm, Region* region, std::unique_ptr<Field>& out,
                std::string& why);

}  // namespace kit
