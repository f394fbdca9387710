#pragma once

#include "ui/weaknovice/MakeGuideBase.h"

namespace ui::weaknovice {

// Guide 9 (quest 1505): making a gemstone in the workshop's product tab, then pointing at the
// inlay tab; the next tab change after the closing ends it.
class NoviceMakeStone : public MakeGuideBase {
public:
    static constexpr unsigned GroupCell = 1;
    static constexpr unsigned CategoryCell = 1;
    static constexpr unsigned RuleCell = 0;
    static const MakeGuideSteps Steps;

    static NoviceMakeStone* create();

protected:
    const MakeGuideSteps& steps() const override { return Steps; }
    void onTabChange(int tab) override;
    void showClosing() override;
};

}  // namespace ui::weaknovice
