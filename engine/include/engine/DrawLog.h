#pragma once

#include <string>
#include <vector>

#include "engine/BlendFunc.h"
#include "engine/Types.h"

namespace engine {

// What drawing did, recorded only while capture is on (tests read it).
struct DrawLogEntry {
    enum class Kind { Scissor, ScissorOff, Line, Clear, Rect };
    Kind kind;
    // Class of the drawn node (Rect), or of the recorder.
    std::string nodeKind;
    // Rect/Scissor: the world rectangle; Line: origin = from, size = to − from.
    Rect rect;
    Point from;
    Point to;
    BlendFunc blend;
    Rgba colour;
    std::string textureKey;
    // Unique id of the render texture drawn into; 0 for the screen.
    unsigned target = 0;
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
