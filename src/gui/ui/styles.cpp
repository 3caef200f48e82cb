/*
 * Turns the colour constants of the header into Qt style sheet strings. Each sheet names its
 * widget types, so a sheet affects only QLabel, QLineEdit or QPushButton children. paintFocus
 * switches the focus colour on and off for a single widget.
 */
#include "gui/ui/styles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace mirta::gui::styles {

namespace {

QString rgb(const QColor& c) {
  // For example, kWarningOrange becomes "rgb(255, 192, 128)".
  return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

}  // namespace

QString errorBackground() {
  return QStringLiteral("QLabel { background-color: %1; color: black; }").arg(rgb(kErrorRed));
}

QString warningBackground() {
  return QStringLiteral("QLabel { background-color: %1; color: black; }").arg(rgb(kWarningOrange));
}

QString redText() { return QStringLiteral("QLabel { color: %1; }").arg(rgb(kErrorRed)); }

QString focusBackground() {
  return QStringLiteral("QLineEdit, QPushButton { background-color: %1; }").arg(rgb(kFocusCyan));
}

// palette(window) uses the window colour of the field's own palette, so it follows the platform
// theme.
QString lockedField() { return QStringLiteral("QLineEdit { background: palette(window); }"); }

QString lockedGreyField() {
  return QStringLiteral("QLineEdit { background-color: %1; }").arg(rgb(kLockedGrey));
}

QString openField() { return QStringLiteral("QLineEdit { background-color: white; }"); }

void paintFocus(QWidget* w, bool on) {
  if (!w) return;
  // The designation's box is painted through its palette: a style sheet on
  // a combo box makes its list crash when it opens (Alt+Down, F4).
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    if (QLineEdit* edit = combo->lineEdit()) {
      QPalette pal = edit->palette();
      // Switching off copies Base from the combo's own palette back to the line edit.
      pal.setColor(QPalette::Base, on ? kFocusCyan : combo->palette().color(QPalette::Base));
      edit->setPalette(pal);
    }
    return;
  }
  // Switching off clears the whole style sheet, which also removes any other sheet set on this
  // widget.
  w->setStyleSheet(on ? focusBackground() : QString());
}

}  // namespace mirta::gui::styles
