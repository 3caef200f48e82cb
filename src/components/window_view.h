// Front view of a window component, drawn to scale by the component editor.
#pragma once

#include <vector>

#include "model/project.h"

namespace mirta {

// A filled rectangle in drawing units (1/1440 inch, 800 units per metre),
// measured from the editor window's upper left corner, y growing downwards.
struct FrontViewRect {
  double x = 0;  // left edge
  double y = 0;  // top edge
  double width = 0;
  double height = 0;
};

constexpr double kFrontViewScale = 800;    // drawing units per metre
constexpr double kFrontViewRight = 11280;  // x of the opening's lower right corner
constexpr double kFrontViewBottom = 6900;  // y of the opening's lower right corner

// The frame parts (bottom rail, top rail, right and left stile, mullions) of
// a window component, to be filled grey (RGB 127, 127, 127). Empty when the
// component is no window, has no panes or the panes do not fit the opening.
std::vector<FrontViewRect> windowFrontView(const Component& c);

}  // namespace mirta
