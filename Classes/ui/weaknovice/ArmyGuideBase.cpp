/*
 * Gives the army guides their shared steps: checks on the army data, pointing at the main menu's
 * button or at a window tab, and the formation drag. Derived guides hear of progress through
 * handlers attached to events of the monitor, the window and dal::gArmy, each guarded against a
 * second attachment. findArmyWindow() or keepArmyWindow() has to fill the handle before pointTab()
 * or startDrag(), which finish the guide when they get no window. startDrag() locks the window's
 * close button and tabs, and endDrag() releases them.
 */
#include "ui/weaknovice/ArmyGuideBase.h"

#include "dal/Army.h"
#include "dal/Building.h"
#include "dal/Character.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/TemplateLoader.h"
#include "GameUtils.h"
#include "scene/Monitor.h"
#include "engine/MenuItemSprite.h"
#include "scene/main/MainMenuLayer.h"
#include "ui/Button.h"
#include "ui/SpriteLoad.h"
#include "ui/TabItem.h"
#include "ui/Tabs.h"
#include "ui/army/ArmyWindow.h"
#include "ui/army/FormationPanel.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/NoviceDrag.h"
#include "ui/weaknovice/WeakNoviceGuider.h"

namespace ui::weaknovice {

namespace {
constexpr std::uint32_t kBarrack = 1;
const engine::Point kDragEnd(200, -65);  // from the screen's centre
}  // namespace

bool ArmyGuideBase::canUpgrade(entities::ArmyType type) {
    // The type doubles as the index into the army list, so a list that is too short answers false
    // instead of being read past its end.
    if (!dal::gArmy || !entities::gTemplate || !dal::gCharacter || dal::gArmy->armies.size() <= type) return false;
    const entities::ArmyInfo& army = dal::gArmy->armies[type];
    const entities::ArmyLevelTpl* current = entities::gTemplate->findArmyLevel(type, army.level);
    const entities::ArmyLevelTpl* next = entities::gTemplate->findArmyLevel(type, army.level + 1);
    // At the highest level there is no record for level + 1, so a fully upgraded unit answers
    // false here.
    if (!current || !next) return false;
    const entities::BuildingTpl* barrack =
        dal::gBuilding ? dal::gBuilding->findBuilding(static_cast<entities::BuildingType>(kBarrack)) : nullptr;
    // The barrack must have reached the level of the next record: with next->level 4, a barrack of
    // level 3 refuses and one of level 4 passes. Without a barrack record this condition is
    // skipped and only the price decides.
    if (barrack && barrack->level < next->level) return false;
    // The price of going up stands in the record of the current level, not in that of the next
    // one.
    return dal::gCharacter->wallet.soul >= current->cost;
}

bool ArmyGuideBase::formationHoldsAny() {
    return dal::gArmy &&
           (dal::gArmy->formation[0] != dal::Army::EmptySlot || dal::gArmy->formation[2] != dal::Army::EmptySlot);
}

bool ArmyGuideBase::formationHolds(entities::ArmyType type) {
    return dal::gArmy && (dal::gArmy->formation[0] == type || dal::gArmy->formation[2] == type);
}

ui::army::ArmyWindow* ArmyGuideBase::getArmyWindow() const { return window.get(); }

bool ArmyGuideBase::pointArmyButton(bool unfold, float heightFactor, float extra) {
    return pointMenuItem(scene::main::MainMenuLayer::ITEM_ARMY, engine::Point(0.5f, heightFactor), engine::Point(0, extra),
                         90, unfold) != nullptr;
}

void ArmyGuideBase::attachWindowEvent() {
    if (windowAttached) return;
    windowAttached = true;
    scene::Monitor::getInstance()->windowEvent.attach(
        shared::bind_observer(&ArmyGuideBase::onWindowOpen, this, observer));
}

void ArmyGuideBase::findArmyWindow() {
    // The cast gives null for an absent window or one of another class, which leaves the handle
    // empty.
    keepArmyWindow(dynamic_cast<ui::army::ArmyWindow*>(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_ARMY)));
}

void ArmyGuideBase::keepArmyWindow(ui::army::ArmyWindow* army) { window.reset(army); }

