// frmOption: the blocking option dialog of "Oeffnen Sia 380/1...". Neither
// option is preselected; OK without a choice keeps ImportOpt; Abbrechen (also
// Escape) sets it to 0. No minimise, maximise or close box.
#pragma once

#include <QDialog>
#include <cstdint>

class QPushButton;
class QRadioButton;

namespace mirta {
struct Session;
}

namespace mirta::gui {

class frmOption final : public QDialog {
  Q_OBJECT

 public:
  // The captions follow Sprak: French for 1, German for 0, 2 and 3.
  frmOption(Session& session, QWidget* parent = nullptr);

  QRadioButton* Option1 = nullptr;
  QRadioButton* Option2 = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdExit = nullptr;

 protected:
  void reject() override;
  bool event(QEvent* e) override;

 private:
  void onOk();

  Session& session_;
};

}  // namespace mirta::gui
