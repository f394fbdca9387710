/*
 * Takes the player from the building through its ring menu and the technology window to a finished
 * upgrade, pointing at one target at a time. Control passes by events: a building click leads to
 * onMenuOpen, a window opening to onWindowOpen, a technology update to onTechUpdate, and the first
 * two schedule the method that marks the next target. Since targets can vanish in between, they
 * are held weakly and checked again before use, and a missing one usually ends the guide. The flag
 * touchPass blocks input while a target is not yet in place, and upgraded turns the next touch
 * into the end.
 */
#include "ui/weaknovice/BuildingOpenTech.h"

#include "dal/Building.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "engine/AnimationCache.h"
#include "entities/BuildingTpl.h"
#include "entities/CDListInfo.h"
#include "entities/TemplateLoader.h"
#include "scene/Monitor.h"
#include "scene/SceneMgr.h"
#include "scene/main/CityBuildingMenu.h"
#include "scene/main/MainCityLayer.h"
#include "scene/main/MainScene.h"
#include "ui/Button.h"
#include "ui/tech/TechItem.h"
#include "ui/tech/TechWindow.h"
#include "ui/tech/UpgradeBox.h"

namespace ui::weaknovice {

namespace {

constexpr entities::BuildingType kInstitute{2};
constexpr float kShiftX = 60;

constexpr BubbleRun kBuildingRuns[] = {
    red("weaknovice_tech_open1_1"),        white("weaknovice_tech_open1_2", false, 0),
    red("weaknovice_tech_open1_1", true),  white("weaknovice_tech_open1_3"),
    red("weaknovice_tech_open1_4", false, 0), white("weaknovice_tech_open1_5", true),
    white("weaknovice_tech_open1_6", false, 0), white("weaknovice_tech_open1_7", true)};
constexpr BubbleRun kMenuRuns[] = {white("weaknovice_tech_upgrade2_1")};
constexpr BubbleRun kItemRuns[] = {
    white("weaknovice_tech_upgrade3_1"),        red("weaknovice_tech_upgrade3_2", false, 0),
    white("weaknovice_tech_upgrade3_3"),        red("weaknovice_tech_upgrade3_4", false, 0),
    white("weaknovice_tech_upgrade3_5"),        white("weaknovice_tech_upgrade3_6", true),
    white("weaknovice_tech_upgrade3_7", true)};
constexpr BubbleRun kButtonRuns[] = {white("weaknovice_tech_upgrade4_1"), red("weaknovice_tech_upgrade4_2", false, 0),
                                     white("weaknovice_tech_upgrade4_3"), white("weaknovice_tech_upgrade4_4", true)};
constexpr BubbleRun kDoneRuns[] = {white("weaknovice_tech_upgrade5_1"), red("weaknovice_tech_upgrade5_2", false, 0),
                                   white("weaknovice_tech_upgrade5_3"), white("weaknovice_tech_upgrade5_4", true)};

}  // namespace

BuildingOpenTech* BuildingOpenTech::create() { return engine::createAutoreleased<BuildingOpenTech>(); }

BuildingOpenTech::BuildingOpenTech() : BuildingOpenBase(kInstitute, dal::WEAK_NOVICE_TECHNOLOGY_OPEN) {
    revealOffset = engine::Point(50, 10);
}

bool BuildingOpenTech::canResearch() {
    const entities::CDListInfo* research = dal::gCDList ? dal::gCDList->findCDList(entities::CDLIST_TECHNOLOGY) : nullptr;
    // An expired record counts as no research. So does a missing list or record, in which case the
    // crystal alone decides.
    if (research && !research->isExpired()) return false;
    return crystalPaysGoldLevel(1);
}

bool BuildingOpenTech::crystalPaysGoldLevel(std::uint16_t level) {
    const entities::TechnologyTpl* tpl =
        entities::gTemplate ? entities::gTemplate->findTechnologyTpl(entities::TECHNOLOGY_GOLD, level) : nullptr;
    // The exact cost is enough: a level costing 500 is paid by 500 crystal but not by 499. Without
    // character data the answer is no.
    return tpl && dal::gCharacter && dal::gCharacter->wallet.crystal >= tpl->cost;
}

void BuildingOpenTech::pointBuilding() {
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    // Cached before the later steps place their rings by name, such as around1 at the menu button
    // and around2 at the upgrade button.
    for (const char* plist : {"effect/guide/around1.animate.plist", "effect/guide/around2.animate.plist",
                              "effect/guide/around3.animate.plist", "effect/guide/arrow.animate.plist"})
        cache->addAnimationFile(plist);
    BuildingOpenBase::pointBuilding();
    // Windows and tips left open could cover the building the player is about to be asked to tap.
    scene::SceneMgr::closeAllBaseWindows();
    scene::SceneMgr::closeAllTipInfo();
    engine::Point at;
    engine::Size size;
    if (!buildingFrame(at, size, kShiftX)) return;
    newMask(size.width / 2 - 30, size.height / 2 + 40, at + engine::Point(73, 50), true);
    placeArrow(engine::Point(at.x + size.width / 2 - 60, at.y + size.height + 10), 90);
    writeBubble(at + engine::Point(0, 30), kBuildingRuns, DIRECTION_LEFT_BELOW);
    scene::main::MainCityLayer* city = getCityLayer();
    if (!city) return;
    // The player's tap has to reach the building, since its click event is what brings the guide
    // to onMenuOpen.
    city->setBuildingsClickable(true);
    // The flag keeps a repeated call from attaching a second observer, which would handle each
    // click twice.
    if (!menuAttached) {
        menuAttached = true;
        city->buildingClickEvent.attach(shared::bind_observer(&BuildingOpenTech::onMenuOpen, this, observer));
    }
}

void BuildingOpenTech::onMenuOpen(scene::main::CityBuildingMenu* menu) {
    // From here until delayPointMenu finds the button at rest, onTouchBegan claims the touches and
    // the buildings take no clicks, so the player cannot act on a menu that is still opening.
    touchPass = false;
    if (scene::main::MainCityLayer* city = getCityLayer()) city->setBuildingsClickable(false);
    buildingMenu.reset(menu);
    scheduleOnce(&BuildingOpenTech::delayPointMenu, MenuDelay);
}

void BuildingOpenTech::delayPointMenu(float) {
    scene::main::CityBuildingMenu* menu = buildingMenu.get();
    ui::Button* target = menu ? menu->getEnterButton() : nullptr;
    if (!target) {
        finish();
        return;
    }
    // A slow frame holds the menu's slide and the city's glide back: the hole goes where the
    // button comes to rest, else it would miss it and every touch would be swallowed.
    if (isMoving(target)) {
        // A delay of 0 tries again on the next frame; touches stay blocked meanwhile.
        scheduleOnce(&BuildingOpenTech::delayPointMenu, 0);
        return;
    }
    // The button's place is final now, so touches and building clicks are let through again before
    // the hole is cut.
    touchPass = true;
    if (scene::main::MainCityLayer* city = getCityLayer()) city->setBuildingsClickable(true);
    const engine::Point at = worldOrigin(target);
    const engine::Size size = target->getContentSize();
    placeArrow(engine::Point(at.x - 60, at.y + size.height / 2), 0);
    newMask(size.width, size.height, at, true);
    placeRing("around1", at + engine::Point(size.width / 2 + 5, size.height / 2), 0.95f);
    writeBubble(engine::Point(120, at.y - 60), kMenuRuns, DIRECTION_RIGHT_BELOW);
    attachWindowEvent(shared::bind_observer(&BuildingOpenTech::onWindowOpen, this, observer));
}

void BuildingOpenTech::onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow*) {
    // Done for closing windows too, hence ahead of the test of opened.
    if (scene::MainScene* city = getMainScene()) city->setEnableMove(true);
    if (!opened) return;
    scene::Monitor* monitor = scene::Monitor::getInstance();
    // Tested before canResearch, as the box has its own check of the crystal in pointUpgradeBtn.
    // If the lookup gives no box, the guide simply stays as it is.
    if (kind == ui::WINDOW_TECH_UPGRADE) {
        upgradeBox.reset(dynamic_cast<ui::tech::UpgradeBox*>(monitor->getWindowByType(ui::WINDOW_TECH_UPGRADE)));
        if (upgradeBox) scheduleOnce(&BuildingOpenTech::pointUpgradeBtn, StepDelay);
        return;
    }
    // Asked again at this point because crystal and running research may have changed since the
    // guide began.
    if (!canResearch()) {
        finish();
        return;
    }
    // The kind is not compared with WINDOW_TECH: another window's opening also gets here, and the
    // guide finishes if no technology window is found.
    techWindow.reset(dynamic_cast<ui::tech::TechWindow*>(monitor->getWindowByType(ui::WINDOW_TECH)));
    if (techWindow) scheduleOnce(&BuildingOpenTech::pointTectItem, StepDelay);
    else finish();
}

