// The program's colours and style sheets, in one place: the red error line,
// the orange warning line and warning fields, the cyan of the field that has
// the focus, and the grey of a field that cannot be edited.
#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace mirta::gui::styles {

inline const QColor kErrorRed{255, 0, 0};
inline const QColor kWarningOrange{255, 192, 128};
inline const QColor kFocusCyan{0, 255, 255};
inline const QColor kLockedGrey{224, 224, 224};

// A message line or label on a red (error) or orange (warning) ground, black text.
QString errorBackground();
QString warningBackground();
// Red text (the main window's titles).
QString redText();
// The focus colour of a line edit or a push button.
QString focusBackground();
// A line edit that cannot be edited: the window's colour, or grey in lists.
QString lockedField();
QString lockedGreyField();
QString openField();  // white

// Paints the focus colour on a widget through its palette (combo boxes, whose
// list a style sheet can break) or through a style sheet (other widgets).
void paintFocus(QWidget* w, bool on);

}  // namespace mirta::gui::styles
