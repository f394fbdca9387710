#pragma once

#include <string>
#include <vector>

#include "engine/BlendFunc.h"
#include "engine/Types.h"

namespace engine {

// What drawing did, recorded only while capture is on (tests read it).
struct DrawLogEntry {
    enum class Kind { Scissor, ScissorOff, Line, Clear, Rect };
    Kind kind = Kind::Rect;
    // Class of the drawn node, without namespace ("Sprite"), or of the recorder.
    std::string nodeKind;
    // Rect, Clear, Scissor: the world rectangle (a clear: the whole buffer).
    Rect rect;
    // Line: its world end points.
    Point from;
    Point to;
    BlendFunc blend;
    Rgba colour;
    std::string textureKey;
    // Unique id of the render texture drawn into; 0 for the screen.
    unsigned target = 0;
    // Rect: the scissor in force when it was drawn.
    bool scissored = false;
    Rect scissor;
};

class DrawLog {
public:
    static void setCapturing(bool on);
    static bool isCapturing();
    static void record(DrawLogEntry entry);
    static const std::vector<DrawLogEntry>& entries();
    static void clear();
};

}  // namespace engine
