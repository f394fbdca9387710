#pragma once

#include <cstdint>
#include <string>

namespace entities {

// One line of a story dialogue.
struct DramaItemTpl {
    uint8_t direction = 0;
    std::string icon;
    std::string roleName;
    std::string text;
    bool reverse = false;
    uint32_t textLength = 0;  // bytes of the text
};

}  // namespace entities
