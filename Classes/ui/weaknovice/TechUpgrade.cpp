/*
 * Leads the player from the city map to a technology upgrade; the steps that point at something
 * draw a mask hole, an arrow or ring and a text, then wait for an event. Control runs from
 * moveToTech through pointTech, the building menu, the technology window and the upgrade box to
 * onTechUpdate, after which a touch calls finish. Short timers between the steps let views settle
 * before they are measured. Targets pass from step to step in weak handles, so a delayed step must
 * look its target up again and cope with its loss. passTouches and finishOnTouch tell onTouchBegan
 * what to do with a touch.
 */
#include "ui/weaknovice/TechUpgrade.h"

#include "dal/Building.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "dal/Novice.h"
#include "engine/AnimationCache.h"
#include "entities/BuildingTpl.h"
#include "entities/CDListInfo.h"
#include "entities/TemplateLoader.h"
#include "scene/Monitor.h"
#include "scene/SceneMgr.h"
#include "scene/main/CityBuilding.h"
#include "scene/main/CityBuildingMenu.h"
#include "scene/main/CityMap.h"
#include "scene/main/MainCityLayer.h"
#include "scene/main/MainScene.h"
#include "ui/Button.h"
#include "ui/tech/TechItem.h"
#include "ui/tech/TechWindow.h"
#include "ui/tech/UpgradeBox.h"
#include "ui/weaknovice/BuildingOpenTech.h"

