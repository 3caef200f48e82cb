// frmPrint ("Drucken"): starts the title page, components, rooms and catalog
// reports, or the first three as one job, on the printer chosen in the main
// window's printer dialog. Besides printing, the reports can be saved as a
// PDF file (chkPdf), for machines without a printer.
#pragma once

#include <QWidget>
#include <string>

#include "reports/reports.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mirta {
struct Session;
}

namespace mirta::gui {

class KeyPreview;
class Shell;

class frmPrint final : public QWidget {
 public:
  explicit frmPrint(Shell& shell, QWidget* parent = nullptr);
  ~frmPrint() override;

  // The activation step: captions, message line and which reports are offered.
  void activate();

  QPushButton* cmdAlle = nullptr;
  QPushButton* cmdTitel = nullptr;
  QPushButton* cmdBauteile = nullptr;
  QPushButton* cmdRaeume = nullptr;
  QPushButton* cmdBaukat = nullptr;
  QLineEdit* txtAranf = nullptr;
  QLineEdit* txtArend = nullptr;
  QLineEdit* txtRanfa = nullptr;
  QLineEdit* txtRende = nullptr;
  QLabel* lbAranf = nullptr;
  QLabel* lbArend = nullptr;
  QLabel* lbRanfa = nullptr;
  QLabel* lbRende = nullptr;
  QLabel* lblTitel = nullptr;
  QLabel* lblBauteile = nullptr;
  QLabel* lblRaeume = nullptr;
  QLabel* lblBaukat = nullptr;
  QLabel* lblMeld = nullptr;
  QLabel* lblHlz = nullptr;
  QCheckBox* chkPdf = nullptr;
  QCheckBox* chkLint = nullptr;        // the page of plausibility findings after the title page
  QCheckBox* chkHerleitung = nullptr;  // the derivation of each room after the rooms
  QPushButton* cmdExit = nullptr;

  // How long a print runs before its progress shows (the progress dialog's minimum duration).
  int progressDelayMs = 500;
  // The pages of the last print: finished, and counted beforehand for its progress.
  int lastPagesDone() const { return lastPagesDone_; }
  int lastPagesTotal() const { return lastPagesTotal_; }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  enum class Report { All, Title, Components, Rooms, Catalog };
  static reports::ReportPart part(Report report);
  void print(Report report);
  // The range boxes the report uses; false (with a message) when they cannot be used.
  bool rangesUsable(Report report);
  void storeRange(QLineEdit* box, int16_t& value);
  void appendOk(Report report);

  Shell& shell_;
  Session& session_;
  KeyPreview* keys_ = nullptr;
  std::string printStamp_;
  int lastPagesDone_ = 0;
  int lastPagesTotal_ = 0;
};

}  // namespace mirta::gui
