// Plane geometry of surfaces and openings: area, width, height and the
// direction of the outward normal from a polygon (right-hand rule), and the
// orientation sector of a direction.
#pragma once

#include <array>
#include <vector>

#include "gbxml/gbxml_document.h"

namespace mirta::gbxml {

using Point = std::array<double, 3>;

// Measures a plane polygon given in metres, its points in the order of the
// right-hand rule around the outward normal. Width is the extent along the
// horizontal of the plane (along x for a horizontal plane), height the extent
// across it; when width x height differs from the area by more than 1 % the
// outline is no rectangle and height becomes area / width. A polygon without
// area gives area 0.
Geometry MeasurePolygon(const std::vector<Point>& points);

// The orientation code of an outward direction: 1 NE, 2 E, 3 SE, 4 S, 5 SW,
// 6 W, 7 NW, 8 N, each sector 45 degrees wide around its direction.
int SectorOfAzimuth(double azimuthDegrees);

// Signed volume contribution of a polygon whose normal points out of the
// volume: the sum over all bounding polygons is the enclosed volume.
double VolumeTerm(const std::vector<Point>& points);

}  // namespace mirta::gbxml
