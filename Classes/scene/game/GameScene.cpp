#include "scene/game/GameScene.h"

#include "dal/Game.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "entities/GameInfo.h"
#include "scene/SceneMgr.h"
#include "scene/game/HeadlessBattle.h"

namespace scene {

engine::Scene* GameScene::scene(int battleType) {
    engine::Scene* scene = engine::Scene::create();
    if (GameScene* layer = createWithDefaultType(battleType)) scene->addChild(layer);
    return scene;
}

GameScene* GameScene::createWithDefaultType(int battleType) {
    return engine::createAutoreleased<GameScene>(battleType);
}

GameScene::~GameScene() {
    if (battle) battle->release();
}

bool GameScene::init(int type) {
    if (!engine::Layer::init()) return false;
    battleType = type;
    SceneMgr::currentScene = SCENE_GAME;
    if (!dal::gGame) return true;
    battle = game::HeadlessBattle::create();
    battle->retain();
    dal::gGame->gameStopEvent.attach(shared::bind_observer(&GameScene::onGameStop, this, observer));
    engine::log("battle scene: type %d", type);
    return true;
}

void GameScene::onGameStop(entities::TeamType, bool win, const std::vector<entities::DropItem>&) {
    const entities::GameInfo* info = dal::gGame->gameInfo.get();
    const entities::GameType type = info ? info->gameType : entities::GameType{};
    // What the settlement panel reports: the advice after a lost story or event stage.
    if (!win && (type == 1 || type == 2)) dal::gGame->gameFailEvent.trigger(type);
    scheduleOnce(&GameScene::leave, win ? kLeaveAfterWin : kLeaveAfterLoss);
}

void GameScene::leave(float) { SceneMgr::leaveGame(); }

}  // namespace scene
