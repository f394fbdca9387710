/*
 * Runs the life of a modal window, from setting the main scene aside to bringing it back. init
 * clears the main scene and records the window as unshown, and onEnter removes that record. After
 * that closeWindow resumes the main scene; a window destroyed before it entered does so in its
 * destructor. The monitor hears of the opening once the background is in place, and of the end
 * from the destructor.
 */
#include "ui/BaseWindow.h"

#include <cmath>
#include <unordered_set>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "scene/Monitor.h"
#include "scene/SceneMgr.h"
#include "ui/Button.h"

namespace ui {

namespace {

constexpr float kClickSlop = 40;
// 64 out of 255, about a quarter opaque.
constexpr uint8_t kMaskOpacity = 64;

// Windows whose init set the main scene aside and that have not entered a scene yet. One that dies
// still here (its own init failed, or no scene took it) brings the main scene back.
std::unordered_set<const BaseWindow*>& unshownWindows() {
    static std::unordered_set<const BaseWindow*> windows;
    return windows;
}

}  // namespace

BaseWindow::~BaseWindow() {
    // erase returns 0 for a window that has entered, so only one that never did resumes the scene
    // here. The director is tested so that teardown does not resume anything.
    if (unshownWindows().erase(this) != 0 && engine::Director::instanceIfExists()) scene::SceneMgr::resumeMainScene();
    // At teardown the monitor may be gone already; a dying window must not bring it back.
    if (scene::Monitor* monitor = scene::Monitor::instanceIfExists()) {
        monitor->windowEvent.trigger(false, windowsType, nullptr);
    }
}

bool BaseWindow::init() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    if (!engine::Layer::init()) return false;
    scene::SceneMgr::clearMainScene();
    // From here until onEnter, this entry makes the destructor undo the clearing above.
    unshownWindows().insert(this);
    mask = coverScreen(this);
    return true;
}

engine::Sprite* BaseWindow::coverScreen(engine::Layer* layer) {
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    layer->setContentSize(screen);
    layer->setAnchorPoint(engine::Point(0.5f, 0.5f));
    layer->setPosition(screen.width / 2, screen.height / 2);
    layer->setTag(kTag);
    layer->setTouchEnabled(true);
    layer->setTouchMode(engine::TouchMode::OneByOne);
    layer->setTouchPriority(kTouchPriority);
    engine::Sprite* cover = engine::Sprite::create();
    // No image is needed, only a plain rectangle twice the screen each way: a 960 by 640 screen
    // gives 1920 by 1280.
    cover->setTextureRect(engine::Rect(0, 0, 2 * screen.width, 2 * screen.height));
    cover->setColor(engine::colours::black);
    cover->setOpacity(kMaskOpacity);
    layer->addChild(cover);
    return cover;
}

bool BaseWindow::initWithBackground(const char* file, bool closeButton, float insetX, float insetY) {
    engine::Sprite* sprite = file ? engine::Sprite::create(file) : nullptr;
    if (!sprite) {
        engine::log("window background missing: %s", file ? file : "(null)");
        return false;
    }
    return initWithBackground(sprite, closeButton, insetX, insetY);
}

bool BaseWindow::initWithBackground(engine::Sprite* sprite, bool closeButton, float insetX, float insetY) {
    // Checked before init, so a missing background leaves the main scene untouched.
    if (!sprite) {
        engine::log("window background missing");
        return false;
    }
    if (!BaseWindow::init()) return false;
    hasCloseButton = closeButton;
    background = sprite;
    closeInsetX = insetX;
    closeInsetY = insetY;
    addChild(background);
    // Replaces the full-screen size that coverScreen set during init.
    setContentSize(background->getContentSize());
    // A derived class must set windowsType before this point, or the opening is reported as
    // WINDOW_NONE.
    scene::Monitor::getInstance()->windowEvent.trigger(true, windowsType, this);
    return true;
}

void BaseWindow::onWindowClick(engine::Touch*) {}

void BaseWindow::closeWindow(bool playSound) {
    // Listeners run first, while the window is still attached to its parent.
    closeEvent.trigger();
    // Asked now because it is a virtual call on the window, which may be gone after the removal.
    const bool removeTextures = isRemoveUnusedTextures();
    // The parent may hold the last reference: nothing below touches the window.
    removeFromParent();
    if (playSound) engine::Audio::getInstance()->playEffect("sound/btn_close.mp3");
    scene::SceneMgr::resumeMainScene();
    // Comes after the removal, so textures that only this window used can go as well.
    if (removeTextures) engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool BaseWindow::isRemoveUnusedTextures() { return true; }

void BaseWindow::onMenuCloseClick(engine::Object*) { closeWindow(true); }

void BaseWindow::onEnter() {
    unshownWindows().erase(this);
    engine::Layer::onEnter();
    // The button is made on the first entry only; entering again finds it and adds no second one.
    if (hasCloseButton && !closeButton) {
        closeButton = Button::create(engine::Sprite::createWithFrameName("ui/common/close_n.png"),
                                     engine::Sprite::createWithFrameName("ui/common/close_p.png"),
                                     shared::bind(&BaseWindow::onMenuCloseClick, this));
        addChild(closeButton);
        closeButton->setClickRegionFactor(1.5f, DIRECTION_CENTER);
        const engine::Size& size = background->getContentSize();
        // Insets count from the top right corner, with the origin at the centre: an 800 by 600
        // background with insets 22 and 46 puts the button at (378, 254).
        closeButton->setPosition(size.width / 2 - closeInsetX, size.height / 2 - closeInsetY);
    }
    GameUtils::scaleToFitScreen(this, 0, 0);
}

void BaseWindow::onExit() { engine::Layer::onExit(); }

// Claiming the touch here is what brings its end to onTouchEnded.
bool BaseWindow::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return true; }

void BaseWindow::onTouchEnded(engine::Touch* touch, engine::TouchEvent*) {
    const engine::Point drift = touch->getLocation() - touch->getStartLocation();
    // The limit is inclusive and each axis is tested alone: a drift of (40, -40) is a click, (41,
    // 0) is not.
    if (std::fabs(drift.x) <= kClickSlop && std::fabs(drift.y) <= kClickSlop) onWindowClick(touch);
}

}  // namespace ui
