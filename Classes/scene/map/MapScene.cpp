/*
 * Assembles the world map from the state in dal::gMap and follows its events until the player is
 * taken back to the main scene. init adds stage, menu and maze progress and attaches the handlers.
 * A settlement leads through timers either straight to exitMap or, when the stage has a big prize
 * box, to waiting for the player to deal with it. The stage can be replaced by a reload while this
 * layer and its menu stay.
 */
#include "scene/map/MapScene.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/Map.h"
#include "dal/Maze.h"
#include "dal/Novice.h"
#include "dal/Story.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "entities/MapInfo.h"
#include "entities/MapSettlementInfo.h"
#include "entities/MapUnitInfo.h"
#include "entities/StoryMapInfo.h"
#include "entities/StoryTpl.h"
#include "entities/TemplateLoader.h"
#include "scene/MessageQueue.h"
#include "scene/SceneMgr.h"
#include "engine/MenuItemSprite.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/map/BigPrizeBox.h"
#include "scene/map/CampaignNovice.h"
#include "scene/map/MapScript.h"
#include "scene/map/MazeProgress.h"
#include "scene/map/SecondCampaign.h"
#include "scene/map/Stage.h"
#include "scene/map/UIStorySettlement.h"
#include "ui/Button.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"

namespace scene {

namespace {
constexpr std::int32_t kStoryMap = 1;
constexpr std::int32_t kTutorialMap = 4;
constexpr std::int32_t kMazeMap = entities::MapInfo::MAZE;
constexpr std::uint32_t kLastTutorialStep = 20;
constexpr std::uint32_t kSecondCampaignStep = 19;
constexpr std::uint16_t kUnfoldUpToLevel = 9;

// Gives 0 without a map, so callers can compare types without null checks.
std::int32_t mapType() { return dal::gMap && dal::gMap->mapInfo ? dal::gMap->mapInfo->mapType : 0; }
}  // namespace

engine::Scene* MapScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (MapScene* layer = create()) scene->addChild(layer, 0, kTag);
    return scene;
}

MapScene* MapScene::create() { return engine::createAutoreleased<MapScene>(); }

// Missing data counts as ready, since there is then nothing to ask. Story maps are judged by their
// story's template, maze floors by type and floor; other maps pass.
bool MapScene::checkAssets() const {
    if (!dal::gMap || !dal::gMap->mapInfo) return true;
    if (const entities::StoryMapInfo* story = dal::gMap->mapInfo->toStory()) {
        const entities::StoryTpl* tpl = entities::TemplateLoader::getInstance()->findStory(story->storyId);
        return !tpl || !dal::gStory || dal::gStory->isStoryAssetReady(*tpl);
    }
    if (const map::Stage::MazeFloor floor = map::Stage::currentMazeFloor(); floor.onMaze)
        return !dal::gMaze || dal::gMaze->isAssetReady(floor.type, floor.floor);
    return true;
}

