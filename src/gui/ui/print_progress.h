// The progress of a print: a modal window that appears once the print has run
// for a moment, shows the pages counted beforehand, then "page n of all", and
// whose Cancel (or Escape) stops the print. While it shows, every page lets
// the program handle its events, so that the windows repaint.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include "reports/printer.h"

class QProgressDialog;
class QWidget;

namespace mirta::gui {

class PrintProgress {
 public:
  // The window is a child of parent (object name "PrintProgress"); it shows
  // after delayMs.
  PrintProgress(QWidget* parent, bool french, const QString& fileTitle, int delayMs);
  ~PrintProgress();
  PrintProgress(const PrintProgress&) = delete;
  PrintProgress& operator=(const PrintProgress&) = delete;

  // The progress of counting the pages ("Seiten zählen: n", no range yet).
  reports::PageProgress counting();
  // The progress of printing total pages ("Seite n von total").
  reports::PageProgress printing(int total);
  void close();

 private:
  bool step(const QString& label, int value);

  QProgressDialog* dialog_;
  QElapsedTimer running_;
  int delayMs_;
  bool french_;
};

}  // namespace mirta::gui
