// Opens the window that shows what a plausibility finding is about.
#pragma once

#include <optional>

#include "gui/ui/window_manager.h"
#include "lint/finding_view.h"

namespace mirta::gui {

class Shell;

// Shows the window of the target: the room editor on its room, the component
// editor on its component, the basics, the catalog or the building window.
// The window shown, or nothing when it is not available. The room editor is
// told the room (not yet the line), the basics window not the zone and the
// catalog not the material: they open where they are.
std::optional<WindowId> openFinding(Shell& shell, const lint::FindingTarget& target);

}  // namespace mirta::gui