bool MapScene::init() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAP);
    if (!engine::Layer::init()) return false;
    SceneMgr::currentScene = SCENE_MAP;
    engine::log("world map");
    assetsReady = checkAssets();
    // The exit is left to a timer because this layer is still being created and its scene is not
    // running yet. Returning true lets the scene come up, but without stage, menu or maze
    // progress, so methods that can run then must check for them.
    if (!assetsReady) {
        scheduleOnce(&MapScene::exitMap, 0);
        return true;
    }
    addStage();
    menuLayer = main::MainMenuLayer::create(main::MENU_TYPE_MAP);
    if (!menuLayer) return false;
    addChild(menuLayer);
    menuLayer->exitCallback = shared::bind_observer(&MapScene::exit, this, observer);
    menuLayer->setToolBarState(main::ARROW_STATE_FOLDED, false);
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    mazeProgress = map::MazeProgress::create();
    mazeProgress->setPosition(window.width - 350, window.height - 70);
    mazeProgress->setVisible(mapType() == kMazeMap);
    addChild(mazeProgress);
    if (mapType() == kMazeMap) mazeProgress->updateProgressLabels();
    if (dal::gMap) {
        dal::Map& service = *dal::gMap;
        service.mapPassEvent.attach(shared::bind_observer(&MapScene::handlePass, this, observer));
        service.settlementEvent.attach(shared::bind_observer(&MapScene::handleSettlement, this, observer));
        service.mapReloadEvent.attach(shared::bind_observer(&MapScene::handleReload, this, observer));
        service.mapExitEvent.attach(shared::bind_observer(&MapScene::onServerExit, this, observer));
        service.unitRemoveEvent.attach(shared::bind_observer(&MapScene::onUnitRemove, this, observer));
    }
    // The map may have been passed, or hold a settlement, before the handlers were attached, so
    // both are run by hand.
    handlePass();
    handleSettlement();
    if (dal::gNovice && dal::gNovice->step <= kLastTutorialStep) {
        // The tutorial map gets its guide at any step up to 20; other maps get SecondCampaign only
        // at 19 and 20. At step 5 on a story map neither is added, and the exit and quest items
        // are not hidden.
        const bool tutorialMap = mapType() == kTutorialMap;
        if (tutorialMap) {
            campaignNovice = map::CampaignNovice::create(*stage, *menuLayer);
            addChild(campaignNovice);
        } else if (dal::gNovice->step >= kSecondCampaignStep) {
            addChild(map::SecondCampaign::create(*stage));
        }
        if (tutorialMap || dal::gNovice->step >= kSecondCampaignStep) {
            if (ui::Button* exitButton = menuLayer->getButton(main::MainMenuLayer::BUTTON_EXIT))
                exitButton->setVisible(false);
            if (engine::Node* quest = menuLayer->getItem(main::MainMenuLayer::ITEM_QUEST)) quest->setVisible(false);
        }
    }
    const std::int32_t type = mapType();
    if (type == 1 || type == 2 || type == 3 || type == kMazeMap)
        engine::Audio::getInstance()->playMusic("sound/story.mp3", true);
    else if (type == kTutorialMap)
        engine::Audio::getInstance()->playMusic("sound/story_novice.mp3", true);
    return true;
}

void MapScene::addStage() {
    stage = map::Stage::create();
    // The negative order keeps the stage beneath the menu, also when a reload adds it last.
    addChild(stage, -1);
}

void MapScene::onEnter() {
    engine::Layer::onEnter();
    MessageQueue::getInstance()->setContext(MESSAGE_CONTEXT_MAP);
    // gMap needs no check of its own: mapType gives kStoryMap only when it is set.
    if (assetsReady && mapType() == kStoryMap && dal::gMap->checkIsFirst())
        scheduleOnce(&MapScene::triggerScriptEnter, kScriptEnterSeconds);
}

void MapScene::onExit() {
    if (MessageQueue* popups = MessageQueue::instanceIfExists()) {
        // handlePass pauses the queue; without this release popups would stay held in the next
        // scene.
        popups->paused = false;
        popups->setContext(MESSAGE_CONTEXT_NONE);
    }
    engine::Layer::onExit();
}

void MapScene::setPanelsVisible(bool visible) {
    if (menuLayer) menuLayer->setVisible(visible);
    // Skipped on other maps, so that resuming the scene does not reveal the maze display there.
    if (mazeProgress && mapType() == kMazeMap) mazeProgress->setVisible(visible);
}

void MapScene::clearScene() { setPanelsVisible(false); }

void MapScene::resumeScene() { setPanelsVisible(true); }

void MapScene::setMenuLayerVisible(bool visible) { setPanelsVisible(visible); }

void MapScene::triggerScriptEnter(float /*dt*/) {
    map::MapScript* script = stage ? stage->getMapScript() : nullptr;
    if (script && dal::gMap && dal::gMap->isTriggerStoryScript()) script->onMapEnter();
}

void MapScene::handlePass() {
    if (!dal::gMap || !dal::gMap->mapInfo || !dal::gMap->mapInfo->passed) return;
    if (mapType() != kMazeMap && dal::gCharacter && dal::gCharacter->selfInfo.level <= kUnfoldUpToLevel)
        menuLayer->setToolBarState(main::ARROW_STATE_UNFOLDED, false);
    MessageQueue::getInstance()->paused = true;
    if (mapType() == kTutorialMap) scheduleOnce(&MapScene::exitMap, kTutorialLeaveSeconds);
}

