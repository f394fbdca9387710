/*
 * Supplies pictures and texts for army items. Type, level and nature numbers are formatted into
 * picture names, while open levels and descriptions come from the templates, read with the
 * player's own building and army data. The functions keep no state of their own. A sprite looked
 * up by a formatted name may be null and is checked before use, so a missing picture leaves out
 * that mark alone.
 */
#include "ui/army/ArmyTypeArt.h"

#include <cstdio>
#include <string>

#include "GameUtils.h"
#include "dal/Army.h"
#include "dal/Building.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ArmyInfo.h"
#include "entities/BuildingTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/SpriteLoad.h"

namespace ui::army::art {

namespace {

const engine::Rgb kNameColour{97, 51, 8};

}  // namespace

bool isLocked(entities::ArmyType type) {
    // Both records are needed: if the barrack or the type's template is not found, the type counts
    // as open. A barrack at exactly openLevel is open too.
    const entities::BuildingTpl* barrack = dal::gBuilding ? dal::gBuilding->findBuilding(kBarrack) : nullptr;
    const entities::ArmyTpl* tpl = entities::gTemplate ? entities::gTemplate->findArmy(type) : nullptr;
    return barrack && tpl && barrack->level < tpl->openLevel;
}

engine::Sprite* typeIcon(entities::ArmyType type, bool grey) {
    char name[64];
    std::snprintf(name, sizeof name, "ui/army/icon_army_type_%d.png", static_cast<int>(type));
    engine::Sprite* icon = findSprite(name);
    if (icon && grey) GameUtils::spriteBecomeGray(icon);
    return icon;
}

engine::Label* typeName(entities::ArmyType type) {
    engine::Label* label = engine::Label::create(entities::getNameFromEnum(type), "HelveticaNeue-Bold", 16);
    label->setColor(kNameColour);
    return label;
}

void addLockMarks(engine::Node* item, entities::ArmyType type, float centreX, float centreY) {
    const entities::ArmyTpl* tpl = entities::gTemplate->findArmy(type);
    engine::Sprite* lock = fixedSprite("ui/army/army_locked.png");
    lock->setPosition(centreX - 20, centreY + 30);
    item->addChild(lock);
    char name[64];
    // An open level of 15 picks army_level_15.png; without a template the number is 0.
    std::snprintf(name, sizeof name, "ui/army/army_level_%u.png", tpl ? static_cast<unsigned>(tpl->openLevel) : 0u);
    if (engine::Sprite* level = findSprite(name)) {
        level->setPosition(centreX, centreY - 10);
        item->addChild(level);
    }
}

engine::Sprite* natureIcon(std::uint32_t nature) {
    char name[64];
    std::snprintf(name, sizeof name, "ui/army/icon_nature_%d.png", static_cast<int>(nature));
    return findSprite(name);
}

void showNature(engine::Node* holder, engine::Label* name, engine::Label* level, engine::Label* description,
                std::uint32_t nature) {
    // The tag finds the icon left by the previous call; without this removal, icons would pile up
    // in the holder.
    if (engine::Node* old = holder->getChildByTag(kIconTag)) old->removeFromParent();
    if (engine::Sprite* icon = natureIcon(nature)) {
        icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        holder->addChild(icon, 0, kIconTag);
    }
    const auto type = static_cast<entities::ArmyNatureType>(nature);
    name->setText(entities::getNameFromEnum(type));
    level->setText(std::to_string(dal::gArmy->natureLevel));
    // Must follow the name's setText, as its width decides the place: x 100 and width 60 put the
    // level at 175.
    level->setPosition(name->getPositionX() + name->getContentSize().width + 15, name->getPositionY());
    const entities::ArmyNatureTpl* record = entities::gTemplate->findArmyNature(type, dal::gArmy->natureLevel);
    // Without a record for this nature and level, the description keeps its former text.
    if (record) description->setText(record->description);
}

// The result points into dal::gArmy->armies, so use it before that list changes. The first match
// wins.
const entities::ArmyInfo* findArmy(entities::ArmyType type) {
    if (!dal::gArmy) return nullptr;
    for (const entities::ArmyInfo& army : dal::gArmy->armies) {
        if (army.type == type) return &army;
    }
    return nullptr;
}

}  // namespace ui::army::art
