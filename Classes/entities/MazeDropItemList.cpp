/*
 * Turns one drop element into a level and its reward lines, converting number attributes through a
 * shared helper.
 */
#include "entities/MazeDropItemList.h"

#include <cstdlib>

#include "entities/XmlRead.h"

namespace entities {

namespace {

// atol gives 0 for text that does not start with a number.
int32_t numberAttribute(const tinyxml2::XMLElement& e, const char* name) {
    return static_cast<int32_t>(std::atol(xml::text(e, name).c_str()));
}

}  // namespace

void MazeDropItemList::readFromXml(const tinyxml2::XMLElement& drop) {
    level = static_cast<uint8_t>(numberAttribute(drop, "level"));
    // Rewards are appended, so a second call on the same object extends the list.
    xml::eachChild(drop, "item", [&](const tinyxml2::XMLElement& item) {
        rewards.push_back({xml::text(item, "name"), static_cast<int8_t>(numberAttribute(item, "count")),
                           numberAttribute(item, "color")});
    });
}

}  // namespace entities
