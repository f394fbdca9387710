/*
 * Leads the player from the army button to the swordsman, through its upgrades, to the formation
 * tab and a drag into the formation. Window, selection, upgrade, tab and formation events each
 * drive the next step, while ArmyGuideBase supplies the army window, the tab pointing and the
 * dragging. The upgrade part is left out when swordsmanToUpgrade says no, in which case a touch on
 * a large mask leads on. scaleFactor is set when the swordsman is pointed at and reused by the
 * selection step, so that order must hold.
 */
#include "ui/weaknovice/NoviceSwordsman.h"

#include "SpriteFrameMgr.h"
#include "dal/Army.h"
#include "dal/Novice.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "ui/Button.h"
#include "ui/SpriteLoad.h"
#include "ui/army/ArmyWindow.h"
#include "ui/army/BarrackPanel.h"
#include "ui/army/barrack/ArmyItem.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/WeakNoviceGuider.h"

namespace ui::weaknovice {

NoviceSwordsman* NoviceSwordsman::create() { return engine::createAutoreleased<NoviceSwordsman>(); }

// The size is tested before the index, so a short army list gives false. LastGuidedLevel is
// included: at level 9 one more upgrade is still asked for, at level 10 none is.
bool NoviceSwordsman::swordsmanToUpgrade() {
    return dal::gArmy && dal::gArmy->armies.size() > entities::ARMY_SWORDSMAN &&
           dal::gArmy->armies[entities::ARMY_SWORDSMAN].level <= LastGuidedLevel &&
           canUpgrade(entities::ARMY_SWORDSMAN);
}

void NoviceSwordsman::show(engine::Node* node) {
    type = dal::WEAK_NOVICE_SWORDSMAN;
    // A swordsman already in the formation makes the guide pointless, so this ends it even if it
    // was never recorded as seen. Without novice data the record is taken as unseen.
    if (formationHolds(entities::ARMY_SWORDSMAN) || (dal::gNovice && dal::gNovice->checkWeakNovice(type)) ||
        isQuestFinish()) {
        finish();
        return;
    }
    hint = nullptr;
    WeakNoviceBase::show(node);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    for (const char* plist : {"effect/guide/around0.animate.plist", "effect/guide/around2.animate.plist",
                              "effect/guide/around3.animate.plist", "effect/guide/around4.animate.plist",
                              "effect/guide/arrow.animate.plist"})
        cache->addAnimationFile(plist);
    // Without an army button there is no bubble and no window event to wait for.
    if (!pointArmyButton(false, 1, 60)) return;
    writeBubble(screenCentre() + engine::Point(-130, -100),
                {white("weaknovice_swordsman1_1"), red("weaknovice_swordsman1_2", false, 0),
                 white("weaknovice_swordsman1_3")},
                DIRECTION_LEFT_ABOVE);
    attachWindowEvent();
}

// Called for windows of every kind; those opened without an army window present are passed over.
// The pointing waits StepDelay, so pointSwordsman looks the window and panel up again and does not
// rely on this check.
void NoviceSwordsman::onWindowOpen(bool opened, ui::WindowsType, ui::BaseWindow*) {
    if (!opened) return;
    findArmyWindow();
    if (getArmyWindow()) scheduleOnce(&NoviceSwordsman::pointSwordsman, StepDelay);
}

void NoviceSwordsman::pointSwordsman(float) {
    ui::army::ArmyWindow* army = getArmyWindow();
    ui::army::BarrackPanel* panel = army ? army->barrackPanel : nullptr;
    engine::Node* item = panel ? panel->getArmyItemByType(entities::ARMY_SWORDSMAN) : nullptr;
    if (!item || !item->getParent()) {
        finish();
        return;
    }
    removeRing();
    scaleFactor = army->getScale();
    const float s = scaleFactor;
    lift();
    // The item's position is taken as its centre. With an item of 100 by 120 at (300, 400) and
    // scale 1, the mask corner is (250, 340) and the arrow stands at (170, 400).
    const engine::Point at = item->getParent()->convertToWorldSpace(item->getPosition());
    const engine::Size size = item->getContentSize();
    newMask(size.width, size.height, at - engine::Point(size.width / 2, size.height / 2), true);
    placeArrow(engine::Point(at.x - size.width - 30 * s, at.y), 0);
    // Reopening the window can bring a new panel, which needs its own observer, while the same
    // panel must not get a second one or onArmySelect would run twice for each selection. The id
    // tells the two cases apart.
    if (panelId != panel->uniqueId()) {
        panelId = panel->uniqueId();
        panel->armySelected.attach(shared::bind_observer(&NoviceSwordsman::onArmySelect, this, observer));
    }
    writeBubble(screenCentre() + engine::Point(180, 10),
                {white("weaknovice_swordsman2_1"), red("weaknovice_swordsman2_2", false, 0),
                 white("weaknovice_swordsman2_3"), white("weaknovice_swordsman2_4", true),
                 red("weaknovice_swordsman2_5", false, 0), white("weaknovice_swordsman2_6")},
                DIRECTION_RIGHT_ABOVE);
}

void NoviceSwordsman::onArmySelect() {
    ui::army::ArmyWindow* army = getArmyWindow();
    ui::army::BarrackPanel* panel = army ? army->barrackPanel : nullptr;
    // Selecting another army leaves the pointer on the swordsman and the guide waiting.
    if (!panel || panel->selectedType != entities::ARMY_SWORDSMAN) return;
    ui::Button* button = panel->getUpgradeBtn();
    if (!button) {
        finish();
        return;
    }
    removeRing();
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(button);
    const engine::Size size = button->getContentSize();
    placeRing("around2", at + engine::Point(size.width * s / 2, size.height * s / 2), s);
    // With an upgrade possible, the mask is cut to the button and onUpgrade carries on after it.
    // Otherwise no upgrade event would come, so a larger area is shown without an arrow and a
    // touch on the mask moves the guide on.
    if (swordsmanToUpgrade()) {
        newMask(size.width * s, size.height * s, at, true);
        placeArrow(engine::Point(at.x - 60, at.y + 35), 0);
        attachArmyUpdate();
    } else {
        newMask(262 * s, 347 * s, engine::Point(at.x - 30, at.y - 8), true)
            ->touchEvent.attach(shared::bind_observer(&NoviceSwordsman::onLargeMask, this, observer));
        hideArrow();
    }
    writeBubble(engine::Point(screenCentre().x - 60, at.y - 30),
                {white("weaknovice_swordsman3_1"), red("weaknovice_swordsman3_2", false, 0),
                 white("weaknovice_swordsman3_3"), white("weaknovice_swordsman3_4", true),
                 white("weaknovice_swordsman3_5", true), yellow("weaknovice_swordsman3_6", true)},
                DIRECTION_LEFT_BELOW);
    // The sheet is added before the sprite is requested, and the portrait is set after
    // writeBubble, on the bubble that now shows the text.
    engine::FrameCache::getInstance()->addSheet("ui/drama/1011_half.plist");
    guider->setGuilderIcon(fixedSprite("ui/drama/1011_half.png"));
    guider->setDirection(DIRECTION_LEFT_BELOW);
}

// Stays on the upgrade button as long as another guided upgrade is possible. Going from level 8 to
// 9 keeps it there if the next one can be made; reaching 10, or being unable to upgrade, leads to
// the formation tab.
void NoviceSwordsman::onUpgrade() {
    if (!swordsmanToUpgrade()) pointFormationTab();
}

void NoviceSwordsman::onLargeMask(bool) { pointFormationTab(); }

void NoviceSwordsman::pointFormationTab() {
    // If the tab could not be pointed at, no text is written for it.
    if (!pointTab(FormationTab, -60)) return;
    writeBubble(screenCentre() + engine::Point(-180, -140),
                {white("weaknovice_swordsman4_1"), white("weaknovice_swordsman4_2", true),
                 red("weaknovice_swordsman4_3", true), white("weaknovice_swordsman4_4")},
                DIRECTION_LEFT_ABOVE);
}

// The drag hint starts on the actual tab change, however the player got to the tab.
void NoviceSwordsman::onTabChange(int tab) {
    if (tab == static_cast<int>(FormationTab)) startDrag(1);
}

void NoviceSwordsman::onFormation() {
    // Formation changes that leave the swordsman out are ignored, so the drag hint keeps running
    // until the right army is placed.
    if (!formationHolds(entities::ARMY_SWORDSMAN)) return;
    // The drag hint is stopped before the guide itself ends.
    endDrag();
    finish();
}

}  // namespace ui::weaknovice
