/*
 * Builds a role's skill lists from XML through one shared reader. readGrid and readNatural each
 * hand readList a starting element name, a table from child tags to SkillItemTpl members, and a
 * function that picks the map key.
 */
#include "entities/SkillTpl.h"

#include <cstring>

#include "entities/XmlRead.h"

namespace entities {

namespace {

using tinyxml2::XMLElement;

uint16_t numberText(const XMLElement& e) {
    uint32_t value = 0;
    xml::unsignedText(e, value);
    // Only the low 16 bits are kept, so 65537 would become 1.
    return static_cast<uint16_t>(value);
}

struct Field {
    const char* name;
    uint16_t SkillItemTpl::*member;
};

// Tags are compared exactly, so these spellings, "GredId" included, must match the XML.
constexpr Field kGridFields[] = {{"GredId", &SkillItemTpl::gridId},
                                 {"SkillId", &SkillItemTpl::skillId},
                                 {"CurrentLevel", &SkillItemTpl::currentLevel},
                                 {"TotalLevel", &SkillItemTpl::totalLevel}};
constexpr Field kNaturalFields[] = {{"GredId", &SkillItemTpl::gridId}, {"Groupid", &SkillItemTpl::groupId}};

template <size_t N>
void readField(SkillItemTpl& item, const XMLElement& field, const Field (&fields)[N]) {
    for (const Field& f : fields) {
        if (std::strcmp(field.Name(), f.name) == 0) {
            item.*f.member = numberText(field);
        }
    }
}

template <size_t N, typename Key>
std::unique_ptr<SkillTpl> readList(const XMLElement& role, const char* first, const Field (&fields)[N], Key key) {
    auto list = std::make_unique<SkillTpl>();
    list->roleId = static_cast<uint16_t>(xml::i32(role, "roleid"));
    xml::eachFrom(role, first, [&](const XMLElement& entry) {
        auto item = std::make_unique<SkillItemTpl>();
        xml::eachChild(entry, nullptr, [&](const XMLElement& field) { readField(*item, field, fields); });
        // The key comes from the filled item, so the fields must be read first. try_emplace keeps
        // the first entry when a key repeats, and an entry lacking its key tag is filed under 0.
        list->entries.try_emplace(key(*item), std::move(item));
    });
    return list;
}

}  // namespace

std::unique_ptr<SkillTpl> SkillTpl::readGrid(const XMLElement& role) {
    return readList(role, "Pro", kGridFields, [](const SkillItemTpl& item) { return item.skillId; });
}

std::unique_ptr<SkillTpl> SkillTpl::readNatural(const XMLElement& role) {
    return readList(role, "natural", kNaturalFields, [](const SkillItemTpl& item) { return item.groupId; });
}

}  // namespace entities
