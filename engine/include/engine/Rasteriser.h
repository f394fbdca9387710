#pragma once

#include <cstdint>

#include "engine/BlendFunc.h"
#include "engine/Types.h"

namespace engine {

class Texture;

// An RGBA target for the rasteriser: rows from the top, world (0, 0) at the lower-left pixel.
struct PixelTarget {
    unsigned char* pixels;
    int width;
    int height;
    // While clipped, only pixels whose centres lie inside the clip rectangle are written.
    bool clipped = false;
    Rect clip;
};

// How a local point lands in the target: world = (a × x + c × y + tx, b × x + d × y + ty), so
// nodes may be moved, scaled, mirrored and turned.
struct DrawTransform {
    double a = 1, b = 0, c = 0, d = 1;
    double tx = 0, ty = 0;

    bool isAxisAligned() const { return b == 0 && c == 0; }
};

// Where a textured quad samples from: a texture rectangle (origin top-left), possibly stored
// turned 90° clockwise, mirrored on either axis.
struct TexturedQuad {
    const Texture* texture;
    Rect textureRect;
    bool rotated = false;
    bool flipX = false;
    bool flipY = false;
};

// Draws rectangles into RGBA buffers: nearest texel at each pixel centre, blending per channel.
class Rasteriser {
public:
    // A solid rectangle (local coordinates) of colour (r, g, b, a).
    static void fillRect(const PixelTarget& target, const DrawTransform& transform, const Rect& local,
                         const Rgba& colour, const BlendFunc& blend);
    // A textured rectangle, each texel multiplied by (tint rgb / 255) × (tint alpha / 255), and its
    // alpha by tint alpha / 255.
    static void drawQuad(const PixelTarget& target, const DrawTransform& transform, const Rect& local,
                         const TexturedQuad& quad, const Rgba& tint, const BlendFunc& blend);
    // Sets every pixel to the colour (no blending).
    static void clear(const PixelTarget& target, const Rgba& colour);
};

}  // namespace engine
