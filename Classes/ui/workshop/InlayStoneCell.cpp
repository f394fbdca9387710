/*
 * Draws a gem hole and forwards clicks on its open button. The callback receives the cell itself,
 * so one handler can serve several holes.
 */
#include "ui/workshop/InlayStoneCell.h"

#include "GameUtils.h"
#include "engine/Sprite.h"
#include "ui/Scale9Button.h"
#include "ui/bag/BagArt.h"

namespace ui::workshop {

InlayStoneCell* InlayStoneCell::create(const HoleCallback& callback) {
    auto* cell = new InlayStoneCell();
    // A failed cell is deleted directly, as it has not yet been handed to the autorelease pool.
    if (!cell->initWithCallback(callback)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool InlayStoneCell::initWithCallback(const HoleCallback& callback) {
    if (!bag::ItemSlot::init()) return false;
    holeCallback = callback;
    setBg("ui/workshop/inlay/stone_bg.png");
    closedSprite = bag::bagSprite("ui/workshop/inlay/stone_close.png");
    addChild(closedSprite, 4);
    openButton = Scale9Button::create(GameUtils::getLocalizedString("workshop.inlay_hit"), 0,
                                      Scale9Button::Handler(shared::bind_observer(&InlayStoneCell::onOpenClick, this, autoObserver)),
                                      SCALE9_BUTTON_NORMAL);
    openButton->setPosition(0, -75);
    addChild(openButton, 5);
    // Needs the cover and the button, so it follows their creation.
    setState(STATE_OPEN);
    return true;
}

// The item is cleared even when the value is out of range, though state and cover then stay as
// they were. NONE and CLOSED share the cover; only CLOSED adds the button.
void InlayStoneCell::setState(unsigned char next) {
    displayEmpty();
    if (next > STATE_GEM) return;
    state = next;
    closedSprite->setVisible(next == STATE_NONE || next == STATE_CLOSED);
    openButton->setVisible(next == STATE_CLOSED);
}

void InlayStoneCell::onOpenClick(engine::Object*) {
    if (holeCallback) holeCallback(this);
}

}  // namespace ui::workshop
