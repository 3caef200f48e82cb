// The main window driven as a user would: start-up, menus, New / Open / Save /
// Save as, exit with autosave, the summary, print rule, other catalog and
// standard file. Dialogs are answered by ScriptedDialogs.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "document/document_edits.h"
#include "files/project_file.h"
#include "gui/shell/frmSelect.h"
#include "gui/ui/scripted_dialogs.h"
#include "gui/ui/window_manager.h"
#include "model/project.h"

using namespace mirta;
using namespace mirta::gui;

namespace {

// Builds Userh.txt with the language as the second field of the first line, for example "0,1" for
// French. The fixed part holds 8 CRLF-ended lines, and the loop adds 14 empty lines, one for each
// of 9 through 22, so the file has 22 lines.
QByteArray settingsFile(int sprak) {
  QByteArray bytes =
      "0," + QByteArray::number(sprak) +
      "\r\n\"Courier New\",0,9\r\n\"Courier New\",-1,12\r\n3,5\r\n11.2\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
  for (int line = 9; line <= 22; ++line) bytes += "\r\n";
  return bytes;
}

// Header shared by the three catalog files: title, two empty lines, the quoted column names and
// one empty line. Rows are appended after it.
const QByteArray kCatalogHead =
    "BAUSTOFF-KATALOG\r\n\r\n\r\n\"Code\",\"Baustoff\",\"rho[kg/m3]\",\"lamda[W/mK]\"\r\n\r\n";

// A program folder with the start-up files; files can be left out or replaced.
struct ProgramFolder {
  QTemporaryDir dir;
  // The German catalog holds codes 1 and 2 and the French one only code 1, so materials[2] shows
  // which catalog start-up read. The standard files differ in their second line; opening the
  // French one sets Sprak to 1, as openStandardFile checks.
  explicit ProgramFolder(int sprak = 0) {
    write("Userh.txt", settingsFile(sprak));
    write("Baukat.txt", kCatalogHead + "1,\"Mauerwerk\",0,0,\"\"\r\n2,\"Beton\",2400,2.3,\"\"\r\n");
    write("Catmat.txt", kCatalogHead + "1,\"Ma\xe7onnerie\",0,0,\"\"\r\n");
    write("Standard-SIA-d.txt", "Test-Standard SIA deutsch\r\n0\r\nA.2.4 B\r\nbild.bmp\r\n---\r\n===\r\n");
    write("Standard-SIA-f.txt",
          "Test-Standard SIA fran\xe7"
          "ais\r\n1\r\n===\r\n");
    write("Standard-DIN.txt", "Test-Standard DIN\r\n2\r\n===\r\n");
  }
  // Expected paths in the checks are built with this same helper, so they match the ones the
  // window derives from programDir character for character.
  QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
  // WriteOnly truncates, so writing a name that already exists replaces the default file. A
  // failing QVERIFY returns only from write, and the calling test goes on.
  void write(const char* name, const QByteArray& bytes) const {
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  void remove(const char* name) const { QFile::remove(path(name)); }
};

// One main window together with its session and scripted dialogs. The clock and the printer check
// are injected, so each test drives them through minute and printerInstalled. window is declared
// last, so it is destroyed before the session and dialogs it was built with.
struct Harness {
  Session session;
  ScriptedDialogs dialogs;
  std::unique_ptr<frmSelect> window;
  // The minute the injected clock reports. Start-up stores it as AutosaveMin (600 in
  // startUpGerman), and autosaveCheck moves it forward.
  int minute = 600;
  bool printerInstalled = true;

  explicit Harness(const ProgramFolder& folder) {
    session.programDir = folder.dir.path().toStdString();
    window = std::make_unique<frmSelect>(session, dialogs);
    // Both lambdas capture this, so the harness must stay where it is for as long as the window
    // lives.
    window->setClock([this] { return minute; });
    window->setPrinterCheck([this] { return printerInstalled; });
    window->setDecimalSeparator('.');
  }
  bool start(const QStringList& arguments = {}) { return window->startUp(arguments); }
  // A missing label yields "<no name>" rather than an empty string. Otherwise a comparison with
  // QString(), as lblDatei gets in newKeepingComponents, would pass for a label that does not
  // exist.
  QString text(const char* label) const {
    auto* l = window->findChild<QLabel*>(QString::fromLatin1(label));
    return l ? l->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(label));
  }
  // Returns null when no action has that object name, so trigger requires the action to exist.
  QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
  void trigger(const char* name) const { action(name)->trigger(); }
  // Some project data: a component and a room.
  void enterData() {
    session.project.components[3].Bauteilbez = "Aussenwand";
    session.project.components[3].K = 0.25f;
    session.project.components[3].Asum = 40;
    session.project.rooms[1].Rbez = "Wohnen";
    session.project.Obj[0] = "Haus Muster";
    session.app.Modified = -1;
  }
};

// Every item of the menu bar has an Alt letter of its own.
bool menuBarLettersAreDistinct(const Harness& h) {
  // For each top-level entry takes the character after the first '&', lower-cased, so "&Datei"
  // gives 'd' and "B&earbeiten" gives 'e'. It fails on a missing ampersand, an ampersand as the
  // last character, or a letter seen before.
  QSet<QChar> letters;
  for (QAction* a : h.window->menuBar()->actions()) {
    // Top-level entries are normally menus, whose title carries the letter; a plain action carries
    // it in its text.
    const QString text = a->menu() ? a->menu()->title() : a->text();
    const qsizetype amp = text.indexOf(QLatin1Char('&'));
    if (amp < 0 || amp + 1 >= text.size()) return false;
    const QChar letter = text.at(amp + 1).toLower();
    if (letters.contains(letter)) {
      qWarning("letter %s used twice", qPrintable(text));
      return false;
    }
    letters.insert(letter);
  }
  return true;
}

}  // namespace

class ShellTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void startUpGerman();
  void startUpFrench();
  void exportRoomScheduleOnlyWithCurrentResults();
  void startUpFailure_data();
  void startUpFailure();
  void menuItemsFollowTheWindowsThatExist();
  void commandLine_data();
  void commandLine();
  void newWithoutChangesAsksOnce();
  void newWithChangesRefused();
  void newKeepingComponents();
  void newEscapeCancels();
  void openFlow();
  void openRefusedOrCancelled();
  void saveRules_data();
  void saveRules();
  void saveAsProposesNameAndCancelKeepsAll();
  void ctrlSOnANewProjectAsksForAName();
  void menuItemsUseOneEllipsis();
  void saveAsFailureChangesNothing();
  void saveAsAddsTheExtension();
  void exitWithChanges();
  void exitWithoutChanges();
  void summary();
  void printRule();
  void autosaveCheck();
  void otherCatalogByKey();
  void openStandardFile();
  void f1AsksForTheHelpFile();
  void qtDialogsSpeakTheProgramsLanguage();
  void longPathIsElidedInTheMiddle();
  void aboutNamesVersionAndStandard_data();
  void aboutNamesVersionAndStandard();
  void editMenuNamesTheChange_data();
  void editMenuNamesTheChange();
  void undoBackToTheSavedStateIsUnmodified();
  void newAndOpenClearTheHistory();
};

