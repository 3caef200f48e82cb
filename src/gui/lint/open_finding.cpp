/*
 * Maps a finding's target to one of five windows through the shell's WindowManager, and shows a
 * window only when isAvailable allows it. For rooms and components the target number is first
 * clamped to 1..kMaxRoom or 1..kMaxComponent, so a number of 0 opens the first. A window that is
 * shown but is not of the expected editor type still counts as shown.
 */
#include "gui/lint/open_finding.h"

#include <algorithm>

#include "gui/components/frmKwert.h"
#include "gui/rooms/frmRaum.h"
#include "gui/ui/shell.h"
#include "model/project.h"

namespace mirta::gui {

std::optional<WindowId> openFinding(Shell& shell, const lint::FindingTarget& target) {
  WindowManager& windows = shell.windows();
  switch (target.window) {
    case lint::FindingWindow::Rooms: {
      if (!windows.isAvailable(WindowId::frmRaum)) return std::nullopt;
      if (auto* editor = dynamic_cast<frmRaum*>(windows.show(WindowId::frmRaum)))
        editor->openRoom(std::clamp(target.number, 1, kMaxRoom), target.line);
      return WindowId::frmRaum;
    }
    case lint::FindingWindow::Component: {
      if (!windows.isAvailable(WindowId::frmKwert)) return std::nullopt;
      if (auto* editor = dynamic_cast<frmKwert*>(windows.show(WindowId::frmKwert)))
        editor->openComponent(std::clamp(target.number, 1, kMaxComponent));
      return WindowId::frmKwert;
    }
    case lint::FindingWindow::Basics:
      if (!windows.isAvailable(WindowId::frmGrundlagen)) return std::nullopt;
      windows.show(WindowId::frmGrundlagen);
      return WindowId::frmGrundlagen;
    case lint::FindingWindow::Catalog:
      if (!windows.isAvailable(WindowId::frmBaukat)) return std::nullopt;
      windows.show(WindowId::frmBaukat);
      return WindowId::frmBaukat;
    case lint::FindingWindow::Building:
      if (!windows.isAvailable(WindowId::frmWlbgeb)) return std::nullopt;
      windows.show(WindowId::frmWlbgeb);
      return WindowId::frmWlbgeb;
  }
  // Reached only for a window value outside the listed cases.
  return std::nullopt;
}

}  // namespace mirta::gui
