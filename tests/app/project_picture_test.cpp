// The picture the drawn views are made from: which occupations clash (the timeline's error
// colour), each date's rows and bars, and what each station holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../check/check_project.hpp"
#include "views/project_picture.hpp"
#include "views/timeline_drawing.hpp"

namespace {

// An occupation of the test: its station, session, date, start and end UTC, receiver.
struct Occ {
  // Cases fill these by position and all are strings, so two swapped values still compile.
  std::string ssn, session, date, start, end, jsin;
};

// Goes through the text of the records, so the picture is built from the same 80-column form the
// program stores, not from the test's own structures.
ProjectPicture picture_of(const check_test::Project& project) {
  std::vector<std::string> records;
  for (const Record& r : project.records()) records.emplace_back(r.text());
  return picture_of_records(records);
}

// Replaces the occupations alone; the stations and the rest stay as the default project has them.
// All get the height 1.524, which a later test expects to find in the picture.
check_test::Project with(const std::vector<Occ>& occupations) {
  check_test::Project p;
  p.occupations.clear();
  for (const Occ& o : occupations)
    p.occupations.push_back({o.ssn, o.session, o.date, o.start, o.end, o.jsin, "1.524", "", ""});
  return p;
}

// The two lists run in parallel: in_error[i] is the expected mark of occupations[i].
struct ClashCase {
  const char* about;
  std::vector<Occ> occupations;  // in the file's order
  std::vector<bool> in_error;    // of each
};

// Two occupations clash when they share a receiver or a station and their hours overlap, or when
// station, date and session are the same, even hours apart. Touching is no overlap: 1400-1800 and
// 1800-2000 on receiver 067 pass. Comparing neighbours alone would not do: 1100-1200 starts after
// 0900-1000 has ended, but still lies within 0800-2000. An occupation with the date 96XX05 clashes
// with none.
TEST(ProjectPicture, BothOccupationsOfAClashAreInError) {
  const ClashCase cases[] = {
      {"one receiver, one after the other",
       {{"0001", "A", "960305", "1400", "1800", "067"},
        {"0002", "B", "960305", "1800", "2000", "067"},
        {"0003", "C", "960305", "2100", "2300", "067"}},
       {false, false, false}},
      {"one receiver at two stations at once",
       {{"0001", "A", "960305", "1400", "1800", "067"},
        {"0002", "A", "960305", "1700", "2000", "067"},
        {"0003", "A", "960305", "1700", "2000", "068"}},
       {true, true, false}},
      {"one station under two receivers at once",
       {{"0001", "A", "960305", "1400", "1800", "067"},
        {"0001", "B", "960305", "1600", "1900", "068"},
        {"0002", "A", "960305", "1600", "1900", "069"}},
       {true, true, false}},
      {"one station, date and session keyed twice",
       {{"0001", "A", "960305", "0800", "0900", "067"},
        {"0002", "A", "960305", "1000", "1100", "068"},
        {"0001", "A", "960305", "1400", "1500", "068"}},
       {true, false, true}},
      {"the same hours on two dates",
       {{"0001", "A", "960305", "1400", "1800", "067"},
        {"0002", "A", "960306", "1400", "1800", "067"},
        {"0001", "B", "960306", "1400", "1800", "068"}},
       {false, false, false}},
      {"keyed out of the order of their times",
       {{"0003", "C", "960305", "1900", "2300", "067"},
        {"0002", "B", "960305", "1100", "1300", "067"},
        {"0001", "A", "960305", "1000", "1200", "067"},
        {"0004", "D", "960305", "0800", "0900", "067"}},
       {false, true, true, false}},
      {"two short ones within a long one",
       {{"0001", "A", "960305", "0800", "2000", "067"},
        {"0002", "A", "960305", "0900", "1000", "067"},
        {"0003", "A", "960305", "1100", "1200", "067"},
        {"0004", "A", "960305", "2000", "2100", "067"}},
       {true, true, true, false}},
      {"an occupation whose date is not one",
       {{"0001", "A", "960305", "1400", "1800", "067"},
        {"0002", "A", "96XX05", "1400", "1800", "067"}},
       {false, false}},
  };
  for (const ClashCase& c : cases) {
    const ProjectPicture picture = picture_of(with(c.occupations));
    // Stops before the loop could index past the end. It also shows that an occupation with an
    // unreadable date stays in the picture, and the loop relies on the file's order being kept.
    ASSERT_EQ(picture.occupations.size(), c.in_error.size()) << c.about;
    for (std::size_t i = 0; i < c.in_error.size(); ++i)
      EXPECT_EQ(picture.occupations[i].in_error, c.in_error[i]) << c.about << ", occupation " << i;
  }
}

TEST(ProjectPicture, EachStationHoldsItsPositionItsLastOccupationAndItsWorstFinding) {
  check_test::Project p = with({{"0001", "A", "960305", "0800", "0900", "067"},
                                {"0002", "A", "960305", "1000", "1100", "068"},
                                {"0001", "B", "960306", "1400", "1500", "068"}});
  // The letters stand where the minutes belong, so no latitude can be worked out.
  p.stations[3].lat = "38XX0000000";  // 0004: no position, an error of the check
  const ProjectPicture picture = picture_of(p);
  ASSERT_EQ(picture.stations.size(), 4u);
  const PictureStation& first = picture.stations[0];
  EXPECT_EQ(first.ssn, "0001");
  EXPECT_EQ(first.name, "NORTH BASE");
  EXPECT_EQ(first.latitude, "38591234567");
  EXPECT_EQ(first.longitude_code, "W");
  // Both are optional, so they are checked before they are dereferenced.
  ASSERT_TRUE(first.lat && first.lon);
  // The digits 38591234567 split into 38 degrees, 59 minutes and 12.34567 seconds, about 38.98676
  // degrees.
  EXPECT_NEAR(*first.lat, 38 + 59 / 60.0 + 12.34567 / 3600, 1e-9);
  // The code W makes the longitude negative, about -76.85652.
  EXPECT_NEAR(*first.lon, -(76 + 51 / 60.0 + 23.45678 / 3600), 1e-9);
  EXPECT_EQ(first.occupations, 2);
  EXPECT_EQ(first.last_session, "B");
  EXPECT_EQ(first.last_date, "960306");
  EXPECT_EQ(picture.stations[1].occupations, 1);
  // A station without occupations is still listed, with a count of 0 and an empty last date.
  EXPECT_EQ(picture.stations[2].occupations, 0);
  EXPECT_EQ(picture.stations[2].last_date, "");
  const PictureStation& unplaced = picture.stations[3];
  EXPECT_FALSE(unplaced.lat);
  ASSERT_TRUE(unplaced.worst);
  EXPECT_EQ(*unplaced.worst, Severity::Error);
  // Three occupations name just the receivers 067 and 068, so this is not a count of occupations.
  EXPECT_EQ(picture.receivers, 2);
  const PictureOccupation& last = picture.occupations[2];
  EXPECT_EQ(last.ssn, "0001");
  EXPECT_EQ(last.receiver, "068");
  EXPECT_EQ(last.start_utc, "1400");
  EXPECT_EQ(last.height, "1.524");
  // Minutes from midnight of the occupation's own date: 1400 gives 840, although 960306 is the
  // second date of the project.
  EXPECT_EQ(last.start, 14 * 60);
  EXPECT_EQ(last.end, 15 * 60);
}

TEST(ProjectPicture, ADayHasItsStationsInTheOrderFirstMetAndTheirBarsByStart) {
  // The rows are keyed out of order on purpose: the later date comes first, and within 960305 both
  // stations have a later session before an earlier one.
  const ProjectPicture picture = picture_of(with({{"0002", "C", "960306", "1600", "1700", "067"},
                                                  {"0003", "B", "960305", "1200", "1300", "068"},
                                                  {"0001", "A", "960305", "1000", "1100", "067"},
                                                  {"0003", "A", "960305", "0800", "0900", "068"},
                                                  {"0001", "D", "960306", "0800", "0900", "068"},
                                                  {"0001", "B", "960305", "0700", "0800", "067"}}));
  const TimelineDates dates(picture);
  ASSERT_EQ(dates.size(), 2u);
  // Days go by date and not by file order, so 960305 is day 0.
  const TimelineDay first = dates.day(0);
  EXPECT_EQ(first.date, "960305");
  // Station 0003 is met before 0001 on this date, and the station number plays no part.
  EXPECT_EQ(first.stations, (std::vector<std::string>{"0003", "0001"}));
  std::vector<std::string> bars;
  for (const PictureOccupation* o : first.occupations)
    bars.push_back(o->ssn.str() + o->session.str());
  // Bars are grouped by station row first and sorted by start within it: 0003A at 0800 goes before
  // 0003B at 1200, and 0001B at 0700 follows both.
  EXPECT_EQ(bars, (std::vector<std::string>{"0003A", "0003B", "0001B", "0001A"}));
  // Runs parallel to the occupations and gives each one's index in stations: two bars in row 0,
  // two in row 1.
  EXPECT_EQ(first.row_of, (std::vector<int>{0, 0, 1, 1}));
  const TimelineDay second = dates.day(1);
  EXPECT_EQ(second.date, "960306");
  EXPECT_EQ(second.stations, (std::vector<std::string>{"0002", "0001"}));
  ASSERT_EQ(second.occupations.size(), 2u);
  // Session C starts at 1600 and D at 0800, yet C comes first because its station has row 0.
  EXPECT_EQ(second.occupations[0]->session, "C");
  EXPECT_EQ(second.row_of, (std::vector<int>{0, 1}));
  // With no occupations there is no date to show, even though the project still has stations.
  EXPECT_TRUE(TimelineDates(picture_of(with({}))).empty());
}

}  // namespace
