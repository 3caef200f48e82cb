// Keys that work the same in every window: Enter presses the focused push
// button (and keeps its meaning in the fields), a lookup list opens on the
// row of the field's value so that Enter chooses it at once, and the settings
// window stays in front after choosing a standard file.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "gui/catalog/frmBaukat.h"
#include "gui/components/frmBauteile.h"
#include "gui/components/frmKwert.h"
#include "gui/lookup/frmMulti.h"
#include "gui/reports/frmPrint.h"
#include "gui/rooms/frmRaum.h"
#include "gui/shell/frmBenutz.h"
#include "gui/shell/frmSelect.h"
#include "lookup/lookup_lists.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(w, key, modifiers);
}

// Runs step on the modal window once it is shown.
void whenModal(std::function<void(QWidget&)> step) {
  QTimer::singleShot(0, [step] {
    QWidget* w = QApplication::activeModalWidget();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    step(*w);
  });
}

template <typename W>
W* open(TestShell& shell, WindowId id) {
  auto* w = dynamic_cast<W*>(shell.manager.show(id));
  return w && QTest::qWaitForWindowActive(w) ? w : nullptr;
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Enter on "<", ">" and "v" of the component editor does what a click does;
  // Enter in a field still moves on to the next field.
  void enterPressesTheComponentEditorsButtons() {
    TestShell shell;
    shell.s->app.SelNr = 5;
    shell.manager.registerWindow(WindowId::frmKwert, [](Shell& s) { return new frmKwert(s); });
    shell.manager.registerWindow(WindowId::frmBauteile, [](Shell& s) { return new frmBauteile(s); });
    auto* w = open<frmKwert>(shell, WindowId::frmKwert);
    QVERIFY(w);
    QCOMPARE(w->current(), 5);
    const struct {
      QPushButton* button;
      Qt::Key key;
      int number;
    } steps[] = {
        {w->cmdNext, Qt::Key_Return, 6}, {w->cmdNext, Qt::Key_Enter, 7}, {w->cmdPrev, Qt::Key_Return, 6}};
    for (const auto& step : steps) {
      step.button->setFocus(Qt::TabFocusReason);
      press(step.button, step.key, step.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      QCOMPARE(w->current(), step.number);
    }
    // Enter in the designation still goes on to the next field.
    w->txtBauteilbez->setFocus(Qt::TabFocusReason);
    press(w->txtBauteilbez, Qt::Key_Return);
    QVERIFY(QApplication::focusWidget() != w->txtBauteilbez);
    QCOMPARE(w->current(), 6);
    // With a modifier Enter is no click.
    w->cmdNext->setFocus(Qt::TabFocusReason);
    press(w->cmdNext, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(w->current(), 6);
    w->cmdVerz->setFocus(Qt::TabFocusReason);
    press(w->cmdVerz, Qt::Key_Return);
    QTRY_VERIFY(shell.manager.loaded(WindowId::frmBauteile));
  }

  // In the component list Enter chooses a component, except on another button:
  // there Enter presses that button.
  void enterOnAnotherButtonPressesThatButton() {
    TestShell shell;
    shell.s->project.components[3].Bauteilbez = "Aussenwand";
    shell.s->project.components[3].K = 0.25f;
    shell.manager.registerWindow(WindowId::frmBauteile, [](Shell& s) { return new frmBauteile(s); });
    shell.manager.registerWindow(WindowId::frmKwert, [](Shell& s) { return new frmKwert(s); });
    auto* w = open<frmBauteile>(shell, WindowId::frmBauteile);
    QVERIFY(w);
    w->cmdDelete->setFocus(Qt::TabFocusReason);
    shell.scripted.answers.push_back(Answer::Cancel);
    press(w->cmdDelete, Qt::Key_Return);
    QCOMPARE(shell.scripted.questions.size(), std::size_t{1});  // the removal question, not the editor
    QVERIFY(!shell.manager.loaded(WindowId::frmKwert));
  }

  // The print dialog: Enter on a report's button prints it.
  void enterPrintsFromThePrintDialog() {
    TestShell shell;
    shell.loadProject(std::string(MIRTA_FIXTURES) + "/reports/sample.dh");
    shell.s->app.FileTitle = "Musterhaus";
    shell.s->settings.Fona = {"Courier New", "Courier New"};
    shell.s->settings.Fosi = {10, 12};
    shell.manager.registerWindow(WindowId::frmPrint, [](Shell& s) { return new frmPrint(s); });
    auto* w = open<frmPrint>(shell, WindowId::frmPrint);
    QVERIFY(w);
    QTemporaryDir dir;
    w->chkPdf->setChecked(true);
    shell.scripted.files.push_back(dir.filePath(QStringLiteral("katalog.pdf")));
    w->cmdBaukat->setFocus(Qt::TabFocusReason);
    press(w->cmdBaukat, Qt::Key_Return);
    QCOMPARE(w->lblBaukat->text(), QStringLiteral(" ok"));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("katalog.pdf"))));
  }

  // The lookup list opens on the row of the field's value, selected, so that
  // Enter chooses it; with an empty field on the first row. Enter on the
  // catalog button opens the catalog instead of choosing.
  void lookupOpensOnTheFieldsRow_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("row");
    QTest::newRow("code 4") << 4 << 2;
    QTest::newRow("code 3") << 3 << 1;
    QTest::newRow("no code") << 0 << 0;
    QTest::newRow("code not in the catalog") << 9 << 0;
  }
  void lookupOpensOnTheFieldsRow() {
    QFETCH(int, code);
    QFETCH(int, row);
    TestShell shell;
    auto& m = shell.s->project.materials;
    m[1] = {"Mauerwerk", 0, 0, ""};
    m[3] = {"Backstein", 1100, 0.44f, ""};
    m[4] = {"Kalksandstein", 1800, 0.99f, "SIA"};
    shell.s->project.components[1].Co[1][0] = static_cast<int16_t>(code);
    shell.s->project.components[1].Bauteilbez = "Wand";
    shell.s->app.SelNr = 1;
    shell.manager.registerWindow(WindowId::frmKwert, [](Shell& s) { return new frmKwert(s); });
    shell.manager.registerWindow(WindowId::frmMulti, [](Shell& s) { return new frmMulti(s); });
    auto* w = open<frmKwert>(shell, WindowId::frmKwert);
    QVERIFY(w);
    w->txtCo[1]->setEnabled(true);
    w->txtCo[1]->setFocus(Qt::TabFocusReason);
    int current = -1, selected = -1;
    whenModal([&](QWidget& list) {
      auto& multi = dynamic_cast<frmMulti&>(list);
      current = multi.lstKlima->currentRow();
      selected = multi.lstKlima->selectedItems().size() == 1
                     ? multi.lstKlima->row(multi.lstKlima->selectedItems()[0])
                     : -1;
      press(multi.lstKlima, Qt::Key_Return);
    });
    press(w->txtCo[1], Qt::Key_F2);
    QCOMPARE(current, row);
    QCOMPARE(selected, row);
    // Enter chose the row at once: the first row is a group heading (no code).
    const int expected = lookup::CodeFromCodesRow(lookup::BuildLookupList(*shell.s, "Codes").rows[row]);
    QCOMPARE(int(shell.s->project.components[1].Co[1][0]), expected);
    QVERIFY(shell.s->app.Handover.empty() && shell.s->app.LookupField.empty());
  }

  void enterOnTheCatalogButtonOpensTheCatalog() {
    TestShell shell;
    shell.s->project.materials[3] = {"Backstein", 1100, 0.44f, ""};
    shell.manager.registerWindow(WindowId::frmMulti, [](Shell& s) { return new frmMulti(s); });
    bool catalogShown = false;
    shell.manager.registerWindow(WindowId::frmBaukat, [&](Shell& s) {
      catalogShown = true;
      auto* w = new frmBaukat(s);
      QTimer::singleShot(0, w, &QWidget::close);
      return w;
    });
    bool stillOpen = false;
    whenModal([&](QWidget& list) {
      auto& multi = dynamic_cast<frmMulti&>(list);
      multi.cmdDef->setFocus(Qt::TabFocusReason);
      press(multi.cmdDef, Qt::Key_Return);
      stillOpen = multi.isVisible();
      multi.reject();
    });
    shell.s->app.Handover = "Codes";
    shell.manager.showModal(WindowId::frmMulti);
    QVERIFY(catalogShown);
    QVERIFY(stillOpen);  // nothing was chosen
  }

  // The room editor's F2 lists (Ti, nmin, component) open on the row of the
  // room's value.
  void roomLookupsOpenOnTheRoomsValue() {
    TestShell shell;
    const char* lines[] = {"Test",
                           "0",
                           "A.2.11 Mindestluftwechsel",
                           "Raumart                                                  nmin 1/h",
                           "Wohnraum                                                 0.5",
                           "Küche oder Bad                                           1.5",
                           "---",
                           "A.4.2 Innentemperaturen",
                           "Raumart                                          Ti °C",
                           "Wohnraum                                         20",
                           "Badezimmer                                       24",
                           "---",
                           "==="};
    shell.loadProject(std::string(MIRTA_FIXTURES) + "/small_house.dh");
    // The project's own standard text replaced by two short tables.
    for (int k = 0; k <= 12; ++k) shell.s->Stdrd[static_cast<size_t>(k)] = lines[k];
    Room& room = shell.s->project.rooms[1];
    room.Ti = 24;
    room.Vda = 1.5f;
    shell.s->app.SelNr = 1;
    shell.manager.registerWindow(WindowId::frmRaum, [](Shell& s) { return new frmRaum(s); });
    shell.manager.registerWindow(WindowId::frmMulti, [](Shell& s) { return new frmMulti(s); });
    auto* w = open<frmRaum>(shell, WindowId::frmRaum);
    QVERIFY(w);
    for (QLineEdit* field : {w->txtTi, w->txtVda}) {
      field->setFocus(Qt::TabFocusReason);
      int current = -1;
      whenModal([&](QWidget& list) {
        current = dynamic_cast<frmMulti&>(list).lstKlima->currentRow();
        press(dynamic_cast<frmMulti&>(list).lstKlima, Qt::Key_Escape);
      });
      press(field, Qt::Key_F2);
      QCOMPARE(current, 1);
      w->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(w));
    }
    QCOMPARE(room.Ti, int16_t{24});
    QCOMPARE(room.Vda, 1.5f);
  }
};

