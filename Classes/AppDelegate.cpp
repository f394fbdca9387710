/*
 * Starts the game, follows its pauses and takes it down. Launch prepares the screen, then seeds
 * and applies the sound settings and installs MainThreadCalls and JavaThreadValues, and only after
 * that runs the welcome scene. The background and foreground handlers mirror each other on
 * animation, effects and music, and each then announces the change through the shared Monitor. The
 * destructor sends a last event through that same Monitor before it destroys the singletons one by
 * one.
 */
#include "AppDelegate.h"

#include "Device.h"
#include "GameUtils.h"
#include "JavaThreadValues.h"
#include "MainThreadCalls.h"
#include "SDKInterface.h"
#include "SpriteFrameMgr.h"
#include "dal/AccountInstance.h"
#include "dal/AssetsLoader.h"
#include "dal/FrontServer.h"
#include "dal/ResourceLoader.h"
#include "dal/ServerListLoader.h"
#include "dal/UpdateChecker.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/FrameView.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/TextureCache.h"
#include "entities/TemplateLoader.h"
#include "scene/MessageQueue.h"
#include "scene/Monitor.h"
#include "scene/welcome/WelcomeScene.h"
#include "ui/drama/DramaLayer.h"
#include "ui/novice/MaskLayer.h"
#include "ui/rollingsubtitle/RollingSubtitleView.h"

namespace {

constexpr float kNarrowWidth = 960;
constexpr float kNarrowHeight = 640;
// 960 / 640, so a narrow frame of exactly this ratio gets 960x640 from either formula.
constexpr float kNarrowRatio = 1.5f;
constexpr float kTallLimit = 768;
constexpr float kTallWidth = 1024;
constexpr float kTallRatio = 1.3333334f;

// The settings hold on/off switches rather than levels, so a volume is either full or silent.
float volumeOf(const char* key) { return engine::Settings::getInstance()->getBool(key) ? 1.0f : 0.0f; }

}  // namespace

// Fixes one side and derives the other from the frame's ratio, so the design keeps the frame's
// shape. A frame of 800x480 (ratio 1.67) becomes about 1067x640, and 1920x1080 (1.78) becomes
// about 1365x768. The width is tested first, so a 900x1200 frame takes the narrow branch and
// becomes 960x1280.
engine::Size AppDelegate::designResolutionFor(const engine::Size& frame) {
    const float ratio = frame.width / frame.height;
    if (frame.width < kNarrowWidth) {
        if (ratio > kNarrowRatio) return {kNarrowHeight * ratio, kNarrowHeight};
        return {kNarrowWidth, kNarrowWidth / ratio};
    }
    if (frame.height > kTallLimit) {
        if (ratio > kTallRatio) return {kTallLimit * ratio, kTallLimit};
        return {kTallWidth, kTallWidth / ratio};
    }
    // Frames in between, such as 1280x720, end here; setUpScreen takes the zero width as a sign to
    // set no design size.
    return {};
}

// The frame view has to be attached to the director first, because the frame size that decides the
// design resolution is read from it.
void AppDelegate::setUpScreen() {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameView(engine::FrameView::create());
    engine::Files::getInstance()->setSearchPaths({"image"});
    engine::TextureCache::getInstance()->setCompressedTexturesPremultiplied(true);
    engine::FrameView* view = director->getFrameView();
    const engine::Size frame = view->getFrameSize();
    const engine::Size design = designResolutionFor(frame);
    if (design.width > 0) {
        // The design has the frame's own ratio, so NoBorder has nothing to crop beyond rounding.
        view->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::NoBorder);
    }
    engine::log("scaleX=%0.2f, scaleY=(%0.2f), DesignResolutionSize=(%0.2f,%0.2f) screenSize=(%0.2f,%0.2f)",
                view->getScaleX(), view->getScaleY(), view->getDesignResolutionSize().width,
                view->getDesignResolutionSize().height, frame.width, frame.height);
    director->setFrameInterval(1.0f / 60);
}

// The setting_init mark limits the defaults to one run; without it every launch would switch back
// on the sound a player had turned off.
void AppDelegate::applyFirstRunSettings() {
    engine::Settings* settings = engine::Settings::getInstance();
    if (settings->getBool("setting_init")) return;
    settings->setBool("setting_init", true);
    settings->setBool("enable_bg_music", true);
    settings->setBool("enable_effect_music", true);
    settings->flush();
}

void AppDelegate::applyVolumes() {
    engine::Audio::getInstance()->setEffectsVolume(volumeOf("enable_effect_music"));
    engine::Audio::getInstance()->setMusicVolume(volumeOf("enable_bg_music"));
}

bool AppDelegate::didFinishLaunching() {
    setUpScreen();
    applyFirstRunSettings();
    applyVolumes();
    MainThreadCalls::install();
    JavaThreadValues::install();
    // The first scene comes after the settings, volumes and both installs, so it can count on
    // them.
    engine::Director::getInstance()->runScene(scene::WelcomeScene::scene());
    Device::getInstance()->keepScreenOn();
    return true;
}

void AppDelegate::didEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::Audio::getInstance()->pauseAllEffects();
    engine::Audio::getInstance()->pauseMusic();
    scene::Monitor::getInstance()->appEvent.trigger(scene::APP_EVENT_BACKGROUND);
}

void AppDelegate::willEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::Audio::getInstance()->resumeAllEffects();
    engine::Audio::getInstance()->resumeMusic();
    scene::Monitor::getInstance()->appEvent.trigger(scene::APP_EVENT_FOREGROUND);
}

AppDelegate::~AppDelegate() {
    // Listeners hear of the teardown while the singletons destroyed below are still there.
    scene::Monitor::getInstance()->appEvent.trigger(scene::APP_EVENT_TEARDOWN);
    engine::Audio::getInstance()->end();
    // The downloader itself stays, but its threads must not outlive the application.
    if (dal::AssetsLoader* assets = dal::AssetsLoader::instanceIfExists()) assets->stopDownloads();
    // Asks whether a client exists first, so that none is created merely to be destroyed.
    if (engine::HttpClient::instanceIfExists()) engine::HttpClient::destroyInstance();
    ui::novice::MaskLayer::destroyInstance();
    ui::drama::DramaLayer::destroyInstance();
    scene::MessageQueue::destroyInstance();
    GameUtils::purgeGameUtils();
    scene::Monitor::destroyInstance();
    dal::FrontServer::destroyInstance();
    dal::ResourceLoader::destroyInstance();
    entities::TemplateLoader::destroyInstance();
    dal::AccountInstance::destroyInstance();
    dal::ServerListLoader::destroyInstance();
    SpriteFrameMgr::destroyInstance();
    destroySDK();
    Device::destroyInstance();
    dal::UpdateChecker::destroyInstance();
    ui::rollingsubtitle::RollingSubtitleView::destroyInstance();
    MainThreadCalls::uninstall();
    JavaThreadValues::uninstall();
}
