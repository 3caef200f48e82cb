/*
 * Measures plane polygons. Newell's area vector gives the area and the unit outward normal, and
 * from the normal come the tilt and azimuth. Spans along two axes in the plane give width and
 * height. SectorOfAzimuth maps an azimuth to an orientation code, and VolumeTerm gives each
 * bounding polygon's share of an enclosed volume.
 */
#include "gbxml/gbxml_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mirta::gbxml {

namespace {

constexpr double kPi = 3.14159265358979323846;

Point cross(const Point& a, const Point& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double dot(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double norm(const Point& a) { return std::sqrt(dot(a, a)); }

// Twice the area vector (Newell's method), robust for any plane polygon.
Point newell(const std::vector<Point>& pts) {
  Point n{0, 0, 0};
  const size_t count = pts.size();
  for (size_t i = 0; i < count; ++i) {
    const Point& p = pts[i];
    const Point& q = pts[(i + 1) % count];
    n[0] += (p[1] - q[1]) * (p[2] + q[2]);
    n[1] += (p[2] - q[2]) * (p[0] + q[0]);
    n[2] += (p[0] - q[0]) * (p[1] + q[1]);
  }
  return n;
}

double extent(const std::vector<Point>& pts, const Point& axis) {
  double lo = std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::lowest();
  for (const Point& p : pts) {
    const double d = dot(p, axis);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
  return hi - lo;
}

}  // namespace

Geometry MeasurePolygon(const std::vector<Point>& points) {
  Geometry g;
  g.polygon = points;
  if (points.size() < 3) return g;
  const Point n2 = newell(points);
  const double len = norm(n2);
  // This also catches a NaN length, because the negated comparison is then true. The area stays 0
  // and the polygon is kept.
  if (!(len > 1e-12) || !std::isfinite(len)) return g;
  g.area = len / 2;
  const Point n{n2[0] / len, n2[1] / len, n2[2] / len};
  g.tilt = std::acos(std::clamp(n[2], -1.0, 1.0)) * 180 / kPi;
  // North is +y and east is +x, so a normal of (1, 0, 0) gives 90.
  double az = std::atan2(n[0], n[1]) * 180 / kPi;
  if (az < 0) az += 360;
  g.azimuth = az;
  // Axes in the plane: u horizontal, v across it.
  Point u{1, 0, 0};
  if (std::fabs(n[2]) < 0.999) {
    // For a south-facing wall with n = (0, -1, 0), u is (1, 0, 0) and v = n x u is (0, 0, 1), so
    // height is measured upwards.
    u = cross(Point{0, 0, 1}, n);
    const double ul = norm(u);
    u = {u[0] / ul, u[1] / ul, u[2] / ul};
  }
  const Point v = cross(n, u);
  g.width = extent(points, u);
  g.height = extent(points, v);
  // For example, a triangle 4 m wide and 3 m high has an area of 6 but spans 12, so height becomes
  // 6 / 4 = 1.5.
  if (g.width > 0 && std::fabs(g.width * g.height - g.area) > 0.01 * g.area) {
    g.rectangle = false;
    g.height = g.area / g.width;
  }
  return g;
}

int SectorOfAzimuth(double azimuthDegrees) {
  double a = std::fmod(azimuthDegrees, 360.0);
  if (a < 0) a += 360;
  // Adding 22.5 centres each sector on its direction. An azimuth of 100 gives 2 (E), and 350 gives
  // 8 % 8 = 0, which is returned as 8 (N).
  const int k = static_cast<int>(std::floor((a + 22.5) / 45.0)) % 8;
  return k == 0 ? 8 : k;
}

double VolumeTerm(const std::vector<Point>& points) {
  if (points.size() < 3) return 0;
  const Point n2 = newell(points);
  // n2 is twice the area vector, so this is a third of the area times the plane's signed distance
  // from the origin: a pyramid volume.
  return dot(points[0], n2) / 6.0;
}

}  // namespace mirta::gbxml
