/*
 * Turns a collected project into the text of one of four export formats. export_format_named or
 * export_format_of_file picks the format, and export_text calls its writer, which builds the whole
 * document in memory. The writers share the handling of missing positions and the nine decimals,
 * while each format has its own escaping. Names, enum values and the switch have to be kept in
 * step.
 */
#include "cli/export_formats.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// The order is that of ExportFormat's values, because export_format_named casts the index found
// here.
constexpr std::string_view NAMES[] = {"geojson", "stations-csv", "occupations-csv", "kml"};

// A CSV field: quoted when it holds a comma, a quote, a CR or an LF, its quotes doubled.
std::string csv_field(const std::string& text) {
  // A text with none of these characters is written bare; a"b becomes "a""b".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string csv_row(std::initializer_list<std::string> fields) {
  std::string row;
  for (const std::string& field : fields) {
    if (!row.empty()) row += ',';
    row += csv_field(field);
  }
  return row + "\r\n";
}

// A missing coordinate becomes an empty field, which keeps it apart from a true 0.
std::string optional_degrees(const std::optional<double>& degrees) {
  return degrees ? degrees_text(*degrees) : std::string();
}

std::string stations_csv(const ExportProject& project) {
  std::string out = csv_row({"ssn", "identifier", "name", "latitude", "longitude", "elevation"});
  for (const ExportStation& s : project.stations)
    out += csv_row({s.ssn, s.identifier, s.name, optional_degrees(s.latitude),
                    optional_degrees(s.longitude), s.elevation});
  return out;
}

std::string occupations_csv(const ExportProject& project) {
  std::string out = csv_row({"ssn", "session", "date", "start_utc", "end_utc", "start_height",
                             "end_height", "receiver", "receiver_description"});
  for (const ExportOccupation& o : project.occupations)
    out += csv_row({o.ssn, o.session, o.date, o.start_utc, o.end_utc, o.start_height, o.end_height,
                    o.receiver, o.receiver_description});
  return out;
}

// Rounded to the nine decimals the other formats carry, so that every format says the same.
double rounded(double degrees) { return std::round(degrees * 1e9) / 1e9; }

// An empty text becomes null in the GeoJSON, not "".
Json text_or_null(const std::string& text) { return text.empty() ? Json() : Json(text); }

std::string stations_geojson(const ExportProject& project) {
  Json features = Json::array();
  for (const ExportStation& s : project.stations) {
    Json feature;
    feature["type"] = "Feature";
    // A position needs both coordinates; otherwise the station is kept with a null geometry, which
    // GeoJSON allows.
    if (s.latitude && s.longitude) {
      // GeoJSON puts longitude before latitude. The inner pair starts with a number, so the
      // library makes it an array, while the pairs that start with a string become object members.
      feature["geometry"] = {{"type", "Point"},
                             {"coordinates", {rounded(*s.longitude), rounded(*s.latitude)}}};
    } else {
      feature["geometry"] = nullptr;
    }
    feature["properties"] = {{"ssn", s.ssn},
                             {"identifier", text_or_null(s.identifier)},
                             {"name", s.name},
                             {"elevation", s.elevation_metres ? Json(*s.elevation_metres) : Json()},
                             {"datum", text_or_null(project.datum)}};
    features.push_back(std::move(feature));
  }
  Json collection;
  collection["type"] = "FeatureCollection";
  collection["crs_assumed"] =
      "WGS 84 (RFC 7946); the positions are as keyed, on the project's datum " + project.datum;
  collection["job_code"] = project.job_code;
  collection["title"] = project.title;
  collection["features"] = std::move(features);
  // The replace handler puts U+FFFD for broken UTF-8, where the default one would throw.
  return collection.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// The length of the well-formed UTF-8 character at `at` that XML 1.0 allows (tab, line
// ends and the printable characters; no surrogates, no U+FFFE or U+FFFF), or 0.
std::size_t xml_character_length(const std::string& text, std::size_t at) {
  // Read as unsigned, since a plain char may be negative from 0x80 up and the comparisons would
  // fail.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r' ? 1 : 0;
  // Continuation bytes (0x80 to 0xBF) cannot lead, and 0xC0 and 0xC1 could start only overlong
  // forms, so these get 0.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || at + length > text.size()) return 0;
  // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four. C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // Indexed by length: the smallest code that needs that many bytes. E0 80 80 decodes to 0, below
  // 0x800, and is refused as overlong.
  const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < shortest[length] || code > 0x10FFFF) return 0;
  if ((code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF) return 0;
  return length;
}

// Text as XML character data. A byte that is not a character XML allows (a control byte
// or a broken UTF-8 sequence in a record read from elsewhere) becomes U+FFFD, so that the
// file stays well-formed, as the GeoJSON's text does.
std::string xml_text(const std::string& text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = xml_character_length(text, at);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      // One byte is skipped, not a presumed sequence, so a good character right after a broken one
      // is still found.
      ++at;
      continue;
    }
    // The escaped characters are all single ASCII bytes, and no lead byte of a longer character
    // equals one, so longer characters are copied whole.
    switch (text[at]) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out.append(text, at, length);
    }
    at += length;
  }
  return out;
}

