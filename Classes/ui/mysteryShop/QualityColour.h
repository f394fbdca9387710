#pragma once

#include "engine/Types.h"

namespace ui::mysteryShop {

// The shop's colour of an item quality (1 to 5); other qualities keep the given colour.
engine::Rgb qualityColour(int quality, const engine::Rgb& otherwise);

}  // namespace ui::mysteryShop