void BuildingOpenTech::pointTectItem(float) {
    ui::tech::TechWindow* window = techWindow.get();
    ui::tech::TechItem* item = window ? window->getGoldItem() : nullptr;
    // The parent is needed as well, since the item's position is given in its parent's
    // coordinates.
    if (!item || !item->getParent()) {
        finish();
        return;
    }
    liftOver(window);
    const float s = scaleFactor;
    const engine::Point centre = item->getParent()->convertToWorldSpace(item->getPosition());
    const engine::Size size = item->getContentSize();
    removeRing();
    // The item's position is treated as its centre, while the mask wants the corner. An item of
    // 200 by 80 at scale 0.5 gets a hole of 100 by 40 that starts 50 left of the centre and 20
    // below it; the arrow goes 100 right of the centre, 50 past the edge.
    newMask(size.width * s, size.height * s, centre - engine::Point(size.width * s / 2, size.height * s / 2), true);
    placeArrow(engine::Point(centre.x + size.width * s, centre.y), 180);
    writeBubble(engine::Point(70, screenSize().height / 2), kItemRuns, DIRECTION_RIGHT_BELOW);
}

void BuildingOpenTech::pointUpgradeBtn(float) {
    ui::tech::UpgradeBox* box = upgradeBox.get();
    ui::Button* target = box ? box->getUpgradeButton() : nullptr;
    // A hidden button or too little crystal would leave the player pointed at a step that cannot
    // be done, so the guide ends instead.
    if (!target || !target->isVisible() || !box->checkCrystalEnough()) {
        finish();
        return;
    }
    liftOver(box);
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(target);
    const engine::Size size = target->getContentSize();
    placeRing("around2", at + engine::Point(size.width * s / 2, size.height * s / 2), s);
    newMask(size.width * s, size.height * s, at, true);
    placeArrow(engine::Point(at.x - 60 * s, at.y + size.height * s / 2), 0);
    writeBubble(screenCentre() + engine::Point(200, 0), kButtonRuns, DIRECTION_RIGHT_ABOVE);
    // Attached once, however often the box is opened. The flag is set only when the building data
    // exists, so a later opening can still attach.
    if (!techAttached && dal::gBuilding) {
        techAttached = true;
        dal::gBuilding->technologyUpdateEvent.attach(shared::bind_observer(&BuildingOpenTech::onTechUpdate, this, observer));
    }
}

// The event carries no details, so the first update after attaching counts as the player's
// upgrade; later ones are ignored and do not redraw the closing text. With the mask gone, only the
// bubble is left until the next touch.
void BuildingOpenTech::onTechUpdate() {
    if (upgraded) return;
    upgraded = true;
    hideArrow();
    removeRing();
    removeMask();
    writeBubble(engine::Point(screenSize().width / 2 - 100, 200), kDoneRuns, DIRECTION_LEFT_BELOW);
}

bool BuildingOpenTech::onTouchBegan(engine::Touch*, engine::TouchEvent*) {
    if (!touchPass) return true;
    // Before the upgrade, touches go on to the marked target. A guide already taken out of its
    // parent does not finish a second time.
    if (!upgraded || !getParent()) return false;
    finish();
    return true;
}

ui::tech::TechWindow* BuildingOpenTech::getTechWindow() const { return techWindow.get(); }

ui::tech::UpgradeBox* BuildingOpenTech::getUpgradeBox() const { return upgradeBox.get(); }

}  // namespace ui::weaknovice
