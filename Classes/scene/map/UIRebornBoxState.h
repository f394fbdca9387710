#pragma once

#include <cstdint>

namespace scene::map {

// The answer of the rebirth box; the tag of the pressed button.
enum UIRebornBoxState : std::int32_t {
    REBORN_BOX_CLOSE = 0,
    REBORN_BOX_REBORN = 1,
    REBORN_BOX_CANCEL = 2,
};

}  // namespace scene::map
