/*
 * Leads the player from the main menu's workshop button to a guide's own first step inside the
 * workshop window. openWorkshop points at the button and then listens for window events; an
 * opening that finds the workshop schedules pointWorkshopStep, which the derived guide supplies.
 * The helpers for masks, centres and tabs serve those steps and work in world coordinates
 * multiplied by the window's scale. A helper that returns false has already finished the guide, so
 * its caller should simply return.
 */
#include "ui/weaknovice/WorkshopGuideBase.h"

#include <string>

#include "dal/Novice.h"
#include "dal/Workshop.h"
#include "engine/AnimationCache.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "scene/Monitor.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/MainScene.h"
#include "ui/TabItem.h"
#include "ui/Tabs.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/workshop/WorkshopWindow.h"

namespace ui::weaknovice {

ui::workshop::WorkshopWindow* WorkshopGuideBase::getWorkshopWindow() const { return window.get(); }

void WorkshopGuideBase::openWorkshop(engine::Node* node, const WorkshopOpening& opening) {
    // The type is set first because the check below asks about it. Ending before the base show
    // means nothing has been put on the screen yet.
    type = opening.type;
    if ((dal::gNovice && dal::gNovice->checkWeakNovice(type)) || isQuestFinish()) {
        finish();
        return;
    }
    WeakNoviceBase::show(node);
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    for (const char* name : opening.animations)
        cache->addAnimationFile(std::string("effect/guide/") + name + ".animate.plist");
    // On failure the guide is already finished, so no window handler is attached.
    if (!pointWorkshopMenu(opening)) return;
    scene::Monitor::getInstance()->windowEvent.attach(
        shared::bind_observer(&WorkshopGuideBase::onWindowOpen, this, observer));
}

bool WorkshopGuideBase::pointWorkshopMenu(const WorkshopOpening& opening) {
    scene::main::MainMenuLayer* menu = cityMenu();
    engine::Node* button = menu ? menu->getItem(scene::main::MainMenuLayer::ITEM_WORKSHOP) : nullptr;
    if (!button) {
        finish();
        return false;
    }
    // The bar is unfolded before the button's position is read, because the mask, arrow and ring
    // are all built from that position.
    menu->setToolBarState(scene::main::ARROW_STATE_UNFOLDED, false);
    if (opening.revealButton) button->setVisible(true);
    const engine::Point at = worldOrigin(button);
    const engine::Size size = button->getContentSize();
    newMask(size.width, size.height, at, true);
    // Twice the height puts the arrow one button height above the top edge: a button 80 by 80 at
    // (500, 10) gives (540, 170).
    placeArrow(engine::Point(at.x + size.width / 2, at.y + 2 * size.height), 90);
    placeRing("around0", centreOf(button, 1), RingScale);
    const engine::Size screen = screenSize();
    const float x = opening.centredBubble ? screen.width / 2 - 100 : 360;
    writeBubble(engine::Point(x, screen.height / 2 - 100), opening.text, DIRECTION_LEFT_ABOVE);
    return true;
}

void WorkshopGuideBase::onWindowOpen(bool opened, ui::WindowsType, ui::BaseWindow*) {
    // The event may concern any window, so the workshop is looked up in the registry instead of
    // being taken from the arguments; the cast gives null when it is not there.
    window.reset(dynamic_cast<ui::workshop::WorkshopWindow*>(
        scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_WORKSHOP)));
    if (opened && window) {
        scheduleOnce(&WorkshopGuideBase::runWorkshopStep, StepDelay);
        return;
    }
    finish();
}

void WorkshopGuideBase::runWorkshopStep(float) {
    // The guide can finish during the delay, and a step run after that would put up a new mask
    // with nothing left to end it.
    if (!finished) pointWorkshopStep();
}

bool WorkshopGuideBase::enterWorkshop() {
    ui::workshop::WorkshopWindow* workshop = getWorkshopWindow();
    if (!workshop) {
        finish();
        return false;
    }
    lift();
    scaleFactor = workshop->getScale();
    return true;
}

HighlightMask* WorkshopGuideBase::maskOn(engine::Node* node, float scale, int priority) {
    const engine::Size size = node->getContentSize();
    return newMask(size.width * scale, size.height * scale, worldOrigin(node), true, 0, priority);
}

HighlightMask* WorkshopGuideBase::maskCentredOn(engine::Node* node, float scale, int priority) {
    const engine::Size size = node->getContentSize();
    // The origin is the node's middle here, so half the scaled size is taken off: 80 by 32 around
    // (400, 300) starts at (360, 284).
    const engine::Point at = worldOrigin(node) - engine::Point(size.width * scale / 2, size.height * scale / 2);
    return newMask(size.width * scale, size.height * scale, at, true, 0, priority);
}

// Takes the origin as the lower-left corner, so it suits the nodes that maskOn handles, not those
// for maskCentredOn.
engine::Point WorkshopGuideBase::centreOf(engine::Node* node, float scale) {
    const engine::Size size = node->getContentSize();
    return worldOrigin(node) + engine::Point(size.width * scale / 2, size.height * scale / 2);
}

bool WorkshopGuideBase::pointTab(unsigned index, float arrowDrop) {
    ui::workshop::WorkshopWindow* workshop = getWorkshopWindow();
    ui::TabItem* tab = workshop && workshop->getTabs() ? workshop->getTabs()->getTabByIndex(index) : nullptr;
    // A tab the level keeps hidden cannot be pressed: the guide would hold the screen for ever.
    if (!tab || !tab->isVisible()) {
        finish();
        return false;
    }
    if (!enterWorkshop()) return false;
    const float s = scaleFactor;
    setTarget(tab);
    maskOn(tab, s);
    placeRing("around4", centreOf(tab, s), s);
    const engine::Point at = worldOrigin(tab);
    // A drop of 30 at scale 0.8 puts the arrow 24 below the tab's lower edge, under its middle.
    placeArrow(engine::Point(at.x + tab->getContentSize().width * s / 2, at.y - arrowDrop * s), -90);
    // The step runs again after each opening. Comparing ids keeps one window from getting a second
    // handler, which would report a tab change twice, while a newly made window still gets its
    // own.
    if (tabWindowId != workshop->uniqueId()) {
        tabWindowId = workshop->uniqueId();
        workshop->tabEvent.attach(shared::bind_observer(&WorkshopGuideBase::onTabChange, this, observer));
    }
    return true;
}

// Does nothing by default, so guides that do not react to tab changes need no override.
void WorkshopGuideBase::onTabChange(int) {}

void WorkshopGuideBase::attachWorkshopReply() {
    // Without the workshop service the flag stays false, so a later call can still attach the
    // handler.
    if (replyAttached || !dal::gWorkshop) return;
    replyAttached = true;
    dal::gWorkshop->resultEvent.attach(shared::bind_observer(&WorkshopGuideBase::onSeverCallback, this, observer));
}

void WorkshopGuideBase::onSeverCallback(std::uint16_t, bool) {}

}  // namespace ui::weaknovice
