// The file menu's comparison with another standard data file: the file is
// chosen, a copy of the project is recalculated with it, and frmVergleich
// shows both results.
#include <QApplication>
#include <QCursor>

#include "compare/standard_comparison.h"
#include "files/file_io.h"
#include "gui/compare/frmVergleich.h"
#include "gui/shell/frmSelect.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_manager.h"
#include "model/project.h"

namespace mirta::gui {

void frmSelect::compareStandard() {
  if (!windows_->isAvailable(WindowId::frmVergleich)) return;
  const int sprak = session_.settings.Sprak;
  FileRequest request;
  request.title = qs(session_.app.Titel) +
                  lang(sprak, "      Vergleichen mit Standard-Datei", "      Comparer avec fichier standard");
  request.proposedPath = qs(joinPath(session_.programDir, "Standard*.txt"));
  request.filters =
      qtFilters(lang(sprak, "Standarddateien  Standard*.txt|Standard*.txt|Textdateien  *.txt|*.txt",
                     "Fichiers standard  Standard*.txt|Standard*.txt|Fichiers texte  *.txt|*.txt"));
  const std::optional<QString> chosen = dialogs_.openFile(this, request);
  if (!chosen) return;

  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  ComparisonResult result = CompareWithStandardFile(session_, ss(*chosen));
  QApplication::restoreOverrideCursor();
  if (!result.comparison) {
    const Icon icon =
        result.refusal == ComparisonRefusal::FileUnreadable ? Icon::Critical : Icon::Information;
    dialogs_.inform(this, qs(session_.app.Titel), qs(result.reason), icon);
    return;
  }
  // A new comparison replaces the window of the last one.
  windows_->unload(WindowId::frmVergleich);
  if (auto* window = dynamic_cast<frmVergleich*>(windows_->show(WindowId::frmVergleich)))
    window->setComparison(std::move(*result.comparison));
}

}  // namespace mirta::gui
