/*
 * Lets the player drag friends from a list onto six grid places, move them between places, or drag
 * them back to the right side to dismiss them. onTouchBegan finds the source slot and startDrag
 * copies its player into dragSlot; onTouchEnded then either dismisses the player or passes the
 * drop to dropOnPlace, which applies the level's hiring limit to newcomers through dropNewFriend.
 * The drop handlers send requests to dal::gArmy and leave the places alone; uiUpdate redraws them
 * when the mercenary or friends event fires. idle guards against a second drag during the first.
 */
#include "ui/army/MercenaryPanel.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Army.h"
#include "dal/Character.h"
#include "dal/Friends.h"
#include "engine/FrameCache.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/LayoutBox.h"
#include "ui/SpriteLoad.h"
#include "ui/Tabs.h"
#include "ui/TipText.h"
#include "ui/army/mercenary/HelpLayer.h"
#include "ui/army/mercenary/ItemSlot.h"
#include "ui/army/mercenary/ItemsPanel.h"

namespace ui::army {

namespace {

// Back places in the left column, front places in the right one, top to bottom.
constexpr std::uint32_t kPlaceOrder[] = {8, 1, 16, 2, 32, 4};
// Must be one of the values in kPlaceOrder, because showHelp uses the place it finds without a
// test.
constexpr std::uint32_t kHelpPlace = 8;

// Walks up the parents, because a node inside a hidden one still reports itself as visible.
bool shownOnScreen(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

void toast(const char* key) { TipText::showStandard(GameUtils::getLocalizedString(key)); }

engine::Point worldCentre(const engine::Node* node) {
    return node->convertToWorldSpace(engine::Point(node->getContentSize().width / 2, node->getContentSize().height / 2));
}

// How many places the level allows beside the host's; 0 below the hiring level.
size_t hireLimit(unsigned level) {
    // The thresholds are tested from the highest down, so the first match is the right one: level
    // 49 fails the first test and gives 2, level 19 gives 0.
    if (level >= 50) return 3;
    if (level >= 30) return 2;
    if (level >= 20) return 1;
    return 0;
}

const char* limitToast(unsigned level) {
    // Uses the same thresholds as hireLimit and must change with it. The last text covers levels
    // 20 to 29, as dropNewFriend returns earlier below 20.
    if (level >= 50) return "army.mercenary.level50_max";
    if (level >= 30) return "army.mercenary.level30_max";
    return "army.mercenary.level20_max";
}

}  // namespace

MercenaryPanel* MercenaryPanel::create() { return engine::createAutoreleased<MercenaryPanel>(); }

bool MercenaryPanel::init() {
    if (!engine::Layer::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_ARMY);
    setTouchEnabled(true);
    setTouchPriority(-128);
    setTouchMode(engine::TouchMode::OneByOne);
    buildLeft();
    buildRight();
    // The builders return nothing, and buildRight stops early when a list cannot be created, so
    // the result is checked here.
    if (!lists[0] || !lists[1] || !dragSlot) return false;
    dal::gArmy->mercenaryEvent.attach(shared::bind_observer(&MercenaryPanel::uiUpdate, this, observer));
    // The army entries hold just a uid and the player is looked up on each redraw, so a change
    // among the friends calls for one too.
    dal::gFriends->friendsUpdateEvent.attach(shared::bind_observer(&MercenaryPanel::uiUpdate, this, observer));
    uiUpdate();
    return true;
}

void MercenaryPanel::buildLeft() {
    leftBackground = fixedSprite("ui/army/mercenary_bg_left.png");
    leftBackground->setPosition(-256, -62);
    addChild(leftBackground);
    placeBox = LayoutBox::create();
    for (size_t i = 0; i < places.size(); ++i) {
        places[i] = mercenary::ItemSlot::create(true);
        // The tag is the place's grid value, by which findPlace searches and which the drop
        // methods send on.
        places[i]->setTag(static_cast<int>(kPlaceOrder[i]));
        placeBox->addChild(places[i]);
    }
    // Filled row by row, this gives the pairs 8 and 1, 16 and 2, 32 and 4 from top to bottom.
    placeBox->layoutWithGrid(3, 2, 40, 0);
    placeBox->setPosition(215, 300);
    leftBackground->addChild(placeBox);
    dragSlot = mercenary::ItemSlot::create(true);
    dragSlot->setVisible(false);
    // The z-order of 1 keeps the dragged slot above the right background, which is added later
    // with the default order.
    addChild(dragSlot, 1);
}

void MercenaryPanel::buildRight() {
    rightBackground = fixedSprite("ui/army/mercenary_bg_right.png");
    rightBackground->setPosition(195, -60);
    addChild(rightBackground);
    const engine::Size size = rightBackground->getContentSize();
    engine::Sprite* arrow = fixedSprite("ui/common/arrowhead.png");
    arrow->setRotation(90);
    arrow->setPosition(-87, -40);
    rightBackground->addChild(arrow);
    engine::Sprite* caption = fixedSprite("ui/army/mercenary_txt_drag.png");
    caption->setPosition(25, 260);
    rightBackground->addChild(caption);
    helpButton = Button::create(fixedSprite("ui/common/btn_help.png"), nullptr,
                                shared::bind(&MercenaryPanel::onHelpClick, this));
    helpButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
    helpButton->setPosition(415, 30);
    rightBackground->addChild(helpButton);
    for (int tab = 0; tab < 2; ++tab) {
        lists[tab] = mercenary::ItemsPanel::create(tab);
        if (!lists[tab]) return;
        lists[tab]->setPosition(size.width / 2, size.height / 2 + 7);
        lists[tab]->setVisible(tab == 0);
        rightBackground->addChild(lists[tab]);
    }
    engine::FrameCache* frames = engine::FrameCache::getInstance();
    tabs = Tabs::create(frames->frameByName("ui/army/mercenary_tab_n.png"), frames->frameByName("ui/army/mercenary_tab_p.png"),
                        GameUtils::getLocalizedString("army.mercenary.tabs"),
                        Tabs::SwitchHandler(shared::bind(&MercenaryPanel::selectTab, this)), 0);
    if (!tabs) return;
    tabs->getMenu()->setTouchPriority(getTouchPriority());
    // Half the width minus 35 keeps the left edge of a centred strip of tabs at -35, whatever its
    // width.
    tabs->setPosition(tabs->getContentSize().width / 2 - 35, 150);
    rightBackground->addChild(tabs);
}

void MercenaryPanel::showHelp() {
    mercenary::ItemSlot* place = findPlace(kHelpPlace);
    mercenary::ItemSlot* first = lists[0]->findSlot(0);
    // The help layer is given world positions because the place and the list slot sit under
    // different parents.
    mercenary::HelpLayer::show(worldCentre(place), worldCentre(first));
}

void MercenaryPanel::onHelpClick(engine::Object*) {
    playClickSound();
    showHelp();
}

bool MercenaryPanel::selectTab(int tab) {
    playClickSound();
    // A false answer leaves the lists as they are and is passed back to the tabs as a refused
    // switch.
    if (!onBeforeSelectTab(tab)) return false;
    lists[0]->setVisible(tab == 0);
    lists[1]->setVisible(tab == 1);
    return true;
}

bool MercenaryPanel::onBeforeSelectTab(int) { return true; }

void MercenaryPanel::setTabVisible(unsigned index, bool visible) {
    tabs->setTabVisible(index, visible);
    // Hiding or showing a tab can change the total width, so the position is worked out again as
    // in buildRight: a width of 200 gives 65, a width of 100 gives 15.
    tabs->setPositionX(tabs->getContentSize().width / 2 - 35);
}

mercenary::ItemSlot* MercenaryPanel::findPlace(std::uint32_t grid) const {
    for (mercenary::ItemSlot* place : places) {
        if (static_cast<std::uint32_t>(place->getTag()) == grid) return place;
    }
    return nullptr;
}

void MercenaryPanel::uiUpdate() {
    // All places are cleared first, so a player who is no longer in the list disappears and one
    // who moved is not shown twice.
    for (mercenary::ItemSlot* place : places) place->displayEmpty();
    for (const entities::MercenaryInfo& entry : dal::gArmy->mercenaries) {
        mercenary::ItemSlot* place = findPlace(entry.grid);
        if (!place) {
            engine::log("mercenary on an unknown grid %u skipped", static_cast<unsigned>(entry.grid));
            continue;
        }
        // A uid without player data leaves its place empty.
        if (const entities::PlayerPublicInfo* player = mercenary::ItemSlot::findPlayer(entry.uid)) place->displayItem(*player);
    }
}

bool MercenaryPanel::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (!idle || !shownOnScreen(this)) return false;
    // The places are tried before the list. An empty place does not start a drag.
    for (mercenary::ItemSlot* place : places) {
        if (place->hasPlayer() && GameUtils::containsTouchLocation(place->getBackground(), touch)) {
            startDrag(kFromPlace, place);
            return true;
        }
    }
    // Drags start from the list of tab 0; while tab 1 is shown, just the places can be picked up.
    if (!shownOnScreen(lists[0])) return false;
    mercenary::ItemSlot* slot = lists[0]->findSlotByTouch(touch);
    if (!slot || !slot->hasPlayer()) return false;
    startDrag(kFromList, slot);
    return true;
}

void MercenaryPanel::startDrag(int tag, mercenary::ItemSlot* source) {
    const entities::PlayerPublicInfo* player = mercenary::ItemSlot::findPlayer(source->getUid());
    if (!player) return;
    idle = false;
    dragSlot->setTag(tag);
    dragSlot->displayItem(*player);
    // The source's centre is converted from world space, so the dragged slot starts exactly over
    // it, whichever parent the source has.
    dragSlot->setPosition(convertToNodeSpace(worldCentre(source)));
}

void MercenaryPanel::checkDragging() const {
    // A move or an end is valid just between startDrag and endDrag.
    engine::assertion(!idle, "MercenaryPanel - Unexpected state!", "ui/army/MercenaryPanel", __func__, __LINE__);
}

void MercenaryPanel::onTouchMoved(engine::Touch* touch, engine::TouchEvent*) {
    checkDragging();
    // Moving by the touch's delta keeps the finger's offset within the slot: from (100, 50) a
    // delta of (3, -2) leads to (103, 48).
    dragSlot->setPosition(dragSlot->getPosition() + touch->getDelta());
}

void MercenaryPanel::onTouchEnded(engine::Touch*, engine::TouchEvent*) {
    checkDragging();
    const std::uint32_t uid = dragSlot->getUid();
    const std::uint32_t own = dal::gCharacter->selfInfo.uid;
    // Dismissal needs a drag that began on a place, since a slot from the list starts over this
    // background anyway. It is tested before the places, so it wins when the slot overlaps both.
    if (dragSlot->getTag() == kFromPlace && GameUtils::isIntersectant(dragSlot->getBackground(), rightBackground, false)) {
        // The player's own entry cannot be dismissed.
        if (uid == own) toast("army.mercenary.keep_host");
        else dal::gArmy->fireFriend(uid);
    } else {
        for (mercenary::ItemSlot* place : places) {
            if (GameUtils::isIntersectant(place->getBackground(), dragSlot->getBackground(), false)) dropOnPlace(place, uid);
        }
    }
    endDrag();
}

void MercenaryPanel::dropOnPlace(mercenary::ItemSlot* place, std::uint32_t uid) {
    const auto grid = static_cast<entities::GameGridType>(place->getTag());
    // Stays 0 when no entry holds this grid; dropNewFriend reads that as an empty place.
    std::uint32_t held = 0;
    for (const entities::MercenaryInfo& entry : dal::gArmy->mercenaries) {
        if (entry.grid == grid) held = entry.uid;
    }
    // The player and friends already hired just change places, which adds nobody, so the hiring
    // limit is checked for newcomers alone.
    if (uid == dal::gCharacter->selfInfo.uid || mercenary::ItemSlot::isHired(uid)) dal::gArmy->mercenarySet(grid, uid);
    else dropNewFriend(place, uid, held);
}

void MercenaryPanel::dropNewFriend(mercenary::ItemSlot* place, std::uint32_t uid, std::uint32_t held) {
    const unsigned level = dal::gCharacter->selfInfo.level;
    const size_t limit = hireLimit(level);
    // Below level 20 the drop ends here without a toast.
    if (limit == 0) return;
    const std::uint32_t own = dal::gCharacter->selfInfo.uid;
    // The list also counts the host's own entry, while the limit does not, so the test is greater
    // than. At level 30 the limit is 2: the host and one friend make 2 and leave room, the host
    // and two friends make 3 and do not.
    const bool atLimit = dal::gArmy->mercenaries.size() > limit;
    // At the limit a newcomer may still take the place of another friend, as the number stays the
    // same. An empty place or the host's own place is refused.
    if (!atLimit || (held != 0 && held != own)) {
        // A place that already holds this uid needs no request.
        if (held != uid) dal::gArmy->mercenarySet(static_cast<entities::GameGridType>(place->getTag()), uid);
    } else if (held == own) {
        toast("army.mercenary.keep_host");
    } else {
        // What is left is an empty place at the limit, so the toast names the limit for the level.
        toast(limitToast(level));
    }
}

void MercenaryPanel::onTouchCancelled(engine::Touch*, engine::TouchEvent*) { endDrag(); }

void MercenaryPanel::endDrag() {
    // Nothing else needs restoring, because startDrag leaves the source slot as it was. A
    // cancelled touch ends here without a request.
    dragSlot->setVisible(false);
    idle = true;
}

}  // namespace ui::army
