#include "gui/ui/undo_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "document/project_document.h"
#include "gui/ui/field_binding.h"
#include "gui/ui/shell.h"

namespace mirta::gui {

std::optional<HistoryStep> historyStepOf(const QKeyEvent* event) {
  const Qt::KeyboardModifiers mods =
      event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
  if (mods == Qt::ControlModifier && event->key() == Qt::Key_Z) return HistoryStep::Undo;
  if (mods == Qt::ControlModifier && event->key() == Qt::Key_Y) return HistoryStep::Redo;
  if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_Z)
    return HistoryStep::Redo;
  return std::nullopt;
}

bool stepHistory(Shell& shell, HistoryStep step) {
  if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
    if (FieldBinder* binder = FieldBinder::of(edit); binder && binder->pending(edit)) {
      binder->show(edit);
      edit->selectAll();
      if (step == HistoryStep::Undo) return true;
    }
  }
  ProjectDocument& document = shell.document();
  return step == HistoryStep::Undo ? document.undo() : document.redo();
}

UndoKeys::UndoKeys(Shell& shell, QObject* parent) : QObject(parent), shell_(shell) {
  qApp->installEventFilter(this);
}

UndoKeys::~UndoKeys() {
  if (qApp) qApp->removeEventFilter(this);
}

bool UndoKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  // Every key event reaches the filter once per object on its way: act on the
  // one for the widget that has the focus.
  if (watched != QApplication::focusWidget() && !(watched->isWidgetType() && !QApplication::focusWidget()))
    return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const std::optional<HistoryStep> step = historyStepOf(key);
  if (!step) return false;
  if (QApplication::activeModalWidget()) return false;
  if (type == QEvent::ShortcutOverride) {
    // Taken as a key press (below), not by a line editor's own undo or a shortcut.
    event->accept();
    return true;
  }
  stepHistory(shell_, *step);
  return true;
}

}  // namespace mirta::gui
