#pragma once

#include <cstdint>

namespace entities {

struct MapTpl;
class StoryMapInfo;
class MazeMapInfo;

// The map the player is on, as the map service keeps it.
class MapInfo {
public:
    enum Type : int32_t { STORY = 1, MAZE = 5 };

    explicit MapInfo(int32_t type) : mapType(type) {}
    virtual ~MapInfo() = default;
    MapInfo(const MapInfo&) = delete;
    MapInfo& operator=(const MapInfo&) = delete;

    StoryMapInfo* toStory();
    MazeMapInfo* toMaze();

    const int32_t mapType;
    const MapTpl* map = nullptr;
    float entryX = 0;
    float entryY = 0;
    bool firstEntry = false;
    bool passed = false;
};

}  // namespace entities
