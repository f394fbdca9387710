#pragma once

#include <cstdint>
#include <vector>

#include "entities/DropItemInfo.h"

namespace tinyxml2 {
class XMLElement;
}

namespace entities {

// The rewards of one maze level, from "config/mazeReward.xml".
struct MazeDropItemList {
    void readFromXml(const tinyxml2::XMLElement& drop);

    uint8_t level = 0;
    std::vector<DropItemInfo> rewards;
};

}  // namespace entities
