// The component editor after a committed field: a thickness typed in a
// 9-layer two-section component and left with Tab, which stores it, runs the
// calculation, the change check and the display routine of the whole window.
// items_per_second gives the rate of committed fields.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include "gui/components/frmKwert.h"
#include "test_shell.h"

namespace {

void BM_KwertCommitThickness(benchmark::State& state) {
  mirta::gui::testing::TestShell shell;
  mirta::Session& s = *shell.s;
  auto& m = s.project.materials;
  m[1] = {"Beton", 2400, 2.0f, "Normalbeton"};
  m[2] = {"Dämmung", 30, 0.04f, ""};
  m[3] = {"Luftschicht <->", 1, 0, ""};
  mirta::Component& c = s.project.components[1];
  c.Bauteilbez = "Wand";
  c.B = 1;
  c.Fa1 = 0.85f;
  c.R[0][0] = 0.13f;
  c.R[10][0] = 0.04f;
  for (int j = 1; j <= mirta::kMaxLayer; ++j) {
    c.Co[j][0] = static_cast<int16_t>(1 + j % 3);
    c.Co[j][1] = 1;
    c.D[j] = 0.02f * j;
  }
  s.app.SelNr = 1;
  shell.manager.registerWindow(mirta::gui::WindowId::frmKwert,
                               [](mirta::gui::Shell& sh) { return new mirta::gui::frmKwert(sh); });
  auto* w = static_cast<mirta::gui::frmKwert*>(shell.manager.show(mirta::gui::WindowId::frmKwert));
  if (!QTest::qWaitForWindowActive(w)) {
    state.SkipWithError("editor not active");
    return;
  }
  QLineEdit* field = w->txtD[5];
  bool odd = false;
  for (auto _ : state) {
    field->setFocus();
    field->setText(odd ? QStringLiteral("0.12") : QStringLiteral("0.13"));
    odd = !odd;
    QTest::keyClick(field, Qt::Key_Tab);  // commit: store, Ncalc, change check, display
    benchmark::DoNotOptimize(c.K);
  }
  // Each iteration commits two fields: the thickness (Tab) and the section-2
  // code that Tab moved to (left again when the thickness takes the focus back).
  state.SetItemsProcessed(state.iterations() * 2);
  if (w->txtD[5]->text().isEmpty()) state.SkipWithError("thickness not shown");
}
BENCHMARK(BM_KwertCommitThickness)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
