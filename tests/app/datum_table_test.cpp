/*
 * Checks the datum table's fixed column widths and its two name lookups, which differ on an
 * unknown name: datum_row gives -1, datum_ellip gives row 0.
 */
#include "records/datum_table.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(DatumTable, RowsFillTheirColumnsOfTheDatumRecord) {
  for (const prime_datum& row : datum) {
    EXPECT_EQ(std::strlen(row.datum), 25u) << row.datum;
    EXPECT_EQ(std::strlen(row.ellip), 16u) << row.datum;
    // Only the sum is fixed: semi and inv_flat share 20 columns, so one may be longer where the
    // other is shorter.
    EXPECT_EQ(std::strlen(row.semi) + std::strlen(row.inv_flat), 20u) << row.datum;
  }
}

TEST(DatumEllip, FindsTheRowOfAWholeName) {
  EXPECT_EQ(datum_ellip("NORTH AMERICAN DATUM-27  "), 0);
  EXPECT_EQ(datum_ellip("NORTH AMERICAN DATUM-83  "), 1);
  EXPECT_EQ(datum_ellip("WORLD GEODETIC SYS.-72   "), 2);
  EXPECT_EQ(datum_ellip("WORLD GEODETIC SYS.-84   "), 3);
}

TEST(DatumEllip, ANameWithoutItsTrailingBlanksIsTheSameName) {
  EXPECT_EQ(datum_ellip("NORTH AMERICAN DATUM-83"), 1);
  EXPECT_EQ(datum_ellip("WORLD GEODETIC SYS.-84"), 3);
  EXPECT_EQ(datum_row("WORLD GEODETIC SYS.-72 "), 2);
}

TEST(DatumEllip, UnknownNamesGiveRowZero) {
  // One character short of row 1's name is no match; datum_ellip's 0 then looks the same as a real
  // NORTH AMERICAN DATUM-27.
  EXPECT_EQ(datum_row("NORTH AMERICAN DATUM-8"), -1);
  EXPECT_EQ(datum_ellip("NORTH AMERICAN DATUM-8"), 0);
  EXPECT_EQ(datum_ellip(" WORLD GEODETIC SYS.-84"), 0) << "leading blanks do count";
  EXPECT_EQ(datum_ellip(""), 0);
  EXPECT_EQ(datum_ellip(nullptr), 0);
}

}  // namespace
