// Pictures of the component editor and the component list for a look by eye:
// runs only with MIRTA_SHOTS=<folder> set, and saves one PNG per view and language.
#include <QDir>
#include <QListWidget>
#include <QtTest>

#include "components/component_calc.h"
#include "gui/components/frmBauteile.h"
#include "gui/components/frmKwert.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

// Fills materials 1 to 7 and components 1 to 4 of the session: a layered wall, a window (Wahl 1),
// a floor against the ground (Wahl 5) and a component with Wahl 3 and K 0.25. Each is then
// calculated, so the pictures show computed values rather than empty results.
void fill(Session& s) {
  auto add = [&](int code, const char* name, int16_t rho, float la) {
    Material& m = s.project.materials[static_cast<size_t>(code)];
    m.Mat = name;
    m.Rho = rho;
    m.La = la;
  };
  add(1, "Gipskartonplatte", 900, 0.25f);
  add(2, "Holz (Fichte)", 450, 0.13f);
  add(3, "Mineralwolle", 30, 0.04f);
  add(4, "Holzfaserplatte", 250, 0.05f);
  add(5, "Beton", 2400, 2.3f);
  add(6, "Erdreich", 2000, 2.0f);
  add(7, "XPS-Dämmplatte", 35, 0.035f);
  Component& wall = s.project.components[1];
  wall.Bauteilbez = "Holzständerwand 16 cm";
  wall.B = 1;
  wall.Fa1 = 0.85f;
  wall.R[0][0] = 0.13f;
  wall.R[10][0] = 0.04f;
  // Row 0 is a placeholder: the loop fills only rows 1 to 3. Example: row 2 gets code 3 in section
  // 1, code 2 in section 2, and thickness 0.16.
  const int16_t codes[4][2] = {{0, 0}, {1, 1}, {3, 2}, {4, 4}};
  const float d[4] = {0, 0.0125f, 0.16f, 0.06f};
  for (int j = 1; j <= 3; ++j) {
    wall.Co[j][0] = codes[j][0];
    wall.Co[j][1] = codes[j][1];
    wall.D[j] = d[j];
  }
  Component& win = s.project.components[2];
  win.Bauteilbez = "Fenster 2-flügelig";
  win.Wahl = 1;
  win.B = 1;
  win.G = 0.5f;
  win.Bmau = 2.0f;
  win.Hmau = 1.5f;
  win.Anzglas = 2;
  win.Bglas = 0.9f;
  win.Hglas = 1.36f;
  win.Uglas = 1.0f;
  win.Urah = 1.4f;
  win.Psivrb = 0.05f;
  win.Lvrb = 9.04f;
  Component& floor = s.project.components[3];
  floor.Bauteilbez = "Boden gegen Erdreich";
  floor.Wahl = 5;
  floor.B = 1;
  floor.R[0][0] = 0.17f;
  floor.R[10][0] = 0.04f;
  floor.Co[1][0] = 5;
  floor.D[1] = 0.2f;
  floor.Co[2][0] = 7;
  floor.D[2] = 0.12f;
  floor.Co[3][0] = 6;
  floor.Lbo = 10;
  floor.Bbo = 8;
  floor.Peri = 36;
  floor.Wall = 0.3f;
  Component& psi = s.project.components[4];
  psi.Bauteilbez = "Balkonplatte";
  psi.Wahl = 3;
  psi.B = 1;
  psi.K = 0.25f;
  // Each component is calculated in batch mode with its own MessageSink, before any window is
  // opened on the session.
  for (int n = 1; n <= 4; ++n) {
    MessageSink sink;
    Ncalc(s, n, sink, CalcMode::Batch);
  }
}

}  // namespace

class FrmKwertScreenshots : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void shots() {
    const QByteArray folder = qgetenv("MIRTA_SHOTS");
    // Without the variable the test is reported as skipped rather than failed, so normal test runs
    // write no files.
    if (folder.isEmpty()) QSKIP("MIRTA_SHOTS not set");
    QDir().mkpath(QString::fromLocal8Bit(folder));
    // For each language: three editor pictures for components 1 to 3, then one picture of the
    // component list. Component 4 shows up only in the list.
    for (int sprak : {0, 1}) {
      const QString suffix = sprak == 1 ? QStringLiteral("_fr") : QStringLiteral("_de");
      for (int n : {1, 2, 3}) {
        // A new shell for every picture, so nothing carries over from the window shown before.
        TestShell shell;
        shell.s->settings.Sprak = static_cast<int16_t>(sprak);
        shell.s->app.FileTitle = "Musterhaus";
        fill(*shell.s);
        // SelNr chooses the component the editor opens on; n runs 1 to 3.
        shell.s->app.SelNr = static_cast<int16_t>(n);
        shell.manager.registerWindow(WindowId::frmKwert, [](Shell& s) { return new frmKwert(s); });
        QWidget* w = shell.manager.show(WindowId::frmKwert);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The window is resized to its layout for this component before the grab, and pending
        // events are processed so the grab shows the finished layout.
        w->adjustSize();
        QApplication::processEvents();
        // Entry 0 is empty so that n indexes the names directly. Example: n = 2 with sprak 1 saves
        // kwert_window_fr.png.
        const char* names[] = {"", "wall", "window", "floor"};
        QVERIFY(w->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/kwert_") +
                               QLatin1String(names[n]) + suffix + QStringLiteral(".png")));
      }
      TestShell shell;
      shell.s->settings.Sprak = static_cast<int16_t>(sprak);
      shell.s->app.FileTitle = "Musterhaus";
      fill(*shell.s);
      shell.manager.registerWindow(WindowId::frmBauteile, [](Shell& s) { return new frmBauteile(s); });
      QWidget* l = shell.manager.show(WindowId::frmBauteile);
      QVERIFY(QTest::qWaitForWindowActive(l));
      QApplication::processEvents();
      // One list picture per language, for example bauteile_de.png for sprak 0.
      QVERIFY(l->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/bauteile") + suffix +
                             QStringLiteral(".png")));
    }
  }
};

QTEST_MAIN(FrmKwertScreenshots)
#include "frmKwert_screenshots.moc"