namespace ui::weaknovice {

namespace {
constexpr auto kInstitute = static_cast<entities::BuildingType>(2);
constexpr std::uint16_t kGuidedLevel = 2;
constexpr float kArrowGap = 60;
}  // namespace

TechUpgrade* TechUpgrade::create() { return engine::createAutoreleased<TechUpgrade>(); }

bool TechUpgrade::init() {
    if (!WeakNoviceBase::init()) return false;
    // The same value as newMask's default priority, so the two must change together if guide and
    // mask are to keep their relative order.
    setTouchPriority(-128);
    setTouchEnabled(true);
    return true;
}

// Drops what an earlier run left but keeps the three attached flags: the observers are not
// detached here, so a cleared flag would attach them again and run each handler twice per event.
void TechUpgrade::clearSteps() {
    mainScene.reset();
    cityLayer.reset();
    techWindow.reset();
    upgradeBox.reset();
    buildingMenu.reset();
    finishOnTouch = false;
    passTouches = false;
}

void TechUpgrade::show(engine::Node* node) {
    clearSteps();
    // Set before the checks, because checkWeakNovice, isQuestFinish and finish all work on it.
    type = dal::WEAK_NOVICE_TECHNOLOGY_UPGRADE;
    // A guide already recorded, or without a pending quest, ends before it is added to any node;
    // finish still fires finishEvent, so a listener waiting for the end is answered.
    if ((dal::gNovice && dal::gNovice->checkWeakNovice(type)) || isQuestFinish()) {
        finish();
        return;
    }
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    for (const char* plist : {"effect/guide/around1.animate.plist", "effect/guide/around2.animate.plist",
                              "effect/guide/around3.animate.plist", "effect/guide/arrow.animate.plist"})
        cache->addAnimationFile(plist);
    WeakNoviceBase::show(node);
    scheduleOnce(&TechUpgrade::moveToTech, MoveDelay);
}

bool TechUpgrade::crystalsPayGoldLevel2() {
    return BuildingOpenTech::crystalPaysGoldLevel(kGuidedLevel);
}

void TechUpgrade::moveToTech(float) {
    scene::MainScene* city = runningMainScene();
    scene::main::MainCityLayer* layer = city ? city->getCityLayer() : nullptr;
    scene::main::CityBuilding* institute = layer ? layer->getBuildingByType(kInstitute) : nullptr;
    if (!institute) {
        finish();
        return;
    }
    mainScene.reset(city);
    cityLayer.reset(layer);
    // Moving the city and clicking buildings are off during the glide, so the player can't shift
    // the view or open a menu before the institute is pointed at.
    city->setEnableMove(false);
    layer->setBuildingsClickable(false);
    layer->getCityMap()->setViewpointCenter(institute->getPosition(), MoveSeconds);
    // PointDelay is 0.7 s and the glide takes 0.3 s, which leaves 0.4 s before pointTech reads the
    // institute's place on the screen.
    scheduleOnce(&TechUpgrade::pointTech, PointDelay);
}

void TechUpgrade::pointTech(float) {
    // Looked up afresh, since the layer may have been destroyed during the delay; the handle then
    // gives null and the guide ends.
    scene::main::MainCityLayer* layer = cityLayer.get();
    scene::main::CityBuilding* institute = layer ? layer->getBuildingByType(kInstitute) : nullptr;
    if (!institute) {
        finish();
        return;
    }
    lift();
    scene::SceneMgr::closeAllBaseWindows();
    scene::SceneMgr::closeAllTipInfo();
    const engine::Point at = worldOrigin(institute);
    const engine::Size size = institute->getContentSize();
    newMask(size.width, size.height, at, true);
    // Centred above the building: an institute of 120 by 100 at (400, 200) puts the arrow at (460,
    // 360), turned to point down.
    placeArrow(engine::Point(at.x + size.width / 2, at.y + size.height + kArrowGap), 90);
    writeBubble(screenCentre() + engine::Point(-100, -100),
                {white("weaknovice_tech_open1_1"), red("weaknovice_tech_open1_2", false, 0), white("weaknovice_tech_open1_3"),
                 white("weaknovice_tech_open1_4", true), red("weaknovice_tech_open1_5", false, 0),
                 white("weaknovice_tech_open1_6")},
                DIRECTION_LEFT_BELOW);
    layer->setBuildingsClickable(true);
    // From here onTouchBegan declines touches, so that they can reach the institute underneath.
    passTouches = true;
    if (menuAttached) return;
    menuAttached = true;
    layer->buildingClickEvent.attach(shared::bind_observer(&TechUpgrade::onMenuOpen, this, observer));
}

void TechUpgrade::onMenuOpen(scene::main::CityBuildingMenu* menu) {
    // The event comes for every building's menu; those of other buildings leave the guide waiting
    // at the institute.
    if (!menu || menu->getBuildingType() != kInstitute) return;
    buildingMenu.reset(menu);
    scheduleOnce(&TechUpgrade::delayPointMenu, MenuDelay);
}

void TechUpgrade::delayPointMenu(float) {
    scene::main::CityBuildingMenu* menu = buildingMenu.get();
    ui::Button* enter = menu ? menu->getEnterButton() : nullptr;
    if (!enter) {
        finish();
        return;
    }
    // The building has been clicked, so the guide claims touches again.
    passTouches = false;
    const engine::Point at = worldOrigin(enter);
    const engine::Size size = enter->getContentSize();
    // Left of the button at half its height, pointing right: a button of 100 by 40 at (300, 200)
    // gives (240, 220).
    placeArrow(engine::Point(at.x - kArrowGap, at.y + size.height / 2), 0);
    newMask(size.width, size.height, at, true);
    placeRing("around1", at + engine::Point(size.width / 2, size.height / 2), 0.95f);
    writeBubble(engine::Point(120, at.y - 60), {white("weaknovice_tech_upgrade2_1")}, DIRECTION_RIGHT_BELOW);
    if (windowAttached) return;
    windowAttached = true;
    scene::Monitor::getInstance()->windowEvent.attach(shared::bind_observer(&TechUpgrade::onWindowOpen, this, observer));
}

void TechUpgrade::onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window) {
    // Runs on closings as well as openings, and gives back the movement that moveToTech took from
    // the city.
    if (scene::MainScene* city = mainScene.get()) city->setEnableMove(true);
    if (!opened) return;
    if (kind == ui::WINDOW_TECH_UPGRADE) {
        upgradeBox.reset(dynamic_cast<ui::tech::UpgradeBox*>(window));
        scheduleOnce(&TechUpgrade::pointUpgradeBtn, StepDelay);
        return;
    }
    // Reached by the opening of any window but the upgrade box. With research still running, or
    // too few crystals for level 2, no upgrade could follow, so the guide doesn't point at the
    // technology.
    const entities::CDListInfo* research = dal::gCDList ? dal::gCDList->findCDList(entities::CDLIST_TECHNOLOGY) : nullptr;
    if ((research && !research->isExpired()) || !crystalsPayGoldLevel2()) return;
    // Asked of the monitor by type, because the window that just opened may be another one;
    // without a technology window the handle stays empty and nothing is scheduled.
    techWindow.reset(dynamic_cast<ui::tech::TechWindow*>(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_TECH)));
    if (techWindow) scheduleOnce(&TechUpgrade::pointTectItem, StepDelay);
}

