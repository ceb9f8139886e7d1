#pragma once
// Test helpers for memory files: text files in a scratch folder and the lines of a view.
#include <string>
#include <vector>

#include "kit/memfile.hpp"
#include "kit_testing/scratch_dir.hpp"

namespace kit::test {

// A scratch folder removed again when the test ends.
using kit_testing::ScratchDir;

// The lines of the memory file's current view.
std::vector<std::string> view_lines(const MFile& mf);

// Sizes and reads a file the way the program loads its choice lists; null if it fails.
MFile* load_sized(const std::string& path);

// The kit error raised last, and clearing it before a step.
int last_kit_error();
void clear_kit_error();

}  // namespace kit::test