void ShellTest::startUpGerman() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());
  QCOMPARE(h.session.settings.Sprak, int16_t{0});
  QCOMPARE(h.session.project.materials[2].Mat, std::string("Beton"));
  QCOMPARE(h.session.Stdrd[0], std::string("Test-Standard SIA deutsch"));
  // The title is the fixed prefix plus FileTitle, here empty, so only the prefix and its spaces
  // remain.
  QCOMPARE(h.window->windowTitle(), QStringLiteral("MIRTA-54      "));
  QCOMPARE(h.text("lblTitel"), QString::fromUtf8("MIRTA-54   NORM-HEIZLAST VON GEBÄUDEN EN 12831-1"));
  QCOMPARE(h.text("lbZusfassung"), QStringLiteral("Zusammenfassung"));
  QCOMPARE(h.text("lblStdrd"), QStringLiteral("Test-Standard SIA deutsch"));
  QCOMPARE(h.text("lblSoftware"), QStringLiteral("Zelmorik"));
  QCOMPARE(h.text("lblHlz"), QStringLiteral("F1 = Hilfe"));
  QVERIFY(!h.text("lblCopyright").isEmpty());
  QCOMPARE(h.action("mnuNeu")->text(), QStringLiteral("&Neu..."));
  QCOMPARE(h.action("mnuNeu")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
  QCOMPARE(h.action("mnuExit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
  QCOMPARE(h.action("mnuWlbgeb")->text(), QString::fromUtf8("Gebä&ude"));
  QCOMPARE(h.session.app.AutosaveMin, int16_t{600});
  // File menu: separators after the import, after save as and after print.
  auto* file = h.window->findChild<QMenu*>(QStringLiteral("mnuFile"));
  QStringList order;
  // Separators appear as "-" and actions by object name, so the comparison checks both the order
  // and the places of the separators.
  for (QAction* a : file->actions()) order << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
  QCOMPARE(
      order.join(QLatin1Char(' ')),
      QStringLiteral("mnuNeu mnuFOpenW mnuFOpenStandard mnuFOpenK mnuFOpenGbxml - mnuFSave mnuFSaveUnter - "
                     "mnuPrint mnuExport mnuCompare - mnuExit"));
  QCOMPARE(file->title(), QStringLiteral("&Datei"));
  QVERIFY(menuBarLettersAreDistinct(h));
}

void ShellTest::startUpFrench() {
  ProgramFolder folder(1);
  Harness h(folder);
  QVERIFY(h.start());
  // Sprak 1 makes start-up read Catmat.txt. The empty materials[2], which only Baukat.txt fills,
  // shows the German catalog was not read as well.
  QCOMPARE(h.session.project.materials[1].Mat, std::string("Maçonnerie"));  // Catmat.txt
  QVERIFY(h.session.project.materials[2].Mat.empty());
  QCOMPARE(h.text("lblTitel"), QStringLiteral("MIRTA-54   CHARGE THERMIQUE NOMINALE EN 12831-1"));
  QCOMPARE(h.text("lbStation"), QString::fromUtf8("Lieu de référence"));
  QCOMPARE(h.text("lbStdrd"), QStringLiteral("Standard"));
  QCOMPARE(h.text("lblHlz"), QStringLiteral("F1 = Aide"));
  const QList<std::pair<const char*, const char*>> captions = {
      {"mnuNeu", "&Nouveau..."},    {"mnuFOpenW", "&Ouvrir MIRTA..."},
      {"mnuFSave", "Enregi&strer"}, {"mnuFSaveUnter", "Enregistrer so&us..."},
      {"mnuPrint", "Im&primer..."}, {"mnuExit", "F&ermer"},
      {"mnuBauteile", "&Eléments"}, {"mnuRaeume", "&Locaux"},
      {"mnuWlbgeb", "Bâ&timent"},   {"mnuBaukat", "&Catalogue matériaux"},
      {"mnuManual", "&Manuel..."},  {"mnuHinweise", "&Remarques"},
      {"mnuEdit", "E&dition"}};
  // Some of these names are menus, whose caption is the menu title; the rest are actions compared
  // by their text.
  for (const auto& [name, caption] : captions) {
    if (auto* menu = h.window->findChild<QMenu*>(QString::fromLatin1(name)))
      QCOMPARE(menu->title(), QString::fromUtf8(caption));
    else
      QCOMPARE(h.action(name)->text(), QString::fromUtf8(caption));
  }
  QVERIFY(menuBarLettersAreDistinct(h));
}

// The project is read straight into the session with ReadProjectFile. aboutToShow is then emitted
// by hand because the menu is never opened, and the export item's enabled state is checked after
// each emission.
void ShellTest::exportRoomScheduleOnlyWithCurrentResults() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());
  MessageSink sink;
  h.session.app.DlgPath = std::string(MIRTA_DATA) + "/Beispiel.dh";
  QVERIFY(ReadProjectFile(h.session, sink).ok);
  QCOMPARE(h.action("mnuExport")->text(), QString::fromUtf8("&Export Raumliste..."));
  auto* file = h.window->findChild<QMenu*>(QStringLiteral("mnuFile"));
  Q_EMIT file->aboutToShow();
  QVERIFY(h.action("mnuExport")->isEnabled());
  const QString target = folder.path("Liste.xlsx");
  h.dialogs.files.push_back(target);
  h.trigger("mnuExport");
  QVERIFY(h.dialogs.messages.empty());
  QVERIFY(QFile::exists(target));
  QVERIFY2(h.text("lblDatei").contains(QStringLiteral("geschrieben")), qPrintable(h.text("lblDatei")));
  // The proposal ends in _Raumliste.csv even though the scripted dialog returns an .xlsx path, and
  // the file is written there.
  QVERIFY(h.dialogs.saveRequests.back().proposedPath.endsWith(QStringLiteral("_Raumliste.csv")));
  // Results not current: the menu item is off when the menu opens.
  h.session.project.basics.ResultsOk = 0;
  Q_EMIT file->aboutToShow();
  QVERIFY(!h.action("mnuExport")->isEnabled());
}

void ShellTest::startUpFailure_data() {
  QTest::addColumn<QString>("missing");
  QTest::newRow("settings") << "Userh.txt";
  QTest::newRow("catalog") << "Baukat.txt";
  QTest::newRow("standard") << "Standard-SIA-d.txt";
}

// Each row removes one start-up file. Start-up must then fail with StartFailed -1 and exactly one
// message: "Fehler beim Oeffnen von", the full path, ": ", and a nonempty description after it.
void ShellTest::startUpFailure() {
  QFETCH(QString, missing);
  ProgramFolder folder;
  folder.remove(missing.toUtf8().constData());
  Harness h(folder);
  QVERIFY(!h.start());
  QCOMPARE(h.session.app.StartFailed, int16_t{-1});
  QCOMPARE(h.dialogs.messages.size(), std::size_t{1});
  const QString expected = QStringLiteral("Fehler beim Oeffnen von ") +
                           folder.path(missing.toUtf8().constData()) + QStringLiteral(": ");
  QVERIFY2(h.dialogs.messages[0].text.startsWith(expected), qPrintable(h.dialogs.messages[0].text));
  QVERIFY(h.dialogs.messages[0].text.size() > expected.size());  // the error description
  // A failed start closes without the exit question.
  QVERIFY(h.window->close());
  QVERIFY(h.dialogs.questions.empty());  // no exit question
}