// The settings window chooses another standard file through the main window:
// the file dialog is the settings window's own, and the settings window is in
// front when it closes.
class SettingsStaysInFrontTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void choosingAStandardKeepsTheSettingsInFront() {
    QTemporaryDir dir;
    for (const char* name :
         {"Userh.txt", "Baukat.txt", "Catmat.txt", "Standard-SIA-d.txt", "Standard-SIA-f.txt"})
      QVERIFY(QFile::copy(QStringLiteral(MIRTA_DATA "/") + QString::fromUtf8(name),
                          dir.filePath(QString::fromUtf8(name))));
    Session session;
    session.programDir = dir.path().toStdString();
    ScriptedDialogs dialogs;
    frmSelect main(session, dialogs);
    main.setDecimalSeparator('.');
    QVERIFY(main.startUp({}));
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    main.windows().registerWindow(WindowId::frmBenutz, [](Shell& s) { return new frmBenutz(s); });
    auto* settings = dynamic_cast<frmBenutz*>(main.windows().show(WindowId::frmBenutz));
    QVERIFY(settings);
    QVERIFY(QTest::qWaitForWindowActive(settings));
    dialogs.files.push_back(dir.filePath(QStringLiteral("Standard-SIA-f.txt")));
    settings->cmdSprak->setFocus(Qt::TabFocusReason);
    press(settings->cmdSprak, Qt::Key_Return);  // Enter presses the focused button
    QCOMPARE(session.settings.Sprak, int16_t{1});
    QCOMPARE(dialogs.openParents.size(), std::size_t{1});
    QCOMPARE(dialogs.openParents[0], static_cast<QWidget*>(settings));
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(settings));
    QCOMPARE(settings->windowTitle(), QStringLiteral("MIRTA-54      Configurer l'utilisation du logiciel"));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int status = 0;
  {
    KeyboardTest t;
    status |= QTest::qExec(&t, argc, argv);
  }
  {
    SettingsStaysInFrontTest t;
    status |= QTest::qExec(&t, argc, argv);
  }
  return status;
}

#include "keyboard_test.moc"
