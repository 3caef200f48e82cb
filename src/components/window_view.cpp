/*
 * Computes the frame rectangles of a window component's front view, in drawing units anchored at
 * the opening's lower right corner. The rails take half of the height not covered by the panes.
 * Each stile is half of the width left over per pane, and each mullion between panes is two stiles
 * wide. Any non-finite coordinate empties the whole view.
 */
#include "components/window_view.h"

#include <cmath>

#include "model/calc_method.h"

namespace mirta {

std::vector<FrontViewRect> windowFrontView(const Component& c) {
  const double bw = c.Bmau, hw = c.Hmau, bg = c.Bglas, hg = c.Hglas;
  const int ng = c.Anzglas;
  // The negated comparisons also reject NaN sizes.
  if (methodOf(c) != CalcMethod::Window || ng <= 0 || !(hg <= hw) || !(bg * ng <= bw)) return {};

  constexpr double s = kFrontViewScale;
  const double top = kFrontViewBottom - s * hw;
  const double rail = s * (hw - hg) / 2.0;
  // Example: a width of 1.2 with two 0.5 panes gives (1.2 − 1.0) / 4 = 0.05 m, which is 40 units.
  // Each mullion is then 80 units wide.
  const double stile = (bw - bg * ng) / (2.0 * ng);  // width w in metres
  std::vector<FrontViewRect> rects;
  rects.reserve(static_cast<size_t>(ng) + 3);
  rects.push_back({kFrontViewRight - s * bw, kFrontViewBottom - rail, s * bw, rail});  // bottom rail
  rects.push_back({kFrontViewRight - s * bw, top, s * bw, rail});                      // top rail
  rects.push_back({kFrontViewRight - s * stile, top, s * stile, s * hw});              // right stile
  rects.push_back({kFrontViewRight - s * bw, top, s * stile, s * hw});                 // left stile
  for (int i = 1; i < ng; ++i) {
    // Each mullion is centred at bw/ng·i metres from the right edge. For the example above, it
    // spans from 520 to 440 units left of kFrontViewRight.
    const double left = kFrontViewRight - s * (bw / ng * i + stile);
    rects.push_back({left, top, s * 2.0 * stile, s * hw});  // mullion
  }
  for (const FrontViewRect& r : rects) {
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height))
      return {};
  }
  return rects;
}

}  // namespace mirta