// Each item must be enabled exactly when at least one of its windows is available. mnuBauteile and
// mnuRaeume list two windows, and either one is enough.
void ShellTest::menuItemsFollowTheWindowsThatExist() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());
  WindowManager& w = h.window->windows();
  const QList<std::pair<const char*, QList<WindowId>>> items = {
      {"mnuObjekt", {WindowId::frmObjekt}},
      {"mnuBauteile", {WindowId::frmKwert, WindowId::frmBauteile}},
      {"mnuGrundlagen", {WindowId::frmGrundlagen}},
      {"mnuRaeume", {WindowId::frmRaum, WindowId::frmRaeume}},
      {"mnuWlbgeb", {WindowId::frmWlbgeb}},
      {"mnuHinweise", {WindowId::frmHinweise}},
      {"mnuBenutz", {WindowId::frmBenutz}},
      {"mnuBaukat", {WindowId::frmBaukat}},
      {"mnuPrint", {WindowId::frmPrint}},
      {"mnuManual", {WindowId::frmHlp, WindowId::frmBmp}}};
  for (const auto& [name, ids] : items) {
    bool available = false;
    for (WindowId id : ids) available = available || w.isAvailable(id);
    QVERIFY2(h.action(name)->isEnabled() == available, name);
  }
  QCOMPARE(h.action("mnuFOpenK")->isEnabled(), w.hasImportCommand());
  QVERIFY(h.action("mnuNeu")->isEnabled());
  QVERIFY(h.action("mnuFOpenStandard")->isEnabled());

  // Registering a window enables its item; the item opens it.
  int created = 0;
  // The factory counts its calls, so triggering the item twice shows that the second trigger shows
  // the loaded window again instead of building a new one.
  w.registerWindow(WindowId::frmObjekt, [&](Shell&) {
    ++created;
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("frmObjekt"));
    return window;
  });
  h.window->refreshMenus();
  QVERIFY(h.action("mnuObjekt")->isEnabled());
  h.trigger("mnuObjekt");
  h.trigger("mnuObjekt");
  QCOMPARE(created, 1);  // shown again, not loaded twice
  QVERIFY(w.loaded(WindowId::frmObjekt)->isVisible());
  // CloseEditors unloads the window, so loaded returns null afterwards.
  h.window->CloseEditors();
  QVERIFY(!w.loaded(WindowId::frmObjekt));
}

// %1 is replaced by the project path. The quoted form must lose its quotes. Appending ".txt" gives
// "Haus Test.DH.txt", which start-up does not open, yet it still succeeds.
void ShellTest::commandLine_data() {
  QTest::addColumn<QString>("argument");
  QTest::addColumn<bool>("opened");
  QTest::newRow("quoted") << "\"%1\"" << true;
  QTest::newRow("plain") << "%1" << true;
  QTest::newRow("not a project") << "%1.txt" << false;
}

void ShellTest::commandLine() {
  QFETCH(QString, argument);
  QFETCH(bool, opened);
  ProgramFolder folder;
  // The name has a space and an upper-case extension. FileTitle becomes "Haus Test", so the
  // extension is dropped regardless of case and the space is kept.
  const QString project = folder.path("Haus Test.DH");
  {
    // The writer lives in its own block, so its window is gone before the second harness starts on
    // the same folder.
    Harness writer(folder);
    QVERIFY(writer.start());
    writer.enterData();
    writer.dialogs.files.push_back(project);
    writer.window->saveProjectAs();
    QVERIFY(QFile::exists(project));
  }
  Harness h(folder);
  QVERIFY(h.start({argument.arg(project)}));
  QCOMPARE(h.session.app.FileTitle, opened ? std::string("Haus Test") : std::string());
  QCOMPARE(h.window->windowTitle(),
           QStringLiteral("MIRTA-54      ") + (opened ? QStringLiteral("Haus Test") : QString()));
  QCOMPARE(h.session.project.components[3].Bauteilbez, opened ? std::string("Aussenwand") : std::string());
  // Modified is 0 whether the file was opened or not.
  QCOMPARE(h.session.app.Modified, int16_t{0});
}

// With no data entered only the "keep components" question is asked, with No as default; answering
// No leaves KeepComponents at 0.
void ShellTest::newWithoutChangesAsksOnce() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());
  h.dialogs.answers = {Answer::No};
  h.trigger("mnuNeu");
  QCOMPARE(h.dialogs.questions.size(), std::size_t{1});
  const Question& q = h.dialogs.questions[0];
  QCOMPARE(q.text, QStringLiteral("Bauteile behalten ?"));
  QCOMPARE(q.title, QStringLiteral("Neues Projekt"));
  QCOMPARE(q.defaultAnswer, Answer::No);
  QCOMPARE(h.session.app.KeepComponents, int16_t{0});
}

void ShellTest::newWithChangesRefused() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());
  h.enterData();
  h.session.app.FileTitle = "Villa";
  // The first No answers "keep components?" and the second refuses the deletion, so New stops and
  // every value stays as it was.
  h.dialogs.answers = {Answer::No, Answer::No};
  h.trigger("mnuNeu");
  QCOMPARE(h.dialogs.questions.size(), std::size_t{2});
  const Question& q = h.dialogs.questions[1];
  QCOMPARE(q.text, QString::fromUtf8("Residente Daten Villa löschen ?"));
  QCOMPARE(q.icon, Icon::Critical);
  QCOMPARE(q.defaultAnswer, Answer::No);
  // Everything as it was.
  QCOMPARE(h.session.project.components[3].Bauteilbez, std::string("Aussenwand"));
  QCOMPARE(h.session.project.rooms[1].Rbez, std::string("Wohnen"));
  QCOMPARE(h.session.app.Modified, int16_t{-1});
  QCOMPARE(h.session.app.FileTitle, std::string("Villa"));
  QVERIFY(h.session.app.Handover.empty());
}

// Yes to keeping the components and Yes to deleting the data. The component survives with Asum
// reset to 0, while rooms, object data, building load and path are cleared. lblQh falls back to
// the "." placeholder and KeepComponents becomes -1.
void ShellTest::newKeepingComponents() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());
  h.enterData();
  h.session.project.basics.ResultsOk = -1;
  h.session.project.building.Qhl = 5000;
  h.session.app.ProjectPath = "/x/y.dh";
  h.dialogs.answers = {Answer::Yes, Answer::Yes};
  h.trigger("mnuNeu");
  const Project& p = h.session.project;
  QCOMPARE(p.components[3].Bauteilbez, std::string("Aussenwand"));
  QCOMPARE(p.components[3].Asum, 0.f);  // building totals cleared in any case
  QVERIFY(p.rooms[1].Rbez.empty());
  QVERIFY(p.Obj[0].empty());
  QCOMPARE(p.building.Qhl, 0.f);
  QCOMPARE(h.session.app.Modified, int16_t{0});
  QVERIFY(h.session.app.ProjectPath.empty());
  QCOMPARE(h.text("lblQh"), QStringLiteral("."));
  QCOMPARE(h.text("lblDatei"), QString());
  QCOMPARE(h.session.app.KeepComponents, int16_t{-1});
}

// The writer saves to ProjectPath with saveProject. Values set before Open, room 7 and kept
// component 20, are gone afterwards, so the session is reset before reading even though
// KeepComponents is -1.
void ShellTest::openFlow() {
  ProgramFolder folder;
  const QString project = folder.path("Haus.dh");
  {
    Harness writer(folder);
    QVERIFY(writer.start());
    writer.enterData();
    writer.session.app.ProjectPath = project.toStdString();
    writer.window->saveProject();
    QVERIFY(QFile::exists(project));
  }
  Harness h(folder);
  QVERIFY(h.start());
  h.session.project.rooms[7].Rbez = "Alt";
  // Components kept at an earlier New do not reach a project opened later.
  h.session.app.KeepComponents = -1;
  h.session.project.components[20].Bauteilbez = "Fremd";
  h.session.project.components[20].K = 1;
  h.dialogs.files.push_back(project);
  h.trigger("mnuFOpenW");
  QCOMPARE(h.dialogs.openRequests.size(), std::size_t{1});
  const FileRequest& r = h.dialogs.openRequests[0];
  QCOMPARE(r.title, QStringLiteral("MIRTA-54      Oeffnen MIRTA"));
  QCOMPARE(r.filters, QStringList{QStringLiteral("MIRTA-Dateien (*.dh)")});
  // The proposal is the folder joined with the pattern *.dh.
  QCOMPARE(r.proposedPath, folder.path("*.dh"));
  QVERIFY(h.session.project.rooms[7].Rbez.empty());  // reset before reading
  QVERIFY(h.session.project.components[20].Bauteilbez.empty());
  QCOMPARE(h.session.project.components[3].Bauteilbez, std::string("Aussenwand"));
  QCOMPARE(h.session.app.ProjectPath, project.toStdString());
  QCOMPARE(h.window->windowTitle(), QStringLiteral("MIRTA-54      Haus"));
  // The file line reads "Datei", the path, "geöffnet", and the project's first object line Obj[0].
  QCOMPARE(h.text("lblDatei"),
           QStringLiteral("Datei  ") + project + QString::fromUtf8("  geöffnet      Haus Muster"));
  QVERIFY(h.text("lblDatum") != QStringLiteral("."));  // date of the save
  QCOMPARE(h.session.app.Modified, int16_t{0});
}

