// Window positions and sizes remembered while the program runs (never written
// to a file). A window restores what was stored when it is loaded again; a
// stored 0 means nothing was remembered yet, and a stored size is applied only
// when it is above the window's minimum size.
//
// Positions are those of the window's contents (without the frame that a
// window manager draws around it), so a window reopens exactly where it was
// closed, whatever the frame; a restored window is kept, frame included,
// inside the available area of its screen.
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>
#include <map>

class QWidget;

namespace mirta::gui {

enum class Remember { Position, PositionAndSize, PositionAndHeight };

class WindowMemory {
 public:
  struct Entry {
    int left = 0, top = 0, width = 0, height = 0;
    double textSize = 0;  // frmHlp: the text size in points
    int scroll = 0;       // lists: the first visible row
    QMargins frame;       // the window manager's frame around the contents when remembered
  };

  // Applies the stored values of key to window (call before it is shown or
  // from its show event).
  void restore(QWidget* window, const QString& key, Remember what) const;
  // Stores the window's current geometry under key.
  void remember(const QWidget* window, const QString& key, Remember what);

  Entry& entry(const QString& key) { return entries_[key]; }
  const Entry* find(const QString& key) const;

  // Keeps the geometry of window under key: restores it on the first show and
  // remembers it whenever the window is closed or hidden.
  void keep(QWidget* window, const QString& key, Remember what);

 private:
  std::map<QString, Entry> entries_;
};

// The contents rectangle moved (and, where it is wider or higher than the
// area, narrowed to it) so that it lies inside area together with its frame;
// where the frame cannot fit, its top left corner (the title bar) stays inside.
QRect PlaceInside(const QRect& contents, const QMargins& frame, const QRect& area);

// The available area (without panels and task bars) of the screen that shows
// the largest part of rect, else of the window's screen.
QRect AvailableAreaFor(const QWidget* window, const QRect& rect);

// Keeps a top-level window inside the available area of its screen whenever
// it is shown or changes its size: a window that grows (its layout shows
// other fields) is moved back inside, and one wider or higher than the area
// is made as small as its contents allow. A window the user moves stays
// where it is put.
void KeepInsideScreen(QWidget* window);

}  // namespace mirta::gui
