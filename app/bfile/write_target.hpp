#pragma once
// Where a write to a name lands.
#include <filesystem>
#include <string>

// A symbolic link is followed to the file it names (which may not exist yet), so that the
// link stays and its file is replaced; any other name is its own target.
std::filesystem::path write_target(const std::string& path);
