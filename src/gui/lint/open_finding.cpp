#include "gui/lint/open_finding.h"

#include <algorithm>

#include "gui/ui/shell.h"
#include "model/project.h"

namespace mirta::gui {

std::optional<WindowId> openFinding(Shell& shell, const lint::FindingTarget& target) {
  WindowManager& windows = shell.windows();
  Session& session = shell.session();
  switch (target.window) {
    case lint::FindingWindow::Rooms: {
      if (!windows.isAvailable(WindowId::frmRaum)) return std::nullopt;
      // The room editor takes the room to show from SelNr when it is activated.
      session.app.SelNr = static_cast<int16_t>(std::clamp(target.number, 1, kMaxRoom));
      windows.show(WindowId::frmRaum);
      return WindowId::frmRaum;
    }
    case lint::FindingWindow::Component: {
      if (!windows.isAvailable(WindowId::frmKwert)) return std::nullopt;
      // The component editor takes the component to show from SelNr when it is activated.
      session.app.SelNr = static_cast<int16_t>(std::clamp(target.number, 1, kMaxComponent));
      windows.show(WindowId::frmKwert);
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
  return std::nullopt;
}

}  // namespace mirta::gui
