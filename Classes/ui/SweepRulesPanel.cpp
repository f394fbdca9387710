/*
 * Builds a column of sweep rules under a title image and, for a player without active VIP, an
 * offer text and button below it. A subclass's init() hands its texts to initWithTexts, which
 * reads the VIP flag once, so a later change of status does not alter a built panel. A click on
 * the offer closes the window that holds the panel and then opens the VIP window.
 */
#include "ui/SweepRulesPanel.h"

#include "GameUtils.h"
#include "dal/Character.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/Scale9Button.h"
#include "ui/vip/VipWindow.h"

namespace ui {

namespace {

engine::Label* ruleText(const std::string& key) {
    // Width 240 with height 0 fixes the wrapping width and lets the label grow downwards with its
    // text.
    return engine::Label::create(GameUtils::getLocalizedString(key.c_str()), "HelveticaNeue", 18,
                                 engine::Size(240, 0), engine::TextHAlignment::Left);
}

}  // namespace

bool SweepRulesPanel::initWithTexts(const std::string& prefix, const char* titleFrame, float boxY) {
    if (!engine::Node::init()) return false;
    LayoutBox* box = LayoutBox::create();
    engine::Sprite* title = FrameSprite::create(titleFrame);
    title->setColor(engine::Rgb{207, 158, 102});
    box->addChild(title);
    for (const char* tip : {".sweep.tip1", ".sweep.tip2", ".sweep.tip3", ".sweep.tip4"}) box->addChild(ruleText(prefix + tip));
    box->layoutVertically(5);
    box->setPositionY(boxY);
    addChild(box);
    setContentSize(box->getContentSize());
    if (dal::gCharacter->selfInfo.vipActive) return true;
    engine::Label* offer = ruleText(prefix + ".sweep.tip_vip_open");
    offer->setColor(engine::Rgb{255, 246, 0});
    offer->setPosition(0, -140);
    addChild(offer);
    const std::string button = prefix + ".sweep.btn_vip_open";
    Scale9Button* vip = Scale9Button::create(GameUtils::getLocalizedString(button.c_str()),
                                             shared::bind(&SweepRulesPanel::onVipClick, this), SCALE9_BUTTON_NORMAL);
    vip->setPosition(0, -180);
    addChild(vip);
    return true;
}

void SweepRulesPanel::onVipClick(engine::Object*) {
    // The panel sits in the sweep window's left column.
    engine::Node* column = getParent();
    // Taking the window out can destroy this panel with it, so nothing after this line may use
    // members; the open call needs none.
    if (column && column->getParent()) column->getParent()->removeFromParent();
    vip::VipWindow::open();
}

}  // namespace ui
