/*
 * Sorts the records of a project, handed over one at a time, into the stations and occupations
 * that an export prints. An occupation stays open from its "*25*" record to its second "*27*" and
 * joins the project then. Identifiers and receiver descriptions wait in maps, since their records
 * may come before or after the ones that need them; finish() looks them up once everything is
 * read. The header has to come before the occupations, whose dates take their century from it.
 */
#include "cli/export_project.hpp"

#include <cctype>
#include <cstdlib>

#include "check/record_values.hpp"
#include "records/record.hpp"
#include "records/record_tables.hpp"

namespace {

std::string field(const Record& record, Column column) {
  return std::string(trimmed(record.columns(column.first, column.width)));
}

// With century "19", "850314" becomes "1985-03-14"; a date that date_key refuses gives an empty
// text.
std::string iso_date(std::string_view yymmdd, const std::string& century) {
  if (!date_key(yymmdd, century)) return {};
  return century + std::string(yymmdd.substr(0, 2)) + "-" + std::string(yymmdd.substr(2, 2)) + "-" +
         std::string(yymmdd.substr(4, 2));
}

std::string iso_time(std::string_view hhmm) {
  if (!minutes_of_day(hhmm)) return {};
  return std::string(hhmm.substr(0, 2)) + ":" + std::string(hhmm.substr(2, 2));
}

std::optional<double> metres(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The number must fill the whole text: "12.5x" stops strtod at the "x" and counts as none.
  if (end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

std::string joined(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!out.empty()) out += ' ';
    out += part;
  }
  return out;
}

}  // namespace

std::optional<double> signed_degrees(std::string_view digits, int degree_digits,
                                     std::string_view code) {
  const auto angle = angle_of(digits, degree_digits);
  if (!angle || code.size() != 1) return std::nullopt;
  const char hemisphere = code[0];
  // degree_digits also picks the axis: 2 is a latitude and takes N or S, 3 a longitude and takes E
  // or W, so an "E" beside a latitude gives none.
  const bool positive = degree_digits == 2 ? hemisphere == 'N' : hemisphere == 'E';
  const bool negative = degree_digits == 2 ? hemisphere == 'S' : hemisphere == 'W';
  if (!positive && !negative) return std::nullopt;
  // A position that is none on the earth is left out rather than exported.
  const double limit = degree_digits == 2 ? 90 : 180;
  if (angle->minutes >= 60 || angle->seconds >= 60 || angle->decimal() > limit) return std::nullopt;
  return negative ? -angle->decimal() : angle->decimal();
}

void ExportCollector::record(std::string_view text) {
  const Record record = Record::from_text(text);
  const std::string_view line = record.text();
  if (is_header_record(line)) {
    project_.job_code = field(record, header_layout::job_code);
    const std::string created = field(record, header_layout::date_created);
    // Two leading digits are needed to change the century; otherwise it keeps its value, "19" to
    // begin with.
    if (created.size() >= 2 && std::isdigit(static_cast<unsigned char>(created[0])) &&
        std::isdigit(static_cast<unsigned char>(created[1])))
      century_ = created.substr(0, 2);
    return;
  }
  if (is_record(line, "10")) {
    project_.title = field(record, title_layout::prj_title);
  } else if (is_record(line, "13")) {
    project_.datum = field(record, datum_layout::datum_name);
  } else if (is_record(line, "25")) {
    // An occupation still open here is overwritten and so never reaches the project.
    open_ = ExportOccupation{};
    open_->ssn = field(record, occupation_layout::ssn);
    open_->session = field(record, occupation_layout::session);
    open_->receiver = field(record, occupation_layout::jsin);
    identifiers_.try_emplace(open_->ssn, field(record, occupation_layout::uid));
    times_read_ = 0;
  } else if (is_record(line, "27") && open_) {
    const std::string_view utc = record.columns(time_layout::utc.first, time_layout::utc.width);
    if (times_read_++ == 0) {
      open_->date = iso_date(record.columns(time_layout::date.first, time_layout::date.width),
                             century_);
      open_->start_utc = iso_time(utc);
      open_->start_height = field(record, time_layout::attn_hght);
    } else {
      open_->end_utc = iso_time(utc);
      open_->end_height = field(record, time_layout::attn_hght);
      project_.occupations.push_back(std::move(*open_));
      // Moving out of the optional leaves it engaged; without the reset a third "*27*" would add
      // the moved-from occupation again.
      open_.reset();
    }
  } else if (is_record(line, "70")) {
    // A later record of the same receiver replaces the description, whereas identifiers_ keeps the
    // first entry.
    descriptions_[field(record, receiver_layout::jsin)] = joined(
        {field(record, receiver_layout::ins_man), field(record, receiver_layout::ins_name),
         field(record, receiver_layout::ins_model), field(record, receiver_layout::isn)});
  } else if (is_record(line, "80")) {
    using namespace station_layout;
    // Added before its position is read, so a station with an unreadable position stays in the
    // list without one.
    ExportStation& station = project_.stations.emplace_back();
    station.ssn = field(record, ssn);
    station.name = field(record, stat_name);
    station.latitude = signed_degrees(record.columns(lat.first, lat.width), 2,
                                      record.columns(lat_code.first, lat_code.width));
    station.longitude = signed_degrees(record.columns(longitude.first, longitude.width), 3,
                                       record.columns(long_code.first, long_code.width));
    station.elevation = field(record, elev);
    station.elevation_metres = metres(station.elevation);
  }
  // Other records end an open occupation: with "*25*", "*27*", "*80*" it is dropped, as its second
  // time never came. A "*26*" may stand between.
  if (!is_record(line, "27") && !is_record(line, "26") && !is_record(line, "25")) open_.reset();
}

ExportProject ExportCollector::finish() {
  for (ExportStation& station : project_.stations) {
    const auto identifier = identifiers_.find(station.ssn);
    if (identifier != identifiers_.end()) station.identifier = identifier->second;
  }
  for (ExportOccupation& occupation : project_.occupations) {
    const auto description = descriptions_.find(occupation.receiver);
    if (description != descriptions_.end()) occupation.receiver_description = description->second;
  }
  return std::move(project_);
}
