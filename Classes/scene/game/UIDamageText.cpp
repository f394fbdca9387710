/*
 * Assembles the badge and digits shared by the damage texts.
 */
#include "scene/game/UIDamageText.h"

#include "engine/CharMapLabel.h"
#include "engine/Sprite.h"
#include "scene/game/Game.h"
#include "ui/DigitLabel.h"

namespace scene::game {

bool UIDamageText::initWithParts(const std::string& amount, const char* badge, const char* digits) {
    if (!engine::RgbaNode::init()) return false;
    // Lets a fade of the whole text reach both children.
    setOpacityCascades(true);
    badge_ = Game::createSprite(badge);
    addChild(badge_);
    number_ = ui::DigitLabel::create(amount, digits, 34, 35, '0');
    // Anchored at the left edge, so longer amounts grow rightwards.
    number_->setAnchorPoint(engine::Point(0, 0.5f));
    number_->setPosition(engine::Point(NumberX, 0));
    addChild(number_);
    return true;
}

}  // namespace scene::game
