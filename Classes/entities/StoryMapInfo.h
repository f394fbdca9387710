/*
 * Ties a map info to the STORY type and adds a story id.
 */
#pragma once

#include "entities/MapInfo.h"

namespace entities {

class StoryMapInfo : public MapInfo {
public:
    StoryMapInfo() : MapInfo(STORY) {}

    uint16_t storyId = 0;
};

}  // namespace entities
