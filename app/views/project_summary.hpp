#pragma once
// Project - Summary as lines of text: stations, occupations, receivers, dates, hours per
// date, the receivers used and their hours, the check's counts (the last line).
#include <string>
#include <vector>

#include "views/project_picture.hpp"

std::vector<std::string> summary_lines(const ProjectPicture& picture);