void MapScene::handleSettlement() {
    if (!dal::gMap || !dal::gMap->settlement) return;
    map::UIStorySettlement* panel = map::UIStorySettlement::createWithInfo(*dal::gMap->settlement);
    // Deleted and cleared so that a later call does not show the same settlement again. The panel
    // must have taken what it needs by now.
    delete dal::gMap->settlement;
    dal::gMap->settlement = nullptr;
    if (panel) {
        const engine::Size window = engine::Director::getInstance()->getWindowSize();
        panel->setPosition(window.width / 2, window.height / 2 + 30);
        addChild(panel, 2);
    }
    scheduleOnce(&MapScene::closeSettlement, kSettlementSeconds);
    scheduleOnce(&MapScene::afterSettlementShow, 0);
}

// Hides the box's arrow while the settlement is up; closeSettlement shows it again.
void MapScene::afterSettlementShow(float /*dt*/) {
    if (map::BigPrizeBox* box = stage ? stage->findBigPrizeBox() : nullptr) box->hideArrowTip();
}

// Searches the children instead of keeping a pointer, so a panel removed earlier is simply not
// found.
map::UIStorySettlement* MapScene::findSettlement() const {
    for (engine::Node* child : getChildren())
        if (auto* panel = dynamic_cast<map::UIStorySettlement*>(child)) return panel;
    return nullptr;
}

// Without a box the map is left almost at once. With one, the panel gives way and the player
// stays; on a story map onUnitRemove starts the exit once the box is gone.
void MapScene::closeSettlement(float /*dt*/) {
    map::BigPrizeBox* box = stage ? stage->findBigPrizeBox() : nullptr;
    if (!box) {
        scheduleOnce(&MapScene::exitMap, 0.1f);
        return;
    }
    box->showArrowTip();
    if (map::UIStorySettlement* panel = findSettlement()) panel->removeFromParent();
}

void MapScene::onUnitRemove(entities::MapUnitInfo* unit) {
    if (!unit || unit->unitType != entities::MAP_UNIT_BIG_PRIZE_BOX || mapType() != kStoryMap) return;
    // Whichever comes first: the time, or the last item flown into the bag.
    scheduleOnce(&MapScene::exitMap, kPickedBoxLeaveSeconds);
    if (menuLayer) menuLayer->itemEffectFinishedEvent.attach(shared::bind_observer(&MapScene::exitMapDirect, this, observer));
}

// Goes through a timer, so the scene is not switched from inside the menu's event.
void MapScene::exitMapDirect() { scheduleOnce(&MapScene::exitMap, kDirectLeaveSeconds); }

void MapScene::exitMap(float /*dt*/) {
    // Drops the other timers first, so that a second pending exit cannot fire after this one.
    unscheduleAll();
    if (dal::gMap) dal::gMap->exit();
    SceneMgr::switchToMain();
}

void MapScene::exit() {
    if (stage && stage->findBigPrizeBox()) {
        ui::TipText::showStandard(GameUtils::getLocalizedString("story.pick_box"));
        return;
    }
    ui::TipBox::confirm(GameUtils::getLocalizedString("story.exit_confirm"),
                        shared::bind_observer(&MapScene::confirmExit, this, observer), true, 0, false);
}

// The exit was announced by dal::gMap itself, so its exit is not called here, unlike in exitMap.
void MapScene::onServerExit() {
    unscheduleAll();
    SceneMgr::switchToMain();
}

void MapScene::confirmExit(ui::TipBoxState state) {
    if (state != ui::TIPBOX_STATE_CONFIRM) return;
    if (dal::gMap) dal::gMap->exit();
    SceneMgr::switchToMain();
}

// The menu, the timers and the attached handlers belong to this layer and survive. Whatever refers
// to the old stage must cope with its removal, as CampaignNovice does through its live handle.
void MapScene::handleReload() {
    if (stage) stage->removeFromParent();
    addStage();
}

}  // namespace scene
