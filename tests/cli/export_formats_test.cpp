// The KML stays well-formed XML whatever bytes a station's record holds.
#include <gtest/gtest.h>

#include "cli/export_formats.hpp"

namespace {

TEST(KmlText, BytesXmlDoesNotAllowBecomeTheReplacementCharacter) {
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {
      {"BAD\x01NAME", "BAD\xEF\xBF\xBDNAME"},                    // a control byte
      {"CAF\xC3\xA9 \xE2\x82\xAC", "CAF\xC3\xA9 \xE2\x82\xAC"},  // well-formed UTF-8 is kept
      {"LATIN1 \xE9T\xE9", "LATIN1 \xEF\xBF\xBDT\xEF\xBF\xBD"},  // not UTF-8
      {"CUT \xE2\x82", "CUT \xEF\xBF\xBD\xEF\xBF\xBD"},          // a sequence cut short
      {"LONG \xC0\xAF", "LONG \xEF\xBF\xBD\xEF\xBF\xBD"},        // an overlong '/'
      {"SURROGATE \xED\xA0\x80", "SURROGATE \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"A & <B>", "A &amp; &lt;B&gt;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExportProject project;
    ExportStation station;
    station.ssn = "0001";
    station.name = c.name;
    project.stations.push_back(station);
    const std::string kml = export_text(project, ExportFormat::StationsKml);
    EXPECT_NE(kml.find(std::string("<name>") + c.shown + "</name>"), std::string::npos) << kml;
  }
}

}  // namespace
