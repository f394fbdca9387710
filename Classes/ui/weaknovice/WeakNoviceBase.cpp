/*
 * Runs a guide's life in the scene and draws what it points with. show adds the layer and records
 * its type, lift moves it to the running scene, and it ends through finish or, when it leaves
 * without that, through onLeftUnended. Both ends release the message queue, as does the
 * destructor, so a guide that is gone doesn't keep it paused. Mask, arrow, ring and bubble are
 * children held by raw pointers: mask and ring are rebuilt for each use, arrow and bubble are made
 * once and reused.
 */
#include "ui/weaknovice/WeakNoviceBase.h"

#include <string>

#include "GameUtils.h"
#include "dal/Novice.h"
#include "dal/Quest.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/MainMenuContainer.h"
#include "scene/MessageQueue.h"
#include "scene/SceneMgr.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/MainScene.h"
#include "shared/Retainer.h"
#include "ui/BigWindow.h"
#include "ui/TabItem.h"
#include "ui/Tabs.h"
#include "ui/SpriteLoad.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/WeakNoviceGuider.h"

namespace ui::weaknovice {

namespace {
constexpr int kArrowZ = 1;
constexpr int kBubbleZ = 1;
constexpr int kRingZ = 1;
}  // namespace

WeakNoviceBase::~WeakNoviceBase() { releaseQueue(); }

void WeakNoviceBase::show(engine::Node* node) {
    scene::SceneMgr::closeAllBaseWindows();
    scene::SceneMgr::closeAllTipInfo();
    engine::Node* parent = node ? node : engine::Director::getInstance()->getRunningScene();
    if (parent) parent->addChild(this);
    else engine::log("feature guide %u: no scene to show in", static_cast<unsigned>(type));
    // Recorded at the start, so a guide left midway, or one that found no scene, is marked too.
    if (dal::gNovice) dal::gNovice->completeWeakNovice(type);
}

void WeakNoviceBase::finish() {
    if (finished) return;
    // Set before anything else: a handler that calls finish again returns at once, and the removal
    // below doesn't count in onExit as leaving unended.
    finished = true;
    if (dal::gNovice) {
        dal::gNovice->guideTargetFlag = false;
        dal::gNovice->completeWeakNovice(type);
    }
    // Handlers of the event may drop the last other hold on the guide.
    shared::Retainer hold(this);
    finishEvent.trigger();
    // Comes after the handlers, so a queue held by this guide is still paused while they run.
    releaseQueue();
    if (getParent()) removeFromParent();
}

// Without quest data the answer is true, so guides that test it end instead of starting.
bool WeakNoviceBase::isQuestFinish() const { return !dal::gQuest || !dal::gQuest->checkNeedNovice(type); }

void WeakNoviceBase::onExit() {
    engine::Layer::onExit();
    // lift also takes the layer out of its parent for a moment; its flag keeps that from being
    // reported as an end.
    if (!lifting && !finished) onLeftUnended();
}

void WeakNoviceBase::onLeftUnended() {
    if (holdingQueue) engine::log("feature guide %u left the scene unended", static_cast<unsigned>(type));
    // Released before the event, so listeners find the queue free to run.
    releaseQueue();
    leftEvent.trigger();
}

engine::Point WeakNoviceBase::worldOrigin(const engine::Node* node) {
    return node->convertToWorldSpace(engine::Point(0, 0));
}

engine::Point WeakNoviceBase::worldCentre(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

bool WeakNoviceBase::isMoving(const engine::Node* node) {
    // A parent's action moves the child too, so the whole chain up to the root is searched.
    for (; node; node = node->getParent())
        if (node->runningActionCount() > 0) return true;
    return false;
}

engine::Size WeakNoviceBase::screenSize() { return engine::Director::getInstance()->getWindowSize(); }

engine::Point WeakNoviceBase::screenCentre() {
    const engine::Size screen = screenSize();
    return engine::Point(screen.width / 2, screen.height / 2);
}

scene::MainScene* WeakNoviceBase::runningMainScene() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // The cast gives null when the tagged child is some other container, so callers must expect
    // null outside the main city.
    return running ? dynamic_cast<scene::MainScene*>(running->getChildByTag(scene::MainMenuContainer::kTag)) : nullptr;
}

void WeakNoviceBase::lift() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    // The parent may own the last reference, and the removal would then destroy the guide before
    // it is added again.
    shared::Retainer hold(this);
    lifting = true;
    // Without cleanup the pending timers and running animations survive the move; with it, steps
    // already scheduled would be lost.
    if (getParent()) removeFromParentAndCleanup(false);
    running->addChild(this);
    lifting = false;
    // With the layer at the scene's origin, world points can be used directly as positions of its
    // children.
    setPosition(engine::Point(0, 0));
}

HighlightMask* WeakNoviceBase::newMask(float width, float height, const engine::Point& at, bool corners, int z,
                                       int priority) {
    removeMask();
    mask = HighlightMask::create();
    // Priority and hole are set before the mask is added, so it enters the scene fully configured.
    mask->touchPriority = priority;
    mask->onSetSpriteAndPosition(width, height, at, corners);
    addChild(mask, z);
    return mask;
}

void WeakNoviceBase::removeMask() {
    if (!mask) return;
    mask->removeFromParent();
    // The removal may destroy the mask, so the pointer must not outlive it.
    mask = nullptr;
}

HighlightMask* WeakNoviceBase::newMaskOn(const engine::Node* node, float scale, int priority) {
    const engine::Size size = node->getContentSize();
    return newMask(size.width * scale, size.height * scale, worldOrigin(node), true, 0, priority);
}

