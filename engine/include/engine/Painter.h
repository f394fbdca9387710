#pragma once

#include <vector>

#include "engine/BlendFunc.h"
#include "engine/Rasteriser.h"
#include "engine/Types.h"

namespace engine {

class Node;

// Draws a node's rectangles (in its own space) into the render texture being drawn into, and
// records them in the draw log.
class Painter {
public:
    static void fillRect(Node* node, const Rect& local, const Rgba& colour, const BlendFunc& blend);
    // Many solid cells recorded as one rectangle, the box (a label's glyph dots).
    static void fillCells(Node* node, const Rect& box, const std::vector<Rect>& cells, const Rgba& colour,
                          const BlendFunc& blend);
    static void drawQuad(Node* node, const Rect& local, const TexturedQuad& quad, const Rgba& tint,
                         const BlendFunc& blend);
};

}  // namespace engine