void ShellTest::openRefusedOrCancelled() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());
  h.session.settings.PathW = "/projekte/";
  h.enterData();
  // With unsaved data, answering No to the discard question stops Open before any file dialog.
  h.dialogs.answers = {Answer::No};  // keep the unsaved data
  h.trigger("mnuFOpenW");
  QVERIFY(h.dialogs.openRequests.empty());  // no file asked for
  QVERIFY(h.session.app.Handover.empty());
  QCOMPARE(h.session.project.rooms[1].Rbez, std::string("Wohnen"));

  // Modified is set to 0 so Open asks nothing. ShowSummary and setFileLine give a title and a file
  // line to compare after the cancelled dialog.
  h.session.app.Modified = 0;
  h.session.app.FileTitle = "Villa";
  h.window->ShowSummary();
  h.window->setFileLine("Datei  /projekte/Villa.dh  geöffnet");
  h.trigger("mnuFOpenW");  // cancelled dialog: nothing changes
  QCOMPARE(h.dialogs.openRequests.size(), std::size_t{1});
  // PathW "/projekte/" already ends in a slash, and the pattern is appended to it directly.
  QCOMPARE(h.dialogs.openRequests[0].proposedPath, QStringLiteral("/projekte/*.dh"));
  QVERIFY(h.session.app.Handover.empty());
  QCOMPARE(h.session.project.rooms[1].Rbez, std::string("Wohnen"));
  QCOMPARE(h.session.project.components[3].Bauteilbez, std::string("Aussenwand"));
  QCOMPARE(h.window->windowTitle(), QStringLiteral("MIRTA-54      Villa"));

  // A file that cannot be read: the message, and the project stays as it was.
  folder.write("Kaputt.dh", "MIRTA-54\r\n\r\n\r\nBAUSTOFF-KATALOG\r\n");
  // The file holds only a few header lines and no project data, and reading it fails. The project,
  // the catalog (materials[2] still Beton), the title and the file line all stay as before.
  h.dialogs.files.push_back(folder.path("Kaputt.dh"));
  h.trigger("mnuFOpenW");
  QCOMPARE(h.dialogs.messages.size(), std::size_t{1});
  QVERIFY2(h.dialogs.messages[0].text.startsWith(QStringLiteral("Fehler beim")),
           qPrintable(h.dialogs.messages[0].text));
  QCOMPARE(h.session.project.rooms[1].Rbez, std::string("Wohnen"));
  QCOMPARE(h.session.project.materials[2].Mat, std::string("Beton"));  // the catalog too
  QCOMPARE(h.session.app.FileTitle, std::string("Villa"));
  QCOMPARE(h.window->windowTitle(), QStringLiteral("MIRTA-54      Villa"));
  QCOMPARE(h.text("lblDatei"), QString::fromUtf8("Datei  /projekte/Villa.dh  geöffnet"));
}

// Cancel on the first question, which offers Yes, No and Cancel, ends New before anything is
// reset. The editor window stays loaded.
void ShellTest::newEscapeCancels() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());
  h.enterData();
  h.session.app.FileTitle = "Villa";
  int loads = 0;
  h.window->windows().registerWindow(WindowId::frmObjekt, [&](Shell&) {
    ++loads;
    return new QWidget;
  });
  h.window->windows().show(WindowId::frmObjekt);
  h.dialogs.answers = {Answer::Cancel};  // Escape on "Bauteile behalten ?"
  h.trigger("mnuNeu");
  QVERIFY(h.window->windows().loaded(WindowId::frmObjekt));  // the editors stay open
  QCOMPARE(h.dialogs.questions.size(), std::size_t{1});
  QCOMPARE(h.dialogs.questions[0].buttons, Buttons::YesNoCancel);
  QCOMPARE(h.session.project.components[3].Bauteilbez, std::string("Aussenwand"));
  QCOMPARE(h.session.project.rooms[1].Rbez, std::string("Wohnen"));
  QCOMPARE(h.session.app.Modified, int16_t{-1});
  QCOMPARE(h.session.app.FileTitle, std::string("Villa"));
}

// The first save writes Alt.dh and sets the file line. Save as into a folder that does not exist
// then gives one message and leaves path, title, file line and Modified unchanged. A later Ctrl+S
// still writes Alt.dh without a second message.
void ShellTest::saveAsFailureChangesNothing() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());
  h.enterData();
  const QString old = folder.path("Alt.dh");
  h.session.app.ProjectPath = old.toStdString();
  h.window->saveProject();
  const QString fileLine = h.text("lblDatei");
  h.session.app.Modified = -1;

  // A folder that cannot be written (here: one that does not exist).
  h.dialogs.files.push_back(folder.path("fehlt") + QStringLiteral("/Neu.dh"));
  h.window->saveProjectAs();
  QCOMPARE(h.dialogs.messages.size(), std::size_t{1});
  QCOMPARE(h.session.app.ProjectPath, old.toStdString());
  QCOMPARE(h.window->windowTitle(), QStringLiteral("MIRTA-54      Alt"));
  QCOMPARE(h.text("lblDatei"), fileLine);
  QCOMPARE(h.session.app.Modified, int16_t{-1});

  // Ctrl+S still saves to the file of before.
  h.trigger("mnuFSave");
  QCOMPARE(h.dialogs.messages.size(), std::size_t{1});
  QCOMPARE(h.session.app.Modified, int16_t{0});
}

// The chosen name has no extension. The save request carries "dh" as default suffix, the file
// exists as Neu1.dh, and the title shows "Neu1".
void ShellTest::saveAsAddsTheExtension() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());
  h.enterData();
  h.dialogs.files.push_back(folder.path("Neu1"));
  h.window->saveProjectAs();
  QCOMPARE(h.dialogs.saveRequests.at(0).defaultSuffix, QStringLiteral("dh"));
  QVERIFY(h.dialogs.messages.empty());
  QVERIFY(QFile::exists(folder.path("Neu1.dh")));
  QCOMPARE(h.window->windowTitle(), QStringLiteral("MIRTA-54      Neu1"));
  h.session.app.Modified = -1;
  h.trigger("mnuFSave");  // Ctrl+S goes on saving there
  QVERIFY(h.dialogs.messages.empty());
  QCOMPARE(h.session.app.Modified, int16_t{0});
}

// Only the upper-case DH name is accepted. "AutoSave.dh" is refused although it differs in case
// from the autosave.dh written at exit. A .txt name and an empty path are also refused.
void ShellTest::saveRules_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("accepted");
  QTest::newRow("capital DH") << "Projekt.DH" << true;
  QTest::newRow("autosave") << "AutoSave.dh" << false;
  QTest::newRow("txt") << "Projekt.txt" << false;
  QTest::newRow("no name") << "" << false;
}

