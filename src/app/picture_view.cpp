/*
 * Holds the picture viewer's rules that need no window. A series is recognised from fixed
 * positions at the end of a path, and the path of another picture in it is built from those
 * positions. Stepping through a series wraps around, a picture is padded to the minimum area, and
 * the function decides which scroll bars are needed. SeriesOf produces the PictureSeries that
 * SeriesNext and SeriesPrevious step through, and SeriesPath turns a chosen number back into a
 * path.
 */
#include "app/picture_view.h"

#include <algorithm>

#include "model/text.h"

namespace mirta {

namespace {

// fromEnd counts from 1 for the last character; text::mid takes a 1-based position. For
// "Bild2-3.bmp" (11 characters), fromEnd 7 reads position 5, the '2'. A path that is too short or
// has a non-digit there gives -1.
int digitAt(const std::string& path, size_t fromEnd) {
  const size_t n = text::length(path);
  if (n < fromEnd) return -1;
  const std::string c = text::mid(path, n - fromEnd + 1, 1);
  return c.size() == 1 && c[0] >= '0' && c[0] <= '9' ? c[0] - '0' : -1;
}

}  // namespace

PictureSeries SeriesOf(const std::string& path) {
  PictureSeries s;
  const size_t n = text::length(path);
  // n - 5 is the sixth character from the end, position 6 in "Bild2-3.bmp".
  if (n < 7 || text::mid(path, n - 5, 1) != "-") return s;
  const int current = digitAt(path, 7);
  const int count = digitAt(path, 5);
  // A 0 digit fails here as well as a non-digit, so "Bild0-3.bmp" is no series.
  if (current < 1 || count < 1) return s;
  s.isSeries = true;
  s.current = current;
  s.count = count;
  return s;
}

std::string SeriesPath(const std::string& path, int number) {
  const size_t n = text::length(path);
  if (n < 7 || number < 0 || number > 9) return path;
  // "Bild2-3.bmp" with number 4 gives "Bild" + '4' + "-3.bmp".
  return text::left(path, n - 7) + static_cast<char>('0' + number) + text::right(path, 6);
}

int SeriesNext(const PictureSeries& s) { return s.current >= s.count ? 1 : s.current + 1; }
int SeriesPrevious(const PictureSeries& s) { return s.current <= 1 ? s.count : s.current - 1; }

int PictureAreaWidth(int pictureWidth) { return std::max(pictureWidth, kPictureMinWidth); }
int PictureAreaHeight(int pictureHeight) { return std::max(pictureHeight, kPictureMinHeight); }

ScrollLayout LayoutScrollBars(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight,
                              int barThickness) {
  ScrollLayout l;
  // A bar shown in one direction narrows the view in the other, which can make
  // that bar necessary too; the flags only ever turn on, so this settles.
  for (;;) {
    l.viewWidth = std::max(0, areaWidth - (l.vertical ? barThickness : 0));
    l.viewHeight = std::max(0, areaHeight - (l.horizontal ? barThickness : 0));
    const bool h = pictureWidth > l.viewWidth;
    const bool v = pictureHeight > l.viewHeight;
    if (h == l.horizontal && v == l.vertical) break;
    l.horizontal = h;
    l.vertical = v;
  }
  // The range is what is hidden: a 1000-pixel-wide picture in a 760-pixel view gives 0..240.
  l.horizontalMax = l.horizontal ? pictureWidth - l.viewWidth : 0;
  l.verticalMax = l.vertical ? pictureHeight - l.viewHeight : 0;
  return l;
}

}  // namespace mirta
