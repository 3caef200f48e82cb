/*
 * Remembers window geometry while the program runs and keeps windows inside the usable area of a
 * screen. A Keeper event filter restores a stored entry on a window's first Show and stores it
 * again on Close or Hide. A ScreenGuard moves or narrows a window on Show or Resize. Both go
 * through PlaceInside and AvailableAreaFor, and frameOf measures the frame margins. Each helper
 * object is parented to its window, so Qt deletes it together with the window.
 */
#include "gui/ui/window_memory.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace mirta::gui {

namespace {

// Holds a reference to the WindowMemory, so that memory must outlive the window it watches.
class Keeper final : public QObject {
 public:
  Keeper(QWidget* window, WindowMemory& memory, QString key, Remember what)
      : QObject(window), window_(window), memory_(memory), key_(std::move(key)), what_(what) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    // restored_ is set before the restore, so only the first Show restores; later shows keep
    // whatever the user did since.
    if (event->type() == QEvent::Show && !restored_) {
      restored_ = true;
      memory_.restore(window_, key_, what_);
    } else if (event->type() == QEvent::Close || event->type() == QEvent::Hide) {
      // Nothing is stored before the first restore, which keeps events from before the first show
      // from overwriting the entry.
      if (restored_ && window_->isVisible()) memory_.remember(window_, key_, what_);
    }
    // Returning false lets every event reach the window unchanged.
    return false;
  }

 private:
  QWidget* window_;
  WindowMemory& memory_;
  QString key_;
  Remember what_;
  bool restored_ = false;
};

// Moves start (and narrows length) so that [start - before, start + length + after)
// lies inside [low, high); where it cannot, start - before is kept at low.
void placeSpan(int& start, int& length, int before, int after, int low, int high) {
  // The span shrinks to what fits between the frame parts, but never below 1. Example: low 0, high
  // 1000, before 8, after 8, length 1200 gives a length of 984.
  length = std::max(1, std::min(length, high - low - before - after));
  // For start 900, length 300, before 5, after 5 in [0, 1000): start = min(900, 695) = 695, then
  // max(695, 5) keeps 695.
  start = std::min(start, high - after - length);
  // This clamp runs last, so when both edges cannot be met the low edge (title bar, left border)
  // wins.
  start = std::max(start, low + before);
}

}  // namespace

QRect PlaceInside(const QRect& contents, const QMargins& frame, const QRect& area) {
  int left = contents.left(), width = contents.width();
  int top = contents.top(), height = contents.height();
  // The area's end is exclusive: left + width, not right().
  placeSpan(left, width, frame.left(), frame.right(), area.left(), area.left() + area.width());
  placeSpan(top, height, frame.top(), frame.bottom(), area.top(), area.top() + area.height());
  return QRect(left, top, width, height);
}

// Ties keep the earlier screen. With no overlap at all it falls back to the window's screen, then
// the primary screen, then rect itself.
QRect AvailableAreaFor(const QWidget* window, const QRect& rect) {
  const QScreen* best = nullptr;
  int bestArea = 0;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect common = screen->geometry().intersected(rect);
    const int area = common.width() * common.height();
    if (area > bestArea) {
      best = screen;
      bestArea = area;
    }
  }
  if (!best) best = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  return best ? best->availableGeometry() : rect;
}

namespace {

QMargins frameOf(const QWidget* window) {
  const QRect contents = window->geometry();
  const QRect outer = window->frameGeometry();
  return QMargins(contents.left() - outer.left(), contents.top() - outer.top(),
                  outer.right() - contents.right(), outer.bottom() - contents.bottom());
}

// Reacts only to Resize and Show, so a window the user merely moves is left where it is.
class ScreenGuard final : public QObject {
 public:
  explicit ScreenGuard(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // busy_ blocks re-entry, because setGeometry below sends a Resize event to this same filter.
    if (watched == window_ && !busy_ && window_->isVisible() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show))
      placeInside();
    return false;
  }

 private:
  void placeInside() {
    const QRect area = AvailableAreaFor(window_, window_->frameGeometry());
    // Windows already wholly inside the area are not touched.
    if (area.contains(window_->frameGeometry())) return;
    QRect placed = PlaceInside(window_->geometry(), frameOf(window_), area);
    // The widget's minimum size and size hint take precedence over the area.
    placed.setSize(placed.size().expandedTo(window_->minimumSize()).expandedTo(window_->minimumSizeHint()));
    // Skipping an unchanged geometry avoids a needless Resize round trip.
    if (placed == window_->geometry()) return;
    busy_ = true;
    window_->setGeometry(placed);
    busy_ = false;
  }

  QWidget* window_;
  bool busy_ = false;
};

}  // namespace

void KeepInsideScreen(QWidget* window) { new ScreenGuard(window); }

void WindowMemory::restore(QWidget* window, const QString& key, Remember what) const {
  const Entry* e = find(key);
  if (!e) return;
  // Stored sizes count only above the larger of minimumSize and minimumSizeHint; an unset 0 never
  // qualifies.
  const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
  int width = window->width();
  int height = window->height();
  // Position keeps the current size, PositionAndHeight applies only the height, and
  // PositionAndSize applies both.
  if (what == Remember::PositionAndSize && e->width > minimum.width()) width = e->width;
  if (what != Remember::Position && e->height > minimum.height()) height = e->height;
  // Left and top both 0 mean no position was stored: only the size changes, and placement is left
  // to the window manager.
  if (e->left == 0 && e->top == 0) {
    if (width != window->width() || height != window->height()) window->resize(width, height);
    return;
  }
  // The contents go back where they were; the frame is the one seen when the
  // window was remembered (a window not shown yet has none of its own).
  const QRect wanted(e->left, e->top, width, height);
  // The screen is chosen by where the framed rectangle would fall, using the frame stored with the
  // entry.
  QRect placed = PlaceInside(wanted, e->frame, AvailableAreaFor(window, wanted.marginsAdded(e->frame)));
  placed.setSize(placed.size().expandedTo(minimum).expandedTo(window->minimumSize()));
  window->setGeometry(placed);
}

void WindowMemory::remember(const QWidget* window, const QString& key, Remember what) {
  // operator[] creates the entry for a new key; fields not stored for this mode keep their
  // previous values.
  Entry& e = entries_[key];
  e.left = window->geometry().left();
  e.top = window->geometry().top();
  e.frame = frameOf(window);
  if (what == Remember::PositionAndSize) e.width = window->width();
  if (what != Remember::Position) e.height = window->height();
}

const WindowMemory::Entry* WindowMemory::find(const QString& key) const {
  auto it = entries_.find(key);
  // Unlike entry(), a lookup here never adds a key.
  return it == entries_.end() ? nullptr : &it->second;
}

void WindowMemory::keep(QWidget* window, const QString& key, Remember what) {
  // Parented to the window, so the Keeper lives exactly as long as it.
  new Keeper(window, *this, key, what);
}

}  // namespace mirta::gui
