#pragma once

#include <cstdint>
#include <string>

namespace entities {

// One chapter page of "config/chapterDisplayRules.xml".
struct ChapterDisplayRuleTpl {
    uint16_t id = 0;
    std::string name;
};

}  // namespace entities
