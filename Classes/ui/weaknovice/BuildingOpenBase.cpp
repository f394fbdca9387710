/*
 * Hides a city building, moves the view to it, plays an effect in its place and shows it again,
 * then leaves the next step to the derived guide. The control path is show(), moveToBuilding(),
 * showBuildingEffect() and pointBuilding(), joined by timers and an action. The scene nodes are
 * held in weak handles and looked at anew in each step, as they can vanish between two of them.
 * show() locks the city, and finish() or releaseCity() frees it and empties the handles.
 */
#include "ui/weaknovice/BuildingOpenBase.h"

#include <algorithm>
#include <utility>

#include "dal/Novice.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/InstantActions.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/Monitor.h"
#include "scene/SceneMgr.h"
#include "scene/main/CityBuilding.h"
#include "scene/main/CityMap.h"
#include "scene/main/MainCityLayer.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/MainScene.h"
#include "ui/SpriteLoad.h"

namespace ui::weaknovice {

BuildingOpenBase::BuildingOpenBase(entities::BuildingType buildingKind, dal::WeakNoviceType guide)
    : buildingType(buildingKind) {
    type = guide;
}

bool BuildingOpenBase::init() {
    if (!WeakNoviceBase::init()) return false;
    setTouchPriority(-128);
    setTouchEnabled(true);
    return true;
}

void BuildingOpenBase::show(engine::Node* node) {
    // A guide of type WEAK_NOVICE_NONE is not looked up in the novice record and goes on.
    if (type != dal::WEAK_NOVICE_NONE && dal::gNovice && dal::gNovice->checkWeakNovice(type)) {
        finish();
        return;
    }
    // Stored before the first finish() that follows the base class's show(), so that releaseCity()
    // can enable the menu again.
    menuLayer.reset(dynamic_cast<scene::main::MainMenuLayer*>(node));
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationFile("effect/guide/arrow.animate.plist");
    cache->addAnimationFile("effect/guide/building.animate.plist");
    WeakNoviceBase::show(node);
    scene::MainScene* city = runningMainScene();
    mainScene.reset(city);
    cityLayer.reset(city ? city->getCityLayer() : nullptr);
    if (!cityLayer) {
        engine::log("building guide %d: no city to reveal in", static_cast<int>(buildingType));
        finish();
        return;
    }
    // Buildings and dragging are locked for the whole reveal. pointBuilding() makes the buildings
    // clickable again, but dragging waits for releaseCity() or a derived guide.
    setCityFree(false);
    building.reset(cityLayer.get()->getBuildingByType(buildingType));
    setBuildingVisible(false);
    scheduleOnce(&BuildingOpenBase::moveToBuilding, MoveDelay);
}

void BuildingOpenBase::moveToBuilding(float) {
    scene::main::MainCityLayer* city = cityLayer.get();
    // The building is fetched again because its node may have been missing or replaced since
    // show(), and the one found now is hidden for the same reason.
    building.reset(city ? city->getBuildingByType(buildingType) : nullptr);
    scene::main::CityBuilding* node = building.get();
    if (!node) {
        engine::log("building guide %d: no building to reveal", static_cast<int>(buildingType));
        finish();
        return;
    }
    node->setVisible(false);
    city->getCityMap()->setViewpointCenter(node->getPosition(), MoveSeconds);
    // The 0.7 s cover the 0.3 s glide and leave 0.4 s of rest before the effect starts.
    scheduleOnce(&BuildingOpenBase::showBuildingEffect, EffectDelay);
}

void BuildingOpenBase::showBuildingEffect(float) {
    scene::main::CityBuilding* node = building.get();
    // The effect becomes a sibling of the building, so that the building's position is valid for
    // it; without a parent there is no place to add it.
    if (!node || !node->getParent()) {
        finish();
        return;
    }
    engine::Sprite* effect = engine::Sprite::create();
    effect->setPosition(node->getPosition() + revealOffset);
    node->getParent()->addChild(effect);
    revealEffect.reset(effect);
    float seconds = FadeSeconds;
    engine::FiniteTimeAction* reveal = engine::FadeIn::create(FadeSeconds);
    if (engine::Animation* animation = engine::AnimationCache::getInstance()->animationByName("effect/guide/building")) {
        engine::Animate* animate = engine::Animate::create(animation);
        // The next step waits for the longer of the two: an animation of 1.2 s gives 1.2, one of
        // 0.5 s gives the fade's 0.8. If the animation is missing, the fade runs alone and the
        // guide still goes on.
        seconds = std::max(seconds, animate->getDuration());
        reveal = engine::Spawn::create(animate, reveal);
    } else {
        engine::log("animation missing: effect/guide/building");
    }
    effect->runAction(reveal);
    // On the guide, so that the step dies with it.
    runAction(engine::Sequence::create(engine::Delay::create(seconds),
                                       engine::CallFunction::create(this, &BuildingOpenBase::pointBuilding)));
}

void BuildingOpenBase::pointBuilding() {
    lift();
    scene::SceneMgr::closeAllBaseWindows();
    scene::SceneMgr::closeAllTipInfo();
    if (scene::main::MainCityLayer* city = cityLayer.get()) city->setBuildingsClickable(true);
    // The effect goes and the building returns in the same call, so no frame shows the place
    // empty.
    removeRevealEffect();
    setBuildingVisible(true);
    // From here onTouchBegan() no longer claims touches, so the player can reach the building.
    touchPass = true;
}

void BuildingOpenBase::finish() {
    // The city is freed before the base class ends the guide. A repeated finish() finds empty
    // handles and changes nothing more in the city.
    releaseCity();
    WeakNoviceBase::finish();
}

void BuildingOpenBase::releaseCity() {
    // The calls that restore the city work through the handles, so they have to come before the
    // resets below.
    setCityFree(true);
    setBuildingVisible(true);
    if (scene::main::MainMenuLayer* menu = menuLayer.get()) menu->setMenuEnable(true);
    removeRevealEffect();
    mainScene.reset();
    cityLayer.reset();
    menuLayer.reset();
    building.reset();
}

bool BuildingOpenBase::buildingFrame(engine::Point& at, engine::Size& size, float shiftX) {
    scene::main::CityBuilding* node = building.get();
    // Callers must return at once on false, since the guide has already been finished and at and
    // size are left unset.
    if (!node) {
        finish();
        return false;
    }
    at = worldOrigin(node) + engine::Point(shiftX, 0);
    size = node->getContentSize();
    return true;
}

void BuildingOpenBase::attachWindowEvent(shared::function<void(bool, ui::WindowsType, ui::BaseWindow*)> handler) {
    // One handler serves the guide's whole life; a handler passed in a later call is dropped.
    if (windowAttached) return;
    windowAttached = true;
    scene::Monitor::getInstance()->windowEvent.attach(std::move(handler));
}

ui::BaseWindow* BuildingOpenBase::awaitWindow(bool opened, ui::WindowsType kind) {
    // The registry is asked by the wanted kind, not by the event's: the opening of another window
    // also returns the wanted one if it is registered. A closing event finishes the guide
    // whichever window it concerns.
    ui::BaseWindow* window = scene::Monitor::getInstance()->getWindowByType(kind);
    if (opened && window) return window;
    finish();
    return nullptr;
}

void BuildingOpenBase::liftOver(const engine::Node* window) {
    lift();
    // Later steps multiply their sizes by this scale, so it must be taken before they place a
    // mask.
    scaleFactor = window->getScale();
}

scene::MainScene* BuildingOpenBase::getMainScene() const { return mainScene.get(); }

scene::main::MainCityLayer* BuildingOpenBase::getCityLayer() const { return cityLayer.get(); }

scene::main::MainMenuLayer* BuildingOpenBase::getMenuLayer() const { return menuLayer.get(); }

scene::main::CityBuilding* BuildingOpenBase::getBuilding() const { return building.get(); }

engine::Sprite* BuildingOpenBase::getRevealEffect() const { return revealEffect.get(); }

bool BuildingOpenBase::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return !touchPass; }

void BuildingOpenBase::removeRevealEffect() {
    if (engine::Sprite* effect = revealEffect.get()) effect->removeFromParent();
    revealEffect.reset();
}

void BuildingOpenBase::setBuildingVisible(bool visible) {
    if (scene::main::CityBuilding* node = building.get()) node->setVisible(visible);
}

void BuildingOpenBase::setCityFree(bool free) {
    if (scene::main::MainCityLayer* city = cityLayer.get()) city->setBuildingsClickable(free);
    if (scene::MainScene* city = mainScene.get()) city->setEnableMove(free);
}

}  // namespace ui::weaknovice
