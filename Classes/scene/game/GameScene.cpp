/*
 * Builds the battle screen: first the field, then the overlays that take a reference to it, then
 * the music. A battle already loaded in the service decides the type; the caller's default counts
 * only without one. Afterwards the scene listens for further starts and restarts the same field
 * instead of building a new one. The start count tells a new start from the one the field was
 * built for.
 */
#include "scene/game/GameScene.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/Game.h"
#include "dal/Novice.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/GameInfo.h"
#include "scene/SceneMgr.h"
#include "scene/SceneType.h"
#include "scene/game/Game.h"
#include "scene/game/NoviceSkill.h"
#include "scene/game/UIBossTitle.h"
#include "scene/game/UIMenuLayer.h"
#include "scene/game/UIWave.h"
#include "scene/game/guild/UIGuildStoryLayer.h"

namespace scene {

namespace {

constexpr unsigned LastTutorialStep = 13;
constexpr int BattleGuide = 26;

}  // namespace

// If the layer can't be built the scene is still returned, only empty.
engine::Scene* GameScene::scene(int defaultType) {
    engine::Scene* scene = engine::Scene::create();
    if (GameScene* layer = createWithDefaultType(defaultType)) scene->addChild(layer);
    return scene;
}

GameScene* GameScene::createWithDefaultType(int defaultType) {
    auto* scene = new GameScene();
    if (!scene->initWithDefaultType(defaultType)) {
        delete scene;
        return nullptr;
    }
    return engine::autoreleased(scene);
}

bool GameScene::initWithDefaultType(int defaultType) {
    SpriteFrameMgr* sheets = SpriteFrameMgr::getInstance();
    // The sheets are loaded ahead of the field and overlays, which may draw from their frames.
    sheets->addSpriteFrameFile(UI_MODULE_COMMON);
    sheets->addSpriteFrameFile(static_cast<UI_MODULE>(17));
    sheets->addSpriteFrameFile(static_cast<UI_MODULE>(16));
    if (!engine::Layer::init()) return false;
    SceneMgr::currentScene = SCENE_GAME;
    dal::Game* service = dal::gGame;
    const bool running = service && service->gameInfo;
    const int type = running ? static_cast<int>(service->gameInfo->gameType) : defaultType;
    field_ = game::Game::createWithDefaultType(static_cast<entities::GameType>(type));
    if (field_ == nullptr) return false;
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    field_->setPosition(engine::Point(window.width / 2, window.height / 2));
    const float backgroundHeight = field_->background->getContentSize().height;
    // A background taller than the window replaces the centred height: with 1000 against a window
    // of 800, y becomes 475 instead of 400.
    if (backgroundHeight > window.height) field_->setPositionY(backgroundHeight / 2 - 25);
    addChild(field_);
    // Noted before attaching, so that an event for this same start is not taken for a new one.
    if (service) startsSeen_ = service->startCount;
    if (service) service->gameStartEvent.attach(shared::bind_observer(&GameScene::onGameStart, this, observer_));
    addOverlays(type);
    // Only with no battle loaded does the guild overlay open its rubbing layer. It exists by now
    // because addOverlays has just added it under the game type as its tag.
    if (!running && type == entities::GAME_GUILD) {
        if (auto* guild = dynamic_cast<game::guild::UIGuildStoryLayer*>(getChildByTag(entities::GAME_GUILD))) {
            guild->showRubbingLayer();
        }
    }
    playMusic();
    return true;
}

// The field must exist before this runs, as the overlays are created from it. The bar comes before
// the tutorial, which is built on it.
void GameScene::addOverlays(int type) {
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    game::UIMenuLayer* bar = game::UIMenuLayer::create(*field_);
    bar->setPosition(engine::Point(window.width / 2 - 100, bar->getBackgroundHeight()));
    addChild(bar);
    game::UIBossTitle* boss = game::UIBossTitle::create(*field_);
    const engine::Size title = boss->getBackground()->getContentSize();
    boss->setPosition(engine::Point(window.width - title.width / 2, window.height - title.height / 2));
    addChild(boss);
    addChild(game::UIWave::create(*field_));
    dal::Novice* novice = dal::gNovice;
    // The tutorial shows up to and including step 13, and later for as long as the check for the
    // battle guide fails. Without the novice service it is left out.
    if (novice && (novice->step <= LastTutorialStep || !novice->checkWeakNovice(static_cast<dal::WeakNoviceType>(BattleGuide)))) {
        addChild(game::NoviceSkill::create(*bar));
    }
    if (type == entities::GAME_GUILD) {
        game::guild::UIGuildStoryLayer* guild = game::guild::UIGuildStoryLayer::create(*field_);
        guild->setPosition(engine::Point(window.width / 2, window.height / 2));
        // The type doubles as the tag by which initWithDefaultType finds this overlay again.
        addChild(guild, 0, entities::GAME_GUILD);
    }
}

void GameScene::playMusic() {
    const dal::Character* character = dal::gCharacter;
    // Below level 20, or with no character loaded, the first track always plays; from 20 on an odd
    // draw picks the second.
    const bool seasoned = character && character->selfInfo.level >= 20;
    const bool second = seasoned && (GameUtils::getRandom(0, 10000) & 1) != 0;
    engine::Audio::getInstance()->playMusic(second ? "sound/fight_02.mp3" : "sound/fight_01.mp3", true);
}

void GameScene::onGameStart() {
    // An equal count means the field already belongs to this start, and restarting would throw
    // away its state. The service is not checked for null, as the event comes from it.
    if (dal::gGame->startCount == startsSeen_) return;
    startsSeen_ = dal::gGame->startCount;
    field_->restartGame();
}

}  // namespace scene
