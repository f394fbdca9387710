/*
 * Shows the skill gained in the tutorial battle and waits for a touch on its icon. init prepares
 * the frame, the empty text and the slot; entering the scene triggers setUi, which finds the
 * skill, adds the icon and points the tutorial mask at it. The touch starts play, which clears the
 * surroundings and flies the icon to the target. The flight ends in callback, which removes the
 * popup and runs the stored function; a missing skill template leads there directly.
 */
#include "ui/novice/GainSkill.h"

#include <utility>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "engine/Director.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "entities/SpellTpl.h"
#include "entities/TemplateLoader.h"
#include "scene/game/SpellText.h"
#include "shared/Retainer.h"
#include "ui/SpriteLoad.h"
#include "ui/TextCut.h"
#include "ui/novice/MaskLayer.h"

namespace ui::novice {

namespace {

// The skill the tutorial battle gives each profession.
std::uint16_t skillOf(int profession) {
    // Any other profession, including the 0 used when there is no character, yields 0, and whether
    // a skill exists is left to the template lookup.
    switch (profession) {
        case 1: return 1081;
        case 2: return 3081;
        case 4: return 2081;
        default: return 0;
    }
}

}  // namespace

GainSkill* GainSkill::create(const engine::Point& target, const shared::function<void()>& callback) {
    return engine::createAutoreleased<GainSkill>(target, callback);
}

bool GainSkill::init(const engine::Point& newTarget, const shared::function<void()>& callback) {
    if (!engine::Layer::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    frame = fixedSprite("ui/common/mini_tipframe.png");
    frame->setPosition(screen.width / 2, screen.height / 2);
    addChild(frame);
    label = engine::Label::create("", "HelveticaNeue", 20, engine::Size(214, 0), engine::TextHAlignment::Left);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(35, frame->getContentSize().height / 2);
    frame->addChild(label);
    slot = fixedSprite("ui/common/slot_bg.png");
    // The slot is a child of the layer, not of the frame, so its place is worked out from the
    // frame's and play has to remove the two separately.
    slot->setPosition(frame->getPosition() + engine::Point(100, 0));
    addChild(slot);
    target = newTarget;
    onArrived = callback;
    playing = false;
    setTouchPriority(TouchPriority);
    setTouchEnabled(true);
    return true;
}

void GainSkill::show() {
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) running->addChild(this);
}

void GainSkill::onEnter() {
    engine::Layer::onEnter();
    setUi();
}

void GainSkill::setUi() {
    const int profession = dal::gCharacter ? dal::gCharacter->selfInfo.profession : 0;
    const entities::SpellTpl* spell =
        entities::gTemplate ? entities::gTemplate->findSpell(skillOf(profession)) : nullptr;
    if (!spell) {
        // The battle waits for the callback: a popup with nothing to show must not hold it.
        engine::log("skill popup: no skill template for profession %d", profession);
        // The popup may be destroyed once this returns, so no member may be touched after it.
        callback();
        return;
    }
    label->setText(TextCut::head(GameUtils::formatLocalized("novice_gain_skill1", "s", spell->name.c_str()), MaxTextBytes));
    icon = fixedSprite("ui/spell/icon/" + std::to_string(scene::game::SpellText::iconNumber(*spell)) + ".png");
    const engine::Size slotSize = slot->getContentSize();
    icon->setPosition(slot->getPosition());
    addChild(icon);
    // The icon's origin corner in world coordinates, moved by half the slot less 5: a slot 80 wide
    // shifts it by 35.
    const engine::Point p = icon->convertToWorldSpace(engine::Point()) +
                            engine::Point(slotSize.width / 2 - 5, slotSize.height / 2 - 5);
    const float screenHeight = engine::Director::getInstance()->getWindowSize().height;
    // The mask gets no target to follow and does not swallow, so it is a pointer at fixed places
    // and the touch still reaches this layer.
    MaskLayer::getInstance()->show(nullptr, "novice_gain_skill2", 0, CIRCLE_EFFECT_4, p,
                                   engine::Point(p.x, screenHeight / 2 + 30), false, false);
}

bool GainSkill::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    // The bounding box is in the layer's coordinates, hence the conversion of the touch. The
    // playing flag keeps a second touch from starting another flight.
    if (!playing && icon && icon->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) play();
    // Claimed wherever it lands, so the scene below does not react while the popup is up.
    return true;
}

void GainSkill::play() {
    playing = true;
    frame->removeFromParent();
    slot->removeFromParent();
    MaskLayer::getInstance()->resetMask();
    // Half a second of moving and shrinking to 0.6 together, then 0.3 seconds of growing back to
    // full size with an overshoot, so the callback comes after about 0.8 seconds.
    icon->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(0.5f, convertToNodeSpace(target)), engine::ScaleTo::create(0.5f, 0.6f)),
        engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1.0f)),
        engine::CallFunction::create(this, &GainSkill::callback)));
}

void GainSkill::callback() {
    // Leaving the parent may drop the last reference, while onArrived still has to be read.
    shared::Retainer hold(this);
    removeFromParentAndCleanup(true);
    if (onArrived) {
        // Run from a local, so the call does not depend on the popup's member while it executes.
        const shared::function<void()> call = std::move(onArrived);
        call();
    }
}

}  // namespace ui::novice
