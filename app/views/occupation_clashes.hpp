#pragma once
// Which occupations of the picture clash, for the timeline's error colour.
#include "views/project_picture.hpp"

// Marks both occupations of every pair that clash: one receiver or one station at
// overlapping times on one date, or one station, date and session keyed twice.
void mark_clashes(ProjectPicture& picture);
