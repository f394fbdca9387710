#pragma once

#include <cstdint>
#include <vector>

#include "engine/Types.h"
#include "entities/Enums.h"
#include "entities/ItemTpl.h"

namespace ui::horoscope {

// What the star windows share: the colour of a star quality and the one-line text of a star's
// attributes at a level.
class HoroscopeUtils {
public:
    static engine::Rgb getColorByQualityType(entities::HoroscopeQualityType quality);
    // One buffer shared by every call: copy the text before asking for the next one.
    static const char* getAttributeStr(const std::vector<entities::ItemAttribute>& attributes, std::uint8_t level);
};

}  // namespace ui::horoscope
