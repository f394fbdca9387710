/*
 * Plain value types for 2D geometry and colour, with no ownership or shared state. Point and Size
 * make up Rect, and AffineTransform maps points and rectangles between coordinate spaces. Simple
 * arithmetic is inline, while square roots, containment, union and transform building are only
 * declared here. A default-constructed transform is the identity, and default byte colours are
 * white, so neither starts zeroed like the geometry types.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}

    constexpr Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float s) const { return {x * s, y * s}; }
    constexpr Point& operator+=(const Point& o) { x += o.x; y += o.y; return *this; }
    constexpr Point& operator-=(const Point& o) { x -= o.x; y -= o.y; return *this; }
    // Exact float comparison: two points reached by different arithmetic can differ in the last
    // bit and compare unequal.
    constexpr bool operator==(const Point&) const = default;

    float length() const;
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Point& o) const { return (*this - o).length(); }
    // Avoids the square root, so compare it with a squared limit: from (0, 0) to (3, 4) this gives
    // 25 where distance() gives 5.
    constexpr float distanceSquared(const Point& o) const { return (*this - o).lengthSquared(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

// Edges count as inside: containment and intersection include the border.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Point& o, const Size& s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    // Derived from origin and size on each call, so the edges follow changes to either: x 10 with
    // width 20 gives minX 10, midX 20 and maxX 30.
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }

    bool containsPoint(const Point& p) const;
    bool intersectsRect(const Rect& other) const;
    // The smallest rectangle holding both.
    Rect unionWith(const Rect& other) const;
};

// x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    // Empty braces take the member defaults, a = d = 1 and the rest 0, which leave a point
    // unchanged.
    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y);
    static AffineTransform scale(float sx, float sy);
    // Clockwise by the given degrees.
    static AffineTransform rotation(float degrees);

    Point apply(const Point& p) const;
    // Bounding rectangle of the transformed rectangle.
    Rect apply(const Rect& r) const;
    // This transform applied first, then `outer`.
    AffineTransform concat(const AffineTransform& outer) const;
    AffineTransform invert() const;
    // The factor by which areas grow: a scale of 2 by 3 gives 6. A negative value means mirroring,
    // and 0 means the plane is flattened and has no inverse. The translation plays no part.
    float determinant() const { return a * d - b * c; }
    bool operator==(const AffineTransform&) const = default;
};

struct Rgb {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Rgb&) const = default;
};

struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Rgba() = default;
    constexpr Rgba(uint8_t pr, uint8_t pg, uint8_t pb, uint8_t pa) : r(pr), g(pg), b(pb), a(pa) {}
    constexpr Rgba(const Rgb& c, uint8_t pa) : r(c.r), g(c.g), b(c.b), a(pa) {}
    constexpr Rgb rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Rgba&) const = default;
};

// Channels from 0 to 1, for clears.
struct RgbaF {
    // Starts as transparent black, unlike Rgba, which starts as opaque white.
    float r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const RgbaF&) const = default;
};

namespace colours {
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb green{0, 255, 0};
inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb yellow{255, 255, 0};
inline constexpr Rgb magenta{255, 0, 255};
inline constexpr Rgb grey{166, 166, 166};
}  // namespace colours

}  // namespace engine
