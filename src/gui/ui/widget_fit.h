// Texts that fit their controls: a display field too narrow for its text shows
// the text's start with an ellipsis; a push button is at least as wide as its
// caption with a margin on both sides.
#pragma once

#include <QString>
#include <initializer_list>

class QLineEdit;
class QPushButton;

namespace mirta::gui {

// Shows text in a read-only field; where it does not fit, its start followed
// by "…". The caller puts the whole text into the tooltip.
void showElided(QLineEdit* field, const QString& text);

// The width of a caption's text ("&" marks the shortcut letter, "&&" is a "&").
int captionTextWidth(const QPushButton* button);

// The blank space kept on each side of a button's caption.
int captionMargin(const QPushButton* button);

// Makes each button wide enough for its caption and the margins on both sides
// (call again after a change of the captions).
void sizeButtonsToText(std::initializer_list<QPushButton*> buttons);

}  // namespace mirta::gui
