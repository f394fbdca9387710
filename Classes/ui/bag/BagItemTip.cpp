/*
 * Shows an item's description with a row of buttons under it and carries out the chosen action.
 * Init builds the description, then the buttons, then the layout. A click enters onMenuClick,
 * which looks the item up again and calls one action; the action returns true if a confirmation
 * dialog is now open and false if the tip may close at once. After a dialog, the matching confirm
 * method closes the tip. The item is remembered by uid and grid, not by pointer, because the bag
 * can change meanwhile.
 */
#include "ui/bag/BagItemTip.h"

#include <algorithm>
#include <iterator>

#include "GameUtils.h"
#include "dal/Bag.h"
#include "dal/Character.h"
#include "dal/Novice.h"
#include "dal/Vip.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "scene/Monitor.h"
#include "ui/ClickSound.h"
#include "ui/LayoutBox.h"
#include "ui/OpenOnLevel.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/arena/MarketWindow.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/EnergyCards.h"
#include "ui/bag/ItemTip.h"
#include "ui/bag/UseWindow.h"
#include "ui/horoscope/HoroscopeWindow.h"
#include "ui/maze/ShopWindow.h"
#include "ui/novice/MaskLayer.h"
#include "ui/novice/NicknameLayer.h"
#include "ui/stonestamp/StoneStampWin.h"
#include "ui/vip/VipTurn.h"
#include "ui/vip/VipWindow.h"

