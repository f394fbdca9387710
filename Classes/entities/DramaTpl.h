#pragma once

#include <cstdint>

namespace entities {

// A story dialogue of "config/drama.xml".
struct DramaTpl {
    uint32_t dramaId = 0;
};

}  // namespace entities
