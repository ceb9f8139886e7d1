#pragma once
// The project check over the working file: one pass of its records, numbered from 1.
#include <cstdio>
#include <optional>
#include <vector>

#include "check/finding.hpp"

// Every finding, errors first; nothing when the file could not be read.
std::optional<std::vector<Finding>> check_working_file(std::FILE* file);
