#pragma once

#include <cstdint>

#include "ui/weaknovice/WorkshopGuideBase.h"

namespace engine {
class Touch;
class TouchEvent;
}  // namespace engine
namespace entities {
class ItemInfo;
}
namespace ui::workshop {
class ItemsPanel;
}

namespace ui::weaknovice {

// The workshop guides that point through the item tip: the guide-target flag makes the tip
// offer its button, which the tip step points at 0.1 s later; the tip closing after a press runs
// the guide's next step. The guide layer filters touches at -128: while the pass-through flag is
// set it claims none, else only touches on the target go through; after the closing step the
// next touch ends the guide.
class WorkshopTipGuide : public WorkshopGuideBase {
public:
    static constexpr float TipDelay = 0.1f;
    static constexpr int TipPriority = -129;

    using WorkshopGuideBase::init;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    bool isPassThrough() const { return passThrough; }
    bool isFinishOnTouch() const { return finishOnTouch; }

protected:
    // Sets the guide-target flag; noviceTip is attached once.
    void armTipTarget();
    // The tip's button (dark mask, tip step 0.1 s later), or none once a button was pressed.
    virtual void noviceTip(engine::Node* node);
    virtual void onTipClosed() = 0;
    // The tip step found its button gone.
    virtual void onTipGone();
    // The tip step's bubble: emptied and hidden.
    virtual void showTipBubble();
    ui::workshop::ItemsPanel* getItemsPanel() const;
    // Target, a mask centred on the slot and ring around3 at its origin, all scaled, for the first
    // item of the tab's list that suits, its page shown when turnPage. False (finished) when no
    // item suits or its index has no slot.
    bool pointListed(std::uint8_t tab, bool (*suits)(const entities::ItemInfo*), bool turnPage);
    void pointSlot(engine::Node* slot);
    // Mask, ring and arrow gone; the next touch ends the guide.
    void clearForClosing();

    bool passThrough = true;
    bool finishOnTouch = false;

private:
    void delayNoviceTip(float dt);
    // Claimed unless on the target, which draws centred on its origin.
    bool claimOffTarget(engine::Touch* touch);

    bool tipAttached = false;
};

}  // namespace ui::weaknovice