bool ArmyGuideBase::pointTab(unsigned index, float arrowDy) {
    ui::army::ArmyWindow* army = getArmyWindow();
    ui::TabItem* tab = army && army->getTabs() ? army->getTabs()->getTabByIndex(index) : nullptr;
    if (!tab) {
        finish();
        return false;
    }
    removeRing();
    scaleFactor = army->getScale();
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(tab);
    // The content size is unscaled, hence the factor s in each use: a tab of 100 by 40 at scale
    // 0.5 gets a hole of 50 by 20 and a ring 25 right of and 10 above its origin.
    const engine::Size size = tab->getContentSize();
    placeRing("around4", at + engine::Point(size.width * s / 2, size.height * s / 2), s);
    placeArrow(engine::Point(at.x + size.width * s / 2, at.y + arrowDy), -90);
    newMask(size.width * s, size.height * s, at, true);
    // Pointing at a second tab of the same window must not attach again, or onTabChange() would
    // run twice for one change. A reopened window has another id and gets its own handler.
    if (tabWindowId != army->uniqueId()) {
        tabWindowId = army->uniqueId();
        army->tabEvent.attach(shared::bind_observer(&ArmyGuideBase::onTabChange, this, observer));
    }
    return true;
}

void ArmyGuideBase::onTabChange(int) {}

void ArmyGuideBase::startDrag(unsigned char from) {
    ui::army::ArmyWindow* army = getArmyWindow();
    engine::Node* item = army && army->formationPanel ? army->formationPanel->getItemByIndex(from) : nullptr;
    if (!item) {
        finish();
        return;
    }
    removeRing();
    removeMask();
    hideArrow();
    const engine::Size screen = screenSize();
    const engine::Point centre(screen.width / 2, screen.height / 2);
    hint = fixedSprite("ui/common/tip_text_bg.png");
    engine::Label* text = engine::Label::create(GameUtils::getLocalizedString("novice_army_open6_1"), "HelveticaNeue", 20);
    text->setColor(engine::Rgb{255, 255, 0});
    text->setPosition(hint->getContentSize().width / 2, hint->getContentSize().height / 2);
    hint->addChild(text);
    hint->setPosition(centre.x, centre.y - 190 * scaleFactor);
    addChild(hint);
    // Closing the window or changing tabs would take the dragged item away, so both stay blocked
    // until endDrag().
    if (ui::Button* close = army->getCloseButton()) close->setEnabled(false);
    army->tabLocked = true;
    drag = NoviceDrag::create();
    addChild(drag, 1);
    // The hand's goal is a fixed distance from the centre, not scaled with the window: on a 640 by
    // 960 screen it is (520, 415).
    drag->play(worldOrigin(item), centre + kDragEnd);
    if (guider) {
        guider->setVisible(false);
        guider->cleanLabel();
    }
    attachFormation();
}

void ArmyGuideBase::endDrag() {
    // The window may be gone by now; the drag hand is a child of the guide and is removed either
    // way.
    if (ui::army::ArmyWindow* army = getArmyWindow()) {
        if (ui::Button* close = army->getCloseButton()) close->setEnabled(true);
        army->tabLocked = false;
    }
    if (drag) {
        // The pointer is not a weak handle, so it is cleared with the removal to keep getDrag()
        // from returning a removed node.
        drag->removeFromParent();
        drag = nullptr;
    }
}

void ArmyGuideBase::attachFormation() {
    // Without the army data the flag stays false, so a later call can still attach.
    if (formationAttached || !dal::gArmy) return;
    formationAttached = true;
    dal::gArmy->formationEvent.attach(shared::bind_observer(&ArmyGuideBase::onFormation, this, observer));
}

void ArmyGuideBase::onFormation() {}

void ArmyGuideBase::attachArmyUpdate() {
    if (upgradeAttached || !dal::gArmy) return;
    upgradeAttached = true;
    dal::gArmy->armyUpdateEvent.attach(shared::bind_observer(&ArmyGuideBase::onUpgrade, this, observer));
}

void ArmyGuideBase::onUpgrade() {}

}  // namespace ui::weaknovice
