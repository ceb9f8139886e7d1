#include "records/day_of_year.hpp"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

struct DayCase {
  const char* date;
  const char* century;
  int day;
};

class JulianDateTest : public testing::TestWithParam<DayCase> {};

TEST_P(JulianDateTest, GivesTheDayOfTheYear) {
  const DayCase& c = GetParam();
  EXPECT_EQ(JulianDate(c.date, c.century), c.day) << c.date << " century '" << c.century << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JulianDateTest,
    testing::Values(
        DayCase{"960229", "19", 60}, DayCase{"960301", "19", 61}, DayCase{"950301", "19", 60},
        DayCase{"961231", "19", 366}, DayCase{"951231", "19", 365}, DayCase{"960115", "19", 15},
        DayCase{"960201", "19", 32}, DayCase{"950201", "19", 32},
        // 1900 counts as a leap year: every year divisible by 4 is one
        DayCase{"000301", "19", 61}, DayCase{"000301", "", 61}, DayCase{"960301", "", 61},
        // an impossible date is not rejected
        DayCase{"950230", "19", 61},
        // months outside 1..12 stay inside the month table
        DayCase{"950010", "19", 10}, DayCase{"951305", "19", 370}, DayCase{"969905", "19", 371},
        // blanks and non-digits read as numbers are read
        DayCase{"95 3 1", "19", 60}, DayCase{"95AB01", "19", 1},
        // a short date gives no month or day beyond its end
        DayCase{"9603", "19", 60}, DayCase{"", "", 0}));

// The first of every month counts the whole of the months before it; from March on a
// year divisible by 4 has one day more.
TEST(JulianDate, FirstOfEveryMonth) {
  const int first[12] = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
  for (int month = 1; month <= 12; ++month) {
    char date[7];
    std::snprintf(date, sizeof date, "95%02d01", month);
    EXPECT_EQ(JulianDate(date, "19"), first[month - 1]) << date;
    date[1] = '6';
    EXPECT_EQ(JulianDate(date, "19"), first[month - 1] + (month >= 3 ? 1 : 0)) << date;
  }
}

TEST(JulianDate, ReadsNoMoreThanSixAndTwoCharacters) {
  const char date[6] = {'9', '6', '0', '3', '0', '1'};  // no terminator
  const char century[2] = {'1', '9'};
  EXPECT_EQ(JulianDate(date, century), 61);
}

}  // namespace
