/*
 * Turns a technology and its level or value into what the screens show: an icon path, a table row
 * or an effect text.
 */
#include "ui/tech/TechIcons.h"

#include <array>

#include "GameUtils.h"
#include "entities/BuildingTpl.h"
#include "entities/TemplateLoader.h"

namespace ui::tech {

namespace {

// Indexed by the enum value, so the order must follow TechnologyType. Entry 0 gives
// ui/tech/icon_gold_n.png when researched and icon_gold_0.png otherwise.
constexpr std::array<const char*, entities::TECHNOLOGY_COUNT> kIconStems{
    "gold",         "army_hp",           "army_attack_physic", "army_attack_magic",
    "army_defend_physic", "army_defend_magic", "role_attack_physic", "role_attack_magic",
    "role_defend_physic", "role_defend_magic", "role_hp",            "army_lead",
};

}  // namespace

std::string techIcon(entities::TechnologyType type, bool researched) {
    if (type >= entities::TECHNOLOGY_COUNT) return "";
    return std::string("ui/tech/icon_") + kIconStems[type] + (researched ? "_n.png" : "_0.png");
}

const entities::TechnologyTpl* techRow(entities::TechnologyType type, std::uint32_t level) {
    // Without this check the cast would wrap, and level 65536 would find the row of level 0.
    if (level > UINT16_MAX) return nullptr;
    return entities::gTemplate->findTechnologyTpl(type, static_cast<std::uint16_t>(level));
}

std::string techEffect(entities::TechnologyType type, std::int32_t value) {
    if (type == entities::TECHNOLOGY_GOLD) return GameUtils::formatLocalized("tech_per_hour", "d", value);
    return "+" + std::to_string(value);
}

}  // namespace ui::tech
