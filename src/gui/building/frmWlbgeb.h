// frmWlbgeb ("Heizleistungsbedarf Gebäude"): recalculates the building every
// time it becomes the active window and shows the heat load with its parts,
// the areas by orientation of the building and its zones, and the deviations
// from the standard values. The calculation is one change of the project
// document; undo and redo in any window show the results they put back.
#pragma once

#include <QWidget>
#include <array>

#include "building/building_calc.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace mirta {
struct Session;
}

namespace mirta::gui {

class KeyPreview;
class Shell;

class frmWlbgeb final : public QWidget {
 public:
  explicit frmWlbgeb(Shell& shell, QWidget* parent = nullptr);
  ~frmWlbgeb() override;

  // The activation step: captions, NcalcGeb, the labels, the main window's summary.
  void activate();

  // Row captions and their values.
  QLabel* lbQt = nullptr;
  QLabel* lbXwb = nullptr;
  QLabel* lbQv = nullptr;
  QLabel* lbNth = nullptr;
  QLabel* lbQrh = nullptr;
  QLabel* lbQgain = nullptr;
  QLabel* lbQhl = nullptr;
  QLabel* lbAnzRme = nullptr;
  QLabel* lblQt = nullptr;
  QLabel* lblXwb = nullptr;
  QLabel* lblQv = nullptr;
  QLabel* lblNth = nullptr;
  QLabel* lblQrh = nullptr;
  QLabel* lblQgain = nullptr;
  QLabel* lblQhl = nullptr;
  QLabel* lblQda = nullptr;
  QLabel* lblAnzRme = nullptr;
  QLabel* lblVr = nullptr;
  QLabel* lblAw = nullptr;
  QLabel* lblAr = nullptr;
  QLabel* lbFlaechen = nullptr;
  QLabel* lbOrientierung = nullptr;
  QListWidget* lstFlaechen = nullptr;
  QLabel* lbAbwei = nullptr;
  std::array<QLabel*, 7> lblAbwei{};
  QLabel* lblMeld = nullptr;
  QLabel* lblHlz = nullptr;
  QPushButton* cmdExit = nullptr;

 protected:
  bool event(QEvent* e) override;

 private:
  void setCaptions();
  void rememberScroll();
  // The value labels, the orientation list and the deviations from the model.
  void showLabels();
  // After undo or redo: the results put back, no message of a run.
  void showResults();

  Shell& shell_;
  Session& session_;
  KeyPreview* keys_ = nullptr;
  bool activating_ = false;
  int listener_ = 0;
  BuildingCalcResult last_;  // the last run (its areas by zone are not saved)
};

}  // namespace mirta::gui
