#pragma once
// The project check over the working file: one pass of its records, numbered from 1.
#include <cstdio>
#include <optional>
#include <vector>

#include "check/finding.hpp"

class ProjectCheck;

// Feeds every record of the working file to `check`, numbered from 1; false when the file
// could not be read.
bool feed_working_file(ProjectCheck& check, std::FILE* file);

// Every finding, errors first; nothing when the file could not be read.
std::optional<std::vector<Finding>> check_working_file(std::FILE* file);
