// Key preview: the window sees key presses before its controls (F1, F2, F3,
// arrows, Enter, Escape). Enter on a push button that has the focus presses
// it, before the window's own handler sees the key (in the fields Enter keeps
// the meaning the window gives it). Escape presses the window's cancel button,
// which is kept outside the visible area and out of the tab order.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace mirta::gui {

// Enter or Return (keypad included) on an enabled push button: clicks it and
// returns true. Any other key or control: false.
bool PressFocusedButton(QWidget* target, const QKeyEvent* event);

class KeyPreview final : public QObject {
 public:
  // target: the control that has the focus (the window itself when none has);
  // return true when the key was handled, so the control never sees it.
  using Handler = std::function<bool(QWidget* target, QKeyEvent* event)>;

  explicit KeyPreview(QWidget* window, Handler handler = {});
  ~KeyPreview() override;

  void setHandler(Handler handler) { handler_ = std::move(handler); }
  // Moves the button out of sight and out of the tab order; Escape clicks it
  // when the handler did not take the key.
  void setCancelButton(QAbstractButton* button);
  QAbstractButton* cancelButton() const { return cancel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  Handler handler_;
  QPointer<QAbstractButton> cancel_;
};

}  // namespace mirta::gui
