#include "gui/ui/window_memory.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace mirta::gui {

namespace {

class Keeper final : public QObject {
 public:
  Keeper(QWidget* window, WindowMemory& memory, QString key, Remember what)
      : QObject(window), window_(window), memory_(memory), key_(std::move(key)), what_(what) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::Show && !restored_) {
      restored_ = true;
      memory_.restore(window_, key_, what_);
    } else if (event->type() == QEvent::Close || event->type() == QEvent::Hide) {
      if (restored_ && window_->isVisible()) memory_.remember(window_, key_, what_);
    }
    return false;
  }

 private:
  QWidget* window_;
  WindowMemory& memory_;
  QString key_;
  Remember what_;
  bool restored_ = false;
};

}  // namespace

void WindowMemory::restore(QWidget* window, const QString& key, Remember what) const {
  const Entry* e = find(key);
  if (!e) return;
  const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
  int width = window->width();
  int height = window->height();
  if (what == Remember::PositionAndSize && e->width > minimum.width()) width = e->width;
  if (what != Remember::Position && e->height > minimum.height()) height = e->height;
  if (width != window->width() || height != window->height()) window->resize(width, height);
  if (e->left != 0 || e->top != 0) window->move(e->left, e->top);
}

void WindowMemory::remember(const QWidget* window, const QString& key, Remember what) {
  Entry& e = entries_[key];
  const QPoint pos = window->pos();
  e.left = pos.x();
  e.top = pos.y();
  if (what == Remember::PositionAndSize) e.width = window->width();
  if (what != Remember::Position) e.height = window->height();
}

const WindowMemory::Entry* WindowMemory::find(const QString& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

void WindowMemory::keep(QWidget* window, const QString& key, Remember what) {
  new Keeper(window, *this, key, what);
}

}  // namespace mirta::gui