HighlightMask* WeakNoviceBase::newMaskCentredOn(const engine::Node* node, float scale, int priority) {
    const engine::Size size = node->getContentSize();
    // Steps back half the scaled size from the centre: a node of 100 by 60 at scale 0.5, centred
    // on (200, 150), gets a 50 by 30 hole from (175, 135).
    const engine::Point at = worldCentre(node) - engine::Point(size.width * scale / 2, size.height * scale / 2);
    return newMask(size.width * scale, size.height * scale, at, true, 0, priority);
}

scene::main::MainMenuLayer* WeakNoviceBase::cityMenu() {
    scene::MainScene* city = runningMainScene();
    return city ? city->getMenuLayer() : nullptr;
}

void WeakNoviceBase::addGuideAnimations(std::initializer_list<const char*> names) {
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    for (const char* name : names) cache->addAnimationFile(std::string("effect/guide/") + name + ".animate.plist");
}

engine::Node* WeakNoviceBase::pointMenuItem(scene::main::MainMenuLayer::Item item, const engine::Point& factor,
                                            const engine::Point& extra, float rotation, bool unfold) {
    scene::main::MainMenuLayer* menu = cityMenu();
    engine::Node* button = menu ? menu->getItem(item) : nullptr;
    if (!button) {
        finish();
        return nullptr;
    }
    // Must come before the measuring below, as unfolding the bars can change where the item
    // stands.
    if (unfold) menu->setToolBarState(scene::main::ARROW_STATE_UNFOLDED, false);
    const engine::Point at = worldOrigin(button);
    const engine::Size size = button->getContentSize();
    newMaskOn(button, 1);
    // The factor picks a point on the button and extra shifts it in pixels: factor (0.5, 1) and
    // extra (0, 60) on an 80 by 80 button at (600, 20) give (640, 160).
    placeArrow(engine::Point(at.x + factor.x * size.width + extra.x, at.y + factor.y * size.height + extra.y), rotation);
    placeRing("around0", at + engine::Point(size.width / 2, size.height / 2), 0.7f);
    return button;
}

ui::TabItem* WeakNoviceBase::pointTabItem(ui::BigWindow* window, unsigned index, float arrowDy) {
    ui::TabItem* tab = window && window->getTabs() ? window->getTabs()->getTabByIndex(index) : nullptr;
    if (!tab) {
        finish();
        return nullptr;
    }
    scaleFactor = window->getScale();
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(tab);
    const engine::Size size = tab->getContentSize();
    newMaskOn(tab, s);
    placeRing("around4", at + engine::Point(size.width * s / 2, size.height * s / 2), s);
    // At scale 0.8 a tab of 100 by 50 at (200, 400) with arrowDy 50 puts the arrow at (240, 360),
    // and the ring above at (240, 420).
    placeArrow(engine::Point(at.x + size.width * s / 2, at.y - arrowDy * s), -90);
    return tab;
}

void WeakNoviceBase::attachTabEvent(ui::BigWindow* window, const shared::function<void(int)>& handler) {
    // Compares ids, not pointers, since a new window may be created at a destroyed one's address.
    // The window must not be null.
    if (tabWindowId == window->uniqueId()) return;
    tabWindowId = window->uniqueId();
    window->tabEvent.attach(handler);
}

engine::Sprite* WeakNoviceBase::placeArrow(const engine::Point& at, float rotation) {
    // Later calls only turn and move the same sprite, so its animation keeps running between
    // steps.
    if (!arrow) {
        arrow = engine::Sprite::create();
        runAnimationOn(arrow, "effect/guide/arrow.animate.plist", "effect/guide/arrow", FrameSeconds, true);
        addChild(arrow, kArrowZ);
    }
    arrow->setVisible(true);
    arrow->setRotation(rotation);
    arrow->setPosition(at);
    return arrow;
}

void WeakNoviceBase::hideArrow() {
    if (arrow) arrow->setVisible(false);
}

engine::Sprite* WeakNoviceBase::placeRing(const char* name, const engine::Point& at, float scale) {
    // The animation depends on the name, so each call builds a new sprite instead of reusing the
    // old one.
    removeRing();
    ring = engine::Sprite::create();
    const std::string animation = std::string("effect/guide/") + name;
    runAnimationOn(ring, animation + ".animate.plist", animation, FrameSeconds, true);
    ring->setPosition(at);
    ring->setScale(scale);
    addChild(ring, kRingZ);
    return ring;
}

void WeakNoviceBase::removeRing() {
    if (!ring) return;
    ring->removeFromParent();
    ring = nullptr;
}

WeakNoviceGuider* WeakNoviceBase::writeBubble(const engine::Point& at, std::span<const BubbleRun> runs,
                                               DirectionType direction) {
    if (!guider) {
        guider = WeakNoviceGuider::create();
        addChild(guider, kBubbleZ);
    }
    guider->setVisible(true);
    // Runs are added one after another, so the previous step's text has to be cleared first.
    guider->cleanLabel();
    guider->setPosition(at);
    for (const BubbleRun& run : runs)
        guider->setString(run.pad, GameUtils::getLocalizedString(run.key), run.colour, run.newLine, 32);
    guider->setDirection(direction);
    return guider;
}

void WeakNoviceBase::holdQueue() {
    holdingQueue = true;
    scene::MessageQueue::getInstance()->paused = true;
}

void WeakNoviceBase::releaseQueue() {
    // Only a guide that holds the queue resumes it, so one that never held it can't undo another's
    // pause. Repeated calls do nothing, which lets finish, onLeftUnended and the destructor all
    // call it.
    if (!holdingQueue) return;
    holdingQueue = false;
    // Does not create the queue just to resume it, which matters when a guide is destroyed during
    // shutdown.
    if (scene::MessageQueue* queue = scene::MessageQueue::instanceIfExists()) queue->paused = false;
}

}  // namespace ui::weaknovice
