#pragma once

#include <cstdint>

namespace entities {

struct StoryTpl;

// Today's runs of one story.
struct StoryLimitInfo {
    const StoryTpl* tpl = nullptr;
    uint16_t used = 0;
    uint16_t bought = 0;  // hard-mode runs bought today
};

}  // namespace entities