void ShellTest::saveRules() {
  QFETCH(QString, name);
  QFETCH(bool, accepted);
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());
  h.enterData();
  const QString path = name.isEmpty() ? QString() : folder.path(name.toUtf8().constData());
  h.session.app.ProjectPath = path.toStdString();
  // The clipboard is seeded so the checks can see an accepted save copy the path there and a
  // refused one leave "vorher".
  QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
  h.trigger("mnuFSave");
  if (accepted) {
    QVERIFY(h.dialogs.messages.empty());
    QVERIFY(QFile::exists(path));
    QCOMPARE(QGuiApplication::clipboard()->text(), path);
    QVERIFY2(
        h.text("lblDatei").startsWith(QStringLiteral("Datei  ") + path + QStringLiteral("  gespeichert  ")),
        qPrintable(h.text("lblDatei")));
    QCOMPARE(h.session.app.Modified, int16_t{0});
    // lblDatum shows Obj[35], the date the save stores.
    QCOMPARE(h.text("lblDatum"), QString::fromStdString(h.session.project.Obj[35]));
  } else {
    // No name of its own: Save asks for one as Save as does (here cancelled).
    QCOMPARE(h.dialogs.saveRequests.size(), std::size_t{1});
    QCOMPARE(h.dialogs.saveRequests[0].title, QStringLiteral("MIRTA-54      Speichern unter"));
    QVERIFY(h.dialogs.messages.empty());
    QVERIFY(path.isEmpty() || !QFile::exists(path));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    QCOMPARE(h.session.app.Modified, int16_t{-1});
    QCOMPARE(h.session.project.Obj[35], std::string());
    QCOMPARE(h.text("lblDatum"), QStringLiteral("."));
  }
}

// Runs in both languages. The object name "MFH Rosenweg 3/5: Neubau" is proposed as "MFH Rosenweg
// 3_5_ Neubau.dh": '/' and ':' each become '_' while spaces are kept. With no object name the
// proposal is Projekt.dh or Projet.dh.
void ShellTest::ctrlSOnANewProjectAsksForAName() {
  for (int sprak : {0, 1}) {
    ProgramFolder folder(sprak);
    Harness h(folder);
    QVERIFY(h.start());
    h.window->show();
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    // PathW ends in a slash, and the proposed name is appended to it.
    h.session.settings.PathW = folder.dir.path().toStdString() + "/";
    h.enterData();
    h.session.project.Obj[0] = "MFH Rosenweg 3/5: Neubau";
    QTest::keyClick(h.window.get(), Qt::Key_S, Qt::ControlModifier);  // cancelled
    QCOMPARE(h.dialogs.saveRequests.size(), std::size_t{1});
    const FileRequest& r = h.dialogs.saveRequests[0];
    QCOMPARE(r.title, sprak == 1 ? QStringLiteral("MIRTA-54      Enregistrer sous")
                                 : QStringLiteral("MIRTA-54      Speichern unter"));
    QCOMPARE(r.proposedPath, folder.path("MFH Rosenweg 3_5_ Neubau.dh"));
    QVERIFY(h.dialogs.messages.empty());
    QCOMPARE(h.text("lblDatum"), QStringLiteral("."));  // nothing was saved
    QCOMPARE(h.session.app.Modified, int16_t{-1});
    // Without an object name: "Projekt.dh" ("Projet.dh").
    h.session.project.Obj[0].clear();
    QTest::keyClick(h.window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(h.dialogs.saveRequests[1].proposedPath, folder.path(sprak == 1 ? "Projet.dh" : "Projekt.dh"));
    // A name chosen: saved there, with the save date; Ctrl+S then saves without asking.
    h.dialogs.files.push_back(folder.path("Rosenweg.dh"));
    QTest::keyClick(h.window.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFile::exists(folder.path("Rosenweg.dh")));
    // The save date fills Obj[35] with ten characters, the length of a date such as "03.02.2025"
    // in summary.
    QVERIFY(h.session.project.Obj[35].size() == 10);
    QCOMPARE(h.text("lblDatum"), QString::fromStdString(h.session.project.Obj[35]));
    QCOMPARE(h.session.app.Modified, int16_t{0});
    h.session.app.Modified = -1;
    QTest::keyClick(h.window.get(), Qt::Key_S, Qt::ControlModifier);
    // Three requests: the two cancelled ones and the one that chose Rosenweg.dh. The last Ctrl+S
    // saved without asking.
    QCOMPARE(h.dialogs.saveRequests.size(), std::size_t{3});
    QCOMPARE(h.session.app.Modified, int16_t{0});
  }
}

void ShellTest::menuItemsUseOneEllipsis() {
  for (int sprak : {0, 1}) {
    ProgramFolder folder(sprak);
    Harness h(folder);
    QVERIFY(h.start());
    int withDots = 0;
    for (const QAction* a : h.window->findChildren<QAction*>()) {
      // No action may use the single ellipsis character U+2026; items that open a dialog end in
      // three ASCII dots.
      QVERIFY2(!a->text().contains(QChar(0x2026)), qPrintable(a->text()));
      if (a->text().endsWith(QStringLiteral("..."))) ++withDots;
    }
    QVERIFY(withDots >= 6);  // New, Open, Open standard, import, Save as, Print, Export, Manual
    QCOMPARE(h.action("mnuExport")->text(), sprak == 1 ? QStringLiteral("E&xporter liste des locaux...")
                                                       : QStringLiteral("&Export Raumliste..."));
  }
}

// With ProjectPath set, Save as proposes that path as it is, even autosave.dh, and asks before
// overwriting. Cancelling keeps path and Modified.
void ShellTest::saveAsProposesNameAndCancelKeepsAll() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());
  h.enterData();
  h.session.app.FileTitle = "autosave";
  h.session.app.ProjectPath = folder.path("autosave.dh").toStdString();
  h.window->saveProjectAs();  // cancelled
  QCOMPARE(h.dialogs.saveRequests.size(), std::size_t{1});
  const FileRequest& r = h.dialogs.saveRequests[0];
  QCOMPARE(r.title, QStringLiteral("MIRTA-54      Speichern unter"));
  QCOMPARE(r.proposedPath, folder.path("autosave.dh"));
  QCOMPARE(r.filters, QStringList{QStringLiteral("MIRTA-Dateien (*.dh)")});
  QVERIFY(r.confirmOverwrite);
  QCOMPARE(h.session.app.ProjectPath, folder.path("autosave.dh").toStdString());
  QCOMPARE(h.session.app.Modified, int16_t{-1});

  // A project without a .dh path gets FileTitle.dh in PathW proposed.
  h.session.settings.PathW = "/daten";
  h.session.app.FileTitle = "Schule";
  h.session.app.ProjectPath.clear();
  h.dialogs.files.push_back(folder.path("Schule neu.dh"));
  h.window->saveProjectAs();
  QCOMPARE(h.dialogs.saveRequests[1].proposedPath, QStringLiteral("/daten/Schule.dh"));
  QVERIFY(QFile::exists(folder.path("Schule neu.dh")));
  QCOMPARE(h.session.app.FileTitle, std::string("Schule neu"));
  QCOMPARE(h.window->windowTitle(), QStringLiteral("MIRTA-54      Schule neu"));
}

