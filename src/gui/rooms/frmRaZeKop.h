// frmRaZeKop ("Zeilen kopieren"): copies lines N0..N1 of a room into the line
// table of the room being edited, from the editor's current line on. Opened
// modally by F7 in the room editor, which hands over its line in SelNr and its
// room number in its tag.
#pragma once

#include <QDialog>
#include <array>

#include "rooms/room_ops.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace mirta {
struct Session;
}

namespace mirta::gui {

class KeyPreview;
class Shell;

class frmRaZeKop final : public QDialog {
 public:
  // editor: the room editor whose "Tag" property holds the target room.
  frmRaZeKop(Shell& shell, QWidget* editor);
  ~frmRaZeKop() override;

  const LineCopyRequest& request() const { return q_; }

  QLineEdit* txtR = nullptr;
  std::array<QLineEdit*, 2> txtKop{};
  QLabel* lblKopierziel = nullptr;
  QLabel *lblMeld = nullptr, *lblMelo = nullptr;
  QPushButton *cmdKop = nullptr, *cmdExit = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void check();
  void copy();

  Shell& shell_;
  Session& session_;
  KeyPreview* keys_ = nullptr;
  LineCopyRequest q_;
};

}  // namespace mirta::gui
