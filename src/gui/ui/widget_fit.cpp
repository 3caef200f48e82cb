/*
 * Fits texts to Qt controls by asking the widget's style and font metrics for real pixel sizes.
 * showElided cuts a field's text to the field's inner width. sizeButtonsToText sets each button's
 * minimum width from captionTextWidth, twice captionMargin, and the style's frame, so the helpers
 * must agree on the caption text.
 */
#include "gui/ui/widget_fit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace mirta::gui {

void showElided(QLineEdit* field, const QString& text) {
  // The text area: the field without its frame and the line edit's own margins.
  QStyleOptionFrame option;
  option.initFrom(field);
  option.lineWidth =
      field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
  const QRect area = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
  const QMargins margins = field->textMargins();
  // Example: a 100 px content area with no text margins leaves 96 px for the text.
  const int width = area.width() - margins.left() - margins.right() - 4;  // 2 px cursor gap each side
  // The width is clamped to at least 1, so a tiny field still gets an ellipsis rather than a
  // negative width.
  const QString shown = field->fontMetrics().elidedText(text, Qt::ElideRight, std::max(width, 1));
  field->setText(shown);
  // Cursor position 0 keeps the start of the text in view.
  field->setCursorPosition(0);
}

int captionTextWidth(const QPushButton* button) {
  QString text = button->text();
  // Example: "Save && &Quit" becomes "Save & Quit". The \x01 placeholder keeps the literal "&"
  // through the removal of the mnemonic marks.
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return button->fontMetrics().horizontalAdvance(text);
}

int captionMargin(const QPushButton* button) { return button->fontMetrics().height(); }

void sizeButtonsToText(std::initializer_list<QPushButton*> buttons) {
  for (QPushButton* b : buttons) {
    // The style's frame and bevel around the caption, then the margins.
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QSize bare = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
    const QSize framed = b->style()->sizeFromContents(QStyle::CT_PushButton, &option, bare, b);
    // The frame is whatever the style adds around the bare text size, and never less than 0.
    const int frame = std::max(0, framed.width() - bare.width());
    // Example: a 60 px caption, a 16 px font height and a 12 px frame give a minimum width of 60 +
    // 32 + 12 = 104.
    b->setMinimumWidth(captionTextWidth(b) + 2 * captionMargin(b) + frame);
  }
}

}  // namespace mirta::gui
