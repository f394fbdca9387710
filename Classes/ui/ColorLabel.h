#pragma once

#include <string>

#include "engine/Node.h"

namespace ui {

// Text made of differently coloured runs laid side by side; anchored at its lower-left corner.
class ColorLabel : public engine::Node {
public:
    static ColorLabel* create();

    bool init() override;
    // Appends a run at the right end. Spacing -1 keeps the text, 0 adds a blank on each side,
    // 1 one before, anything else one after; at most 512 bytes, never half a character.
    void setString(signed char spacing, const char* text, const engine::Rgb& colour, float fontSize,
                   const char* fontName);
    void setString(const char* text, const engine::Rgb& colour, float fontSize, const char* fontName);
};

}  // namespace ui
