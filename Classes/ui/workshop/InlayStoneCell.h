/*
 * Extends a bag slot with a cover and an open button whose visibility follows the hole's state.
 * The owner decides that state and does the opening; the cell just reports the click.
 */
#pragma once

#include <cstdint>

#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "ui/bag/ItemSlot.h"

namespace engine {
class Sprite;
}

namespace ui {
class Scale9Button;
}

namespace ui::workshop {

// A gem hole of the inlay panel: none, closed (with its open button), open, or holding a gemstone.
class InlayStoneCell : public bag::ItemSlot {
public:
    // STATE_GEM has to remain the highest value, because setState refuses anything above it.
    enum State : std::uint8_t { STATE_NONE = 0, STATE_CLOSED = 1, STATE_OPEN = 2, STATE_GEM = 3 };
    using HoleCallback = shared::function<void(InlayStoneCell*)>;

    static InlayStoneCell* create(const HoleCallback& callback);
    bool initWithCallback(const HoleCallback& callback);

    // Also empties the slot, so call displayItem after it.
    void setState(unsigned char state);
    void onOpenClick(engine::Object* sender);

    std::uint8_t getState() const { return state; }
    engine::Sprite* getClosedSprite() const { return closedSprite; }
    Scale9Button* getOpenButton() const { return openButton; }

private:
    // May be empty, in which case a click does nothing.
    HoleCallback holeCallback;
    engine::Sprite* closedSprite = nullptr;
    Scale9Button* openButton = nullptr;
    shared::AutoObserver autoObserver;
    std::uint8_t state = STATE_OPEN;
};

}  // namespace ui::workshop
