/*
 * Chains its steps through callbacks: the menu button is pointed at, the story window's opening
 * schedules the tab step, and the tab change writes the first text. From then on touches on the
 * layer drive it. The step field counts the texts written, and both onTabChange and onTouchBegan
 * choose what to do by it. The window is held by a weak handle and checked again before use, as it
 * can close between steps.
 */
#include "ui/weaknovice/NoviceActiveStory.h"

#include "dal/Novice.h"
#include "engine/MenuItemSprite.h"
#include "scene/Monitor.h"
#include "scene/main/MainMenuLayer.h"
#include "ui/story/StoryWindow.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/WeakNoviceGuider.h"

namespace ui::weaknovice {

namespace {
constexpr int kLayerPriority = -128;
// Below the guide layer: the activities stay readable and the guide sees the touches first.
constexpr int kExplainPriority = 0;
}  // namespace

NoviceActiveStory* NoviceActiveStory::create() { return engine::createAutoreleased<NoviceActiveStory>(); }

bool NoviceActiveStory::init() {
    if (!WeakNoviceBase::init()) return false;
    setTouchPriority(kLayerPriority);
    setTouchEnabled(true);
    return true;
}

void NoviceActiveStory::show(engine::Node* node) {
    type = dal::WEAK_NOVICE_EVENT_STORY;
    // Ends here before the base show has built anything and before any event is attached.
    if (dal::gNovice && dal::gNovice->checkWeakNovice(type)) {
        finish();
        return;
    }
    WeakNoviceBase::show(node);
    addGuideAnimations({"around0", "around4", "arrow"});
    pointMenu();
    // pointMenu can itself end the guide when the button cannot be pointed at; a finished guide
    // must not start listening for windows.
    if (!finished)
        scene::Monitor::getInstance()->windowEvent.attach(
            shared::bind_observer(&NoviceActiveStory::onWindowOpen, this, observer));
}

void NoviceActiveStory::pointMenu() {
    if (!pointMenuItem(scene::main::MainMenuLayer::ITEM_STORY, engine::Point(0.5f, 2), engine::Point(0, 0), 90, true))
        return;
    const engine::Point centre = screenCentre();
    writeBubble(engine::Point(centre.x - 120, centre.y - 100),
                {white("weaknovice_activity1_1"), red("weaknovice_activity1_2", false, 0),
                 red("weaknovice_activity1_3", true), white("weaknovice_activity1_4", false, 0),
                 red("weaknovice_activity1_5")},
                DIRECTION_LEFT_BELOW);
}

void NoviceActiveStory::onWindowOpen(bool opened, ui::WindowsType, ui::BaseWindow* window) {
    auto* story = dynamic_cast<ui::story::StoryWindow*>(window);
    // Any window event other than the story window opening ends the guide, a closing included. The
    // cast also gives null for a null window.
    if (!opened || !story) {
        finish();
        return;
    }
    storyWindow.reset(story);
    scheduleOnce(&NoviceActiveStory::pointTab, StepDelay);
}

void NoviceActiveStory::pointTab(float) {
    // The window may have gone during the delay since onWindowOpen, so the handle is asked again.
    ui::story::StoryWindow* story = storyWindow.get();
    if (!story) {
        finish();
        return;
    }
    lift();
    if (!pointTabItem(story, ActivitiesTab, 50)) return;
    const engine::Point centre = screenCentre();
    writeBubble(engine::Point(centre.x - 190, centre.y - 140), {white("weaknovice_activity2_1")}, DIRECTION_LEFT_ABOVE);
    attachTabEvent(story, shared::bind_observer(&NoviceActiveStory::onTabChange, this, observer));
}

// Reached from the window's tab event and, for the second text, from onTouchBegan. The tab number
// is ignored and step alone picks the text, so another tab change at step 1 also brings up the
// second one.
void NoviceActiveStory::onTabChange(int) {
    removeRing();
    hideArrow();
    const engine::Point centre = screenCentre();
    if (step == 0) {
        ui::story::StoryWindow* story = storyWindow.get();
        if (!story) {
            finish();
            return;
        }
        // Lifted again: the tab's own lists, made on this change, must not take the texts' touches.
        lift();
        const float s = scaleFactor;
        const float halfWidth = story->getContentSize().width / 2;
        // The rectangle starts 20 inside the window's left edge. For a window 922 wide at s 1 it
        // runs from 441 left of the centre to 882 - 441 = 441 right of it.
        newMask(882 * s, 138 * s, engine::Point(centre.x - (halfWidth - 20) * s, centre.y + 40 * s), true, 0,
                kExplainPriority);
        writeBubble(engine::Point(centre.x - 180, centre.y - 140),
                    {red("weaknovice_activity3_1"), white("weaknovice_activity3_2", true)}, DIRECTION_LEFT_ABOVE);
    } else {
        // The second text takes the place of the bubble already on screen, so the two read as one
        // conversation.
        writeBubble(guider->getPosition(),
                    {white("weaknovice_activity4_1"), white("weaknovice_activity4_2", true),
                     red("weaknovice_activity4_3"), white("weaknovice_activity4_4", true),
                     white("weaknovice_activity4_5", true)},
                    DIRECTION_LEFT_ABOVE);
    }
    ++step;
}

bool NoviceActiveStory::onTouchBegan(engine::Touch*, engine::TouchEvent*) {
    // Before the first text the touch is left unclaimed, so that it can reach the menu button or
    // the tab pointed at. At step 1 it is claimed and turns the page. Later it ends the guide and
    // is again left for whatever lies below.
    if (step == 0) return false;
    if (step == 1) {
        onTabChange(ActivitiesTab);
        return true;
    }
    finish();
    return false;
}

}  // namespace ui::weaknovice
