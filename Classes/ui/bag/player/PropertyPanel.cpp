/*
 * Lays out text labels over a background picture and fills them from a player's public record.
 * init creates the labels once at fixed places and keeps pointers to them; onPlayerUpdate then
 * only rewrites their texts, so it can run again for a newer record but needs a successful init
 * first.
 */
#include "ui/bag/player/PropertyPanel.h"

#include "SpriteFrameMgr.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/Enums.h"
#include "entities/PlayerPublicInfo.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/PropertyLabels.h"
#include "ui/bag/PropertyPanel.h"

namespace ui::bag::player {

PropertyPanel* PropertyPanel::create() { return engine::createAutoreleased<PropertyPanel>(); }

bool PropertyPanel::init() {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_BAG);
    engine::Sprite* background = bagSprite("ui/bag/player/player_property.png");
    addChild(background);
    setContentSize(background->getContentSize());
    nickname = addPropertyLabel(*this, {-30, 203}, 16);
    level = addPropertyLabel(*this, {-110, 175}, 14);
    rank = addPropertyLabel(*this, {-110, 146}, 16);
    guild = addPropertyLabel(*this, {-110, 118}, 16);
    profession = addPropertyLabel(*this, {-110, 90}, 16);
    fame = addPropertyLabel(*this, {-110, 59}, 16);
    score = addPropertyLabel(*this, {-45, 31}, 16);
    values = addPropertyValueLabels(*this, -100, -70);
    return true;
}

void PropertyPanel::onPlayerUpdate(const entities::PlayerPublicInfo& info) {
    nickname->setText(info.nickname);
    level->setText(unsignedText(info.level));
    rank->setText(rankName(info.rankLevel));
    guild->setText(info.guildName);
    profession->setText(entities::getNameFromEnum(static_cast<entities::ProfessionType>(info.profession)));
    fame->setText(unsignedText(info.rankExperience));
    score->setText(unsignedText(info.property.score));
    // The bag:: prefix is needed: inside this class a bare PropertyPanel means the class itself.
    // The values come back in the order in which the labels of the array are filled.
    showPropertyValues(values, bag::PropertyPanel::propertyValues(info.property));
}

}  // namespace ui::bag::player
