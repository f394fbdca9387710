#pragma once

#include <cstdint>
#include <vector>

#include "entities/DramaItemTpl.h"

namespace tinyxml2 {
class XMLElement;
}

namespace entities {

// A story dialogue of "config/drama.xml".
struct DramaTpl {
    void readFromXml(const tinyxml2::XMLElement& drama);

    uint32_t dramaId = 0;
    std::vector<DramaItemTpl> lines;
};

}  // namespace entities
