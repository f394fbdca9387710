#pragma once

#include "ui/weaknovice/HelperGuideBase.h"

namespace ui::weaknovice {

// Guide 6: the helper hub's gold purchase. Nothing raises it: type 6 shows the gold card.
class NoviceGold : public HelperGuideBase {
public:
    static NoviceGold* create();
    NoviceGold() : HelperGuideBase(dal::WEAK_NOVICE_GOLD_MARKET_OPEN) {}

protected:
    ui::Button* purchaseButton(const ui::help::HelperWindow& window) const override;
    std::span<const BubbleRun> menuRuns() const override;
    std::span<const BubbleRun> hubRuns() const override;
};

}  // namespace ui::weaknovice
