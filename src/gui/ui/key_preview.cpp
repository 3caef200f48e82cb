/*
 * Lets one window act on every key press before its controls. First, Enter on a focused push
 * button clicks it. Then the window's handler may take the key. Finally, Escape clicks the hidden
 * cancel button.
 */
#include "gui/ui/key_preview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace mirta::gui {

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
  // The filter is installed on the application, so it sees each key press at every widget it is
  // delivered to, parents included.
  qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
  if (qApp) qApp->removeEventFilter(this);
}

void KeyPreview::setCancelButton(QAbstractButton* button) {
  cancel_ = button;
  if (!button) return;
  button->setFocusPolicy(Qt::NoFocus);
  // The button is placed far outside the window and takes no focus, so only a click from Escape
  // reaches it.
  button->setGeometry(-2000, -2000, 40, 20);
}

bool PressFocusedButton(QWidget* target, const QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The keypad flag is dropped so that keypad Enter counts as plain Enter; any other modifier
  // refuses the key.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  auto* button = qobject_cast<QPushButton*>(target);
  if (!enter || modifiers != Qt::NoModifier || !button || !button->isEnabled() || !button->isVisible())
    return false;
  if (event->isAutoRepeat()) return true;  // a held key presses once
  button->click();
  return true;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != window_) return false;
  // A key event travels from the focused control up to its parents; the
  // window looks at it once, when it reaches the control that has the focus.
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus->window() == window_) {
    if (widget != focus) return false;
  } else if (widget != window_) {
    return false;
  }
  auto* key = static_cast<QKeyEvent*>(event);
  if (PressFocusedButton(widget, key)) return true;
  if (handler_ && handler_(widget, key)) return true;
  if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && cancel_ && cancel_->isEnabled()) {
    cancel_->click();
    return true;
  }
  return false;
}

}  // namespace mirta::gui
