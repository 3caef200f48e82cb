// The to-scale front view of a window component: the frame parts that the
// core works out (windowFrontView), filled grey.
#pragma once

#include <QWidget>

namespace mirta {
struct Component;
}

namespace mirta::gui {

class WindowSketch final : public QWidget {
 public:
  explicit WindowSketch(QWidget* parent = nullptr);
  // The component to draw (nullptr: nothing); repaints.
  void setComponent(const Component* c);
  // Number of rectangles drawn at the last paint.
  int drawnRects() const { return drawn_; }
  QSize sizeHint() const override { return {220, 220}; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  const Component* component_ = nullptr;
  int drawn_ = 0;
};

}  // namespace mirta::gui
