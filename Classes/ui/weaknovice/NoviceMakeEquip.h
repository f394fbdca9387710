#pragma once

#include "ui/weaknovice/MakeGuideBase.h"

namespace ui::weaknovice {

// Guide 15 (quest 1021): making a piece of equipment in the workshop's product tab. The touch
// after the closing ends it.
class NoviceMakeEquip : public MakeGuideBase {
public:
    static constexpr unsigned GroupCell = 0;
    static constexpr unsigned CategoryCell = 0;
    static constexpr unsigned RuleCell = 3;

    static NoviceMakeEquip* create();
    using MakeGuideBase::init;
    bool init() override;
    void show(engine::Node* node) override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    bool isFinishArmed() const { return finishArmed; }

protected:
    void pointWorkshopStep() override;
    void onTabChange(int tab) override;
    void pointCategory() override;
    void pointRule() override;
    void writeMakeBubble() override;
    void showClosing() override;
    void onMakeReply() override;

private:
    bool finishArmed = false;
};

}  // namespace ui::weaknovice
