/*
 * Drives a guided building upgrade whose positions and texts come from a Layout, so one class can
 * serve several buildings. Events carry it along: building click, ring menu, upgrade window,
 * building update and finally a click in the window. The flag stepDone divides its life: before
 * the update a closed window or a lost target abandons the guide, after it the same guide ends as
 * a success. Both exits share the finished flag, so only the first of them takes effect.
 */
#include "ui/weaknovice/BuildingUpgradeGuide.h"

#include "dal/Building.h"
#include "dal/Novice.h"
#include "engine/AnimationCache.h"
#include "engine/Log.h"
#include "scene/Monitor.h"
#include "scene/main/CityBuilding.h"
#include "scene/main/CityBuildingMenu.h"
#include "scene/main/MainCityLayer.h"
#include "scene/main/MainScene.h"
#include "shared/Retainer.h"
#include "ui/Button.h"
#include "ui/upgrade/UpgradeWindow.h"
#include "ui/weaknovice/HighlightMask.h"

namespace ui::weaknovice {

namespace {
const engine::Point kLateBubble(200, 0);  // from the screen's centre

}  // namespace

BuildingUpgradeGuide::BuildingUpgradeGuide(entities::BuildingType building, const Layout& stepLayout)
    : BuildingOpenBase(building, dal::WEAK_NOVICE_NONE), layout(stepLayout) {
    revealOffset = layout.effectOffset;
}

void BuildingUpgradeGuide::pointBuilding() {
    BuildingOpenBase::pointBuilding();
    // Above every window from here: a notice opening under the guide could take no tap, and one
    // opening between two of its masks would take the taps the guide lets through.
    holdQueue();
    scene::main::CityBuilding* building = getBuilding();
    scene::main::MainCityLayer* city = getCityLayer();
    if (!building || !city) {
        abandon("the building went");
        return;
    }
    const engine::Point at = worldOrigin(building);
    const engine::Size size = building->getContentSize();
    // The hole is the building's frame cut down and shifted. A frame of 200 by 150 with a shrink
    // of 40 by 20 and an offset of (20, 10) gives a hole of 160 by 130, leaving 20 free on each
    // side and 10 above and below.
    newMask(size.width - layout.holeShrink.width, size.height - layout.holeShrink.height, at + layout.holeOffset, true);
    placeArrow(engine::Point(at.x + size.width / 2, at.y) + layout.arrowOffset, -90);
    writeBubble(screenCentre() + layout.bubble1, layout.runs1, layout.direction1);
    if (!menuAttached) {
        menuAttached = true;
        city->buildingClickEvent.attach(shared::bind_observer(&BuildingUpgradeGuide::onMenuOpen, this, observer));
    }
}

void BuildingUpgradeGuide::onMenuOpen(scene::main::CityBuildingMenu* menu) {
    // Touches and building clicks are held off until delayPointMenu has the button at rest or
    // gives up.
    touchPass = false;
    if (scene::main::MainCityLayer* city = getCityLayer()) city->setBuildingsClickable(false);
    buildingMenu.reset(menu);
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    for (const char* plist : {"effect/guide/around0.animate.plist", "effect/guide/around1.animate.plist",
                              "effect/guide/around2.animate.plist"})
        cache->addAnimationFile(plist);
    scheduleOnce(&BuildingUpgradeGuide::delayPointMenu, MenuDelay);
}

void BuildingUpgradeGuide::delayPointMenu(float) {
    scene::main::CityBuildingMenu* menu = buildingMenu.get();
    ui::Button* target = menu ? menu->getUpgradeButton() : nullptr;
    if (!target) {
        // Input is restored before giving up, because onMenuOpen had switched it off.
        touchPass = true;
        abandon("the ring menu went");
        return;
    }
    // After a slow frame the menu still slides: the hole goes where the button comes to rest.
    if (isMoving(target)) {
        scheduleOnce(&BuildingUpgradeGuide::delayPointMenu, 0);
        return;
    }
    touchPass = true;
    if (scene::main::MainCityLayer* city = getCityLayer()) city->setBuildingsClickable(true);
    const engine::Point at = worldOrigin(target);
    const engine::Size size = target->getContentSize();
    removeRing();
    newMask(size.width, size.height, at, true);
    placeRing("around1", at + engine::Point(size.width / 2, size.height / 2), 1);
    placeArrow(engine::Point(at.x + size.width / 2, at.y - size.height + layout.menuArrowDy), layout.menuArrowRotation);
    writeBubble(screenCentre() + layout.bubble2, layout.runs2, layout.direction2);
    // The menu can be pointed at more than once, but the window observer must be attached a single
    // time.
    if (!windowAttached) {
        windowAttached = true;
        scene::Monitor::getInstance()->windowEvent.attach(
            shared::bind_observer(&BuildingUpgradeGuide::onWindowOpen, this, observer));
    }
}

void BuildingUpgradeGuide::onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow*) {
    // Looked up on each window event, whatever its kind, so the handle becomes empty once the
    // upgrade window can no longer be found.
    window.reset(dynamic_cast<ui::upgrade::UpgradeWindow*>(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_UPGRADE)));
    if (scene::main::MainCityLayer* city = getCityLayer()) city->setBuildingsClickable(false);
    if (scene::MainScene* main = getMainScene()) main->setEnableMove(true);
    // Closing the window matters only between the pointing and the upgrade; once stepDone is set,
    // it no longer counts as giving up.
    if (!opened && kind == ui::WINDOW_UPGRADE && pointed && !stepDone) {
        abandon("the upgrade window closed before the upgrade");
        return;
    }
    // The flag pointed lets the button be scheduled once, so other windows opening later do not
    // restart this step.
    if (opened && window && !pointed) {
        pointed = true;
        scheduleOnce(&BuildingUpgradeGuide::pointUpgradeBtn, PointDelay);
    }
}

