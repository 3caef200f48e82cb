/*
 * Builds the coloured message lines and the help line, and fills them. Each message line keeps its
 * colour style in the lineStyle property and applies it only while it shows text. The help texts
 * join the F1 text in the user's language with the focused field's keys.
 */
#include "gui/ui/message_lines.h"

#include <QLabel>

#include "gui/ui/dialogs.h"
#include "gui/ui/styles.h"
#include "gui/ui/text_qt.h"
#include "model/messages.h"

namespace mirta::gui {

namespace {

QLabel* makeLine(QWidget* parent, const char* name, const QString& style) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setProperty("lineStyle", style);
  label->setWordWrap(true);
  // The label is one text line plus 6 pixels tall, so an empty line keeps its height.
  label->setMinimumHeight(label->fontMetrics().height() + 6);
  label->setMargin(2);
  return label;
}

void paint(QLabel* label) {
  // An empty text drops the style sheet, so the line shows no colour.
  label->setStyleSheet(label->text().isEmpty() ? QString() : label->property("lineStyle").toString());
}

}  // namespace

QLabel* makeErrorLine(QWidget* parent) { return makeLine(parent, "lblMeld", styles::errorBackground()); }
QLabel* makeWarningLine(QWidget* parent) { return makeLine(parent, "lblMelo", styles::warningBackground()); }

QLabel* makeHelpLine(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("lblHlz"));
  return label;
}

void showMessages(QLabel* lblMeld, QLabel* lblMelo, const MessageSink& sink) {
  if (lblMeld) {
    lblMeld->setText(qs(sink.error));
    paint(lblMeld);
  }
  if (lblMelo) {
    lblMelo->setText(qs(sink.warning));
    paint(lblMelo);
  }
}

void showNotices(DialogProvider& dialogs, QWidget* parent, const QString& title, const MessageSink& sink) {
  // One inform call is made per notice, in the sink's order.
  for (const std::string& notice : sink.notices) dialogs.inform(parent, title, qs(notice));
}

QString defaultHelpText(int sprak) { return lang(sprak, " F1 = Hilfe", " F1 = Aide"); }

QString helpText(int sprak, const char* germanKeys, const char* frenchKeys) {
  // A null key text counts as empty, so a field without hints gets just the default text.
  const QString keys = lang(sprak, germanKeys ? germanKeys : "", frenchKeys ? frenchKeys : "");
  if (keys.isEmpty()) return defaultHelpText(sprak);
  return defaultHelpText(sprak) + QStringLiteral("      ") + keys;
}

}  // namespace mirta::gui
