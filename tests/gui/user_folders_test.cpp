// The main window on an installed program, whose program folder the user
// cannot write: the start reads the user's settings, a damaged user copy
// offers the delivered settings and stays as it is, and the autosave on exit
// is written into the user's folder.
#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "files/file_places.h"
#include "gui/shell/frmSelect.h"
#include "gui/ui/scripted_dialogs.h"
#include "model/project.h"

using namespace mirta;
using namespace mirta::gui;

namespace {

QByteArray settingsFile(int sprak) {
  QByteArray bytes =
      "0," + QByteArray::number(sprak) +
      "\r\n\"Courier New\",0,9\r\n\"Courier New\",-1,12\r\n3,5\r\n11.2\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
  for (int line = 9; line <= 22; ++line) bytes += "\r\n";
  return bytes;
}

// QVERIFY records a failure and returns from this helper only, so the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A missing or unreadable file gives an empty array, so comparisons fail instead of stopping the
// test.
QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program folder with the start-up files, and the user's folders, chosen
// as for a program folder the user cannot write.
struct Installed {
  QTemporaryDir program, user;
  Session session;
  ScriptedDialogs dialogs;
  std::unique_ptr<frmSelect> window;

  // Writes the start-up files into the program folder: two catalogues both holding code 2, where
  // the one read for language 1 holds a Latin-1 byte. ChooseFolders then picks the user's config
  // and data folders.
  Installed() {
    const QByteArray head =
        "BAUSTOFF-KATALOG\r\n\r\n\r\n\"Code\",\"Baustoff\",\"rho[kg/m3]\",\"lamda[W/mK]\"\r\n\r\n";
    writeFile(program.filePath(QStringLiteral("Userh.txt")), settingsFile(0));
    writeFile(program.filePath(QStringLiteral("Baukat.txt")), head + "2,\"Beton\",2400,2.3,\"\"\r\n");
    writeFile(program.filePath(QStringLiteral("Catmat.txt")), head + "2,\"B\xe9ton\",2400,2.3,\"\"\r\n");
    writeFile(program.filePath(QStringLiteral("Standard-SIA-d.txt")),
              "Test-Standard SIA deutsch\r\n0\r\n===\r\n");
    writeFile(program.filePath(QStringLiteral("Standard-SIA-f.txt")),
              "Test-Standard SIA fran\xe7"
              "ais\r\n1\r\n===\r\n");
    session.programDir = program.path().toStdString();
    const std::string programDir = session.programDir;
    const FolderChoice choice = ChooseFolders(
        session,
        {user.filePath(QStringLiteral("config")).toStdString(),
         user.filePath(QStringLiteral("data")).toStdString()},
        [programDir](const std::string& folder) { return folder != programDir && FolderWritable(folder); });
    QVERIFY(choice.userFolders);
  }
  void open() {
    window = std::make_unique<frmSelect>(session, dialogs);
    window->setClock([] { return 600; });
  }
  QString userFile(const char* name) const {
    return user.filePath(QStringLiteral("config/") + QString::fromLatin1(name));
  }
};

}  // namespace

class UserFoldersTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void startReadsTheUsersSettings();
  void damagedUserSettings();
  void autosaveOnExitGoesToTheUsersFolder();
  void openStartsInAFolderThatExists();
};

void UserFoldersTest::startReadsTheUsersSettings() {
  Installed i;
  // ChooseFolders has already copied the delivered settings into the user's folder.
  QCOMPARE(readFile(i.userFile("Userh.txt")), settingsFile(0));  // copied on the first start
  writeFile(i.userFile("Userh.txt"), settingsFile(1));
  i.open();
  QVERIFY(i.window->startUp({}));
  QCOMPARE(i.session.settings.Sprak, int16_t{1});
  // Sprak 1 read the catalogue with the Latin-1 é, which arrives as UTF-8.
  QCOMPARE(i.session.project.materials[2].Mat, std::string("B\xC3\xA9ton"));
  QVERIFY(i.dialogs.questions.empty());
}

void UserFoldersTest::damagedUserSettings() {
  // A single line, which startUp cannot read as settings.
  const QByteArray damaged = "0,9\r\n";
  {
    // No: the start fails as with any unreadable start-up file.
    Installed i;
    writeFile(i.userFile("Userh.txt"), damaged);
    i.open();
    // The scripted No refuses the delivered settings that are offered.
    i.dialogs.answers = {Answer::No};
    QVERIFY(!i.window->startUp({}));
    QCOMPARE(i.dialogs.questions.size(), size_t{1});
    QVERIFY(i.dialogs.questions[0].text.startsWith(QStringLiteral("Fehler beim Oeffnen von ") +
                                                   i.userFile("Userh.txt")));
    QCOMPARE(readFile(i.userFile("Userh.txt")), damaged);
  }
  Installed i;
  writeFile(i.userFile("Userh.txt"), damaged);
  i.open();
  // Yes reads the program folder's settings instead, giving language 0 and the Beton catalogue,
  // while the user's copy stays damaged.
  i.dialogs.answers = {Answer::Yes};
  QVERIFY(i.window->startUp({}));
  QCOMPARE(i.session.settings.Sprak, int16_t{0});
  QCOMPARE(i.session.project.materials[2].Mat, std::string("Beton"));
  QCOMPARE(readFile(i.userFile("Userh.txt")), damaged);  // never silently overwritten
}

void UserFoldersTest::autosaveOnExitGoesToTheUsersFolder() {
  Installed i;
  i.open();
  QVERIFY(i.window->startUp({}));
  i.session.project.components[3].Bauteilbez = "Aussenwand";
  i.session.project.components[3].K = 0.25f;
  // With the project marked as modified, closing asks one question, answered Yes, and the autosave
  // is written into the data folder, not the program folder.
  i.session.app.Modified = -1;
  i.window->show();
  i.dialogs.answers = {Answer::Yes};
  QVERIFY(i.window->close());
  QVERIFY(readFile(i.user.filePath(QStringLiteral("data/autosave.dh"))).contains("Aussenwand"));
  QVERIFY(!QFile::exists(i.program.filePath(QStringLiteral("autosave.dh"))));
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  UserFoldersTest test;
  return QTest::qExec(&test, argc, argv);
}

// With a remembered folder that does not exist, the open dialog is proposed the home folder, here
// the temporary user folder, with the *.dh pattern; the scripted empty answer cancels.
void UserFoldersTest::openStartsInAFolderThatExists() {
  Installed i;
  i.open();
  QVERIFY(i.window->startUp({}));
  i.session.settings.PathW = "/no/such/folder/";
  qputenv("HOME", i.user.path().toUtf8());
  i.dialogs.files = {std::nullopt};  // the user cancels
  auto* open = i.window->findChild<QAction*>(QStringLiteral("mnuFOpenW"));
  QVERIFY(open);
  open->trigger();
  QCOMPARE(i.dialogs.openRequests.size(), size_t{1});
  QCOMPARE(i.dialogs.openRequests[0].proposedPath, i.user.path() + QStringLiteral("/*.dh"));
}

#include "user_folders_test.moc"
