/*
 * Loads each program window on demand through a factory registered per WindowId and tracks it in a
 * QPointer. Every window gets WA_DeleteOnClose, so closing it deletes it and nulls its slot, and
 * the next show() or showModal() builds it again. showModal either execs a QDialog or runs a local
 * event loop until the window hides or is destroyed.
 */
#include "gui/ui/window_manager.h"

#include <QDialog>
#include <QEventLoop>

#include "gui/ui/window_memory.h"

namespace mirta::gui {

namespace {
int index(WindowId id) { return static_cast<int>(id); }
}  // namespace

WindowManager::~WindowManager() {
  // Slots of deleted windows are already null, so deleting them does nothing.
  for (auto& window : windows_) delete window.data();
}

void WindowManager::registerWindow(WindowId id, Factory factory) {
  factories_[index(id)] = std::move(factory);
}

bool WindowManager::isAvailable(WindowId id) const { return static_cast<bool>(factories_[index(id)]); }

QWidget* WindowManager::loaded(WindowId id) const { return windows_[index(id)].data(); }

QWidget* WindowManager::show(WindowId id) {
  QPointer<QWidget>& window = windows_[index(id)];
  if (!window) {
    if (!isAvailable(id)) return nullptr;
    window = factories_[index(id)](shell_);
    if (!window) return nullptr;
    // Closing then deletes the window, the QPointer turns null and the window counts as unloaded.
    window->setAttribute(Qt::WA_DeleteOnClose);
    KeepInsideScreen(window);
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window.data();
}

void WindowManager::unload(WindowId id) {
  QPointer<QWidget>& window = windows_[index(id)];
  if (!window) return;
  QWidget* w = window.data();
  w->close();
  // A window that refused to close, or was only hidden, is deleted all the same.
  if (window) delete w;
  window = nullptr;
}

bool WindowManager::showModal(WindowId id) {
  QPointer<QWidget>& window = windows_[index(id)];
  if (!window) {
    if (!isAvailable(id)) return false;
    window = factories_[index(id)](shell_);
    if (!window) return false;
    window->setAttribute(Qt::WA_DeleteOnClose);
    KeepInsideScreen(window);
  }
  QPointer<QWidget> guard = window.data();
  if (auto* dialog = qobject_cast<QDialog*>(guard.data())) {
    dialog->exec();
    return true;
  }
  guard->setWindowModality(Qt::ApplicationModal);
  guard->show();
  guard->raise();
  guard->activateWindow();
  QEventLoop loop;
  QObject::connect(guard.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
  while (guard && guard->isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
  // A window that was only hidden gets its non-modal state back for a later show().
  if (guard) guard->setWindowModality(Qt::NonModal);
  return true;
}

void WindowManager::runImport() {
  // Without a registered import command, nothing happens.
  if (import_) import_(shell_);
}

}  // namespace mirta::gui
