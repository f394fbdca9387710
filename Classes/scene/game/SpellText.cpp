/*
 * Shows a spell's title picture on a plate, sends two streaks across it and then removes itself.
 * initWithTpl builds the parts and schedules removeSelf, which fades the plate and the name and
 * takes the whole node away.
 */
#include "scene/game/SpellText.h"

#include <string>

#include "engine/FrameCache.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "entities/SpellTpl.h"
#include "scene/game/Game.h"

namespace scene::game {

SpellText* SpellText::createWithTpl(const entities::SpellTpl& spell) {
    auto* text = new SpellText();
    if (!text->initWithTpl(spell)) {
        delete text;
        return nullptr;
    }
    return engine::autoreleased(text);
}

// SpellGrid::iconOf builds its file name from this number too, so a change here affects the spell
// bar as well as the title.
unsigned SpellText::iconNumber(const entities::SpellTpl& spell) {
    const int group = spell.groupId;
    return group == 1002 || group == 2002 || group == 3002 ? 100u : static_cast<unsigned>(group);
}

bool SpellText::initWithTpl(const entities::SpellTpl& spell) {
    if (!engine::RgbaNode::init()) return false;
    background_ = Game::createSprite("scene/game/spell/bg.png");
    addChild(background_);
    const std::string name = "scene/game/spell/" + std::to_string(iconNumber(spell)) + ".png";
    // A title without a cached frame is left out: name_ stays null and the plate appears alone.
    if (engine::FrameCache::getInstance()->find(name)) {
        name_ = engine::Sprite::createWithFrameName(name);
        name_->setPosition(engine::Point(0, 10));
        addChild(name_);
    }
    setPosition(engine::Point(0, 140));
    for (const float side : {-1.0f, 1.0f}) {
        engine::Sprite* streak = Game::createSprite("scene/game/spell/effect.png");
        // The left streak goes from (-250, 24) to (250, 24), the right one from (250, -24) to
        // (-250, -24). Each hides after 0.6 s, well before the title goes.
        streak->setPosition(engine::Point(250 * side, -24 * side));
        streak->runAction(engine::Sequence::create(engine::MoveBy::create(0.6f, engine::Point(-500 * side, 0)),
                                                   engine::Hide::create()));
        addChild(streak);
    }
    scheduleOnce(&SpellText::removeSelf, ShowTime);
    return true;
}

void SpellText::removeSelf(float) {
    // The removal hangs on the plate's fade, so the node goes 0.3 s after this call; the name
    // fades for the same time alongside.
    background_->runAction(engine::Sequence::create(engine::FadeOut::create(FadeTime), engine::CallFunction::create(
                                                                                           this, &SpellText::removeFromParent)));
    if (name_) name_->runAction(engine::FadeOut::create(FadeTime));
}

}  // namespace scene::game
