#pragma once

#include <string>
#include <vector>

#include "entities/BulletinSegment.h"
#include "entities/GameEnums.h"

namespace entities {

// A server bulletin; its body is markup of styled segments.
class BulletinInfo {
public:
    BulletinInfo(BulletinType type, std::string first, std::string body, std::string third);

    // Every child of the body's root is one segment; a missing part reads as 0 or empty.
    void parseSegments(const std::string& markup);

    BulletinType bulletinType;
    std::string firstText;
    std::string body;
    std::string thirdText;
    std::vector<BulletinSegment> segments;
};

}  // namespace entities
