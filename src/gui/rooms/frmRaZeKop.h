// frmRaZeKop ("Zeilen kopieren"): copies lines N0..N1 of a room into the line
// table of the room being edited, from the editor's current line on. Opened
// modally by F7 in the room editor with its room and line; the copy is one
// change of the project document.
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
  // editor: the room editor (the dialog opens beside its line table);
  // targetRoom and targetLine: where the lines go.
  frmRaZeKop(Shell& shell, QWidget* editor, int targetRoom, int targetLine);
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
