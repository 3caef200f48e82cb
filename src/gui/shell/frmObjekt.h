// frmObjekt ("Objekt"): the project information Obj(0..29) — object, client,
// architect, author of the calculation and six remark lines. Architect and
// author lines that are empty take the user's own lines from the settings.
// Each line is stored through the project document when it is left; undo and
// redo in any window show the lines they put back.
#pragma once

#include <QWidget>
#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace mirta {
struct Session;
}

namespace mirta::gui {

class FieldBinder;
class KeyPreview;
class Shell;

class frmObjekt final : public QWidget {
 public:
  explicit frmObjekt(Shell& shell, QWidget* parent = nullptr);
  ~frmObjekt() override;

  // Caption, row labels and help line in the language of Sprak.
  void activate();

  // Obj(0..29); indexes without a field are nullptr.
  std::array<QLineEdit*, 30> txtObj{};
  QLabel* lblObjekt = nullptr;
  QLabel* lblObjekt1 = nullptr;
  QLabel* lblBauherr = nullptr;
  QLabel* lblBauherr1 = nullptr;
  QLabel* lblBauherr2 = nullptr;
  QLabel* lblBauherr3 = nullptr;
  QLabel* lblBauherr5 = nullptr;
  QLabel* lblArch = nullptr;
  QLabel* lblArch1 = nullptr;
  QLabel* lblArch2 = nullptr;
  QLabel* lblArch3 = nullptr;
  QLabel* lblArch5 = nullptr;
  QLabel* lblPv = nullptr;
  QLabel* lblPv1 = nullptr;
  QLabel* lblPv2 = nullptr;
  QLabel* lblPv3 = nullptr;
  QLabel* lblPv5 = nullptr;
  QLabel* lblBem = nullptr;
  QLabel* lblHlz = nullptr;
  QPushButton* cmdExit = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  Shell& shell_;
  Session& session_;
  void showLines();

  KeyPreview* keys_ = nullptr;
  FieldBinder* binder_ = nullptr;
  int listener_ = 0;
};

}  // namespace mirta::gui