std::string kml_data(const char* name, const std::string& value) {
  return "        <Data name=\"" + std::string(name) + "\"><value>" + xml_text(value) +
         "</value></Data>\n";
}

std::string stations_kml(const ExportProject& project) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n"
      "  <Document>\n"
      "    <name>" +
      xml_text(project.title) + "</name>\n";
  for (const ExportStation& s : project.stations) {
    // A station without a name is labelled with its SSN.
    out += "    <Placemark>\n      <name>" + xml_text(s.name.empty() ? s.ssn : s.name) +
           "</name>\n      <ExtendedData>\n";
    out += kml_data("ssn", s.ssn) + kml_data("identifier", s.identifier) +
           kml_data("elevation", s.elevation) + kml_data("datum", project.datum);
    out += "      </ExtendedData>\n";
    // Without a full position the placemark is written with its data but no point; KML, too, wants
    // longitude first.
    if (s.latitude && s.longitude)
      out += "      <Point><coordinates>" + degrees_text(*s.longitude) + "," +
             degrees_text(*s.latitude) + "</coordinates></Point>\n";
    out += "    </Placemark>\n";
  }
  return out + "  </Document>\n</kml>\n";
}

}  // namespace

std::vector<std::string> export_format_names() { return {std::begin(NAMES), std::end(NAMES)}; }

std::optional<ExportFormat> export_format_named(std::string_view name) {
  for (std::size_t i = 0; i < std::size(NAMES); ++i) {
    if (NAMES[i] == name) return static_cast<ExportFormat>(i);
  }
  return std::nullopt;
}

std::optional<ExportFormat> export_format_of_file(std::string_view path) {
  const std::filesystem::path file(path);
  const std::string extension = file.extension().string();
  // The comparison is case-sensitive, so ".CSV" gives no format and the caller has to name one.
  if (extension == ".geojson") return ExportFormat::StationsGeojson;
  if (extension == ".kml") return ExportFormat::StationsKml;
  // The extension alone cannot tell the two CSV tables apart, so a file name that starts with
  // "occupations" picks that table and any other name the stations.
  if (extension == ".csv")
    return file.filename().string().starts_with("occupations") ? ExportFormat::OccupationsCsv
                                                               : ExportFormat::StationsCsv;
  return std::nullopt;
}

std::string degrees_text(double degrees) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9f", degrees);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  // The loop above stops at the point at the latest, so zeros before it stay: "100.000000000"
  // becomes "100." and then "100", while "45.500000000" ends as "45.5".
  if (out.back() == '.') out.pop_back();
  // A tiny negative value such as -0.0000000001 prints as "-0.000000000" and is cut to "-0"; the
  // sign is dropped.
  return out == "-0" ? "0" : out;
}

std::string export_text(const ExportProject& project, ExportFormat format) {
  switch (format) {
    case ExportFormat::StationsGeojson: return stations_geojson(project);
    case ExportFormat::StationsCsv: return stations_csv(project);
    case ExportFormat::OccupationsCsv: return occupations_csv(project);
    case ExportFormat::StationsKml: return stations_kml(project);
  }
  // Reached only by a value outside the four cases.
  return {};
}
