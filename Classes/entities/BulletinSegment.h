#pragma once

#include <cstdint>
#include <string>

namespace entities {

// One styled run of a bulletin body.
struct BulletinSegment {
    int32_t size = 0;
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    std::string content;
};

}  // namespace entities
