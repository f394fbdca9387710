/*
 * Shows the building, waits for its window, explains it and then hands control to the window's
 * help button. The window event fills the weak handle and schedules the first text; a touch at
 * step 1 moves on to the button. From step 2 on, onTouchBegan no longer claims touches, and the
 * end comes through the mask's touchEvent and onClick instead. The window is looked up again at
 * each text, as it may be gone by then.
 */
#include "ui/weaknovice/BuildingOpenSlave.h"

#include "engine/AnimationCache.h"
#include "scene/main/MainMenuLayer.h"
#include "ui/Button.h"
#include "ui/slave/SlaveWindow.h"
#include "ui/weaknovice/HighlightMask.h"

namespace ui::weaknovice {

namespace {

constexpr entities::BuildingType kSlave{16};
const engine::Point kExplanationBubble(-180, 0);  // from the screen's centre
const engine::Point kHelpBubble(-180, -150);

constexpr BubbleRun kBuildingRuns[] = {
    white("weaknovice_slave1_1"),        yellow("weaknovice_slave1_2", false, 0),
    yellow("weaknovice_slave1_3", true), white("weaknovice_slave1_4", false, 0),
    red("weaknovice_slave1_5", true),    white("weaknovice_slave1_6", false, 0),
    red("weaknovice_slave1_7")};
constexpr BubbleRun kExplanationRuns[] = {white("weaknovice_slave2_1"), red("weaknovice_slave2_2", false, 0),
                                          red("weaknovice_slave2_3", true), white("weaknovice_slave2_4"),
                                          white("weaknovice_slave2_5", true)};
constexpr BubbleRun kHelpRuns[] = {white("weaknovice_slave3_1"), yellow("weaknovice_slave3_2", false, 0),
                                   white("weaknovice_slave3_3"), white("weaknovice_slave3_4", true)};

}  // namespace

BuildingOpenSlave* BuildingOpenSlave::create() { return engine::createAutoreleased<BuildingOpenSlave>(); }

BuildingOpenSlave::BuildingOpenSlave() : BuildingOpenBase(kSlave, dal::WEAK_NOVICE_SLAVE_OPEN) {
    revealOffset = engine::Point(30, 30);
}

void BuildingOpenSlave::showBuildingEffect(float dt) {
    // The menu is disabled before the base effect starts, and skipped if there is no menu layer.
    if (scene::main::MainMenuLayer* menu = getMenuLayer()) menu->setMenuEnable(false);
    BuildingOpenBase::showBuildingEffect(dt);
}

void BuildingOpenSlave::pointBuilding() {
    BuildingOpenBase::pointBuilding();
    engine::Point at;
    engine::Size size;
    // Without a frame there is nothing to point at, and the window observer stays unattached.
    if (!buildingFrame(at, size)) return;
    newMask(size.width - 110, size.height - 30, at + engine::Point(43, 11), true);
    placeArrow(engine::Point(at.x + size.width / 2, at.y - 50), -90);
    writeBubble(at + engine::Point(0, -120), kBuildingRuns, DIRECTION_LEFT_BELOW);
    attachWindowEvent(shared::bind_observer(&BuildingOpenSlave::onWindowOpen, this, observer));
}

void BuildingOpenSlave::onWindowOpen(bool opened, ui::WindowsType, ui::BaseWindow*) {
    auto* slave = dynamic_cast<ui::slave::SlaveWindow*>(awaitWindow(opened, ui::WINDOW_SLAVE));
    if (!slave) return;
    window.reset(slave);
    windowFound = true;
    // Loaded here because pointHelp places a ring named around4, which needs this animation in the
    // cache.
    engine::AnimationCache::getInstance()->addAnimationFile("effect/guide/around4.animate.plist");
    // The first text is drawn from a timer, outside the window event; showDescription therefore
    // checks the weak handle afresh.
    scheduleOnce(&BuildingOpenSlave::delayDescription, StepDelay);
}

void BuildingOpenSlave::delayDescription(float) { showDescription(); }

void BuildingOpenSlave::showDescription() {
    ui::slave::SlaveWindow* slave = window.get();
    if (!slave) {
        finish();
        return;
    }
    if (step == 0) {
        hideArrow();
        liftOver(slave);
        // A hole of zero size: the text concerns the whole window, so no part of it is singled
        // out.
        newMask(0, 0, engine::Point(0, 0), false, 0, 0);
        writeBubble(screenCentre() + kExplanationBubble, kExplanationRuns, DIRECTION_LEFT_ABOVE);
        ++step;
    } else if (step == 1) {
        pointHelp();
        ++step;
    }
}

// Must be called only while the window is alive: it uses the handle without a check and relies on
// showDescription having tested it in the same call.
void BuildingOpenSlave::pointHelp() {
    ui::Button* target = window.get()->getHelpButton();
    if (!target) {
        finish();
        return;
    }
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(target);
    // The content size is unscaled, so each use of it below is multiplied by the scale factor. For
    // a button 40 high at scale 0.5 the arrow sits (80 - 10) * 0.5 = 35 below the button's origin.
    const engine::Size size = target->getContentSize();
    newMask(size.width * s, size.height * s, at, true)
        ->touchEvent.attach(shared::bind_observer(&BuildingOpenSlave::onClick, this, observer));
    placeArrow(engine::Point(at.x + size.width * s / 2, at.y - (2 * size.height - 10) * s), -90);
    placeRing("around4", at + engine::Point(size.width * s / 2, size.height * s / 2), 0.8f * s);
    writeBubble(screenCentre() + kHelpBubble, kHelpRuns, DIRECTION_LEFT_ABOVE);
}

void BuildingOpenSlave::onClick(bool inside) {
    // A touch outside the hole changes nothing, and the guide stays until the button itself is
    // hit.
    if (inside) finish();
}

bool BuildingOpenSlave::onTouchBegan(engine::Touch*, engine::TouchEvent*) {
    if (!touchPass) return true;
    // At step 0 the building's tap must get through, and from step 2 on the help button's; only
    // the touch in between is claimed to turn the page.
    if (step != 1 || !windowFound) return false;
    showDescription();
    return true;
}

ui::slave::SlaveWindow* BuildingOpenSlave::getSlaveWindow() const { return window.get(); }

}  // namespace ui::weaknovice
