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

    static NoviceMakeStone* create();
    void show(engine::Node* node) override;

protected:
    void pointWorkshopStep() override;
    void onTabChange(int tab) override;
    void pointCategory() override;
    void pointRule() override;
    void writeMakeBubble() override;
    void showClosing() override;
};

}  // namespace ui::weaknovice
