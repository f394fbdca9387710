/*
 * Builds the item bubble for two kinds of subject, a bag item or a gemstone sitting in a hole, and
 * turns its button presses into one callback. Each create stores the callback and ids, then runs
 * its init, which has the base class build the description and ends in buildButtons. From then on
 * gemTplid tells the kinds apart: it stays 0 for a bag item. A press goes through onMenuClick,
 * which either calls the action or starts the show dialogue, then closes the bubble unless that
 * dialogue is waiting.
 */
#include "ui/workshop/WorkItemTip.h"

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Novice.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/ClickSound.h"
#include "ui/LayoutBox.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/ItemTip.h"

namespace ui::workshop {

namespace {

constexpr std::uint16_t ShowMinLevel = 15;

}  // namespace

WorkItemTip* WorkItemTip::create(const entities::ItemInfo& item, bool putOff, const ActionCallback& callback) {
    auto* tip = new WorkItemTip();
    tip->action = callback;
    if (!tip->initWithItemInfo(item, putOff)) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

WorkItemTip* WorkItemTip::create(std::uint64_t equipId, std::uint32_t gemTplid, std::uint8_t hole,
                                 const ActionCallback& callback, bool showButton) {
    auto* tip = new WorkItemTip();
    tip->action = callback;
    tip->equipId = equipId;
    tip->hole = hole;
    if (!tip->initWithItem(gemTplid, showButton)) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

bool WorkItemTip::initWithItem(std::uint32_t tplid, bool show) {
    const entities::ItemTpl* tpl = entities::gTemplate->findItemTpl(tplid);
    if (!tpl || !initWithTemplate(*tpl)) return false;
    gemTplid = tplid;
    buildButtons(true, false, show);
    return true;
}

bool WorkItemTip::initWithItemInfo(const entities::ItemInfo& item, bool putOff) {
    if (!bag::BagItemTip::initWithItemInfo(item, false, false, nullptr)) return false;
    itemId = item.uid;
    const entities::ItemPropTokenTpl* token = item.tpl->toItemPropTokenTpl();
    // A token whose param1 is HoleOpenerKind gets no put-on button, so outside a put-off bubble it
    // offers only show.
    buildButtons(putOff, !putOff && !(token && token->param1 == HoleOpenerKind), true);
    return true;
}

void WorkItemTip::buildButtons(bool putOff, bool putOn, bool show) {
    buttonRow = LayoutBox::create();
    addChild(buttonRow);
    if (putOff) putOffButton = addButton("btn.putoff", 100);
    if (putOn) putOnButton = addButton("workshop.puton", 70);
    if (show) showButton = addButton("btn.show", 70);
    bag::ItemTip* description = getDescription();
    const engine::Size tipSize = description->getContentSize();
    buttonRow->layoutHorizontally(tipSize.width - 300);
    const engine::Size rowSize = buttonRow->getContentSize();
    // The bubble grows by the row's height plus 10, and the description moves up by half of that:
    // a row 40 high adds 50 and lifts it by 25.
    description->setPositionY(rowSize.height / 2 + 5);
    buttonRow->setPositionY(-tipSize.height / 2 - 10);
    setContentSize(engine::Size(tipSize.width, tipSize.height + rowSize.height + 10));
    fireGuideTarget(putOnButton ? putOnButton : putOffButton);
}

Scale9Button* WorkItemTip::addButton(const char* key, float width) {
    Scale9Button* button = Scale9Button::create(GameUtils::getLocalizedString(key), width,
                                                Scale9Button::Handler(shared::bind(&WorkItemTip::onMenuClick, this)),
                                                SCALE9_BUTTON_NORMAL);
    buttonRow->addChild(button);
    return button;
}

void WorkItemTip::fireGuideTarget(engine::Node* target) {
    if (dal::gNovice->guideTargetFlag) dal::gNovice->tipNoviceEvent.trigger(target);
}

void WorkItemTip::onMenuClick(engine::Object* sender) {
    playClickSound();
    // The action may rebuild what holds the bubble.
    retain();
    bool asked = false;
    if ((sender == putOnButton || sender == putOffButton) && action) {
        // A gemstone has no item id here, so it is reported by its equipment, template and hole; a
        // bag item passes 0 for the last two.
        if (gemTplid != 0) {
            action(equipId, gemTplid, hole);
        } else {
            action(itemId, 0, 0);
        }
    } else if (sender == showButton) {
        asked = showItem();
    }
    // While the confirmation is open the bubble must stay, because the answer is bound to this
    // object.
    if (!asked) close();
    fireGuideTarget(nullptr);
    release();
}

bool WorkItemTip::showItem() {
    // Level 14 gets the notice and false, so the bubble closes; level 15 gets the confirmation.
    if (dal::gCharacter->selfInfo.level < ShowMinLevel) {
        TipText::showStandard(GameUtils::formatLocalized("bag.show_unopen", "u", static_cast<unsigned>(ShowMinLevel)));
        return false;
    }
    TipBox::confirm(GameUtils::getLocalizedString("bag.show_item"),
                    TipBox::StateHandler(shared::bind_observer(&WorkItemTip::confirmShowItem, this,
                                                               autoObserver.observer(), itemId)),
                    true, 0, false);
    return true;
}

}  // namespace ui::workshop
