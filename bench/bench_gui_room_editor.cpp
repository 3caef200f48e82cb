// The room editor's reaction to one committed field: a length typed into the
// edit row of a 50-line room is stored, the room is recalculated (NcalcRa),
// the change detection runs and the screen is redrawn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "../tests/fixtures/rooms/test_project.h"
#include "../tests/gui/test_shell.h"
#include "gui/rooms/frmRaum.h"
#include "gui/ui/field_binding.h"

using namespace mirta;
using namespace mirta::gui;

namespace {

struct FullRoom {
  mirta::gui::testing::TestShell shell;
  std::unique_ptr<frmRaum> w;

  FullRoom() {
    Session& s = *shell.s;
    s = mirta::testing::makeSession(0);
    mirta::testing::window(s, 1);
    mirta::testing::opaque(s, 2, 0.3f);
    mirta::testing::opaque(s, 3, 0.1f, 1, 3);
    mirta::testing::opaque(s, 4, 0.5f, 0);
    mirta::testing::room(s, 1, "Grossraum", 20, 30, 3);
    for (int j = 1; j <= kMaxLine; ++j) {
      const int art = 1 + j % 4;
      RoomLine& l = mirta::testing::line(s, 1, j, 1 + j % 10, art, 1.2f + 0.1f * (j % 7), 1.5f);
      l.Tj = 18;
      l.Tn = 18;
    }
    s.app.SelNr = 1;
    w = std::make_unique<frmRaum>(shell);
    w->show();
    w->activate();
    w->cmdMoveUpUpUp->click();
    for (int k = 1; k < 25; ++k) w->cmdMoveDo->click();  // line 25: rows above and below filled
  }
};

enum class Paint { None, Repaint, WholeWindow };

void commitOneField(benchmark::State& state, Paint paint) {
  FullRoom room;
  QLineEdit* lt = room.w->txtLt;
  int k = 0;
  for (auto _ : state) {
    lt->setText((++k & 1) ? QStringLiteral("4.5") : QStringLiteral("4.75"));
    room.w->binder().commit(lt);
    if (paint == Paint::Repaint) room.w->repaint();
    // Upper bound: every control of the window painted again into a picture.
    if (paint == Paint::WholeWindow) benchmark::DoNotOptimize(room.w->grab());
  }
}

void BM_CommitLengthCalcAndShow(benchmark::State& state) { commitOneField(state, Paint::None); }
void BM_CommitLengthCalcShowAndPaint(benchmark::State& state) { commitOneField(state, Paint::Repaint); }
void BM_CommitLengthCalcShowAndPaintAll(benchmark::State& state) {
  commitOneField(state, Paint::WholeWindow);
}

}  // namespace

BENCHMARK(BM_CommitLengthCalcAndShow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommitLengthCalcShowAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommitLengthCalcShowAndPaintAll)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
