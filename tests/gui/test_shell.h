// A Shell for window tests: a session of its own, scripted dialogs, a real
// WindowManager (register the windows a test needs), and counters of the main
// window's operations that editors call.
//
//   TestShell shell;
//   shell.loadProject(std::string(MIRTA_FIXTURES) + "/small_house.dh");
//   shell.manager.registerWindow(WindowId::frmMulti, [](Shell& s) { return new frmMulti(s); });
#pragma once

#include <QPrinter>
#include <QWidget>
#include <QtGlobal>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "document/project_document.h"
#include "files/project_file.h"
#include "gui/ui/scripted_dialogs.h"
#include "gui/ui/shell.h"
#include "gui/ui/undo_keys.h"
#include "gui/ui/window_manager.h"
#include "gui/ui/window_memory.h"
#include "model/messages.h"
#include "model/project.h"

namespace mirta::gui::testing {

class TestShell : public Shell {
 public:
  std::unique_ptr<Session> s = std::make_unique<Session>();
  // Declared before the windows' manager: windows unsubscribe from it when they go.
  std::unique_ptr<ProjectDocument> doc;
  ScriptedDialogs scripted;
  WindowManager manager{*this};
  WindowMemory memory;
  QPrinter qprinter;
  QWidget main;
  UndoKeys undoKeys{*this};  // Ctrl+Z, Ctrl+Y in every window, as the main window gives them
  char decimal = '.';

  std::string fileLine;
  std::vector<std::string> helpPaths;
  std::vector<std::string> picturePaths;
  int autosaveChecks = 0, summaries = 0, standardFileRequests = 0, closeEditorsCalls = 0, resets = 0;
  bool refuseReset = false;

  Session& session() override { return *s; }
  // The document of the current session (a test may replace the session);
  // every change is checked to write only the parts it names.
  ProjectDocument& document() override {
    if (!doc || &doc->session() != s.get()) {
      doc = std::make_unique<ProjectDocument>(*s);
      doc->setVerifyParts(true);
    }
    return *doc;
  }
  DialogProvider& dialogs() override { return scripted; }
  WindowManager& windows() override { return manager; }
  WindowMemory& windowMemory() override { return memory; }
  char decimalSeparator() const override { return decimal; }
  QPrinter& printer() override { return qprinter; }
  QWidget* mainWindow() override { return &main; }
  void AutosaveCheck() override { ++autosaveChecks; }
  void ShowSummary() override { ++summaries; }
  void OpenStandardFile() override { ++standardFileRequests; }
  void CloseEditors() override { ++closeEditorsCalls; }
  bool ResetProject() override {
    ++resets;
    return !refuseReset;
  }
  void setFileLine(const std::string& text) override { fileLine = text; }
  void showHelpPath(const std::string& path) override { helpPaths.push_back(path); }
  void showPicturePath(const std::string& path) override { picturePaths.push_back(path); }

  // Reads a project file into the session (fatal when it cannot be read).
  void loadProject(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    MessageSink sink;
    s->app.DlgPath = path;
    if (!ReadProjectBytes(*s, bytes.str(), sink).ok) qFatal("%s unreadable", path.c_str());
    document().reset();
  }
};

}  // namespace mirta::gui::testing