namespace ui::bag {

namespace {

constexpr int MedalEquipType = 7;
constexpr int BoxPropType = 2;
constexpr int TokenPropType = 3;
constexpr int CardPropType = 4;
// canUse accepts this range, so an id in it needs a row in TokenGates or its own branch in
// useToken; otherwise the enabled button would do nothing.
constexpr std::uint32_t FirstToken = 100;
constexpr std::uint32_t LastToken = 104;
constexpr std::uint32_t NoviceStep = 10;
constexpr int NovicePriority = -129;
constexpr float PutOffWidth = 100;
constexpr float ShowWidth = 60;
constexpr float MinSpacing = -17;
constexpr std::uint16_t ShowMinLevel = 15;
constexpr std::uint32_t ShowGold = 10000;
constexpr auto LotteryPrivilege = static_cast<entities::VipPrivilegeType>(5);

// The shop and feature tokens: the level that opens them and whether the bag makes way.
struct TokenGate {
    std::uint32_t tplid;
    std::uint16_t level;
    bool closesBag;
    void (*open)();
};
// Kept out of TokenGates because it depends on a privilege, not on a level.
constexpr std::uint32_t LotteryToken = 102;
const TokenGate TokenGates[] = {
    {100, 28, true, [] { maze::ShopWindow::open(false); }},
    {101, 21, true, [] { arena::MarketWindow::open(); }},
    {103, 45, false, [] { stonestamp::StoneStampWin::open(); }},
    {104, 30, true, [] { horoscope::HoroscopeWindow::open(); }},
};

// Card types used at once from a stack; the others ask for a count.
bool usedAtOnce(std::int32_t cardType) {
    return cardType == 1 || cardType == 3 || cardType == 6 || cardType == 10 || cardType == 11;
}

std::uint16_t characterLevel() { return dal::gCharacter->selfInfo.level; }

bool sharesProfession(const entities::ItemEquipTpl& tpl) {
    // Both sides are bit masks: a need of 5 accepts profession 1 or 4 but not 2, and a need of 0
    // accepts nobody.
    return (tpl.needProfession & static_cast<std::uint32_t>(dal::gCharacter->selfInfo.profession)) != 0;
}

bool canWear(const entities::ItemEquipTpl& tpl) {
    const entities::PlayerPublicInfo& self = dal::gCharacter->selfInfo;
    if (self.level < tpl.needLevel || !sharesProfession(tpl)) return false;
    // For medals param1 is the lowest rankLevel allowed; for other equipment it is not looked at.
    return tpl.equipType != MedalEquipType || self.rankLevel >= tpl.param1;
}

// Boxes and cards need just the level, tokens also an id from 100 to 104; other types leave the
// use button disabled.
bool canUse(const entities::ItemPropTpl& tpl) {
    if (characterLevel() < tpl.getNeedLevel()) return false;
    if (tpl.propType == BoxPropType || tpl.propType == CardPropType) return true;
    return tpl.propType == TokenPropType && tpl.tplid >= FirstToken && tpl.tplid <= LastToken;
}

void toastKey(const char* key) { TipText::showStandard(GameUtils::getLocalizedString(key)); }

void closeBag() { scene::Monitor::getInstance()->closeWindowByType(WINDOW_BAG); }

// The first empty open bag cell, 0 when every one is taken.
std::uint16_t firstEmptyBagGrid() {
    // With no open cells last is FirstBagGrid - 1 and the loop does not run; 20 open cells end at
    // FirstBagGrid + 19.
    const int last = dal::Bag::FirstBagGrid + dal::gBag->openCount - 1;
    for (int grid = dal::Bag::FirstBagGrid; grid <= last && grid <= dal::Bag::LastBagGrid; ++grid) {
        if (!dal::gBag->findItemByGrid(static_cast<std::uint16_t>(grid))) return static_cast<std::uint16_t>(grid);
    }
    return 0;
}

}  // namespace

// The tip comes back autoreleased, so the caller must attach it to a parent to keep it; a failed
// init gives null.
BagItemTip* BagItemTip::create(const entities::ItemInfo& item, bool worn, bool buttons,
                               const entities::PlayerPublicInfo* owner) {
    auto* tip = new BagItemTip();
    if (!tip->initWithItemInfo(item, worn, buttons, owner)) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

BagItemTip::~BagItemTip() = default;

bool BagItemTip::initWithItemInfo(const entities::ItemInfo& item, bool worn, bool buttons,
                                  const entities::PlayerPublicInfo* tipOwner) {
    if (!engine::Node::init() || !item.tpl) return false;
    owner = tipOwner;
    grid = item.grid;
    itemUid = item.uid;
    description = ItemTip::create(item, owner);
    if (!description) return false;
    addChild(description);
    // The row is made even without buttons, because layOut measures it in either case.
    buttonRow = LayoutBox::create();
    addChild(buttonRow);
    if (buttons) buildButtons(item, worn);
    layOut(worn);
    return true;
}

bool BagItemTip::initWithTemplate(const entities::ItemTpl& tpl) {
    if (!engine::Node::init()) return false;
    description = ItemTip::create(tpl);
    if (!description) return false;
    addChild(description);
    buttonRow = LayoutBox::create();
    addChild(buttonRow);
    layOut(false);
    return true;
}

void BagItemTip::buildButtons(const entities::ItemInfo& item, bool worn) {
    if (const entities::ItemEquipTpl* equip = item.tpl->toItemEquipTpl()) {
        if (worn) {
            putOffButton = addButton("btn.putoff", PutOffWidth);
        } else {
            putOnButton = addButton("btn.puton", 0);
            if (dal::gNovice->step == NoviceStep) {
                // Set together with putOnButton, so novice can use that pointer unchecked.
                noviceFlag = true;
                putOnButton->setTouchPriority(NovicePriority);
            }
            putOnButton->setEnabled(canWear(*equip));
        }
    } else if (const entities::ItemPropTpl* prop = item.tpl->toItemPropTpl()) {
        useButton = addButton("btn.use", 0);
        useButton->setEnabled(canUse(*prop));
    }
    // Added last, after at most one other button; layOut relies on this when it adds up the
    // widths.
    showButton = addButton("btn.show", ShowWidth);
}

Scale9Button* BagItemTip::addButton(const char* key, float width) {
    Scale9Button* button = Scale9Button::create(GameUtils::getLocalizedString(key), width,
                                                Scale9Button::Handler(shared::bind(&BagItemTip::onMenuClick, this)),
                                                SCALE9_BUTTON_NORMAL);
    buttonRow->addChild(button);
    return button;
}

void BagItemTip::layOut(bool worn) {
    const engine::Size tipSize = description->getContentSize();
    float buttonsWidth = 0;
    if (!buttonRow->getChildren().empty()) {
        buttonsWidth = buttonRow->getChildren().front()->getContentSize().width;
        if (buttonRow->getChildren().size() > 1) buttonsWidth += showButton->getContentSize().width;
    }
    // Spreads the buttons over the description's width: 300 with buttons of 100 and 60 leaves a
    // gap of 140, while 120 would give -40 and is held at -17, a slight overlap.
    buttonRow->layoutHorizontally(std::max(tipSize.width - buttonsWidth, MinSpacing));
    const engine::Size rowSize = buttonRow->getContentSize();
    // With a description 200 high and a row 40 high, the description moves up to 25, the row down
    // to -110, and the whole is 250 high.
    description->setPositionY(rowSize.height / 2 + 5);
    buttonRow->setPositionY(-tipSize.height / 2 - 10);
    const float width = worn ? std::max(tipSize.width, rowSize.width) : tipSize.width;
    setContentSize(engine::Size(width, tipSize.height + rowSize.height + 10));
}

void BagItemTip::onEnter() {
    engine::Node::onEnter();
    if (noviceFlag) scheduleOnce(&BagItemTip::novice, 0.05f);
}

void BagItemTip::onExit() {
    // The mask is shared and outlives the tip, so it is reset even if the delayed call has not run
    // yet.
    if (noviceFlag) novice::MaskLayer::getInstance()->resetMask();
    engine::Node::onExit();
}

void BagItemTip::novice(float) {
    const engine::Point at = putOnButton->getPosition();
    novice::MaskLayer* mask = novice::MaskLayer::getInstance();
    // The position is in the coordinates of the button's parent, so that parent must be the
    // container passed with it.
    mask->showWithContainer(putOnButton->getParent(), nullptr, "novice_click_puton", 1, novice::CIRCLE_EFFECT_2, at,
                            at + engine::Point(60, 0), true, false);
    mask->blockAllTouches = true;
}

// Null when the item is gone or has moved: a tip opened on grid 5 no longer acts once the item
// lies in grid 9.
entities::ItemInfo* BagItemTip::currentItem() const {
    entities::ItemInfo* item = dal::gBag->findItemByItemId(itemUid);
    return item && item->grid == grid ? item : nullptr;
}

// Without a current item the click just closes the tip. While asked is true the tip must stay,
// because the open dialog calls back into it.
void BagItemTip::onMenuClick(engine::Object* sender) {
    playClickSound();
    const entities::ItemInfo* item = currentItem();
    bool asked = false;
    if (item && sender == putOnButton) asked = putOn(*item);
    if (item && sender == putOffButton) asked = putOff(*item);
    if (item && sender == useButton) asked = use(*item);
    if (item && sender == showButton) asked = showInChat();
    if (!asked) close();
}

bool BagItemTip::putOn(const entities::ItemInfo& item) {
    const entities::ItemEquipTpl* tpl = item.tpl->toItemEquipTpl();
    if (!tpl || !sharesProfession(*tpl)) {
        toastKey("bag.put_on_fail");
        return false;
    }
    // A target of 0 means there is no position for the item, and nothing is swapped.
    if (const std::uint16_t target = dal::gBag->getPutOnPosition(item)) dal::gBag->gridSwap(item.grid, target);
    return false;
}

bool BagItemTip::putOff(const entities::ItemInfo& item) {
    if (const std::uint16_t target = firstEmptyBagGrid()) {
        dal::gBag->gridSwap(item.grid, target);
    } else {
        toastKey("bag.put_off_fail");
    }
    return false;
}

bool BagItemTip::use(const entities::ItemInfo& item) {
    const entities::ItemPropInfo* prop = item.toItemPropInfo();
    if (!prop) return false;
    // Tested before the template kinds, so the rename card never reaches the box, token or card
    // branch.
    if (item.tpl->tplid == RenameCardTplid) {
        useRenameCard();
        return false;
    }
    if (item.tpl->toItemPropBoxTpl()) {
        if (prop->count == 1) {
            dal::gBag->use(item.uid, 1);
        } else {
            UseWindow::open(item);
        }
        return false;
    }
    if (item.tpl->toItemPropTokenTpl()) return useToken(*prop);
    if (item.tpl->toItemPropCardTpl()) return useCard(*prop);
    return false;
}

bool BagItemTip::useToken(const entities::ItemPropInfo& prop) {
    const std::uint32_t tplid = prop.tpl->tplid;
    if (tplid == LotteryToken) {
        if (dal::gVip->getPrivilege(LotteryPrivilege) == 1) {
            closeBag();
            vip::VipTurn::open();
            return false;
        }
        TipBox::confirm(GameUtils::getLocalizedString("open_vip_confirm"),
                        TipBox::StateHandler(shared::bind_observer(&BagItemTip::confirmOpenVip, this, autoObserver)),
                        true, 0, false);
        return true;
    }
    const auto gate = std::find_if(std::begin(TokenGates), std::end(TokenGates),
                                   [tplid](const TokenGate& g) { return g.tplid == tplid; });
    if (gate == std::end(TokenGates)) return false;
    // Token 103 shows the level notice at level 44 and opens its window at 45, leaving the bag
    // open.
    if (characterLevel() < gate->level) {
        showOpenOnLevel(static_cast<int>(gate->level));
        return false;
    }
    if (gate->closesBag) closeBag();
    gate->open();
    return false;
}

bool BagItemTip::useCard(const entities::ItemPropInfo& prop) {
    const entities::ItemPropCardTpl* card = prop.tpl->toItemPropCardTpl();
    if (card->param1 == EnergyCardType) {
        // The three cases return, so they spend one card at most and skip the count window below,
        // whatever the stack holds.
        switch (checkEnergyGain(card->param3)) {
            case EnergyUse::Full:
                toastEnergyFull();
                return false;
            case EnergyUse::Fits:
                useEnergyCards(prop.uid, 1, card->param3);
                return false;
            case EnergyUse::Overflows:
                TipBox::confirm(GameUtils::formatLocalized("main.energy_add_confirm", "u", energyRoom()).c_str(),
                                TipBox::StateHandler(shared::bind_observer(&BagItemTip::confirmUseProp, this,
                                                                           autoObserver.observer(), prop.uid)),
                                true, 0, false);
                return true;
        }
    }
    // Five cards of type 2 open the count window; five of type 3 use one at once.
    if (prop.count > 1 && !usedAtOnce(card->param1)) {
        UseWindow::open(prop);
    } else {
        dal::gBag->use(prop.uid, 1);
    }
    return false;
}

// Level 14 gets the notice and level 15 the dialog; gold is checked after the confirmation.
bool BagItemTip::showInChat() {
    if (characterLevel() < ShowMinLevel) {
        TipText::showStandard(GameUtils::formatLocalized("bag.show_unopen", "u", static_cast<unsigned>(ShowMinLevel)));
        return false;
    }
    TipBox::confirm(GameUtils::getLocalizedString("bag.show_item"),
                    TipBox::StateHandler(shared::bind_observer(&BagItemTip::confirmShowItem, this,
                                                               autoObserver.observer(), itemUid)),
                    true, 0, false);
    return true;
}

void BagItemTip::useRenameCard() {
    novice::NicknameLayer::create()->show(true);
}

// The item is looked up again, since it may have left the bag while the dialog was open. 10000
// gold is enough and 9999 is refused; whatever the answer, the tip closes.
void BagItemTip::confirmShowItem(TipBoxState state, std::uint64_t itemId) {
    if (state == TIPBOX_STATE_CONFIRM && dal::gBag->findItemByItemId(itemId)) {
        if (dal::gCharacter->wallet.gold < ShowGold) {
            toastKey("gold_not_enough");
        } else {
            dal::gBag->showItem(itemId);
        }
    }
    close();
}

void BagItemTip::confirmUseProp(TipBoxState state, std::uint64_t itemId) {
    if (state == TIPBOX_STATE_CONFIRM && dal::gBag->findItemByItemId(itemId)) {
        // Energy may have changed during the dialog, so the room is measured anew and passed in
        // place of the card's param3.
        const std::uint32_t room = energyRoom();
        useEnergyCards(itemId, 1, room);
    }
    close();
}

void BagItemTip::confirmOpenVip(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) vip::VipWindow::open();
    close();
}

// The removal can destroy this tip, so callers do it last and touch no member afterwards.
void BagItemTip::close() { closeBubbleOf(this); }

}  // namespace ui::bag
