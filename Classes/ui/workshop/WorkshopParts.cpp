/*
 * Small stateless helpers shared by the workshop's panels: messages, the gold balance, touch
 * tests, labels, sounds and sprites. The two message helpers take a localization key, not finished
 * text. Sprites and labels are handed back to the caller, and only addCellBackground also adds its
 * sprite to a parent.
 */
#include "ui/workshop/WorkshopParts.h"

#include "GameUtils.h"
#include "dal/Character.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Audio.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "ui/DiamondPrice.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/ItemSlot.h"

namespace ui::workshop {

void toastKey(const char* key) { TipText::showStandard(GameUtils::getLocalizedString(key)); }

void alertKey(const char* key) { TipBox::alert(GameUtils::getLocalizedString(key), true, 0, false); }

std::uint32_t gold() { return dal::gCharacter->wallet.gold; }

bool slotHolds(const bag::ItemSlot& slot, engine::Touch* touch) {
    // The origin comes from the background but the size from the slot, so the test relies on the
    // background's lower-left corner being the slot's visible corner.
    const engine::Rect rect(slot.background->convertToWorldSpace(engine::Point()), slot.getContentSize());
    return rect.containsPoint(touch->getLocation());
}

engine::Label* textLabel(const std::string& text, const char* font, float size, const engine::Rgb& colour,
                         const engine::Point& anchor) {
    engine::Label* label = engine::Label::create(text, font, size);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    return label;
}

void setUnsignedText(engine::Label* label, unsigned long long value) { label->setText(std::to_string(value)); }

void playSound(const char* file) { engine::Audio::getInstance()->playEffect(file); }

}  // namespace ui::workshop

namespace ui::workshop {

engine::Sprite* addCellBackground(engine::Node* cell, const char* file, bool shown) {
    engine::Sprite* sprite = bag::bagSprite(file);
    sprite->setAnchorPoint(engine::Point(0, 0));
    sprite->setVisible(shown);
    cell->addChild(sprite);
    return sprite;
}

void playOnce(engine::Sprite* sprite, const char* animation) {
    sprite->setVisible(true);
    // Stopping earlier actions lets a replay start afresh instead of running two animations on one
    // sprite.
    sprite->stopAllActions();
    engine::Animation* frames = engine::AnimationCache::getInstance()->animationByName(animation);
    // With the animation not in the cache the sprite stays visible and still, and only a log line
    // tells of it.
    if (!frames) {
        engine::log("workshop: no animation %s", animation);
        return;
    }
    sprite->runAction(engine::Animate::create(frames));
}

}  // namespace ui::workshop
