/*
 * Guides the player to upgrade the sentry army, first at the army button and then at the upgrade
 * button in the army window. show starts it, the window event leads to pointUpgrade, and each army
 * update reaches onUpgrade, which either invites a second upgrade or shows the closing text. step
 * counts the upgrades since the window opened and also decides whether a touch may end the guide.
 */
#include "ui/weaknovice/UpgradeArmy.h"

#include "dal/Novice.h"
#include "engine/AnimationCache.h"
#include "ui/Button.h"
#include "ui/army/ArmyWindow.h"
#include "ui/army/BarrackPanel.h"

namespace ui::weaknovice {

namespace {
constexpr std::uint8_t kDone = 2;
const engine::Point kBubbleMenu(360, 260);
const engine::Point kBubbleWindow(360, 310);
}  // namespace

UpgradeArmy* UpgradeArmy::create() { return engine::createAutoreleased<UpgradeArmy>(); }

bool UpgradeArmy::init() {
    if (!ArmyGuideBase::init()) return false;
    setTouchPriority(-128);
    setTouchEnabled(true);
    return true;
}

void UpgradeArmy::show(engine::Node* node) {
    type = dal::WEAK_NOVICE_ARMY_UPGRADE;
    // Without a possible sentry upgrade there is nothing to teach, so the guide ends before it
    // enters the scene.
    if ((dal::gNovice && dal::gNovice->checkWeakNovice(type)) || !canUpgrade(entities::ARMY_SENTRY) ||
        isQuestFinish()) {
        finish();
        return;
    }
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    for (const char* plist : {"effect/guide/around0.animate.plist", "effect/guide/around2.animate.plist",
                              "effect/guide/arrow.animate.plist"})
        cache->addAnimationFile(plist);
    WeakNoviceBase::show(node);
    // Without the army button there is nothing to describe, so neither text nor window event
    // follows.
    if (!pointArmyButton(true, 2, 0)) return;
    writeBubble(kBubbleMenu,
                {white("weaknovice_upgrade_army1_1"), white("weaknovice_upgrade_army1_2", true),
                 red("weaknovice_upgrade_army1_3", false, 0), white("weaknovice_upgrade_army1_4")},
                DIRECTION_LEFT_ABOVE);
    attachWindowEvent();
}

void UpgradeArmy::onWindowOpen(bool opened, ui::WindowsType, ui::BaseWindow*) {
    if (!opened) return;
    // Each opening starts the count over, so the first upgrade in this window is number 1 again.
    step = 0;
    attachArmyUpdate();
    scheduleOnce(&UpgradeArmy::pointUpgrade, StepDelay);
}

void UpgradeArmy::pointUpgrade(float) {
    // Refreshes the window that getArmyWindow returns, which must therefore be read after it.
    findArmyWindow();
    ui::army::ArmyWindow* army = getArmyWindow();
    ui::Button* button = army && army->barrackPanel ? army->barrackPanel->getUpgradeBtn() : nullptr;
    if (!button) return;
    lift();
    removeRing();
    scaleFactor = army->getScale();
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(button);
    const engine::Size size = button->getContentSize();
    // Content sizes leave out the window's scale, so it is applied by hand. At scale 0.8 a button
    // of 150 by 50 at (500, 100) gets a 120 by 40 hole and a ring at (560, 120); the arrow's
    // offsets are unscaled, which puts it at (440, 135).
    newMask(size.width * s, size.height * s, at, true);
    placeArrow(engine::Point(at.x - 60, at.y + 35), 0);
    placeRing("around2", at + engine::Point(size.width * s / 2, size.height * s / 2), s);
    writeBubble(kBubbleWindow,
                {white("weaknovice_upgrade_army2_1"), yellow("weaknovice_upgrade_army2_2", false, 0),
                 white("weaknovice_upgrade_army2_3"), white("weaknovice_upgrade_army2_4", true)},
                DIRECTION_LEFT_ABOVE);
}

void UpgradeArmy::onUpgrade() {
    ++step;
    // After the first upgrade, with another possible, only the text changes and the mask, arrow
    // and ring stay on the button. A second upgrade, or a first that leaves none possible, goes on
    // to the closing text.
    if (step == 1 && canUpgrade(entities::ARMY_SENTRY)) {
        writeBubble(kBubbleWindow,
                    {red("weaknovice_upgrade_army3_1"), red("weaknovice_upgrade_army3_2", true),
                     white("weaknovice_upgrade_army3_3", true)},
                    DIRECTION_LEFT_ABOVE);
        return;
    }
    // Assigned rather than counted: the first upgrade may arrive here with step 1, and a further
    // one during the closing text with 3, yet onTouchBegan tests for exactly 2.
    step = kDone;
    removeMask();
    hideArrow();
    removeRing();
    writeBubble(kBubbleWindow,
                {white("weaknovice_upgrade_army4_1"), yellow("weaknovice_upgrade_soul", false, 0),
                 white("weaknovice_upgrade_army4_2", true), red("weaknovice_upgrade_army4_3", false, 0),
                 white("weaknovice_upgrade_army4_4")},
                DIRECTION_LEFT_ABOVE);
}

bool UpgradeArmy::onTouchBegan(engine::Touch*, engine::TouchEvent*) {
    // Until the closing text touches are declined, so that they can reach the button being pointed
    // at.
    if (step != kDone) return false;
    finish();
    return true;
}

}  // namespace ui::weaknovice
