// Picture characters: what each position takes, and which types take which pictures.
#include <gtest/gtest.h>

#include "forms/picture.hpp"
#include "kit/field.hpp"

namespace {

using namespace kit;

// One picture character with sample input for it. Both strings are walked character by character,
// so each character in them is a check of its own.
struct AcceptCase {
  char pic;
  const char* takes;  // characters stored as they are
  const char* refuses;
};

TEST(Picture, EachCharacterTakesItsOwnSet) {
  const AcceptCase cases[] = {
      {PIC_ANY, "aZ9 -.~", ""},      {PIC_LETTER, "aZ ", "9-."}, {PIC_DIGIT, "09", "a -"},
      {PIC_NUMERIC, "09+-. ", "a,"}, {PIC_ALNUM, "aZ9 ", "-."},  {PIC_NONBLANK, "a9-", " "},
      {PIC_DIGITBLANK, "9 ", "a-"},
  };
  for (const AcceptCase& c : cases) {
    for (const char* p = c.takes; *p; ++p)
      EXPECT_EQ(pic_accept(c.pic, *p), *p) << "'" << c.pic << "' should take '" << *p << "'";
    for (const char* p = c.refuses; *p; ++p)
      EXPECT_EQ(pic_accept(c.pic, *p), 0) << "'" << c.pic << "' should refuse '" << *p << "'";
  }
}

TEST(Picture, UpperCasingCharacters) {
  EXPECT_EQ(pic_accept(PIC_UPPER, 'q'), 'Q');
  EXPECT_EQ(pic_accept(PIC_UPPER, '7'), '7');
  EXPECT_EQ(pic_accept(PIC_UPLETTER, 'q'), 'Q');
  // Both upper-casing pictures turn 'q' into 'Q', but this one takes letters only, while PIC_UPPER
  // lets the digit through.
  EXPECT_EQ(pic_accept(PIC_UPLETTER, '7'), 0);
  EXPECT_EQ(pic_accept(PIC_ANY, '\t'), 0);  // control characters never go into a field
}

TEST(Picture, TypesAcceptTheirPictureCharactersAndLiterals) {
  struct Case {
    int type;
    const char* picture;
    bool fits;
  };
  // One unsuitable picture character is enough to refuse the whole picture: "A99" fails for
  // FT_INT32 although its other two positions are digits.
  const Case cases[] = {
      {FT_TEXT, "XA9#*!@ZU", true}, {FT_TEXT, "99/99/99", true},  // '/' is a literal
      {FT_INT16, "9999", true},     {FT_INT16, "XXXX", false},   {FT_INT32, "#999", true},
      {FT_INT32, "A99", false},     {FT_BOOL, "X", true},        {FT_BOOL, "9", false},
      {FT_CHAR, "!", true},         {FT_CHAR, "U", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(picture_fits_type(c.picture, c.type), c.fits) << c.type << " " << c.picture;
  // Only input positions remain: the two slashes are dropped, which leaves six of the eight
  // characters.
  EXPECT_EQ(pic_inputs("99/99/99"), "999999");
}

}  // namespace
