// `merido export` as a process: a small project to each format, compared with the expected
// files; the GeoJSON read back and its coordinates checked against the "*80*" records.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "../check/check_project.hpp"
#include "bfile_text.hpp"
#include "merido_process.hpp"
#include "records/record_tables.hpp"

namespace {

using namespace cli_test;
using check_test::Project;
using check_test::Sta;

// Four stations on the Cape peninsula (south and east), names that CSV must quote and XML
// escape, elevations in the "*80*" records.
Project cape_project() {
  Project project;
  project.stations = {
      {"0001", "SIGNAL HILL", "33551234567", "S", "018241234567", "E"},
      {"0002", "LIONS HEAD, WEST", "33560000000", "S", "018233000000", "E"},
      {"0003", "DEVILS \"PEAK\"", "33571500000", "S", "018254000000", "E"},
      {"0004", "RHODES & <CO>", "33570000000", "S", "018273000000", "E"},
  };
  return project;
}

// Turns the project into BFILE text, after putting an elevation at 70 in each "*80*" record in
// file order. The first station gets 350.12 and the fourth an empty text. The index has no bound
// check, so a project given here may yield at most four "*80*" records; add entries to the array
// before adding stations.
std::string bfile_of(const Project& project) {
  std::vector<Record> records = project.records();
  const char* elevations[] = {"350.12", "669", "1000.5", ""};
  int station = 0;
  for (Record& record : records) {
    if (is_record(record.text(), "80")) record.put(70, elevations[station++]);
  }
  return bfile_text(records, project.job_code.c_str());
}

// The station's position from its "*80*" digits, worked out here on their own.
double degrees_of(const std::string& digits, int degree_digits, char code) {
  // Latitudes have two degree digits and longitudes three, so the caller passes the width. With 2,
  // "33551234567" splits into 33 degrees, 55 minutes and 12.34567 seconds, about 33.920096, which
  // code 'S' turns negative.
  const double degrees = std::stod(digits.substr(0, degree_digits));
  const double minutes = std::stod(digits.substr(degree_digits, 2));
  // The record holds no decimal point: two digits are whole seconds and the rest their fraction,
  // so "1234567" reads as 12.34567.
  const double seconds = std::stod(digits.substr(degree_digits + 2, 2) + "." +
                                   digits.substr(degree_digits + 4));
  const double value = degrees + minutes / 60 + seconds / 3600;
  return code == 'S' || code == 'W' ? -value : value;
}

// The parameter serves both as the output name given to --to and as the name of the expected file.
// No --format is passed, so the file name alone has to settle the format.
class ExportFormats : public ::testing::TestWithParam<const char*> {};

TEST_P(ExportFormats, GiveTheExpectedFile) {
  Scratch scratch;
  write_file(scratch / "CAPE.BFL", bfile_of(cape_project()));
  const Ran ran = run_merido(scratch.path(), {"export", "CAPE.BFL", "--to", GetParam()});
  EXPECT_EQ(ran.status, 0) << ran.err;
  // With a file as target, standard output must stay empty.
  EXPECT_EQ(ran.out, "");
  const std::filesystem::path expected = std::filesystem::path(MERIDO_SOURCE_DIR) /
                                         "tests/cli/expected" / GetParam();
  // MERIDO_UPDATE_GOLDENS=1 writes the expected files anew, to be looked at before a commit.
  if (const char* update = std::getenv("MERIDO_UPDATE_GOLDENS"); update && *update == '1')
    std::filesystem::copy_file(scratch / GetParam(), expected,
                               std::filesystem::copy_options::overwrite_existing);
  // In an updating run the expected file has just been copied from the output, so this holds by
  // itself; the comparison tells something only when the variable is not set to 1.
  EXPECT_EQ(file_text(scratch / GetParam()), file_text(expected));
}

INSTANTIATE_TEST_SUITE_P(Export, ExportFormats,
                         ::testing::Values("stations.geojson", "stations.csv", "occupations.csv",
                                           "stations.kml"),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter's test name, so stations.csv becomes stations_csv.
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

class GeojsonPositions : public ::testing::TestWithParam<Project> {};

TEST_P(GeojsonPositions, AreTheStationRecordsToANanodegreeLongitudeFirst) {
  Scratch scratch;
  const Project project = GetParam();
  write_file(scratch / "P.BFL", bfile_of(project));
  ASSERT_EQ(run_merido(scratch.path(), {"export", "P.BFL", "--to", "p.geojson"}).status, 0);
  const nlohmann::json json = nlohmann::json::parse(file_text(scratch / "p.geojson"));
  ASSERT_EQ(json["type"], "FeatureCollection");
  // Stops the test on a wrong count, because the loop indexes a const json array, where going past
  // the end is undefined behaviour.
  ASSERT_EQ(json["features"].size(), project.stations.size());
  for (std::size_t i = 0; i < project.stations.size(); ++i) {
    const Sta& station = project.stations[i];
    const nlohmann::json& feature = json["features"][i];
    EXPECT_EQ(feature["properties"]["ssn"], station.ssn);
    EXPECT_EQ(feature["geometry"]["type"], "Point");
    // GeoJSON puts longitude before latitude. An export that swapped them would fail below, as
    // each coordinate is compared with its own record digits.
    const double longitude = feature["geometry"]["coordinates"][0];
    const double latitude = feature["geometry"]["coordinates"][1];
    // A billionth of a degree is about a tenth of a millimetre on the ground, so rounding the
    // coordinates to fewer decimals in the export would show here.
    EXPECT_NEAR(longitude, degrees_of(station.lon, 3, station.lon_code[0]), 1e-9) << station.ssn;
    EXPECT_NEAR(latitude, degrees_of(station.lat, 2, station.lat_code[0]), 1e-9) << station.ssn;
  }
}

INSTANTIATE_TEST_SUITE_P(Export, GeojsonPositions, ::testing::Values(Project{}, cape_project()),
                         [](const auto& info) {
                           // The names go by position: index 0 is the default Project and index 1
                           // the Cape one. Keep this in step with the order of the values above.
                           return info.index == 0 ? "NorthWest" : "SouthEast";
                         });

TEST(ExportCommand, SignsTheHemispheres) {
  Scratch scratch;
  Project project;
  // 10 degrees 30 minutes makes 10.5 and 20 degrees 30 minutes makes 20.5. Both stations have the
  // same digits, so only the hemisphere codes can cause the different signs expected below. The
  // assignments rely on the default project having at least two stations.
  project.stations[0] = {"0001", "NE", "10300000000", "N", "020300000000", "E"};
  project.stations[1] = {"0002", "SW", "10300000000", "S", "020300000000", "W"};
  write_file(scratch / "P.BFL", bfile_of(project));
  ASSERT_EQ(run_merido(scratch.path(), {"export", "P.BFL", "--to", "s.csv"}).status, 0);
  const std::string csv = file_text(scratch / "s.csv");
  // The search text runs to the line end, so extra digits or a further column after the elevation
  // would fail. The elevations 350.12 and 669 are the first two that bfile_of hands out.
  EXPECT_NE(csv.find("0001,N001,NE,10.5,20.5,350.12\r\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("0002,E002,SW,-10.5,-20.5,669\r\n"), std::string::npos) << csv;
}

TEST(ExportCommand, FormatGivenByNameWritesStandardOutput) {
  Scratch scratch;
  write_file(scratch / "P.BFL", bfile_of(Project{}));
  // The target "-" carries no name to tell a format by, so --format supplies it.
  const Ran ran = run_merido(scratch.path(),
                             {"export", "P.BFL", "--to", "-", "--format", "occupations-csv"});
  EXPECT_EQ(ran.status, 0) << ran.err;
  // Only the heading row is compared, up to the first CRLF.
  EXPECT_EQ(ran.out.substr(0, ran.out.find("\r\n")),
            "ssn,session,date,start_utc,end_utc,start_height,end_height,receiver,"
            "receiver_description");
}

TEST(ExportCommand, BfileWithErrorsStillExportsSayingThemOnStandardError) {
  Scratch scratch;
  Project project;
  // The changed occupation now names a receiver that the project does not describe, which is an
  // error in the BFILE but leaves it readable.
  project.occupations[1].jsin = "069";
  write_file(scratch / "P.BFL", bfile_of(project));
  const Ran ran = run_merido(scratch.path(), {"export", "P.BFL", "--to", "p.kml"});
  // Status 1 means exported in spite of errors, while the failures in the next test, which write
  // nothing, give 2.
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.err,
            "P.BFL:9: error: receiver 069 has no receiver record \"*70*\"\n"
            "P.BFL: exported with 1 error; merido check P.BFL says more\n");
  EXPECT_NE(file_text(scratch / "p.kml").find("<Placemark>"), std::string::npos);
}

TEST(ExportCommand, WritesNothingWhenItCannotReadOrWriteOrKnowTheFormat) {
  Scratch scratch;
  write_file(scratch / "P.BFL", bfile_of(Project{}));
  // The four failing runs share one folder, so the checks at the end also catch a file left behind
  // by an earlier run.
  const Ran missing = run_merido(scratch.path(), {"export", "NONE.BFL", "--to", "s.csv"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "merido: NONE.BFL: cannot be read: No such file or directory\n");
  const Ran unknown = run_merido(scratch.path(), {"export", "P.BFL", "--to", "s.txt"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("give --format"), std::string::npos) << unknown.err;
  // The folder "no" does not exist in the scratch folder, so the output cannot be opened.
  const Ran unwritable = run_merido(scratch.path(), {"export", "P.BFL", "--to", "no/s.csv"});
  EXPECT_EQ(unwritable.status, 2);
  EXPECT_EQ(unwritable.err, "merido: no/s.csv: cannot be written: No such file or directory\n");
  // "./P.BFL" is another spelling of the input's path, so comparing the two arguments as text
  // would not notice that they are one file. The format is given so that an unknown format cannot
  // be the reason for the refusal.
  const Ran over = run_merido(scratch.path(),
                              {"export", "P.BFL", "--to", "./P.BFL", "--format", "kml"});
  EXPECT_EQ(over.status, 2);
  EXPECT_EQ(over.err, "merido: ./P.BFL: the export would write over the BFILE it reads\n");
  // The refusal must come before the output is opened, since opening it for writing would already
  // have emptied the BFILE.
  EXPECT_EQ(file_text(scratch / "P.BFL"), bfile_of(Project{}));
  EXPECT_FALSE(std::filesystem::exists(scratch / "s.csv"));
  EXPECT_FALSE(std::filesystem::exists(scratch / "s.txt"));
}

}  // namespace
