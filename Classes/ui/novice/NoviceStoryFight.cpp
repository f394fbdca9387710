/*
 * Guides the player into a story fight through three targets in turn, moving the mask, arrow, ring
 * and bubble each time. Showing it points at the menu and subscribes to window events; the first
 * story window then schedules the stage pointer, which subscribes to the event that hands over the
 * fight button. A target that is missing when its turn comes ends the guide through finish, which
 * also completes the step.
 */
#include "ui/novice/NoviceStoryFight.h"

#include "dal/Novice.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Scene.h"
#include "scene/Monitor.h"
#include "engine/MenuItemSprite.h"
#include "scene/main/MainMenuLayer.h"
#include "ui/Button.h"
#include "ui/SpriteLoad.h"
#include "ui/story/StoryWindow.h"
#include "ui/weaknovice/WeakNoviceGuider.h"

namespace ui::novice {

namespace {
constexpr auto kStep = static_cast<entities::ForceNoviceType>(19);
}

using weaknovice::red;
using weaknovice::white;

NoviceStoryFight* NoviceStoryFight::create() { return engine::createAutoreleased<NoviceStoryFight>(); }

void NoviceStoryFight::show(engine::Node* node) {
    // Each show waits for a story window afresh, while fightAttached is kept because that
    // subscription must not be made twice.
    storySeen = false;
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    for (const char* plist : {"effect/guide/around0.animate.plist", "effect/guide/around1.animate.plist",
                              "effect/guide/arrow.animate.plist"})
        cache->addAnimationFile(plist);
    WeakNoviceBase::show(node);
    // Cancels the parent's offset so that world coordinates can be used directly: under an
    // unscaled parent at (30, 40) the node moves to (-30, -40).
    if (getParent()) setPosition(getParent()->convertToNodeSpace(engine::Point(0, 0)));
    scene::main::MainMenuLayer* menu = cityMenu();
    engine::Node* story = menu ? menu->getItem(scene::main::MainMenuLayer::ITEM_STORY) : nullptr;
    if (!story) {
        finish();
        return;
    }
    menu->setToolBarState(scene::main::ARROW_STATE_UNFOLDED, false);
    const engine::Point at = worldOrigin(story);
    const engine::Size size = story->getContentSize();
    newMask(size.width, size.height, at, true);
    placeArrow(engine::Point(at.x - 80, at.y + size.height / 2), 0);
    placeRing("around0", at + engine::Point(size.width / 2, size.height / 2), 0.7f);
    // The sheet has to be added before fixedSprite asks for the portrait by its frame name below.
    engine::FrameCache::getInstance()->addSheet("ui/drama/1010_half.plist");
    const engine::Size screen = screenSize();
    writeBubble(engine::Point(screen.width / 2 - 100, screen.height / 2 - 90),
                {white("novice_story1_1"), red("novice_story1_2", true), white("novice_story1_3")},
                weaknovice::DIRECTION_LEFT_ABOVE);
    // The icon is set after writeBubble because a guider must exist by then; it is used here
    // without a null check.
    guider->setGuilderIcon(fixedSprite("ui/drama/1010_half.png"));
    guider->setDirection(weaknovice::DIRECTION_LEFT_ABOVE);
    scene::Monitor::getInstance()->windowEvent.attach(
        shared::bind_observer(&NoviceStoryFight::onWindowOpen, this, observer));
}

// Before the story window has been seen, opening any other window ends the guide. Afterwards other
// windows no longer do so directly, but they still clear the handle, so a pointStory that is
// pending finds no window and finishes.
void NoviceStoryFight::onWindowOpen(bool opened, ui::WindowsType, ui::BaseWindow* window) {
    auto* story = dynamic_cast<ui::story::StoryWindow*>(window);
    storyWindow.reset(story);
    if (!opened || storySeen) return;
    if (story) {
        storySeen = true;
        scheduleOnce(&NoviceStoryFight::pointStory, StoryDelay);
    } else {
        finish();
    }
}

void NoviceStoryFight::pointStory(float) {
    ui::story::StoryWindow* story = storyWindow.get();
    engine::Node* stage = story ? story->getFirstNormalStory() : nullptr;
    // The window may have closed meanwhile: never point at a missing marker.
    if (!stage) {
        finish();
        return;
    }
    removeMask();
    removeRing();
    lift();
    const engine::Point p = worldOrigin(stage);
    // The stage's origin is taken as its middle: for (400, 300) the 170x130 mask starts at (314,
    // 234) and reaches (484, 364), nearly even on both sides.
    newMask(170, 130, engine::Point(p.x - 86, p.y - 66), true);
    placeArrow(engine::Point(p.x, p.y + 150), 90);
    placeRing("around0", p, 1);
    const engine::Size screen = screenSize();
    writeBubble(engine::Point(screen.width / 2 - 300, screen.height / 2 - 30),
                {white("novice_story2_1"), white("novice_story2_2", true)}, weaknovice::DIRECTION_RIGHT_BELOW);
    // The flag is set only when the subscription is really made, so a run without novice data
    // leaves it open for a later one.
    if (!fightAttached && dal::gNovice) {
        fightAttached = true;
        dal::gNovice->tipBoxNoviceEvent.attach(shared::bind_observer(&NoviceStoryFight::pointFight, this, observer));
    }
}

void NoviceStoryFight::pointFight(engine::Node* button) {
    // The event may carry no button, or one already taken off its parent; neither has a usable
    // place on screen.
    if (!button || !button->getParent()) {
        finish();
        return;
    }
    removeMask();
    removeRing();
    lift();
    const engine::Point q = worldOrigin(button);
    const engine::Size size = button->getContentSize();
    newMask(size.width, size.height, q, true);
    // The arrow is kept 200 left of the button's right edge: a 160x60 button at (500, 100) puts it
    // at (460, 130), 40 outside the left edge.
    placeArrow(engine::Point(q.x + size.width - 200, q.y + size.height / 2), 0);
    placeRing("around1", q + engine::Point(size.width / 2, size.height / 2), 1);
    const engine::Size screen = screenSize();
    writeBubble(engine::Point(screen.width / 2 + 200, screen.height / 2 - 60),
                {white("novice_story3_1"), white("novice_story3_2", true)}, weaknovice::DIRECTION_RIGHT_ABOVE);
}

void NoviceStoryFight::finish() {
    // A late window event or timer may call this after the end; the check keeps the step from
    // being completed again.
    if (finished) return;
    removeMask();
    if (dal::gNovice) dal::gNovice->completeCurrentStep(kStep, true, false);
    WeakNoviceBase::finish();
}

}  // namespace ui::novice
