/*
 * Provides the geometry for points, rectangles and affine transforms. A transform maps x to a*x +
 * c*y + tx and y to b*x + d*y + ty, and the other transform methods follow that layout.
 */
#include "engine/Types.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Point::length() const { return std::sqrt(lengthSquared()); }

// All four edges belong to the rectangle, even with zero width or height.
bool Rect::containsPoint(const Point& p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

// Rectangles that merely share an edge or corner count as intersecting.
bool Rect::intersectsRect(const Rect& o) const {
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
}

Rect Rect::unionWith(const Rect& o) const {
    const float x0 = std::min(minX(), o.minX());
    const float y0 = std::min(minY(), o.minY());
    const float x1 = std::max(maxX(), o.maxX());
    const float y1 = std::max(maxY(), o.maxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

AffineTransform AffineTransform::translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

AffineTransform AffineTransform::scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

// Positive degrees turn clockwise when y points up: 90 takes (1, 0) to (0, -1).
AffineTransform AffineTransform::rotation(float degrees) {
    const double radians = degrees * M_PI / 180.0;
    const auto c = static_cast<float>(std::cos(radians));
    const auto s = static_cast<float>(std::sin(radians));
    return {c, -s, s, c, 0, 0};
}

Point AffineTransform::apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

// Returns the upright box around the four mapped corners, so a rotated rectangle can grow. The box
// starts at the first corner so that the origin is not drawn in.
Rect AffineTransform::apply(const Rect& r) const {
    const Point corners[] = {apply(Point(r.minX(), r.minY())), apply(Point(r.maxX(), r.minY())),
                             apply(Point(r.minX(), r.maxY())), apply(Point(r.maxX(), r.maxY()))};
    Rect bounds(corners[0], Size());
    for (const Point& p : corners) bounds = bounds.unionWith(Rect(p, Size()));
    return bounds;
}

// Applies this transform first and then o: a translation by (10, 0) followed by a scale of 2 takes
// (0, 0) to (20, 0).
AffineTransform AffineTransform::concat(const AffineTransform& o) const {
    return {o.a * a + o.c * b,       o.b * a + o.d * b,       o.a * c + o.c * d,
            o.b * c + o.d * d,       o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

AffineTransform AffineTransform::invert() const {
    const float det = determinant();
    // A transform that flattens the plane has no inverse; the zero result maps all points to (0,
    // 0).
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
