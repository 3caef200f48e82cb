// Window positions and sizes remembered while the program runs (never written
// to a file). A window restores what was stored when it is loaded again; a
// stored 0 means nothing was remembered yet, and a stored size is applied only
// when it is above the window's minimum size.
#pragma once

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
  };

  // Applies the stored values of key to window (call before it is shown).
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

}  // namespace mirta::gui
