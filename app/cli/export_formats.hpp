#pragma once
// The export formats of a project: the stations as GeoJSON (RFC 7946), as CSV (RFC 4180)
// and as KML; the occupations as CSV. Each gives the whole file's text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/export_project.hpp"

enum class ExportFormat { StationsGeojson, StationsCsv, OccupationsCsv, StationsKml };

// The names --format takes: "geojson", "stations-csv", "occupations-csv", "kml".
std::vector<std::string> export_format_names();
std::optional<ExportFormat> export_format_named(std::string_view name);
// The format an output file's name says: .geojson, .kml, and .csv (the occupations when
// the name begins with "occupations", else the stations).
std::optional<ExportFormat> export_format_of_file(std::string_view path);

std::string export_text(const ExportProject& project, ExportFormat format);

// Degrees with nine decimals (about 0.1 mm), trailing zeros dropped: "-76.85648755".
std::string degrees_text(double degrees);