void BuildingUpgradeGuide::pointUpgradeBtn(float) {
    ui::upgrade::UpgradeWindow* upgrade = upgradeWindow();
    ui::Button* target = upgrade ? upgrade->getUpgradeButton() : nullptr;
    if (!target || !target->isVisible()) {
        // A missing window and a hidden button both count as a miss. The counter is raised before
        // the comparison, so a limit of 3 would allow three further tries and give up on the
        // fourth miss.
        if (++retries > MaxRetries) {
            abandon("no upgrade button");
            return;
        }
        scheduleOnce(&BuildingUpgradeGuide::pointUpgradeBtn, PointDelay);
        return;
    }
    lift();
    removeRing();
    // Taken from the window itself and kept, since onTechUpdate uses the same factor to place the
    // marks on the close button.
    scaleFactor = upgrade->getScale();
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(target);
    const engine::Size size = target->getContentSize();
    placeRing("around2", at + engine::Point(size.width * s / 2, size.height * s / 2), s);
    newMask(size.width * s, size.height * s, at, true);
    // This local hides the method lift from here on, so the call to the method has to stay above
    // it. At scale 0.5 the distance is 35 if the layout scales it and 70 if not.
    const float lift = layout.scaleUpgradeArrow ? 70 * s : 70;
    placeArrow(engine::Point(at.x + size.width * s / 2, at.y + size.height + lift), 90);
    writeBubble(screenCentre() + kLateBubble, layout.runs3, DIRECTION_RIGHT_ABOVE);
    if (!buildingAttached && dal::gBuilding) {
        buildingAttached = true;
        dal::gBuilding->buildingUpdateEvent.attach(
            shared::bind_observer(&BuildingUpgradeGuide::onTechUpdate, this, observer));
    }
    holdQueue();
}

void BuildingUpgradeGuide::onTechUpdate() {
    if (dal::gNovice) dal::gNovice->completeCurrentStep(layout.step, true, false);
    // Must be set before any way out is taken, because finish and onWindowOpen use it to tell
    // success from giving up.
    stepDone = true;
    ui::upgrade::UpgradeWindow* upgrade = upgradeWindow();
    ui::Button* target = upgrade ? upgrade->getCloseButton() : nullptr;
    // The upgrade has been made, so a missing window or button is no failure here and the guide
    // ends normally.
    if (!target) {
        end();
        return;
    }
    removeRing();
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(target);
    const engine::Size size = target->getContentSize();
    newMask(size.width * s, size.height * s, at, false);
    placeArrow(engine::Point(screenSize().width / 2 + 330 * s, at.y + size.height * s / 2), 0);
    placeRing("around0", at + engine::Point(size.width * s / 2, size.height * s / 2), 0.7f * s);
    writeBubble(screenCentre() + kLateBubble, layout.runs4, DIRECTION_RIGHT_ABOVE);
    if (!closeAttached) {
        closeAttached = true;
        upgrade->clickEvent.attach(shared::bind_observer(&BuildingUpgradeGuide::onMenuHandler, this, observer));
    }
}

// The clicked node is not examined: the first click the window reports after the upgrade ends the
// guide, not just one on the close button.
void BuildingUpgradeGuide::onMenuHandler(engine::Node*) { end(); }

ui::upgrade::UpgradeWindow* BuildingUpgradeGuide::upgradeWindow() const { return window.get(); }

void BuildingUpgradeGuide::abandon(const char* why) {
    if (finished) return;
    engine::log("building guide %d ends without its step: %s", static_cast<int>(getBuildingType()), why);
    // Set ahead of the event, so that a listener calling finish gets straight back out.
    finished = true;
    // Removal from the parent may drop the last reference, so the guide is held until the method
    // returns.
    shared::Retainer hold(this);
    // City and queue are given back before the listeners are told, so they do not run while the
    // guide still holds them.
    releaseCity();
    releaseQueue();
    finishEvent.trigger();
    if (getParent()) removeFromParent();
}

void BuildingUpgradeGuide::end() {
    if (finished) return;
    finished = true;
    shared::Retainer hold(this);
    releaseCity();
    releaseQueue();
    if (getParent()) removeFromParent();
    // Comes after the removal, unlike finishEvent in abandon, and still needs the hold above
    // because it is called on this object.
    onStepEnded();
}

// Calls to finish from elsewhere are sorted here: with the step recorded they end it as a success,
// otherwise they are logged and abandoned.
void BuildingUpgradeGuide::finish() {
    if (stepDone) end();
    else abandon("ended early");
}

}  // namespace ui::weaknovice
