// mirta54: the desktop program.
#include <QApplication>
#include <QEvent>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "files/file_places.h"
#include "gui/shell/frmSelect.h"
#include "gui/ui/dialogs.h"
#include "model/project.h"

namespace {

// For bench/gui_start.sh: with MIRTA54_QUIT_WHEN_SHOWN set, the program prints
// the time at which the main window has been painted for the first time
// (microseconds since the epoch) and ends.
class FirstPaintProbe : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // After this paint has reached the screen.
      QTimer::singleShot(0, this, [] {
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
        std::printf("shown %lld\n", static_cast<long long>(us));
        std::fflush(stdout);
        std::_Exit(0);  // at once: a measurement, nothing to save or close
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  // Answered before Qt starts, so that it works without a display.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("mirta54 %s\n", MIRTA_VERSION);
    return 0;
  }
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("mirta54"));
  // QApplication takes the C library's number format from the user's locale;
  // our number texts (files, reports, evaluated input) are written with a
  // point and convert to the user's separator themselves.
  std::setlocale(LC_NUMERIC, "C");
  mirta::Session session;
  // The program folder is the folder of the executable.
  session.programDir = QCoreApplication::applicationDirPath().toStdString();
  // Settings, catalogs and the autosave: in the user's folders when the
  // program folder is not writable (an installed program).
  const mirta::UserFolders user{
      QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString(),
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()};
  const mirta::FolderChoice folders = mirta::ChooseFolders(session, user);
  mirta::gui::QtDialogProvider dialogs([&session] { return static_cast<int>(session.settings.Sprak); });
  mirta::gui::frmSelect window(session, dialogs);
  if (folders.readOnly)
    dialogs.inform(nullptr, QStringLiteral("MIRTA-54"), QString::fromStdString(folders.message),
                   mirta::gui::Icon::Warning);
  QStringList arguments = QCoreApplication::arguments();
  if (!arguments.isEmpty()) arguments.removeFirst();
  if (!window.startUp(arguments)) return 1;
  FirstPaintProbe probe;
  if (!qEnvironmentVariableIsEmpty("MIRTA54_QUIT_WHEN_SHOWN")) window.installEventFilter(&probe);
  window.show();
  return app.exec();
}
