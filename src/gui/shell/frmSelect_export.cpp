// The file menu's export of the room schedule (CSV, XLSX or JSON).
#include "export/room_schedule.h"
#include "export/schedule_writers.h"
#include "files/project_file.h"
#include "gui/shell/frmSelect.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/text_qt.h"
#include "model/project.h"

namespace mirta::gui {

// BuildRoomSchedule returns an empty result and fills reason when there is nothing to export; that
// case is shown as information and no file dialog opens.
void frmSelect::exportRoomSchedule() {
  const int sprak = session_.settings.Sprak;
  const bool french = sprak == 1;
  std::string reason;
  const auto schedule = BuildRoomSchedule(session_, reason);
  if (!schedule) {
    dialogs_.inform(this, qs(session_.app.Titel), qs(reason), Icon::Information);
    return;
  }
  FileRequest request;
  request.title =
      qs(session_.app.Titel) + lang(sprak, "      Export Raumliste", "      Exporter liste des locaux");
  // The proposed name comes from the name Save as would propose for the project, so the schedule
  // lands beside the project file.
  request.proposedPath = qs(ProposedSchedulePath(ProposedSaveAsPath(session_), french));
  request.filters =
      qtFilters(french ? QStringLiteral("Tableau CSV|*.csv|Classeur Excel|*.xlsx|JSON|*.json|")
                       : QStringLiteral("CSV-Tabelle|*.csv|Excel-Arbeitsmappe|*.xlsx|JSON|*.json|"));
  // The chosen filter does not set the format, so a name typed without extension gets ".csv".
  request.defaultSuffix = QStringLiteral("csv");
  const std::optional<QString> chosen = dialogs_.saveFile(this, request);
  if (!chosen) return;
  const std::string path = chosen->toStdString();
  // A decimal comma on screen: the CSV is made for a spreadsheet of that locale.
  const CsvOptions options{.decimalComma = decimalSeparator() == ','};
  std::string description;
  // The writer is picked from the chosen path, so "rooms.xlsx" is written as a workbook even while
  // the CSV filter is selected; on failure description holds the writer's reason.
  if (!WriteSchedule(*schedule, ScheduleFormatOfPath(path), path, options, description)) {
    dialogs_.inform(this, qs(session_.app.Titel),
                    qs((french ? "Erreur lors de l'enregistrement de " : "Fehler beim Speichern von ") +
                       path + ": " + description),
                    Icon::Critical);
    return;
  }
  // Success is reported only on the file line, without a message box.
  setFileLine((french ? "Fichier  " : "Datei  ") + path + (french ? "  écrit" : "  geschrieben"));
}

}  // namespace mirta::gui
