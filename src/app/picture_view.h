// The picture viewer's rules that need no window: series of pictures named
// "...<n>-<m>.bmp" (picture n of m), the smallest picture area, and where the
// scroll bars go.
#pragma once

#include <string>

namespace mirta {

// A picture is shown on a white area of at least this size (pixels).
constexpr int kPictureMinWidth = 760;
constexpr int kPictureMinHeight = 534;  // 533 1/3, rounded up to whole pixels
// Scroll bar steps, pixels.
constexpr int kPictureSmallStep = 15;
constexpr int kPictureLargeStep = 150;

struct PictureSeries {
  bool isSeries = false;
  int current = 0;  // number of this picture (1..9)
  int count = 0;    // number of pictures in the series (1..9)
};

// The sixth character from the end of the path is "-", with a digit before
// it (this picture) and one after it (the count): "Bild2-3.bmp" -> 2 of 3.
// A name whose digits are missing or 0 is no series.
PictureSeries SeriesOf(const std::string& path);
// The path with the picture number replaced (the seventh character from the end).
std::string SeriesPath(const std::string& path, int number);
// ">" goes to the next picture and from the last back to 1; "<" the other way.
int SeriesNext(const PictureSeries& series);
int SeriesPrevious(const PictureSeries& series);

// The shown picture size: the picture enlarged to the smallest area.
int PictureAreaWidth(int pictureWidth);
int PictureAreaHeight(int pictureHeight);

// Scroll bars of a view area of areaWidth x areaHeight showing a picture of
// pictureWidth x pictureHeight: each bar is shown only when the picture does
// not fit in its direction (a shown bar takes barThickness from the other
// direction); its range is 0 .. picture size - view size.
struct ScrollLayout {
  bool horizontal = false;
  bool vertical = false;
  int viewWidth = 0;
  int viewHeight = 0;
  int horizontalMax = 0;
  int verticalMax = 0;
};
ScrollLayout LayoutScrollBars(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight,
                              int barThickness);

}  // namespace mirta
