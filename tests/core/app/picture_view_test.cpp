// The picture viewer's rules: picture series from the file name, the smallest
// picture area and the scroll bars.
#include "app/picture_view.h"

#include <gtest/gtest.h>

namespace mirta {
namespace {

TEST(PictureView, SeriesFromTheFileName) {
  struct Case {
    const char* path;
    bool series;
    int current, count;
  };
  const Case cases[] = {
      {"/prog/Bild2-3.bmp", true, 2, 3},
      {"/prog/b_Wärme1-9.bmp", true, 1, 9},  // an umlaut before the digits counts as one character
      {"/prog/b_Fenster.bmp", false, 0, 0},
      {"/prog/b_Erdreich ISO13370.bmp", false, 0, 0},
      {"/prog/Bild-3.bmp", false, 0, 0},   // no digit before "-"
      {"/prog/Bild0-3.bmp", false, 0, 0},  // picture 0 does not exist
      {"/prog/Bild2-0.bmp", false, 0, 0},  // a series of no pictures
      {"-3.bmp", false, 0, 0},             // too short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    PictureSeries s = SeriesOf(c.path);
    EXPECT_EQ(s.isSeries, c.series);
    EXPECT_EQ(s.current, c.current);
    EXPECT_EQ(s.count, c.count);
  }
}

TEST(PictureView, NextAndPreviousGoRound) {
  // Bild2-3 -> 3 -> 1 with ">", and back with "<".
  std::string path = "/prog/Bild2-3.bmp";
  std::vector<std::string> seen;
  for (int k = 0; k < 3; ++k) {
    path = SeriesPath(path, SeriesNext(SeriesOf(path)));
    seen.push_back(path);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"/prog/Bild3-3.bmp", "/prog/Bild1-3.bmp", "/prog/Bild2-3.bmp"}));
  path = "/prog/Bild1-3.bmp";
  path = SeriesPath(path, SeriesPrevious(SeriesOf(path)));
  EXPECT_EQ(path, "/prog/Bild3-3.bmp");
  EXPECT_EQ(SeriesPath("/prog/Wärme2-4.bmp", 4), "/prog/Wärme4-4.bmp");
  // A number outside the count (Bild5-3) goes on to 1 and back to 4.
  EXPECT_EQ(SeriesNext(SeriesOf("Bild5-3.bmp")), 1);
  EXPECT_EQ(SeriesPrevious(SeriesOf("Bild5-3.bmp")), 4);
}

TEST(PictureView, SmallPicturesGetTheWhiteArea) {
  EXPECT_EQ(PictureAreaWidth(100), 760);
  EXPECT_EQ(PictureAreaHeight(100), 534);
  EXPECT_EQ(PictureAreaWidth(1200), 1200);
  EXPECT_EQ(PictureAreaHeight(900), 900);
}

TEST(PictureView, ScrollBarsOnlyWhenThePictureDoesNotFit) {
  struct Case {
    int pw, ph, aw, ah;
    bool h, v;
    int hMax, vMax;
  };
  const int bar = 16;
  const Case cases[] = {
      {760, 534, 800, 600, false, false, 0, 0},  // fits
      {760, 534, 760, 534, false, false, 0, 0},  // exactly fits
      {1000, 534, 800, 600, true, false, 200, 0},
      {760, 700, 800, 600, false, true, 0, 100},
      {1000, 900, 800, 600, true, true, 216, 316},
      // Only the height is too large, but its bar narrows the view below the width.
      {790, 700, 800, 600, true, true, 6, 116},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pw) + "x" + std::to_string(c.ph) + " in " + std::to_string(c.aw) + "x" +
                 std::to_string(c.ah));
    ScrollLayout l = LayoutScrollBars(c.pw, c.ph, c.aw, c.ah, bar);
    EXPECT_EQ(l.horizontal, c.h);
    EXPECT_EQ(l.vertical, c.v);
    EXPECT_EQ(l.horizontalMax, c.hMax);
    EXPECT_EQ(l.verticalMax, c.vMax);
  }
}

}  // namespace
}  // namespace mirta