// The editor is a plain widget from a counting factory. Answering No to the exit question keeps
// the window open, though the editor is already unloaded, and writes no autosave. Answering Yes
// closes and writes autosave.dh in the program folder with the component's name in it.
void ShellTest::exitWithChanges() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());
  int loads = 0;
  h.window->windows().registerWindow(WindowId::frmRaum, [&](Shell&) {
    ++loads;
    return new QWidget;
  });
  h.window->windows().show(WindowId::frmRaum);
  h.enterData();
  h.window->show();
  h.dialogs.answers = {Answer::No};
  QVERIFY(!h.window->close());  // No: the program goes on
  QVERIFY(h.window->isVisible());
  QVERIFY(!h.window->windows().loaded(WindowId::frmRaum));  // the editors stay closed
  const Question& q = h.dialogs.questions.at(0);
  QCOMPARE(q.text, QStringLiteral("Achtung, nicht gespeicherte Daten gehen verloren.  Beenden?"));
  QCOMPARE(q.title, QStringLiteral("MIRTA-54      Beenden"));
  QCOMPARE(q.defaultAnswer, Answer::No);
  QCOMPARE(q.icon, Icon::Critical);
  QVERIFY(!QFile::exists(folder.path("autosave.dh")));

  h.dialogs.answers = {Answer::Yes};
  QVERIFY(h.window->close());
  QVERIFY(QFile::exists(folder.path("autosave.dh")));
  QFile file(folder.path("autosave.dh"));
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY(file.readAll().contains("Aussenwand"));
}

// Without changes the question is the short one, in French here, with Yes as default. Escape
// reaches the exit button, asks again, and closes on Yes without writing autosave.dh.
void ShellTest::exitWithoutChanges() {
  ProgramFolder folder(1);
  Harness h(folder);
  QVERIFY(h.start());
  h.window->show();
  h.dialogs.answers = {Answer::No};
  QVERIFY(!h.window->close());
  QCOMPARE(h.dialogs.questions.at(0).text, QStringLiteral("Fermer ?"));
  QCOMPARE(h.dialogs.questions.at(0).title, QStringLiteral("MIRTA-54      Fermer"));
  QCOMPARE(h.dialogs.questions.at(0).defaultAnswer, Answer::Yes);
  // Escape presses the off-screen exit button.
  h.window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
  h.dialogs.answers = {Answer::Yes};
  QTest::keyClick(h.window.get(), Qt::Key_Escape);
  QCOMPARE(h.dialogs.questions.size(), std::size_t{2});
  QVERIFY(!h.window->isVisible());
  QVERIFY(!QFile::exists(folder.path("autosave.dh")));
}

// Every value shows "." until results exist. Qhl is in watts: 12345.6 gives "12.35 kW", two
// decimals. 12300 with ',' gives "12,3 kW" and 12000 gives "12 kW", so trailing zeros and a bare
// separator are dropped.
void ShellTest::summary() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());
  QCOMPARE(h.text("lblTe"), QStringLiteral("."));
  QCOMPARE(h.text("lblQh"), QStringLiteral("."));
  QCOMPARE(h.text("lblStation"), QStringLiteral("."));
  QCOMPARE(h.text("lblDatum"), QStringLiteral("."));
  Project& p = h.session.project;
  p.basics.ResultsOk = -1;
  p.basics.StationBase = 12;
  p.basics.StationName = "Bern-Liebefeld";
  p.building.Tem = -8;
  p.building.Qhl = 12345.6f;
  p.Obj[35] = "03.02.2025";
  h.window->ShowSummary();
  QCOMPARE(h.text("lblQh"), QStringLiteral("12.35 kW"));
  QCOMPARE(h.text("lblTe"), QString::fromUtf8("-8 °C"));
  QCOMPARE(h.text("lblStation"), QStringLiteral("Bern-Liebefeld"));
  QCOMPARE(h.text("lblDatum"), QStringLiteral("03.02.2025"));
  p.building.Qhl = 12300;
  h.window->setDecimalSeparator(',');
  h.window->ShowSummary();
  QCOMPARE(h.text("lblQh"), QStringLiteral("12,3 kW"));
  p.building.Qhl = 12000;
  h.window->ShowSummary();
  QCOMPARE(h.text("lblQh"), QStringLiteral("12 kW"));
}

// A project titled AutoSave must be saved under another name first, and no printer dialog opens.
// For "Haus" the first call cancels the printer dialog, and the second, answered true, shows the
// print window.
void ShellTest::printRule() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());
  h.session.app.FileTitle = "AutoSave";
  h.window->printProject();
  QCOMPARE(h.dialogs.messages.size(), std::size_t{1});
  QCOMPARE(h.dialogs.messages[0].text, QStringLiteral("Objekt zuerst speichern !"));
  QCOMPARE(h.dialogs.messages[0].title, QStringLiteral("MIRTA-54"));
  QCOMPARE(h.dialogs.printerRequests, 0);

  // Otherwise the printer dialog, then the print window.
  int shown = 0;
  h.window->windows().registerWindow(WindowId::frmPrint, [&](Shell&) {
    ++shown;
    return new QWidget;
  });
  h.session.app.FileTitle = "Haus";
  h.window->printProject();  // printer dialog cancelled
  QCOMPARE(h.dialogs.printerRequests, 1);
  QCOMPARE(shown, 0);
  h.dialogs.printerAnswers = {true};
  h.window->printProject();
  QCOMPARE(shown, 1);
  QVERIFY(!h.session.print.noPrinter);

  // No printer installed: straight to the print window, PDF the only choice.
  h.printerInstalled = false;
  // Unloading lets the factory run again, so shown counts the next show.
  h.window->windows().unload(WindowId::frmPrint);
  h.window->printProject();
  // printerRequests stays at 2 from the two earlier calls: with no printer installed no printer
  // dialog opens, and the print window comes up with noPrinter set.
  QCOMPARE(h.dialogs.printerRequests, 2);
  QCOMPARE(shown, 2);
  QVERIFY(h.session.print.noPrinter);
}

// AutosaveMin starts at 600 from the clock. At 700 nothing is written because nothing is modified.
// From 695, minute 700 is 5 minutes later and writes nothing, while 706 is 11 minutes later and
// writes autosave.dh. AutosaveMin moves to 706, and Modified, path and title stay.
void ShellTest::autosaveCheck() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());  // AutosaveMin = 600
  const QString autosave = folder.path("autosave.dh");
  h.minute = 700;
  h.window->AutosaveCheck();  // nothing modified: never written
  QVERIFY(!QFile::exists(autosave));

  h.enterData();
  h.session.app.ProjectPath = "/p/Haus.dh";
  h.session.app.FileTitle = "Haus";
  h.session.app.AutosaveMin = 695;
  h.window->AutosaveCheck();  // only five minutes
  QVERIFY(!QFile::exists(autosave));
  QCOMPARE(h.session.app.AutosaveMin, int16_t{695});

  h.minute = 706;
  h.window->AutosaveCheck();
  QVERIFY(QFile::exists(autosave));
  QCOMPARE(h.session.app.Modified, int16_t{-1});
  QCOMPARE(h.session.app.AutosaveRun, int16_t{0});
  QCOMPARE(h.session.app.AutosaveMin, int16_t{706});
  QCOMPARE(h.session.app.ProjectPath, std::string("/p/Haus.dh"));
  QCOMPARE(h.session.app.FileTitle, std::string("Haus"));

  // Past midnight the time counts on.
  QFile::remove(autosave);
  // Counted across the wrap at 1440 minutes, 1435 to 8 is 13 minutes, enough to write again.
  h.session.app.AutosaveMin = 1435;
  h.minute = 8;
  h.window->AutosaveCheck();
  QVERIFY(QFile::exists(autosave));
}