void TechUpgrade::pointTectItem(float) {
    ui::tech::TechWindow* window = techWindow.get();
    engine::Node* gold = window ? window->getGoldItem() : nullptr;
    if (!gold) return;
    lift();
    scaleFactor = window->getScale();
    const float s = scaleFactor;
    const engine::Point origin = worldOrigin(gold);
    const engine::Size size = gold->getContentSize();
    // The item is drawn around its origin, so the hole starts half a scaled size to the lower
    // left. At scale 0.5 an item of 200 by 100 at (300, 200) gets a 100 by 50 hole from (250,
    // 175), and the arrow stands at (410, 200).
    newMask(size.width * s, size.height * s, origin - engine::Point(size.width * s / 2, size.height * s / 2), true);
    placeArrow(engine::Point(origin.x + size.width * s / 2 + kArrowGap, origin.y), 180);
    writeBubble(screenCentre() + engine::Point(-200, -100),
                {white("weaknovice_tech_upgrade3_1"), red("weaknovice_tech_upgrade3_2", false, 0),
                 white("weaknovice_tech_upgrade3_3"), white("weaknovice_tech_upgrade3_4", true),
                 red("weaknovice_tech_upgrade3_5", false, 0), white("weaknovice_tech_upgrade3_6")},
                DIRECTION_LEFT_BELOW);
}

void TechUpgrade::pointUpgradeBtn(float) {
    ui::tech::UpgradeBox* box = upgradeBox.get();
    ui::Button* button = box ? box->getUpgradeButton() : nullptr;
    // A hidden button or missing crystals would make the step impossible to follow, so the guide
    // stays as it was.
    if (!button || !button->isVisible() || !box->checkCrystalEnough()) return;
    lift();
    scaleFactor = box->getScale();
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(button);
    const engine::Size size = button->getContentSize();
    newMask(size.width * s, size.height * s, at, true);
    placeRing("around2", at + engine::Point(size.width * s / 2, size.height * s / 2), s);
    writeBubble(screenCentre() + engine::Point(-200, -100),
                {white("weaknovice_tech_upgrade4_1"), red("weaknovice_tech_upgrade3_2", false, 0),
                 white("weaknovice_tech_upgrade4_2"), white("weaknovice_tech_upgrade4_3", true)},
                DIRECTION_LEFT_BELOW);
    // The flag is set only once there is a building store to attach to, so a later pass through
    // this step can still attach.
    if (techAttached || !dal::gBuilding) return;
    techAttached = true;
    dal::gBuilding->technologyUpdateEvent.attach(shared::bind_observer(&TechUpgrade::onTechUpdate, this, observer));
}

void TechUpgrade::onTechUpdate() {
    // The event carries no technology, so whichever one is updated brings the closing text. The
    // flag makes the next touch end the guide.
    finishOnTouch = true;
    hideArrow();
    removeRing();
    removeMask();
    const engine::Size screen = screenSize();
    writeBubble(engine::Point(screen.width / 2 - 100, 200),
                {white("weaknovice_tech_upgrade5_1"), red("weaknovice_tech_upgrade5_2", false, 1),
                 white("weaknovice_tech_upgrade5_3"), white("weaknovice_tech_upgrade5_4", true),
                 white("weaknovice_tech_upgrade5_6")},
                DIRECTION_LEFT_BELOW);
}

// The closing text's touch ends the guide even after the menu step stopped passing touches.
bool TechUpgrade::onTouchBegan(engine::Touch*, engine::TouchEvent*) {
    // The parent check limits this to a guide still in the scene, as finish removes it from its
    // parent.
    if (finishOnTouch && getParent()) {
        finish();
        return true;
    }
    return !passTouches;
}

}  // namespace ui::weaknovice
