// frmHerleitung ("Herleitung"): the derivation of a room's heat load, of its
// zone or of the building as a hand calculation, read-only in a fixed-pitch
// view. It follows the room editor (showRoom) and every change of the
// project; the derivation is calculated on a copy, the project is never
// written. Printing on the main window's printer and saving as a PDF file.
#pragma once

#include <QWidget>

#include "app/derivation_view.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace mirta {
struct DocumentNotice;
struct Session;
}  // namespace mirta

namespace mirta::gui {

class KeyPreview;
class Shell;

class frmHerleitung final : public QWidget {
 public:
  explicit frmHerleitung(Shell& shell, QWidget* parent = nullptr);
  ~frmHerleitung() override;

  // Shows the derivation of room r in the scope chosen (the room, its zone
  // or the building).
  void showRoom(int r);
  void showScope(DerivationScope scope);
  int currentRoom() const { return r_; }
  DerivationScope scope() const { return scope_; }

  QLabel* lblTitel = nullptr;
  QPlainTextEdit* txtHerleitung = nullptr;
  QPushButton *cmdRaum = nullptr, *cmdZone = nullptr, *cmdGebaeude = nullptr;
  QPushButton *cmdDrucken = nullptr, *cmdPdf = nullptr, *cmdExit = nullptr;

 protected:
  bool event(QEvent* e) override;

 private:
  void refresh();
  void setCaptions();
  void documentChanged(const DocumentNotice& notice);
  void printTo(bool pdf);

  Shell& shell_;
  Session& session_;
  KeyPreview* keys_ = nullptr;
  int subscription_ = 0;
  int r_ = 0;
  DerivationScope scope_ = DerivationScope::Room;
};

}  // namespace mirta::gui
