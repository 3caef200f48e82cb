// The font dialog of the print fonts: the offered families and sizes as two
// lists, the bold flag, a sample, and a note (which font the reports use in
// place of a missing one). Typing in a list jumps to the matching entry; Enter
// takes the choice, Escape cancels.
#pragma once

#include <QDialog>
#include <QFont>

#include "gui/ui/dialogs.h"

class QCheckBox;
class QLabel;
class QListWidget;

namespace mirta::gui {

class PrintFontDialog final : public QDialog {
 public:
  explicit PrintFontDialog(const FontRequest& request, QWidget* parent = nullptr);

  // The family, size and weight chosen.
  QFont selectedFont() const;

  QListWidget* lstFamily = nullptr;
  QListWidget* lstSize = nullptr;
  QCheckBox* chkBold = nullptr;
  QLabel* lblNote = nullptr;
  QLabel* lblSample = nullptr;

 private:
  void showSample();
};

}  // namespace mirta::gui
