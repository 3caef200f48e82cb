// The room editor's way to the derivation window: Ctrl+E and the context
// menu of the result labels open it on the room shown; an open derivation
// window follows the room editor when the room changes.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "gui/rooms/frmHerleitung.h"
#include "gui/rooms/frmRaum.h"
#include "gui/ui/shell.h"
#include "gui/ui/window_manager.h"

namespace mirta::gui {

void frmRaum::buildDerivationMenu() {
  mnuHerleitung = new QMenu(this);
  mnuHerleitung->setObjectName(QStringLiteral("mnuHerleitung"));
  QAction* open = mnuHerleitung->addAction(QString());
  open->setObjectName(QStringLiteral("mnuHerleitungOpen"));
  connect(open, &QAction::triggered, this, [this] { openDerivation(); });
  connect(mnuHerleitung, &QMenu::aboutToShow, this, [this, open] {
    open->setText(QString::fromUtf8(session_.french() ? "&Dérivation..." : "&Herleitung..."));
  });
  for (QLabel* result : {lblQtr, lblVmin, lblVinf, lblNth, lblVvr, lblQvr, lblQrh, lblQgain, lblQhr}) {
    result->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(result, &QWidget::customContextMenuRequested, this,
            [this, result](const QPoint& at) { mnuHerleitung->popup(result->mapToGlobal(at)); });
  }
}

void frmRaum::openDerivation() {
  if (r_ < 1) return;
  auto* window = dynamic_cast<frmHerleitung*>(shell_.windows().show(WindowId::frmHerleitung));
  if (window) window->showRoom(r_);
}

void frmRaum::tellDerivation() {
  if (r_ < 1) return;
  if (auto* window = dynamic_cast<frmHerleitung*>(shell_.windows().loaded(WindowId::frmHerleitung)))
    window->showRoom(r_);
}

}  // namespace mirta::gui
