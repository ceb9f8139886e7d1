#pragma once
// The lines the drawn views show on their status line.
#include <string>
#include <string_view>

#include "views/project_picture.hpp"

// "0001 SOUTH BASE         38 59 12.34567N 076 51 23.45678W  3 occupations"
std::string station_line(const PictureStation& station);
// "0001 A 2300-0100 receiver 067 antenna 1.524 m"
std::string occupation_line(const PictureOccupation& occupation);
// A position field as the form shows it: "38591234567" as "38 59 12.34567"; as it stands
// when it is not digits of its width.
std::string position_text(std::string_view field, int degree_digits);
