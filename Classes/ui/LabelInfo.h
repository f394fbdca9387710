#pragma once

#include <string>

#include "engine/Types.h"

namespace ui {

// One run of a multi-colour label.
struct LabelInfo {
    std::string text;
    engine::Rgb colour;
};

}  // namespace ui
