#include "gui/components/window_sketch.h"

#include <QPainter>
#include <algorithm>

#include "components/window_view.h"

namespace mirta::gui {

WindowSketch::WindowSketch(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("picSketch"));
  setMinimumSize(120, 120);
}

void WindowSketch::setComponent(const Component* c) {
  component_ = c;
  update();
}

void WindowSketch::paintEvent(QPaintEvent*) {
  drawn_ = 0;
  if (!component_) return;
  const std::vector<FrontViewRect> rects = windowFrontView(*component_);
  if (rects.empty()) return;
  // Drawing units are 1/1440 inch; the opening's lower right corner sits at the
  // sketch's lower right (less a margin). A window larger than the sketch is
  // drawn smaller, to the same scale in both directions.
  double left = rects.front().x, top = rects.front().y;
  for (const FrontViewRect& r : rects) {
    left = std::min(left, r.x);
    top = std::min(top, r.y);
  }
  const double margin = 8;
  double k = logicalDpiX() / 1440.0;
  const double spanX = kFrontViewRight - left, spanY = kFrontViewBottom - top;
  if (spanX > 0) k = std::min(k, (width() - 2 * margin) / spanX);
  if (spanY > 0) k = std::min(k, (height() - 2 * margin) / spanY);
  if (!(k > 0)) return;
  const double ox = width() - margin, oy = height() - margin;
  QPainter p(this);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(127, 127, 127));
  for (const FrontViewRect& r : rects) {
    p.drawRect(QRectF(ox - (kFrontViewRight - r.x) * k, oy - (kFrontViewBottom - r.y) * k, r.width * k,
                      r.height * k));
    ++drawn_;
  }
}

}  // namespace mirta::gui
