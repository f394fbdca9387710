#pragma once

#include <cstdint>

#include "ui/weaknovice/WorkshopTipGuide.h"

namespace ui::weaknovice {

// Guide 12 (quest 1507): the wash tab, a piece of equipment through its tip, the wash button;
// the wash reply after a touch shows where the new attributes stand, and a touch ends it.
class NoviceWash : public WorkshopTipGuide {
public:
    static constexpr unsigned WashTab = 3;
    static constexpr std::uint16_t WashReply = 960;

    static NoviceWash* create();
    void show(engine::Node* node) override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    bool isTapped() const { return tapped; }

protected:
    void pointWorkshopStep() override;
    void onTabChange(int tab) override;
    void onTipClosed() override;
    void showTipBubble() override;
    void onSeverCallback(std::uint16_t opcode, bool success) override;

private:
    void pointEquipment();
    void pointWashBtn();
    void onClick(bool inside);
    void showReplaceDescription();
    // Written, then centred 100 right of the screen's middle.
    void writeCentredBubble(std::initializer_list<BubbleRun> runs);

    bool tapped = false;
};

}  // namespace ui::weaknovice
