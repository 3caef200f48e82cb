// mirta54: the desktop program.
#include <QApplication>
#include <QStringList>

#include "gui/shell/frmSelect.h"
#include "gui/ui/dialogs.h"
#include "model/project.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  mirta::Session session;
  // The program folder is the folder of the executable.
  session.programDir = QCoreApplication::applicationDirPath().toStdString();
  mirta::gui::QtDialogProvider dialogs;
  mirta::gui::frmSelect window(session, dialogs);
  QStringList arguments = QCoreApplication::arguments();
  if (!arguments.isEmpty()) arguments.removeFirst();
  if (!window.startUp(arguments)) return 1;
  window.show();
  return app.exec();
}
