#include "gui/import/frmOption.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/ui/text_qt.h"
#include "import/import_command.h"
#include "model/project.h"

namespace mirta::gui {

frmOption::frmOption(Session& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), session_(session) {
  setObjectName(QStringLiteral("frmOption"));
  setModal(true);
  const int sprak = session.settings.Sprak;
  // Austria (3) gets the German texts like every other window.
  setWindowTitle(qs(ImportDialogTitle(session)));

  Option1 = new QRadioButton(
      lang(sprak, "Alle verwendbaren &Daten übernehmen", "&Transférer toutes les données utilisables"), this);
  Option1->setObjectName(QStringLiteral("Option1"));
  Option2 = new QRadioButton(lang(sprak, "&Nur Bauteile ersetzen in bestehendem Projekt",
                                  "&Remplacer éléments de construction seulement"),
                             this);
  Option2->setObjectName(QStringLiteral("Option2"));
  cmdOk = new QPushButton(lang(sprak, "&OK", "&OK"), this);
  cmdOk->setObjectName(QStringLiteral("cmdOk"));
  cmdExit = new QPushButton(lang(sprak, "&Abbrechen", "&Annuler"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  cmdOk->setAutoDefault(false);
  cmdExit->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdExit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Option1);
  layout->addWidget(Option2);
  layout->addSpacing(8);
  layout->addLayout(buttons);

  Option1->setFocus();

  connect(cmdOk, &QPushButton::clicked, this, &frmOption::onOk);
  connect(cmdExit, &QPushButton::clicked, this, &frmOption::reject);
}

bool frmOption::event(QEvent* e) {
  const bool handled = QDialog::event(e);
  // The focus mark shows from the start: Qt draws it only after a key moved
  // the focus, and this dialog is answered by keyboard.
  if (e->type() == QEvent::WindowActivate) {
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focus = focusWidget()) focus->update();
  }
  return handled;
}

void frmOption::onOk() {
  if (Option1->isChecked()) session_.app.ImportOpt = 1;
  if (Option2->isChecked()) session_.app.ImportOpt = 2;
  accept();
}

// Abbrechen, Escape and any other way of closing: no import.
void frmOption::reject() {
  session_.app.ImportOpt = 0;
  QDialog::reject();
}

}  // namespace mirta::gui
