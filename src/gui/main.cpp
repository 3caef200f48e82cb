// mirta54: the desktop program.
#include <QApplication>
#include <QStringList>
#include <clocale>

#include "gui/shell/frmSelect.h"
#include "gui/ui/dialogs.h"
#include "model/project.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // QApplication takes the C library's number format from the user's locale;
  // our number texts (files, reports, evaluated input) are written with a
  // point and convert to the user's separator themselves.
  std::setlocale(LC_NUMERIC, "C");
  mirta::Session session;
  // The program folder is the folder of the executable.
  session.programDir = QCoreApplication::applicationDirPath().toStdString();
  mirta::gui::QtDialogProvider dialogs([&session] { return static_cast<int>(session.settings.Sprak); });
  mirta::gui::frmSelect window(session, dialogs);
  QStringList arguments = QCoreApplication::arguments();
  if (!arguments.isEmpty()) arguments.removeFirst();
  if (!window.startUp(arguments)) return 1;
  window.show();
  return app.exec();
}
