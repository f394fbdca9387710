/*
 * Runs the loading sequence from a fresh session to the login step. After a short delay
 * startLoading discards the old singletons, sets up the bar and starts the table update, whose
 * events drive the rest. Progress goes through the bar's animation and returns as
 * onProgressChangeFinish, which parses the tables once all are done and hands over to
 * LoadingSceneImpl. That object may call back to show the registration layer.
 */
#include "scene/loading/LoadingScene.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/FrontServer.h"
#include "dal/ResourceLoader.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "entities/TemplateLoader.h"
#include "scene/KeypadListener.h"
#include "scene/MessageQueue.h"
#include "scene/Monitor.h"
#include "scene/SceneMgr.h"
#include "scene/loading/LoadingProgressBar.h"
#include "scene/loading/LoadingSceneImpl.h"
#include "scene/loading/RegisterCharacterLayer.h"
#include "scene/loading/SceneBackdrop.h"
#include "ui/TipBox.h"

namespace scene {

namespace {

constexpr const char* kMusic[] = {"sound/fight_01.mp3",  "sound/fight_02.mp3",       "sound/fight_boss.mp3",
                                  "sound/story.mp3",     "sound/story_novice.mp3",   "sound/maincity.mp3",
                                  "sound/login.mp3"};
constexpr const char* kEffects[] = {
    "sound/btn_click.mp3",   "sound/btn_close.mp3",   "sound/upgrade.mp3",      "sound/strength_ok.mp3",
    "sound/strength_fail.mp3", "sound/inlay_ok.mp3",  "sound/gather_gold.mp3",  "sound/gather_soul.mp3",
    "sound/gather_crystal.mp3", "sound/fight_win.mp3", "sound/fight_fail.mp3"};

void exitApp(ui::TipBoxState) { SceneMgr::exitApp(); }

// Called at the end of startLoading, once the table update has already been started.
void preloadSounds() {
    engine::Audio* audio = engine::Audio::getInstance();
    for (const char* music : kMusic) audio->preloadMusic(music);
    for (const char* effect : kEffects) audio->preloadEffect(effect);
}

}  // namespace

engine::Scene* LoadingScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // If the layer cannot be created, the caller still receives a scene, but an empty one.
    if (LoadingScene* layer = create()) scene->addChild(layer);
    return scene;
}

LoadingScene* LoadingScene::create() { return engine::createAutoreleased<LoadingScene>(); }

bool LoadingScene::init() {
    if (!engine::Layer::init()) return false;
    SpriteFrameMgr* sheets = SpriteFrameMgr::getInstance();
    sheets->addSpriteFrameFile(UI_MODULE_WELCOME);
    sheets->addSpriteFrameFile(UI_MODULE_LOADING);
    SceneMgr::currentScene = SCENE_LOADING;
    loading::addBackdrop(this);
    // The heavy work is put off by a scheduled call, so init returns with the backdrop already in
    // place.
    scheduleOnce(&LoadingScene::startLoading, 0.01f);
    return true;
}

void LoadingScene::startLoading(float) {
    // Created before the update starts, because onProgressChangeFinish uses it without a check.
    impl = LoadingSceneImpl::create(*this);
    addChild(impl);
    engine::log("start loading 1 :)");
    // The old loader goes first, so the getInstance call further down works with a new one that
    // carries no earlier counts or handlers.
    dal::ResourceLoader::destroyInstance();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    engine::log("start loading 2 :)");
    resetSession();
    engine::log("start loading 3 :)");
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    progressBar = loading::LoadingProgressBar::create();
    // The bar is optional: when its images are missing, onProgressChange calls the finish step
    // directly instead of waiting for an animation.
    if (progressBar) {
        progressBar->setPosition(screen.width / 2, 60);
        addChild(progressBar);
        progressBar->setProgressFinishCallback(shared::bind_observer(&LoadingScene::onProgressChangeFinish, this, observer));
    }
    engine::log("start loading 4 :)");
    dal::ResourceLoader* tables = dal::ResourceLoader::getInstance();
    // Both handlers are attached before updateTemplate, so that progress or a failure reported
    // during that call is not missed.
    tables->progressEvent.attach(shared::bind_observer(&LoadingScene::onProgressChange, this, observer));
    tables->failEvent.attach(shared::bind_observer(&LoadingScene::onLoadingFail, this, observer));
    tables->updateTemplate();
    preloadSounds();
}

// Every session starts clean: nothing of the previous login stays attached.
void LoadingScene::resetSession() {
    entities::TemplateLoader::destroyInstance();
    dal::FrontServer::destroyInstance();
    Monitor::destroyInstance();
    MessageQueue::destroyInstance();
    // Monitor has just been destroyed, so this creates a new one. Its key listener goes to the
    // dispatcher only while its reference count is 1, that is, while nothing beyond its first
    // holder has retained it.
    KeypadListener* keys = Monitor::getInstance()->getKeypadListener();
    if (keys->referenceCount() == 1) engine::Director::getInstance()->getKeypadDispatcher()->addDelegate(keys);
}

void LoadingScene::onProgressChange(int done, int total) {
    if (progressBar) {
        progressBar->updateProgress(done, total);
    } else {
        onProgressChangeFinish();
    }
}

void LoadingScene::onProgressChangeFinish() {
    dal::ResourceLoader* tables = dal::ResourceLoader::getInstance();
    // This runs after each finished bar animation, not just the last, so it compares the loader's
    // own counts: at 7 of 10 it returns and waits for a later update. Parsing starts only when
    // they are equal, and a parse failure stops here without trying to log in.
    if (tables->getDoneCount() != tables->getTotalCount()) return;
    engine::log("load resource finish..");
    if (!entities::TemplateLoader::getInstance()->parse()) {
        engine::showMessageBox("parse template fail", "error");
        return;
    }
    engine::log("parse template finish..");
    impl->handleLoadingTemplateSuccess();
}

std::string LoadingScene::failureText(int code) {
    switch (code) {
        case -1: return GameUtils::getLocalizedString("loading.network_err");
        case -2: return GameUtils::getLocalizedString("loading.vsn_too_low");
        case -3: return GameUtils::getLocalizedString("loading.space_not_enough");
        case -200: return GameUtils::getLocalizedString("loading.no_sd_card");
        default: {
            std::string text = GameUtils::formatLocalized("loading.resource_error", "d", code);
            // Only the formatted text is limited: one of 300 bytes is cut to its first 255.
            if (text.size() > 255) text.resize(255);
            return text;
        }
    }
}

// A table set that cannot be brought up to date ends the application.
void LoadingScene::onLoadingFail(int code) {
    ui::TipBox::alert(failureText(code).c_str(), shared::bind(&exitApp), true, 0, false);
}

// Called by LoadingSceneImpl when the account has no character yet. The bar is hidden rather than
// removed, so progressBar remains a valid pointer.
void LoadingScene::showRegisterCharacterLayer() {
    if (progressBar) progressBar->setVisible(false);
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    loading::RegisterCharacterLayer* layer = loading::RegisterCharacterLayer::create();
    if (!layer) return;
    layer->setPosition(screen.width / 2, screen.height / 2);
    addChild(layer);
}

}  // namespace scene
