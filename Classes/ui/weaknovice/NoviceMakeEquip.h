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
    static const MakeGuideSteps Steps;

    static NoviceMakeEquip* create();
    using MakeGuideBase::init;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    bool isFinishArmed() const { return finishArmed; }

protected:
    const MakeGuideSteps& steps() const override { return Steps; }
    void showClosing() override;
    void onMakeReply() override;

private:
    bool finishArmed = false;
};

}  // namespace ui::weaknovice
