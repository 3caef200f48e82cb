// Windows on the screen: a window that remembers its place reopens exactly
// there and never outside the available area, no window grows wider than
// the screen, long names show their start, buttons keep a margin around
// their captions.
//
// Runs on the offscreen platform under ctest, and unchanged on a real X
// display with a window manager (tools/wm_test.sh: Xvfb and openbox), where
// windows have frames and the window manager places them.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QVBoxLayout>
#include <QtTest>

#include "gui/components/frmKwert.h"
#include "gui/reports/frmPrint.h"
#include "gui/ui/widget_fit.h"
#include "gui/ui/window_memory.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

Q_DECLARE_METATYPE(mirta::gui::WindowId)

namespace {

// Waits until the window is shown, active and has kept its geometry for a
// moment (a window manager frames and places a window in several steps).
void settle(QWidget* w) {
  QVERIFY(QTest::qWaitForWindowExposed(w));
  QVERIFY(QTest::qWaitForWindowActive(w));
  QRect last = w->frameGeometry();
  for (int stable = 0, rounds = 0; stable < 3 && rounds < 60; ++rounds) {
    QTest::qWait(50);
    stable = w->frameGeometry() == last && w->geometry() != QRect() ? stable + 1 : 0;
    last = w->frameGeometry();
  }
}

QRect availableArea(const QWidget* w) { return w->screen()->availableGeometry(); }

// Closes the window with Escape, as a user does, and waits until it is gone.
void closeByEscape(QWidget* w) {
  QPointer<QWidget> gone = w;
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus && focus->window() == w ? focus : w, Qt::Key_Escape);
  QTRY_VERIFY(!gone);
}

std::unique_ptr<TestShell> projectShell() {
  auto shell = std::make_unique<TestShell>();
  shell->loadProject(std::string(MIRTA_FIXTURES) + "/small_house.dh");
  registerWindows(shell->manager);
  return shell;
}

}  // namespace

class WindowFitTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Closed and reopened several times, a window comes back exactly where it
  // was: no step up by the title bar's height or left by the frame's width.
  void reopensWhereItWasClosed_data() {
    QTest::addColumn<WindowId>("id");
    QTest::newRow("room editor") << WindowId::frmRaum;
    QTest::newRow("basics") << WindowId::frmGrundlagen;
    QTest::newRow("building") << WindowId::frmWlbgeb;
    QTest::newRow("project information") << WindowId::frmObjekt;
    QTest::newRow("component editor") << WindowId::frmKwert;
    QTest::newRow("derivation") << WindowId::frmHerleitung;
  }
  void reopensWhereItWasClosed() {
    QFETCH(WindowId, id);
    auto shell = projectShell();
    shell->s->app.SelNr = 1;
    QWidget* w = shell->manager.show(id);
    QVERIFY(w);
    settle(w);
    const QRect area = availableArea(w);
    w->move(area.topLeft() + QPoint(40, 60));
    settle(w);
    const QPoint where = w->geometry().topLeft();
    for (int i = 0; i < 4; ++i) {
      closeByEscape(w);
      shell->s->app.SelNr = 1;
      w = shell->manager.show(id);
      settle(w);
      QCOMPARE(w->geometry().topLeft(), where);
    }
  }

  // A remembered place outside the available area (another screen size, a
  // window dragged partly off the screen) is moved inside, title bar first.
  void comesBackInsideTheScreen_data() {
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<int>("storedWidth");
    QTest::newRow("above the screen") << WindowId::frmObjekt << QPoint(100, -400) << 0;
    QTest::newRow("left of the screen") << WindowId::frmObjekt << QPoint(-300, 80) << 0;
    QTest::newRow("beyond the bottom right") << WindowId::frmGrundlagen << QPoint(9000, 9000) << 0;
    QTest::newRow("list wider than the screen") << WindowId::frmBauteile << QPoint(30, 30) << 20000;
  }
  void comesBackInsideTheScreen() {
    QFETCH(WindowId, id);
    QFETCH(QPoint, stored);
    QFETCH(int, storedWidth);
    auto shell = projectShell();
    const QString key = id == WindowId::frmObjekt       ? QStringLiteral("frmObjekt")
                        : id == WindowId::frmGrundlagen ? QStringLiteral("frmGrundlagen")
                                                        : QStringLiteral("frmBauteile");
    // Opened and closed once: the frame is the one this display draws.
    QWidget* w = shell->manager.show(id);
    QVERIFY(w);
    settle(w);
    closeByEscape(w);
    WindowMemory::Entry& e = shell->memory.entry(key);
    e.left = stored.x();
    e.top = stored.y();
    e.width = storedWidth;
    if (storedWidth) e.height = 300;
    w = shell->manager.show(id);
    settle(w);
    const QRect area = availableArea(w);
    QVERIFY2(area.contains(w->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 outside %5x%6")
                                                               .arg(w->frameGeometry().x())
                                                               .arg(w->frameGeometry().y())
                                                               .arg(w->frameGeometry().width())
                                                               .arg(w->frameGeometry().height())
                                                               .arg(area.width())
                                                               .arg(area.height())));
  }

  void placeInsideKeepsTheTitleBarVisible_data() {
    QTest::addColumn<QRect>("contents");
    QTest::addColumn<QRect>("placed");
    // Frame: 1 px left, right and bottom, 20 px title bar; area 1400 x 1000.
    QTest::newRow("inside stays") << QRect(100, 100, 600, 400) << QRect(100, 100, 600, 400);
    QTest::newRow("title bar above the top") << QRect(100, 5, 600, 400) << QRect(100, 20, 600, 400);
    QTest::newRow("off the right edge") << QRect(1000, 100, 600, 400) << QRect(799, 100, 600, 400);
    QTest::newRow("off the left edge") << QRect(-50, 100, 600, 400) << QRect(1, 100, 600, 400);
    QTest::newRow("below the bottom") << QRect(100, 900, 600, 400) << QRect(100, 599, 600, 400);
    QTest::newRow("wider than the area") << QRect(300, 100, 1500, 400) << QRect(1, 100, 1398, 400);
    QTest::newRow("higher than the area") << QRect(100, 100, 600, 1200) << QRect(100, 20, 600, 979);
  }
  void placeInsideKeepsTheTitleBarVisible() {
    QFETCH(QRect, contents);
    QFETCH(QRect, placed);
    QCOMPARE(PlaceInside(contents, QMargins(1, 20, 1, 1), QRect(0, 0, 1400, 1000)), placed);
  }

  // Changing the method and stepping to the next component keeps the
  // component editor as wide as it was, inside the screen, with the value
  // and the buttons in sight.
  void componentEditorKeepsItsWidth_data() {
    QTest::addColumn<int>("sprak");
    QTest::newRow("German") << 0;
    QTest::newRow("French") << 1;
  }
  void componentEditorKeepsItsWidth() {
    QFETCH(int, sprak);
    TestShell shell;
    shell.s->settings.Sprak = static_cast<int16_t>(sprak);
    shell.s->app.SelNr = 1;
    shell.manager.registerWindow(WindowId::frmKwert, [](Shell& s) { return new frmKwert(s); });
    auto* w = dynamic_cast<frmKwert*>(shell.manager.show(WindowId::frmKwert));
    QVERIFY(w);
    settle(w);
    const int width = w->width();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->cboWahl));
    QTest::keyClick(w->cboWahl, Qt::Key_Down);  // "2  U Fenster rechnen"
    QCOMPARE(w->cboWahl->currentIndex(), 1);
    QTRY_VERIFY(w->windowBox->isVisible());
    QTest::keyClick(w->cboWahl, Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->cmdNext));
    QTest::keyClick(w->cmdNext, Qt::Key_Return);
    QCOMPARE(w->current(), 2);
    settle(w);
    QVERIFY(w->layerBox->isVisible() && !w->windowBox->isVisible());
    QVERIFY2(w->width() <= width, qPrintable(QStringLiteral("%1 -> %2").arg(width).arg(w->width())));
    QVERIFY(availableArea(w).contains(w->frameGeometry()));
    for (QWidget* shown : {static_cast<QWidget*>(w->txtK), static_cast<QWidget*>(w->cmdVerz),
                           static_cast<QWidget*>(w->cboKopie), static_cast<QWidget*>(w->lblHlz)})
      QVERIFY(w->rect().contains(QRect(shown->mapTo(w, QPoint(0, 0)), shown->size())));
  }

  // A window that grows after it was placed (its layout shows more) is moved
  // back inside the screen.
  void aGrowingWindowStaysInsideTheScreen() {
    TestShell shell;
    shell.manager.registerWindow(WindowId::frmObjekt, [](Shell&) {
      auto* w = new QWidget;
      auto* label = new QLabel(QStringLiteral("kurz"), w);
      label->setObjectName(QStringLiteral("growing"));
      auto* layout = new QVBoxLayout(w);
      layout->addWidget(label);
      return w;
    });
    QWidget* w = shell.manager.show(WindowId::frmObjekt);
    settle(w);
    const QRect area = availableArea(w);
    w->move(area.right() - w->frameGeometry().width() - 10, area.top() + 100);
    settle(w);
    auto* label = w->findChild<QLabel*>(QStringLiteral("growing"));
    label->setText(QString(60, QLatin1Char('W')));
    label->setMinimumWidth(area.width() / 2);
    settle(w);
    QVERIFY(w->width() >= area.width() / 2);
    QVERIFY(area.contains(w->frameGeometry()));
  }

  // A long material name shows its start and ends in "…"; the tooltip has
  // the whole name.
  void longMaterialNamesShowTheirStart() {
    TestShell shell;
    const std::string name = "Putz, Kalkzementputz, Kalkputz, Gipsputz, Anhydritputz";
    shell.s->project.materials[7] = {name, 1400, 0.7f, "SIA 279"};
    shell.s->project.materials[8] = {"Beton", 2400, 2.3f, ""};
    shell.s->project.components[1].Bauteilbez = "Wand";
    shell.s->app.SelNr = 1;
    shell.manager.registerWindow(WindowId::frmKwert, [](Shell& s) { return new frmKwert(s); });
    auto* w = dynamic_cast<frmKwert*>(shell.manager.show(WindowId::frmKwert));
    QVERIFY(w);
    settle(w);
    w->txtCo[1]->setEnabled(true);
    w->txtCo[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->txtCo[1], '7');
    QTest::keyClick(w->txtCo[1], Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), '0');
    QTest::keyClick(QApplication::focusWidget(), '.');
    QTest::keyClick(QApplication::focusWidget(), '2');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const QString shown = w->txtMat[1]->text();
    QVERIFY2(shown.startsWith(QStringLiteral("Putz, Kalk")), qPrintable(shown));
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(w->txtMat[1]->fontMetrics().horizontalAdvance(shown) < w->txtMat[1]->width());
    QVERIFY(w->txtMat[1]->toolTip().startsWith(QString::fromStdString(name)));
    // A short name is shown whole.
    w->txtCo[2]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->txtCo[2], '8');
    QTest::keyClick(w->txtCo[2], Qt::Key_Tab);
    QCOMPARE(w->txtMat[2]->text(), QStringLiteral("Beton"));
  }

  // Every button of the print dialog keeps a margin of at least a line's
  // height on both sides of its caption, in German and in French.
  void printButtonsKeepAMarginAroundTheirCaptions_data() {
    QTest::addColumn<int>("sprak");
    QTest::newRow("German") << 0;
    QTest::newRow("French") << 1;
  }
  void printButtonsKeepAMarginAroundTheirCaptions() {
    QFETCH(int, sprak);
    TestShell shell;
    shell.loadProject(std::string(MIRTA_FIXTURES) + "/reports/sample.dh");
    shell.s->settings.Sprak = static_cast<int16_t>(sprak);
    shell.manager.registerWindow(WindowId::frmPrint, [](Shell& s) { return new frmPrint(s); });
    auto* w = dynamic_cast<frmPrint*>(shell.manager.show(WindowId::frmPrint));
    QVERIFY(w);
    settle(w);
    for (QPushButton* b : {w->cmdAlle, w->cmdTitel, w->cmdBauteile, w->cmdRaeume, w->cmdBaukat}) {
      const int room = b->width() - captionTextWidth(b);
      QVERIFY2(room >= 2 * captionMargin(b), qPrintable(b->text() + QStringLiteral(": %1 px").arg(room)));
    }
    if (sprak == 1) QCOMPARE(w->cmdAlle->text(), QStringLiteral("Imprimer &toutes les parties"));
  }
};

// On the offscreen platform the screen is as wide as the one of the reports
// from users (1400 x 1000 px); a real display keeps its own.
int main(int argc, char** argv) {
  QTemporaryFile screens;
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.open()) {
    screens.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1400, "height": 1000,)"
                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
  }
  QApplication app(argc, argv);
  WindowFitTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "window_fit_test.moc"