// Ctrl+Alt+B opens the catalog dialog, proposing the pattern *at.txt in the program folder; the
// first dialog is cancelled. The second loads Testkat.txt: materials are replaced, so code 2 is
// empty and code 5 is Holz. Status drops to 0 for the component with Wahl 0 and stays -1 for the
// one with Wahl 1, and ResultsOk goes to 0.
void ShellTest::otherCatalogByKey() {
  ProgramFolder folder;
  folder.write("Testkat.txt", kCatalogHead + "5,\"Holz\",500,0.13,\"\"\r\n");
  Harness h(folder);
  QVERIFY(h.start());
  h.session.project.components[1].Wahl = 0;
  h.session.project.components[1].Status = -1;
  h.session.project.components[2].Wahl = 1;
  h.session.project.components[2].Status = -1;
  h.session.project.basics.ResultsOk = -1;
  h.window->show();
  h.window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
  QTest::keyClick(h.window.get(), Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);  // cancelled
  QCOMPARE(h.dialogs.openRequests.size(), std::size_t{1});
  QCOMPARE(h.dialogs.openRequests[0].title, QStringLiteral("MIRTA-54      Oeffnen Baustoffkatalog"));
  QCOMPARE(h.dialogs.openRequests[0].proposedPath, folder.path("*at.txt"));
  QCOMPARE(h.session.project.materials[2].Mat, std::string("Beton"));
  QVERIFY(h.session.app.Handover.empty());

  h.dialogs.files.push_back(folder.path("Testkat.txt"));
  h.session.app.Modified = -1;  // unsaved changes
  QTest::keyClick(h.window.get(), Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
  // Loading a catalog keeps Modified at -1 rather than clearing it.
  QCOMPARE(h.session.app.Modified, int16_t{-1});  // still unsaved: exit warns, autosave runs
  QVERIFY(h.session.project.materials[2].Mat.empty());
  QCOMPARE(h.session.project.materials[5].Mat, std::string("Holz"));
  QCOMPARE(h.text("lblDatei"),
           QStringLiteral("Datei  ") + folder.path("Testkat.txt") + QString::fromUtf8("  geöffnet"));
  QCOMPARE(h.session.project.components[1].Status, int16_t{0});
  QCOMPARE(h.session.project.components[2].Status, int16_t{-1});
  QCOMPARE(h.session.project.basics.ResultsOk, int16_t{0});
  h.session.app.Modified = 0;
  h.dialogs.answers = {Answer::Yes};
}

// Opening the French standard sets Sprak to 1, clears the station fields and ResultsOk, and
// reports once in French. The file line and captions switch to French, Qt's own dialog texts
// follow, and the loaded basics window is unloaded.
void ShellTest::openStandardFile() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());
  int basicsLoads = 0;
  h.window->windows().registerWindow(WindowId::frmGrundlagen, [&](Shell&) {
    ++basicsLoads;
    return new QWidget;
  });
  h.window->windows().show(WindowId::frmGrundlagen);
  Basics& b = h.session.project.basics;
  b.N50 = 2;
  b.StationBase = 40;
  b.Station = 3;
  b.BasicsOk = b.ResultsOk = -1;
  h.dialogs.files.push_back(folder.path("Standard-SIA-f.txt"));
  h.session.app.Modified = -1;  // unsaved changes
  h.trigger("mnuFOpenStandard");
  QCOMPARE(h.session.app.Modified, int16_t{-1});  // still unsaved: exit warns, autosave runs
  const FileRequest& r = h.dialogs.openRequests.at(0);
  QCOMPARE(r.title, QStringLiteral("MIRTA-54      Oeffnen Standard"));
  QCOMPARE(r.filters, QStringList{QStringLiteral("Standarddateien (Standard*.txt)")});
  QCOMPARE(h.session.settings.Sprak, int16_t{1});
  QCOMPARE(b.StationBase, int16_t{0});
  QCOMPARE(b.Station, int16_t{0});
  QCOMPARE(b.ResultsOk, int16_t{0});
  QCOMPARE(h.dialogs.messages.size(), std::size_t{1});
  QCOMPARE(h.dialogs.messages[0].text, QString::fromUtf8("Contrôlez les entrées du menu Bases !"));
  QVERIFY(h.text("lblDatei").startsWith(QStringLiteral("Fichier  ") + folder.path("Standard-SIA-f.txt")));
  QCOMPARE(h.text("lblStdrd"), QString::fromUtf8("Test-Standard SIA français"));
  // The captions and Qt's own dialogs follow the new language at once.
  QCOMPARE(h.text("lbZusfassung"), QString::fromUtf8("Résumé"));
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
  QVERIFY(!h.window->windows().loaded(WindowId::frmGrundlagen));
}

// F1 records the help path in the program folder: "1_Info.hlp" for German and "1 Info.hlp" for
// French. Changing Sprak in the settings is enough for the next F1.
void ShellTest::f1AsksForTheHelpFile() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());
  h.window->show();
  h.window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
  QTest::keyClick(h.window.get(), Qt::Key_F1);
  QCOMPARE(QString::fromStdString(h.session.app.HlpPath), folder.path("1_Info.hlp"));
  h.session.settings.Sprak = 1;
  QTest::keyClick(h.window.get(), Qt::Key_F1);
  QCOMPARE(QString::fromStdString(h.session.app.HlpPath), folder.path("1 Info.hlp"));
  h.dialogs.answers = {Answer::Yes};
}

// For Sprak 0, 2 and 3 Qt's dialogs say "Abbrechen", and only for 1 "Annuler". An extra standard
// file is written into the folder for every case.
void ShellTest::qtDialogsSpeakTheProgramsLanguage() {
  const struct {
    int sprak;
    const char* cancel;
  } cases[] = {{0, "Abbrechen"}, {1, "Annuler"}, {2, "Abbrechen"}, {3, "Abbrechen"}};
  for (const auto& c : cases) {
    ProgramFolder folder(c.sprak);
    folder.write("Standard-\xc3\x96NORM.txt", "Test-Standard \xd6NORM\r\n3\r\n===\r\n");
    Harness h(folder);
    QVERIFY(h.start());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.cancel));
  }
}

// A file line too wide for the label is split into at most two lines, each fitting the label's
// width. The first line keeps the start of the path and the file name with an ellipsis between,
// and the second holds the status words. The full text moves to the tooltip. MIRTA_SHOTS, when
// set, names a folder for a screenshot.
void ShellTest::longPathIsElidedInTheMiddle() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.start());
  h.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
  const QString path = QString::fromUtf8(
      "/home/planer/Projekte/2026/Wohnüberbauung Sonnenhalde Etappe 2/"
      "Haus C mit Tiefgarage und Gewerbe/Heizlast/Variante mit Wärmepumpe/Mehrfamilienhaus Sonnenhalde C.dh");
  const QString full =
      QStringLiteral("Datei  ") + path + QString::fromUtf8("  geöffnet      MFH Sonnenhalde");
  h.window->setFileLine(full.toStdString());
  auto* label = h.window->findChild<QLabel*>(QStringLiteral("lblDatei"));
  const QStringList lines = label->text().split(QLatin1Char('\n'));
  QVERIFY(lines.size() <= 2);
  for (const QString& line : lines)
    QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->contentsRect().width(), qPrintable(line));
  QVERIFY(lines.first().startsWith(QStringLiteral("Datei  /home/planer/")));
  QVERIFY(lines.first().contains(QChar(0x2026)));  // elided in the middle
  QVERIFY(lines.first().endsWith(QStringLiteral("Sonnenhalde C.dh")));
  QCOMPARE(lines.last(), QString::fromUtf8("geöffnet      MFH Sonnenhalde"));
  QCOMPARE(label->toolTip(), full);
  if (qEnvironmentVariableIsSet("MIRTA_SHOTS"))
    h.window->grab().save(qEnvironmentVariable("MIRTA_SHOTS") + QStringLiteral("/frmSelect_long_path.png"));
  // A short line stays as it is, without a tooltip.
  h.window->setFileLine("Datei  /p/Haus.dh  geöffnet");
  QCOMPARE(label->text(), QString::fromUtf8("Datei  /p/Haus.dh  geöffnet"));
  QVERIFY(label->toolTip().isEmpty());
}

