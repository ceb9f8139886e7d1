#pragma once
// The program's form library as the build made it, parsed record by record, and helpers
// to walk its items.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/library_format.hpp"

namespace merido_test {

// build/.../merido.vvd, compiled from resources/forms by the build.
std::string program_library_path();

// The whole library; fails the calling test when it cannot be read.
kit::lib::Library load_program_library();

// The item of that name, or null.
const kit::lib::Item* find_item(const kit::lib::Library& lib, std::string_view name);

// Every object of an item in file order, region members right after their region; `region`
// is the region a member belongs to (null at the top level).
void for_each_object(
    const kit::lib::Item& item,
    const std::function<void(const kit::lib::Object& obj, const kit::lib::Object* region)>& fn);

}  // namespace merido_test
