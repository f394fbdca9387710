/*
 * Draws the kill count as picture digits with a caption picture after them. The number is read
 * from the battle record in init, at each onEnter and on each call of update, and is 0 when there
 * is no record.
 */
#include "scene/game/guild/UIKillText.h"

#include <string>

#include "engine/CharMapLabel.h"
#include "engine/Sprite.h"
#include "entities/GuildGameInfo.h"
#include "scene/game/Game.h"
#include "scene/game/guild/UIGuildStoryLayer.h"
#include "ui/DigitLabel.h"

namespace scene::game::guild {

UIKillText* UIKillText::create(const std::string& text) { return engine::createAutoreleased<UIKillText>(text); }

bool UIKillText::init(const std::string& text) {
    if (!engine::RgbaNode::init()) return false;
    label_ = ui::DigitLabel::create(text, "ui/chars/game_crit.png", 34, 35, '0');
    label_->setAnchorPoint(engine::Point(0, 0.5f));
    label_->setPositionX(-30);
    addChild(label_);
    picture_ = Game::createSprite("ui/guildgame/kills_big.png");
    picture_->setAnchorPoint(engine::Point(0, 0.5f));
    addChild(picture_);
    update();
    return true;
}

void UIKillText::onEnter() {
    engine::RgbaNode::onEnter();
    update();
}

void UIKillText::update() {
    const entities::GuildGameInfo* guild = UIGuildStoryLayer::record();
    label_->setText(std::to_string(guild ? guild->ownScore : 0));
    // Must follow setText, since the caption's place depends on the new width: digits 68 px wide
    // put it at -30 + 68 + 10 = 48.
    picture_->setPositionX(label_->getPositionX() + label_->getContentSize().width + 10);
}

}  // namespace scene::game::guild