void ShellTest::aboutNamesVersionAndStandard_data() {
  QTest::addColumn<int>("sprak");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("caption");
  QTest::newRow("German") << 0 << QString::fromUtf8("Über MIRTA-54")
                          << QString::fromUtf8("Ü&ber MIRTA-54...");
  QTest::newRow("French") << 1 << QString::fromUtf8("À propos de MIRTA-54")
                          << QString::fromUtf8("À pr&opos de MIRTA-54...");
}

void ShellTest::aboutNamesVersionAndStandard() {
  QFETCH(int, sprak);
  QFETCH(QString, title);
  QFETCH(QString, caption);
  ProgramFolder folder(sprak);
  Harness h(folder);
  QVERIFY(h.start());
  QCOMPARE(h.action("mnuAbout")->text(), caption);
  h.trigger("mnuAbout");
  QCOMPARE(h.dialogs.messages.size(), size_t{1});
  QCOMPARE(h.dialogs.messages.back().title, title);
  const QString text = h.dialogs.messages.back().text;
  // The version is the project's, the same that mirta54-cli --version prints.
  QVERIFY2(text.startsWith(QStringLiteral("MIRTA-54 " MIRTA_VERSION "\n")), qPrintable(text));
  QVERIFY2(text.contains(QString::fromStdString(h.session.Stdrd[0])), qPrintable(text));
}

int main(int argc, char** argv) {
  // Set before QApplication is built, since the platform is chosen then; the offscreen platform
  // needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ShellTest test;
  return QTest::qExec(&test, argc, argv);
}

namespace {

// A length typed into line 3 of room 2, as the room editor stores it.
Change typedLength(float value) {
  return edits::roomEdit(2, edits::roomLabel("Länge", "Longueur", 2, 3),
                         [value](Session& s) { s.project.rooms[2].lines[3].Lt = value; });
}

void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // Keys go to the focused widget when there is one, otherwise to the window, so shortcuts reach
  // the window that holds focus.
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
  QTest::keyClick(target, key, modifiers);
}

}  // namespace

void ShellTest::editMenuNamesTheChange_data() {
  QTest::addColumn<int>("sprak");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("undo");
  QTest::addColumn<QString>("redo");
  QTest::newRow("de") << 0 << QStringLiteral("B&earbeiten") << QStringLiteral("&Rückgängig")
                      << QStringLiteral("&Wiederholen");
  QTest::newRow("fr") << 1 << QStringLiteral("E&dition") << QStringLiteral("&Annuler")
                      << QString::fromUtf8("&Rétablir");
}

// The edit menu is the second menu-bar entry. The undo caption is the word plus the change name:
// German adds ": " and French " : ", with a space before the colon. Ctrl+Y and Ctrl+Shift+Z both
// redo, and after the last redo nothing is left to redo.
void ShellTest::editMenuNamesTheChange() {
  QFETCH(int, sprak);
  QFETCH(QString, title);
  QFETCH(QString, undo);
  QFETCH(QString, redo);
  ProgramFolder folder(sprak);
  Harness h(folder);
  QVERIFY(h.start());
  h.window->show();
  QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
  auto* menu = h.window->findChild<QMenu*>(QStringLiteral("mnuEdit"));
  QVERIFY(menu);
  QCOMPARE(menu->title(), title);
  // The edit menu follows the file menu.
  QCOMPARE(h.window->menuBar()->actions().at(1)->menu(), menu);
  QAction* mnuUndo = h.action("mnuUndo");
  QAction* mnuRedo = h.action("mnuRedo");
  QCOMPARE(mnuUndo->text(), undo);
  QVERIFY(!mnuUndo->isEnabled());
  QCOMPARE(mnuUndo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));

  const QString what = sprak == 1 ? QStringLiteral(" : Longueur ligne 3, local 2")
                                  : QString::fromUtf8(": Länge Zeile 3, Raum 2");
  const float old = h.session.project.rooms[2].lines[3].Lt;
  QVERIFY(h.window->document().apply(typedLength(4.5f)));
  QCOMPARE(mnuUndo->text(), undo + what);
  QVERIFY(mnuUndo->isEnabled());
  QVERIFY(!mnuRedo->isEnabled());

  pressKey(h.window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(h.session.project.rooms[2].lines[3].Lt, old);
  QCOMPARE(mnuRedo->text(), redo + what);
  QVERIFY(!mnuUndo->isEnabled());
  pressKey(h.window.get(), Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(h.session.project.rooms[2].lines[3].Lt, 4.5f);
  mnuUndo->trigger();
  QCOMPARE(h.session.project.rooms[2].lines[3].Lt, old);
  pressKey(h.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(h.session.project.rooms[2].lines[3].Lt, 4.5f);
  QVERIFY(!mnuRedo->isEnabled());
}

// Undoing back to the state as opened gives Modified 0. A save keeps the history; undoing past the
// saved state is a change again (-1), and redoing back to it is 0.
void ShellTest::undoBackToTheSavedStateIsUnmodified() {
  ProgramFolder folder;
  const QString project = folder.path("Beispiel.dh");
  QVERIFY(QFile::copy(QStringLiteral(MIRTA_DATA "/Beispiel.dh"), project));
  Harness h(folder);
  QVERIFY(h.start());
  h.window->openPath(project.toStdString());
  QCOMPARE(h.session.app.Modified, int16_t{0});
  const float old = h.session.project.rooms[2].lines[3].Lt;
  h.window->document().apply(typedLength(old + 1));
  QCOMPARE(h.session.app.Modified, int16_t{-1});
  h.action("mnuUndo")->trigger();
  QCOMPARE(h.session.app.Modified, int16_t{0});  // as opened: closing asks nothing
  h.action("mnuRedo")->trigger();
  h.trigger("mnuFSave");
  QCOMPARE(h.session.app.Modified, int16_t{0});
  // The history survives the save; undoing past it is a change again.
  QVERIFY(h.action("mnuUndo")->isEnabled());
  h.action("mnuUndo")->trigger();
  QCOMPARE(h.session.app.Modified, int16_t{-1});
  h.action("mnuRedo")->trigger();
  QCOMPARE(h.session.app.Modified, int16_t{0});
}

void ShellTest::newAndOpenClearTheHistory() {
  ProgramFolder folder;
  const QString project = folder.path("Beispiel.dh");
  QVERIFY(QFile::copy(QStringLiteral(MIRTA_DATA "/Beispiel.dh"), project));
  Harness h(folder);
  QVERIFY(h.start());
  h.window->openPath(project.toStdString());
  h.window->document().apply(typedLength(9));
  // No answers "keep components?" and Yes discards the unsaved change. New then empties the
  // history and disables undo.
  h.dialogs.answers = {Answer::No, Answer::Yes};  // no components kept; discard the change
  h.trigger("mnuNeu");
  QVERIFY(!h.window->document().canUndo());
  QVERIFY(!h.action("mnuUndo")->isEnabled());
  QCOMPARE(h.session.app.Modified, int16_t{0});

  h.window->document().apply(typedLength(9));
  // The only question at Open, discarding the change, is answered Yes. Opening also empties the
  // history and reads the file's own length, not the 9 typed before.
  h.dialogs.answers = {Answer::Yes};  // discard
  h.dialogs.files.push_back(project);
  h.trigger("mnuFOpenW");
  QVERIFY(!h.window->document().canUndo());
  QCOMPARE(h.session.app.Modified, int16_t{0});
  QCOMPARE(h.session.project.rooms[2].lines[3].Lt != 9.0f, true);
}

#include "shell_test.moc"
