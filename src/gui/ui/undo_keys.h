// Undo and redo by keyboard in every window: Ctrl+Z undoes the project's last
// change, Ctrl+Y and Ctrl+Shift+Z redo it. A field whose text was typed but
// not stored yet gets its stored value back first: Ctrl+Z then takes back
// the typing only (as a line editor's own undo would). The keys do nothing
// while a modal dialog is open (a question, a lookup list, the copy dialog).
//
// One UndoKeys object watches the whole application; the main window (or a
// test's shell) creates it. Windows redisplay on the document's notices.
#pragma once

#include <QObject>
#include <optional>

class QKeyEvent;

namespace mirta::gui {

class Shell;

enum class HistoryStep { Undo, Redo };

// The step a key asks for: Ctrl+Z undo, Ctrl+Y and Ctrl+Shift+Z redo.
std::optional<HistoryStep> historyStepOf(const QKeyEvent* event);

// Runs the step: a pending field of the focused window gets its stored value
// back (an undo then stops there), then the document undoes or redoes.
// True when anything happened.
bool stepHistory(Shell& shell, HistoryStep step);

class UndoKeys final : public QObject {
 public:
  explicit UndoKeys(Shell& shell, QObject* parent = nullptr);
  ~UndoKeys() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Shell& shell_;
};

}  // namespace mirta::gui
