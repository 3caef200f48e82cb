// The message lines of the editing windows and the help line lblHlz.
//   lblMeld: error line, red background (colour 255); each error replaces the text.
//   lblMelo: warning line, light orange background RGB(255, 192, 128).
//   lblHlz:  " F1 = Hilfe" / " F1 = Aide", extended by the focused field's keys.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace mirta {
struct MessageSink;
}

namespace mirta::gui {

class DialogProvider;

QLabel* makeErrorLine(QWidget* parent);    // lblMeld
QLabel* makeWarningLine(QWidget* parent);  // lblMelo
QLabel* makeHelpLine(QWidget* parent);     // lblHlz

// Shows the sink's error and warning lines; an empty text hides the colour.
void showMessages(QLabel* lblMeld, QLabel* lblMelo, const MessageSink& sink);
// Shows the sink's notices as message boxes (title: the program title).
void showNotices(DialogProvider& dialogs, QWidget* parent, const QString& title, const MessageSink& sink);

// " F1 = Hilfe" (French " F1 = Aide").
QString defaultHelpText(int sprak);
// " F1 = Hilfe" + "      " + keys, e.g. helpText(0, "F2 = Tabelle", ...) ->
// " F1 = Hilfe      F2 = Tabelle"; empty keys give the default text.
QString helpText(int sprak, const char* germanKeys, const char* frenchKeys);

}  // namespace mirta::gui
