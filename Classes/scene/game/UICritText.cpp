/*
 * Lays out a critical hit's amount and, on entering the scene, slides badge and digits inward to
 * their resting places.
 */
#include "scene/game/UICritText.h"

#include "engine/Director.h"
#include "engine/IntervalActions.h"

namespace scene::game {

UICritText* UICritText::create(const std::string& amount) { return engine::createAutoreleased<UICritText>(amount); }

bool UICritText::init(const std::string& amount) {
    if (!initWithParts(amount, "scene/game/crit_bg.png", "ui/chars/game_crit.png")) return false;
    // Replaces the base class's x of 40 with this class's own NumberX, -40.
    number_->setPosition(engine::Point(NumberX, NumberY));
    return true;
}

void UICritText::onEnter() {
    UIDamageText::onEnter();
    // A window 960 wide starts the parts at -320 and 320.
    const float third = engine::Director::getInstance()->getWindowSize().width / 3;
    badge_->setPosition(engine::Point(-third, 0));
    number_->setPosition(engine::Point(third, 0));
    badge_->runAction(engine::MoveTo::create(SlideTime, engine::Point(0, 0)));
    number_->runAction(engine::MoveTo::create(SlideTime, engine::Point(NumberX, NumberY)));
}

}  // namespace scene::game
