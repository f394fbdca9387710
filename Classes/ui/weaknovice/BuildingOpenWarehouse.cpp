/*
 * Leads from the building to its upgrade window and marks the upgrade button there. The window
 * event stores a weak handle, and a timer then runs pointUpgrade, which cuts the hole and listens
 * to the mask. The guide finishes on a touch inside that hole, whether or not an upgrade follows.
 * Until the building has been marked, onTouchBegan claims all touches; afterwards it lets them
 * through unless touchPass is off.
 */
#include "ui/weaknovice/BuildingOpenWarehouse.h"

#include "engine/AnimationCache.h"
#include "scene/main/MainScene.h"
#include "ui/Button.h"
#include "ui/upgrade/UpgradeWindow.h"
#include "ui/weaknovice/HighlightMask.h"

namespace ui::weaknovice {

namespace {

constexpr entities::BuildingType kWarehouse{3};
constexpr float kShiftX = 60;

constexpr BubbleRun kBuildingRuns[] = {
    white("weaknovice_warehouse1_1"),     red("weaknovice_warehouse1_2", false, 0),
    white("weaknovice_warehouse1_3"),     white("weaknovice_warehouse1_4", true),
    red("weaknovice_warehouse1_5", false, 0), red("weaknovice_warehouse1_6", true)};
constexpr BubbleRun kUpgradeRuns[] = {white("weaknovice_warehouse2_1")};
constexpr BubbleRun kBusyRuns[] = {white("weaknovice_warehouse3_1"), red("weaknovice_warehouse3_2", true),
                                   red("weaknovice_warehouse3_3", true), white("weaknovice_warehouse3_4")};

}  // namespace

BuildingOpenWarehouse* BuildingOpenWarehouse::create() { return engine::createAutoreleased<BuildingOpenWarehouse>(); }

BuildingOpenWarehouse::BuildingOpenWarehouse() : BuildingOpenBase(kWarehouse, dal::WEAK_NOVICE_WAREHOUSE_OPEN) {
    revealOffset = engine::Point(65, 10);
}

void BuildingOpenWarehouse::show(engine::Node* node) {
    // With the quest already done there is nothing to teach, so the guide finishes without running
    // the base show.
    if (isQuestFinish()) {
        finish();
        return;
    }
    engine::AnimationCache::getInstance()->addAnimationFile("effect/guide/around2.animate.plist");
    BuildingOpenBase::show(node);
}

void BuildingOpenWarehouse::pointBuilding() {
    BuildingOpenBase::pointBuilding();
    engine::Point at;
    engine::Size size;
    if (!buildingFrame(at, size, kShiftX)) return;
    newMask(size.width / 2 - 30, size.height / 2 + 40, at + engine::Point(73, 21), true);
    placeArrow(engine::Point(at.x + size.width / 2 - 50, at.y + size.height), 90);
    writeBubble(at + engine::Point(0, 30), kBuildingRuns, DIRECTION_LEFT_BELOW);
    // Set only once mask, arrow and bubble are in place; from then on onTouchBegan lets the
    // player's tap through.
    pointed = true;
    attachWindowEvent(shared::bind_observer(&BuildingOpenWarehouse::onWindowOpen, this, observer));
}

void BuildingOpenWarehouse::onWindowOpen(bool opened, ui::WindowsType, ui::BaseWindow*) {
    auto* upgrade = dynamic_cast<ui::upgrade::UpgradeWindow*>(awaitWindow(opened, ui::WINDOW_UPGRADE));
    // The cast gives null for a null window or one of another class, and nothing is scheduled
    // then.
    if (!upgrade) return;
    window.reset(upgrade);
    if (scene::MainScene* city = getMainScene()) city->setEnableMove(true);
    scheduleOnce(&BuildingOpenWarehouse::pointUpgrade, StepDelay);
}

void BuildingOpenWarehouse::pointUpgrade(float) {
    ui::upgrade::UpgradeWindow* upgrade = window.get();
    // The window may have closed during the delay, so a dead handle and a missing button are
    // treated alike.
    ui::Button* target = upgrade ? upgrade->getUpgradeButton() : nullptr;
    if (!target) {
        finish();
        return;
    }
    liftOver(upgrade);
    // The content size is unscaled: a button of 120 by 40 at scale 0.5 needs a hole of 60 by 20,
    // with the ring's centre 30 right of its origin and 10 above it.
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(target);
    const engine::Size size = target->getContentSize();
    placeRing("around2", at + engine::Point(size.width * s / 2, size.height * s / 2), s);
    newMask(size.width * s, size.height * s, at, true)
        ->touchEvent.attach(shared::bind_observer(&BuildingOpenWarehouse::onClick, this, observer));
    placeArrow(engine::Point(at.x - 70 * s, at.y + size.height * s / 2), 0);
    const engine::Point bubble(at.x - 200, screenSize().height / 2 + 30);
    // With all queues busy an upgrade cannot simply be started, so the player gets a different
    // text; hole and arrow stay the same.
    if (upgrade->isAllQueuesBusy()) writeBubble(bubble, kBusyRuns, DIRECTION_RIGHT_BELOW);
    else writeBubble(bubble, kUpgradeRuns, DIRECTION_RIGHT_BELOW);
}

void BuildingOpenWarehouse::onClick(bool inside) {
    // Touches outside the hole are ignored and leave the guide running.
    if (inside) finish();
}

bool BuildingOpenWarehouse::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return !touchPass || !pointed; }

ui::upgrade::UpgradeWindow* BuildingOpenWarehouse::getUpgradeWindow() const { return window.get(); }

}  // namespace ui::weaknovice
