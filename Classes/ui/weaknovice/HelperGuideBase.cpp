/*
 * Leads the player through two presses: the main menu's helper button, then a purchase button in
 * the helper window, which the subclass picks. show points at the first and listens for window
 * events; onWindowOpen stores the window and schedules the second step, and a press in that step's
 * hole ends the guide. The window is held weakly and checked again before use.
 */
#include "ui/weaknovice/HelperGuideBase.h"

#include "engine/AnimationCache.h"
#include "scene/Monitor.h"
#include "ui/Button.h"
#include "ui/help/HelperWindow.h"
#include "ui/weaknovice/HighlightMask.h"

namespace ui::weaknovice {

namespace {
const engine::Point kMenuBubble(-300, -150);  // from the helper button
const engine::Point kHubBubble(-200, -150);   // from the screen's centre
constexpr float kArrowGap = 20;
}  // namespace

HelperGuideBase::HelperGuideBase(dal::WeakNoviceType guide) { type = guide; }

ui::help::HelperWindow* HelperGuideBase::getHelperWindow() const { return hub.get(); }

void HelperGuideBase::show(engine::Node* node) {
    WeakNoviceBase::show(node);
    scene::Monitor::getInstance()->windowEvent.attach(
        shared::bind_observer(&HelperGuideBase::onWindowOpen, this, observer));
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    // Loaded before the first step, since the steps' arrows and rings use them.
    for (const char* plist : {"effect/guide/around0.animate.plist", "effect/guide/around3.animate.plist",
                              "effect/guide/arrow.animate.plist"})
        cache->addAnimationFile(plist);
    pointHelpMenu();
}

void HelperGuideBase::pointHelpMenu() {
    engine::Node* button =
        pointMenuItem(scene::main::MainMenuLayer::ITEM_HELPER, engine::Point(0.5f, 0), engine::Point(0, -kArrowGap), -90);
    if (!button) return;
    writeBubble(worldOrigin(button) + kMenuBubble, menuRuns(), DIRECTION_LEFT_BELOW);
}

// Reacts to an event of any window: it ends the guide unless something opened and the helper
// window is found by its type.
void HelperGuideBase::onWindowOpen(bool opened, ui::WindowsType, ui::BaseWindow*) {
    if (finished) return;
    hub.reset(opened ? dynamic_cast<ui::help::HelperWindow*>(
                           scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_HELPER))
                     : nullptr);
    if (hub) scheduleOnce(&HelperGuideBase::pointPurchaseButton, StepDelay);
    else finish();
}

void HelperGuideBase::pointPurchaseButton(float) {
    // The window may have gone during StepDelay; the guide then ends.
    ui::help::HelperWindow* window = hub.get();
    ui::Button* button = window ? purchaseButton(*window) : nullptr;
    if (!button) {
        finish();
        return;
    }
    lift();
    scaleFactor = window->getScale();
    // Content sizes are unscaled: a 100 by 40 button in a window scaled by 0.8 gets an 80 by 32
    // hole, the arrow at 100, 16 and the ring at 40, 16 from its origin.
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(button);
    const engine::Size size = button->getContentSize();
    newMask(size.width * s, size.height * s, at, true)
        ->touchEvent.attach(shared::bind_observer(&HelperGuideBase::onClick, this, observer));
    placeArrow(engine::Point(at.x + size.width * s + kArrowGap, at.y + size.height * s / 2), 180);
    placeRing("around3", at + engine::Point(size.width * s / 2, size.height * s / 2), s);
    writeBubble(screenCentre() + kHubBubble, hubRuns(), DIRECTION_LEFT_BELOW);
}

// The press goes on to the button, which leaves the hub for the purchase window.
void HelperGuideBase::onClick(bool inside) {
    if (inside) finish();
}

}  // namespace ui::weaknovice
