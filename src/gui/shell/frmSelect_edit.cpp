// The main window's edit menu: undo and redo of the project's changes, named
// in the program's language ("Rückgängig: Länge Zeile 3, Raum 12"). The keys
// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z work in every window (UndoKeys); the menu
// shows them beside its items.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "gui/shell/frmSelect.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/undo_keys.h"
#include "model/project.h"

namespace mirta::gui {

namespace {

// A change's name in a menu item: an ampersand is shown, not a mnemonic.
QString menuText(const QString& verb, const ChangeLabel* label, int sprak) {
  if (!label) return verb;
  QString what = qs(label->text(sprak));
  what.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return verb + (sprak == 1 ? QStringLiteral(" : ") : QStringLiteral(": ")) + what;
}

}  // namespace

void frmSelect::buildEditMenu() {
  mnuEdit = new QMenu(this);
  mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
  menuBar()->addMenu(mnuEdit);
  mnuUndo = new QAction(this);
  mnuUndo->setObjectName(QStringLiteral("mnuUndo"));
  mnuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  connect(mnuUndo, &QAction::triggered, this, [this] { stepHistory(*this, HistoryStep::Undo); });
  mnuRedo = new QAction(this);
  mnuRedo->setObjectName(QStringLiteral("mnuRedo"));
  mnuRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  connect(mnuRedo, &QAction::triggered, this, [this] { stepHistory(*this, HistoryStep::Redo); });
  mnuEdit->addActions({mnuUndo, mnuRedo});
  connect(mnuEdit, &QMenu::aboutToShow, this, [this] { refreshEditMenu(); });
  documentListener_ = document_.subscribe([this](const DocumentNotice&) { refreshEditMenu(); });
  // The keys of every window.
  new UndoKeys(*this, this);
}

void frmSelect::refreshEditMenu() {
  if (!mnuEdit) return;
  const int sprak = session_.settings.Sprak;
  // "B&earbeiten" / "E&dition": Alt+B opens the components and Alt+E the French "Eléments".
  mnuEdit->setTitle(lang(sprak, "B&earbeiten", "E&dition"));
  mnuUndo->setText(menuText(lang(sprak, "&Rückgängig", "&Annuler"), document_.undoLabel(), sprak));
  mnuRedo->setText(menuText(lang(sprak, "&Wiederholen", "&Rétablir"), document_.redoLabel(), sprak));
  mnuUndo->setEnabled(document_.canUndo());
  mnuRedo->setEnabled(document_.canRedo());
}

}  // namespace mirta::gui
