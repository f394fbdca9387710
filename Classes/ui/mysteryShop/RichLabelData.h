#pragma once

#include <string>

#include "engine/Types.h"
#include "engine/Object.h"

namespace ui::mysteryShop {

// One styled run of a rich text; the run keeps its own copy of the text.
class RichLabelData : public engine::Object {
public:
    static RichLabelData* create();

    bool init();
    void resetDefaultParameter();

    std::string text;
    std::string fontName;
    float fontSize = 18;
    engine::Rgb colour{255, 255, 255};
};

}  // namespace ui::mysteryShop
