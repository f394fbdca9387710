/*
 * Reads a dialogue's id and appends its lines in the order they are visited; without a txts
 * element only the id is set.
 */
#include "entities/DramaTpl.h"

#include <cstdlib>

#include "entities/XmlRead.h"

namespace entities {

void DramaTpl::readFromXml(const tinyxml2::XMLElement& drama) {
    dramaId = xml::u32(drama, "dramaId");
    const tinyxml2::XMLElement* texts = drama.FirstChildElement("txts");
    if (texts == nullptr) {
        return;
    }
    xml::eachChild(*texts, "item", [&](const tinyxml2::XMLElement& item) {
        DramaItemTpl line;
        // Text that is no number gives 0, and the cast keeps the low 8 bits, so 256 also becomes
        // 0.
        line.direction = static_cast<uint8_t>(std::atoi(xml::text(item, "direction").c_str()));
        line.icon = xml::text(item, "icon");
        line.roleName = xml::text(item, "roleName");
        line.text = xml::text(item, "txt");
        line.reverse = xml::i32(item, "reverse") != 0;
        // Must be taken before the move below empties the line.
        line.textLength = static_cast<uint32_t>(line.text.size());
        lines.push_back(std::move(line));
    });
}

}  // namespace entities
