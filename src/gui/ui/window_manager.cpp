#include "gui/ui/window_manager.h"

namespace mirta::gui {

namespace {
int index(WindowId id) { return static_cast<int>(id); }
}  // namespace

WindowManager::~WindowManager() {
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
    window->setAttribute(Qt::WA_DeleteOnClose);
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

void WindowManager::runImport() {
  if (import_) import_(shell_);
}

}  // namespace mirta::gui
