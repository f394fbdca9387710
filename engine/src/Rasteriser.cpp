#include "engine/Rasteriser.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/Texture.h"

namespace engine {

namespace {

struct ColourF {
    double r, g, b, a;
};

double factor(BlendFactor f, double srcA, double dstA) {
    switch (f) {
        case BlendFactor::Zero: return 0;
        case BlendFactor::One: return 1;
        case BlendFactor::SrcAlpha: return srcA / 255.0;
        case BlendFactor::OneMinusSrcAlpha: return 1 - srcA / 255.0;
        case BlendFactor::DstAlpha: return dstA / 255.0;
        case BlendFactor::OneMinusDstAlpha: return 1 - dstA / 255.0;
    }
    return 0;
}

unsigned char toByte(double v) { return static_cast<unsigned char>(std::clamp(std::round(v), 0.0, 255.0)); }

void blendPixel(unsigned char* dst, const ColourF& src, const BlendFunc& blend) {
    double fs = factor(blend.src, src.a, dst[3]);
    double fd = factor(blend.dst, src.a, dst[3]);
    const double in[4] = {src.r, src.g, src.b, src.a};
    for (int c = 0; c < 4; ++c) dst[c] = toByte(in[c] * fs + dst[c] * fd);
}

// The pixels whose centres lie inside the world image of a local rectangle (half-open, so
// rectangles that share an edge never cover a pixel twice).
struct PixelSpan {
    int colBegin, colEnd;  // columns
    int rowBegin, rowEnd;  // world rows counted from the bottom
};

PixelSpan spanOf(const PixelTarget& target, const DrawTransform& t, const Rect& local) {
    const double xs[] = {local.minX(), local.maxX()}, ys[] = {local.minY(), local.maxY()};
    double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    PixelSpan span{0, 0, 0, 0};
    for (double x : xs) {
        for (double y : ys) {
            const double wx = t.a * x + t.c * y + t.tx, wy = t.b * x + t.d * y + t.ty;
            // A node placed at an infinite or undefined position covers no pixel.
            if (!std::isfinite(wx) || !std::isfinite(wy)) return span;
            minX = std::min(minX, wx), maxX = std::max(maxX, wx);
            minY = std::min(minY, wy), maxY = std::max(maxY, wy);
        }
    }
    auto first = [](double edge) {
        return static_cast<int>(std::clamp(std::ceil(edge - 0.5), -1.0, static_cast<double>(INT_MAX)));
    };
    span.colBegin = std::max(0, first(minX));
    span.colEnd = std::min(target.width, first(maxX));
    span.rowBegin = std::max(0, first(minY));
    span.rowEnd = std::min(target.height, first(maxY));
    if (target.clipped) {
        const Rect& c = target.clip;
        span.colBegin = std::max(span.colBegin, first(c.minX()));
        span.colEnd = std::min(span.colEnd, first(c.maxX()));
        span.rowBegin = std::max(span.rowBegin, first(c.minY()));
        span.rowEnd = std::min(span.rowEnd, first(c.maxY()));
    }
    return span;
}

unsigned char* pixelAt(const PixelTarget& target, int col, int worldRow) {
    int rowFromTop = target.height - 1 - worldRow;
    return target.pixels + (static_cast<size_t>(rowFromTop) * target.width + col) * 4;
}

// Shades every pixel whose centre lies in the world image of `local`, with the local point under
// that centre. An axis-aligned image is its bounding span; a turned one is tested pixel by pixel.
template <typename Shade>
void forEachPixel(const PixelTarget& target, const DrawTransform& t, const Rect& local, Shade shade) {
    const double det = t.a * t.d - t.b * t.c;
    if (det == 0) return;
    const bool exact = t.isAxisAligned();
    PixelSpan span = spanOf(target, t, local);
    for (int row = span.rowBegin; row < span.rowEnd; ++row) {
        const double wy = row + 0.5 - t.ty;
        for (int col = span.colBegin; col < span.colEnd; ++col) {
            const double wx = col + 0.5 - t.tx;
            const double lx = (t.d * wx - t.c * wy) / det, ly = (t.a * wy - t.b * wx) / det;
            if (!exact && (lx < local.minX() || lx >= local.maxX() || ly < local.minY() || ly >= local.maxY())) {
                continue;
            }
            shade(pixelAt(target, col, row), lx, ly);
        }
    }
}

int wrapIndex(double coordinate, int size, TextureWrap wrap, int low, int high) {
    int i = static_cast<int>(std::floor(coordinate));
    if (wrap == TextureWrap::Repeat) {
        i %= size;
        return i < 0 ? i + size : i;
    }
    return std::clamp(i, std::max(0, low), std::min(size - 1, high));
}

// The texel under local point (lx, ly) of a quad drawn over `local`.
const unsigned char* sampleTexel(const TexturedQuad& q, const Rect& local, double lx, double ly) {
    const Texture& tex = *q.texture;
    const Rect& r = q.textureRect;
    // Position in the unrotated, unflipped source image, origin top-left, in texels.
    double u = (lx - local.minX()) / local.size.width * r.size.width;
    double v = (local.maxY() - ly) / local.size.height * r.size.height;
    if (q.flipX) u = r.size.width - u;
    if (q.flipY) v = r.size.height - v;
    // Stored turned 90° clockwise: the source's left column is the stored top row.
    double tx = q.rotated ? r.origin.x + r.size.height - v : r.origin.x + u;
    double ty = q.rotated ? r.origin.y + u : r.origin.y + v;
    double spanX = q.rotated ? r.size.height : r.size.width;
    double spanY = q.rotated ? r.size.width : r.size.height;
    int lowX = static_cast<int>(std::floor(r.origin.x));
    int lowY = static_cast<int>(std::floor(r.origin.y));
    int highX = static_cast<int>(std::ceil(r.origin.x + spanX)) - 1;
    int highY = static_cast<int>(std::ceil(r.origin.y + spanY)) - 1;
    int col = wrapIndex(tx, tex.getWidth(), tex.getWrap(), lowX, highX);
    int row = wrapIndex(ty, tex.getHeight(), tex.getWrap(), lowY, highY);
    return tex.getPixels() + (static_cast<size_t>(row) * tex.getWidth() + col) * 4;
}

}  // namespace

void Rasteriser::fillRect(const PixelTarget& target, const DrawTransform& transform, const Rect& local,
                          const Rgba& colour, const BlendFunc& blend) {
    const ColourF src{static_cast<double>(colour.r), static_cast<double>(colour.g),
                      static_cast<double>(colour.b), static_cast<double>(colour.a)};
    forEachPixel(target, transform, local, [&](unsigned char* dst, double, double) { blendPixel(dst, src, blend); });
}

void Rasteriser::drawQuad(const PixelTarget& target, const DrawTransform& transform, const Rect& local,
                          const TexturedQuad& quad, const Rgba& tint, const BlendFunc& blend) {
    const Texture& tex = *quad.texture;
    if (tex.getWidth() == 0 || tex.getHeight() == 0 || local.size.width <= 0 || local.size.height <= 0) return;
    // Colour and opacity scale all four channels.
    const double opacity = tint.a / 255.0;
    const double k[4] = {tint.r / 255.0 * opacity, tint.g / 255.0 * opacity, tint.b / 255.0 * opacity, opacity};
    forEachPixel(target, transform, local, [&](unsigned char* dst, double lx, double ly) {
        const unsigned char* texel = sampleTexel(quad, local, lx, ly);
        blendPixel(dst, ColourF{texel[0] * k[0], texel[1] * k[1], texel[2] * k[2], texel[3] * k[3]}, blend);
    });
}

// One pixel, then copies of what is filled doubling each time: a full-screen clear is a few
// block copies rather than a store per channel.
void Rasteriser::clear(const PixelTarget& target, const Rgba& colour) {
    const size_t bytes = static_cast<size_t>(target.width) * target.height * 4;
    if (bytes == 0) return;
    const unsigned char pixel[4] = {colour.r, colour.g, colour.b, colour.a};
    std::memcpy(target.pixels, pixel, sizeof pixel);
    for (size_t filled = sizeof pixel; filled < bytes; filled *= 2) {
        std::memcpy(target.pixels + filled, target.pixels, std::min(filled, bytes - filled));
    }
}

}  // namespace engine
