// frmBenutz ("Konfigurieren Programmbenutzung"): the user settings of the
// running program — language/standard, print fonts, margins, page height, the
// folders of the open dialogs and the user's own architect and author lines.
// Every edit takes effect at once; cmdSave makes them permanent in Userh.txt.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace mirta {
struct Session;
}

namespace mirta::gui {

class KeyPreview;
class Shell;

class frmBenutz final : public QWidget {
 public:
  explicit frmBenutz(Shell& shell, QWidget* parent = nullptr);
  ~frmBenutz() override;

  // Captions in the language of Sprak and the loaded standard's title.
  void captions();

  QLabel* lbSprak = nullptr;
  QLabel* lblSprak = nullptr;
  QPushButton* cmdSprak = nullptr;
  QLabel* lblFont0 = nullptr;
  QLabel* lblFont1 = nullptr;
  QLineEdit* txtFona0 = nullptr;
  QLineEdit* txtFobo0 = nullptr;
  QLineEdit* txtFosi0 = nullptr;
  QLineEdit* txtFona1 = nullptr;
  QLineEdit* txtFobo1 = nullptr;
  QLineEdit* txtFosi1 = nullptr;
  QLabel* lblRando = nullptr;
  QLabel* lblRandl = nullptr;
  QLabel* lblPglen = nullptr;
  QLineEdit* txtRando = nullptr;
  QLineEdit* txtRandL = nullptr;
  QLineEdit* txtPglen = nullptr;
  QLabel* lblPathW = nullptr;
  QLabel* lblPathK = nullptr;
  QLineEdit* txtPathW = nullptr;
  QLineEdit* txtPathK = nullptr;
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
  // Arpv(0..11); 4 and 10 have no field (nullptr).
  std::array<QLineEdit*, 12> txtArpv{};
  QPushButton* cmdSave = nullptr;
  QLabel* lblMeld = nullptr;
  QLabel* lblHlz = nullptr;
  QPushButton* cmdExit = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  bool handleKey(QWidget* target, class QKeyEvent* e);
  void showFonts();
  void chooseFont(int which);
  void chooseFolder(QLineEdit* field);
  void save();
  void chooseStandard();

  Shell& shell_;
  Session& session_;
  KeyPreview* keys_ = nullptr;
  // Rand(0), Rand(1) when their field was entered.
  std::array<int16_t, 2> marginAtEntry_{};
};

}  // namespace mirta::gui
