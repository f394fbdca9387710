/*
 * Puts a question above a tick box bound to a byte owned by the caller. init shows the byte's
 * present value and onToggle writes 0 or 1 back at once. Only the pointer is kept, so the byte
 * must outlive this node.
 */
#include "ui/mysteryShop/SkipTipContent.h"

#include "GameUtils.h"
#include "engine/Label.h"
#include "ui/CheckBox.h"

namespace ui::mysteryShop {

SkipTipContent* SkipTipContent::create(engine::Node* question, std::uint8_t* skipFlag) {
    return engine::createAutoreleased<SkipTipContent>(question, skipFlag);
}

bool SkipTipContent::init(engine::Node* question, std::uint8_t* skipFlag) {
    // A missing question or flag makes creation fail, so onToggle can rely on flag.
    if (!engine::Node::init() || !question || !skipFlag) return false;
    flag = skipFlag;
    setContentSize(engine::Size(380, 120));
    addChild(question);
    checkBox = CheckBox::create(shared::bind(&SkipTipContent::onToggle, this), false);
    checkBox->setTouchPriority(-129);
    checkBox->setChecked(*flag != 0);
    checkBox->setPosition(85, 25);
    addChild(checkBox);
    engine::Label* noTip = engine::Label::create(GameUtils::getLocalizedString("arena_next_time_no_tip"), "HelveticaNeue", 20);
    noTip->setPosition(220, 25);
    addChild(noTip);
    return true;
}

void SkipTipContent::onToggle(CheckBox* box) { *flag = box->isChecked() ? 1 : 0; }

}  // namespace ui::mysteryShop
