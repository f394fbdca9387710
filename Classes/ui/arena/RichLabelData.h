/*
 * Holds the text and style of one run as public fields, which init overwrites with copies of its
 * arguments.
 */
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Types.h"

namespace ui::arena {

// One styled run of a one-line rich label.
class RichLabelData : public engine::Object {
public:
    static RichLabelData* create(const std::string& text, const std::string& fontName, float fontSize,
                                 const engine::Rgb& colour);

    bool init(const std::string& text, const std::string& fontName, float fontSize, const engine::Rgb& colour);

    std::string text;
    std::string fontName;
    // The size of 0 and the white below stand only until init runs.
    float fontSize = 0;
    engine::Rgb colour{255, 255, 255};
};

}  // namespace ui::arena
