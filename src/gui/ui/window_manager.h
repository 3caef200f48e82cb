// The program's windows besides the main window. A window is available once
// its factory is registered (src/gui/register_windows.cpp); menu items of
// windows that are not available stay disabled. Windows are loaded on first
// show and unloaded (closed and deleted) by unload().
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

namespace mirta::gui {

class Shell;

// In the order CloseEditors unloads them.
enum class WindowId {
  frmBaukat,
  frmBauteile,
  frmBenutz,
  frmBmp,
  frmHerleitung,
  frmHinweise,
  frmHlp,
  frmKwert,
  frmGrundlagen,
  frmMulti,
  frmObjekt,
  frmOption,
  frmPrint,
  frmRaeume,
  frmRaum,
  frmVergleich,
  frmWlbgeb,
};
constexpr int kWindowCount = static_cast<int>(WindowId::frmWlbgeb) + 1;

class WindowManager {
 public:
  // Creates the window (a top-level widget, parent nullptr); the manager sets
  // WA_DeleteOnClose so that closing it unloads it.
  using Factory = std::function<QWidget*(Shell&)>;
  // A command that is not a window (the import of the file menu).
  using Command = std::function<void(Shell&)>;

  explicit WindowManager(Shell& shell) : shell_(shell) {}
  ~WindowManager();

  void registerWindow(WindowId id, Factory factory);
  bool isAvailable(WindowId id) const;
  // The loaded window, or nullptr.
  QWidget* loaded(WindowId id) const;
  // Loads the window when needed, shows it, brings it to the front and
  // activates it. nullptr when the window is not available.
  QWidget* show(WindowId id);
  // Closes and deletes the window when it is loaded.
  void unload(WindowId id);
  // Loads the window and runs it modally (a QDialog is exec'd; any other
  // window is shown application-modal until it closes). false when the
  // window is not available: the caller then does nothing.
  //   session.Handover = "Codes";
  //   if (shell.windows().showModal(WindowId::frmMulti) && !session.Handover.empty()) use(session.Handover);
  //   session.Handover.clear();
  bool showModal(WindowId id);

  void setImportCommand(Command command) { import_ = std::move(command); }
  bool hasImportCommand() const { return static_cast<bool>(import_); }
  void runImport();

 private:
  Shell& shell_;
  std::array<Factory, kWindowCount> factories_{};
  std::array<QPointer<QWidget>, kWindowCount> windows_{};
  Command import_;
};

// Registers every window the program has (defined in src/gui/register_windows.cpp).
void registerWindows(WindowManager& windows);

}  // namespace mirta::gui
