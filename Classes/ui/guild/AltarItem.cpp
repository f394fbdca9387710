/*
 * Pairs a prize icon with a highlight sprite that is hidden until the light reaches it. Both ways
 * of lighting end in unSelect, which puts the highlight back to its resting state.
 */
#include "ui/guild/AltarItem.h"

#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "ui/FrameSprite.h"

namespace ui::guild {

AltarItem* AltarItem::create(const char* icon, std::uint32_t number) {
    auto* item = engine::createAutoreleased<AltarItem>();
    item->number = number;
    engine::Sprite* sprite = FrameSprite::create(icon);
    item->addChild(sprite);
    item->setContentSize(sprite->getContentSize());
    item->highlight = FrameSprite::create("ui/guild/altar_select.png");
    item->highlight->setVisible(false);
    item->addChild(item->highlight);
    return item;
}

void AltarItem::fadeHighlight() {
    highlight->setVisible(true);
    highlight->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::CallFunction::create(this, &AltarItem::unSelect)));
}

void AltarItem::select(bool light) {
    // An earlier sequence still running would call unSelect in the middle of this one and hide the
    // highlight too soon.
    highlight->stopAllActions();
    if (light) {
        fadeHighlight();
        return;
    }
    highlight->setVisible(true);
    highlight->runAction(engine::Sequence::create(engine::Delay::create(0.3f), engine::CallFunction::create(this, &AltarItem::unSelect)));
}

void AltarItem::getSelect() { fadeHighlight(); }

void AltarItem::unSelect() {
    highlight->setVisible(false);
    // The fade leaves the opacity at 0, so without this the next plain select would show nothing.
    highlight->setOpacity(255);
}

}  // namespace ui::guild
