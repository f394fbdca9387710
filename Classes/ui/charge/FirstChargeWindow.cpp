/*
 * Lists the goods of a reward in rows of five slots and leads on to the recharge window. init()
 * collects the lines through createItemInfo(), first those of the player's profession and then the
 * common ones, and layoutRewards() then builds a slot for each. rewards and slotBackgrounds run in
 * parallel: the slot's tag is the index into both, and onMenuClick() uses it to find the item and
 * the place for its tip. Nothing is granted here.
 */
#include "ui/charge/FirstChargeWindow.h"

#include <utility>

#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/Button.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"
#include "ui/charge/ChargeWindow.h"

namespace ui::charge {

namespace {

using Reward = std::pair<std::uint32_t, std::uint32_t>;

// The first two lines by profession (1, 2, 4), then the lines everybody gets.
std::vector<Reward> professionRewards(int profession) {
    switch (profession) {
        case 1: return {{91601, 1}, {91602, 1}};
        case 2: return {{93601, 1}, {93602, 1}};
        case 4: return {{92601, 1}, {92602, 1}};
        // Another profession gets no lines of its own, so the common ones start at the first slot.
        default: return {};
    }
}

const Reward kCommonRewards[] = {{1, 900000},    {2041101, 2}, {2020108, 10}, {100, 50},
                                 {2030604, 2},   {2060701, 40}, {2090604, 2},  {2090704, 2}};

constexpr int kMaxQuality = 5;

}  // namespace

FirstChargeWindow* FirstChargeWindow::open() {
    return openWindow<FirstChargeWindow>();
}

FirstChargeWindow* FirstChargeWindow::create() { return engine::createAutoreleased<FirstChargeWindow>(); }

bool FirstChargeWindow::init() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_CHARGE);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    if (!initWithBackground(FrameSprite::create("ui/charge/first/bg.png"), true, 37, 60)) return false;
    const std::pair<const char*, engine::Point> pictures[] = {{"ui/charge/first/text_bg.png", engine::Point(93, -84)},
                                                            {"ui/charge/first/guilder.png", engine::Point(-355, 100)},
                                                            {"ui/charge/first/dialog.png", engine::Point(-190, 145)}};
    for (const auto& [name, at] : pictures) {
        engine::Sprite* sprite = FrameSprite::create(name);
        sprite->setPosition(at);
        addChild(sprite);
    }
    chargeButton = Button::create("ui/charge/first/charge_btn_n.png", "ui/charge/first/charge_btn_p.png",
                                  shared::bind(&FirstChargeWindow::onMenuClick, this));
    chargeButton->setPosition(95, -261);
    addChild(chargeButton);
    for (const Reward& line : professionRewards(dal::gCharacter->selfInfo.profession)) createItemInfo(line.first, line.second);
    for (const Reward& line : kCommonRewards) createItemInfo(line.first, line.second);
    layoutRewards();
    return true;
}

void FirstChargeWindow::createItemInfo(std::uint32_t tplid, std::uint32_t count) {
    const entities::ItemTpl* tpl = entities::gTemplate->findItemTpl(tplid);
    // An unknown id is skipped, so later rewards move up a slot and layoutRewards() can
    // dereference each tpl unchecked.
    if (!tpl) return;
    entities::DropItem line;
    line.tpl = tpl;
    line.count = count;
    rewards.push_back(line);
}

void FirstChargeWindow::layoutRewards() {
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        engine::Sprite* background = FrameSprite::create("ui/charge/first/slot_bg.png");
        const engine::Size size = background->getContentSize();
        // Integer division gives the row: index 7 is column 2, row 1, so x = 2 x (width + 25) -
        // 122 and y = height + 23 - 141.
        background->setPosition(float(i % 5) * (size.width + 25) - 122, float(i / 5) * (size.height + 23) - 141);
        addChild(background);
        bag::ItemSlot* slot = bag::ItemSlot::create();
        slot->displayItem(*rewards[i].tpl);
        slot->setAmount(rewards[i].count);
        slot->setPosition(size.width - 4, size.height - 4);
        slot->setTouchPriority(-128);
        slot->setClickHandler(shared::bind(&FirstChargeWindow::onMenuClick, this));
        slot->setTag(int(i));
        // Quality 5 exactly gets the effect, not 5 and above.
        if (rewards[i].tpl->quality == kMaxQuality) slot->showEffect(entities::ItemQualityType(kMaxQuality));
        background->addChild(slot);
        slotBackgrounds.push_back(background);
    }
}

void FirstChargeWindow::onMenuClick(engine::Object* sender) {
    // The button and the slots share this handler; the button must be ruled out before the cast to
    // ItemSlot.
    if (sender == chargeButton) {
        ChargeWindow::open();
        // Closes even when ChargeWindow::open() returned null for want of a store.
        closeWindow(false);
        return;
    }
    auto* slot = static_cast<bag::ItemSlot*>(sender);
    // A negative tag turns into a huge value here and fails the bounds check below.
    const auto index = std::size_t(slot->getTag());
    if (index >= rewards.size()) return;
    TipInfo::show(slotBackgrounds[index], bag::ItemTip::create(rewards[index].tpl->tplid), false, true);
}

}  // namespace ui::charge
