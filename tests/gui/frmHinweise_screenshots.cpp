// Pictures of the findings panel for a look by eye: runs only with
// MIRTA_SHOTS=<folder> set, and saves one PNG per language. With
// MIRTA_SHOTS_HOLD=<ms> each panel stays on screen that long, for a grab of
// the real window (and its frame) from outside.
#include <QDir>
#include <QTreeWidget>
#include <QtTest>

#include "document/document_edits.h"
#include "document/edits_findings.h"
#include "gui/lint/frmHinweise.h"
#include "lint/lint.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

// A few findings: a wall far longer than its room, a cold room, and one of
// the project's findings silenced with a reason.
void makeFindings(TestShell& shell) {
  ProjectDocument& doc = shell.document();
  for (int r = 1; r <= kMaxRoom; ++r) {
    const Room& m = shell.s->project.rooms[static_cast<size_t>(r)];
    if (!m.isUsed()) continue;
    for (int c = 1; c <= m.LineMax; ++c) {
      if (m.lines[static_cast<size_t>(c)].Ori < 1 || m.lines[static_cast<size_t>(c)].Ori > 8) continue;
      doc.apply(edits::roomEdit(r, edits::roomLabel("Länge", "Longueur", r, c), [r, c](Session& s) {
        s.project.rooms[static_cast<size_t>(r)].lines[static_cast<size_t>(c)].Lt = 48.5f;
      }));
      break;
    }
    break;
  }
  for (int r = kMaxRoom; r >= 1; --r) {
    if (!shell.s->project.rooms[static_cast<size_t>(r)].isUsed()) continue;
    doc.apply(edits::roomEdit(r, edits::roomLabel("Ti", "Ti", r),
                              [r](Session& s) { s.project.rooms[static_cast<size_t>(r)].Ti = 12; }));
    break;
  }
  // Two components defined but used in no room.
  for (int n = kMaxComponent, made = 0; n >= 1 && made < 2; --n) {
    if (!shell.s->project.components[static_cast<size_t>(n)].Bauteilbez.empty()) continue;
    doc.apply(edits::componentEdit(n, edits::componentLabel("Bezeichnung", "Désignation", n),
                                   [n, made](Session& s) {
                                     Component& c = s.project.components[static_cast<size_t>(n)];
                                     c.Bauteilbez = made == 0 ? "Aussenwand alt" : "Dachfenster";
                                     c.K = made == 0 ? 0.8f : 1.3f;
                                   }));
    ++made;
  }
  for (const lint::Finding& f : lint::Lint(*shell.s)) {
    if (f.severity == lint::Severity::Hint) {
      doc.apply(edits::silenceFinding(f, shell.s->settings.Sprak == 1
                                             ? "Voulu: local d'appoint selon le client"
                                             : "So gewollt: Nebenraum nach Angabe Bauherr"));
      break;
    }
  }
}

}  // namespace

class FrmHinweiseScreenshots : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void shots() {
    const QByteArray folder = qgetenv("MIRTA_SHOTS");
    if (folder.isEmpty()) QSKIP("MIRTA_SHOTS not set");
    const int hold = qEnvironmentVariableIntValue("MIRTA_SHOTS_HOLD");
    QDir().mkpath(QString::fromLocal8Bit(folder));
    for (int sprak : {0, 1}) {
      TestShell shell;
      shell.loadProject(std::string(MIRTA_FIXTURES) + "/small_house.dh");
      shell.s->settings.Sprak = static_cast<int16_t>(sprak);
      shell.decimal = sprak == 1 ? ',' : '.';
      makeFindings(shell);
      shell.manager.registerWindow(WindowId::frmHinweise, [](Shell& s) { return new frmHinweise(s); });
      auto* w = dynamic_cast<frmHinweise*>(shell.manager.show(WindowId::frmHinweise));
      QVERIFY(w && QTest::qWaitForWindowActive(w));
      w->lstOffen->setFocus();
      QApplication::processEvents();
      const QString suffix = sprak == 1 ? QStringLiteral("_fr") : QStringLiteral("_de");
      QVERIFY(w->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/hinweise") + suffix +
                             QStringLiteral(".png")));
      if (hold > 0) QTest::qWait(hold);
    }
  }
};

QTEST_MAIN(FrmHinweiseScreenshots)
#include "frmHinweise_screenshots.moc"
