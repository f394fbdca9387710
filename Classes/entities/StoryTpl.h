#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "entities/DropItem.h"

namespace entities {

struct MapTpl;

struct StoryChapterTpl {
    uint16_t chapterId = 0;
    uint16_t preChapterId = 0;
    std::string name;
    uint16_t levelMin = 0;
    uint16_t levelMax = 0;
    std::vector<DropItem> normalDrops;
    std::vector<DropItem> heroDrops;
};

struct StoryTpl {
    // Keeps the script name only when it is a plain relative file name; else logs and keeps none.
    void setScript(const std::string& name);
    static bool isPlainScriptName(const std::string& name);

    uint16_t storyId = 0;
    const StoryChapterTpl* chapter = nullptr;
    int32_t mode = 0;  // a StoryModeType
    std::string name;
    uint16_t levelMin = 0;
    uint16_t levelMax = 0;
    const MapTpl* map = nullptr;
    std::vector<DropItem> drops;
    std::string script;  // run from the script folder; empty without one
};

}  // namespace entities
