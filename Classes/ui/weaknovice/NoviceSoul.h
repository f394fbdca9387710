#pragma once

#include "ui/weaknovice/HelperGuideBase.h"

namespace ui::weaknovice {

// Guide 17: the helper hub's soul purchase. Nothing raises it: type 17 shows the soul card.
class NoviceSoul : public HelperGuideBase {
public:
    static NoviceSoul* create();
    NoviceSoul() : HelperGuideBase(dal::WEAK_NOVICE_SOUL_MARKET_OPEN) {}

protected:
    ui::Button* purchaseButton(const ui::help::HelperWindow& window) const override;
    std::span<const BubbleRun> menuRuns() const override;
    std::span<const BubbleRun> hubRuns() const override;
};

}  // namespace ui::weaknovice
