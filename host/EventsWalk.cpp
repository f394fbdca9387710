/*
 * Walks the demo player through ten small steps: an event's reward tier, a gift code, the sign-in
 * week, the settings and the tutorial texts. Steps that send something to a server are paired with
 * a later one that reads the outcome, returning false until it is there. No window pointer is kept
 * between steps; each step looks its window up again, so the order of the table matters. A window
 * that fails to open ends the walk through finish with the reason.
 */
#include "EventsWalk.h"

#include <algorithm>
#include <iterator>

#include "LoginPopupsWalk.h"
#include "SceneWalk.h"
#include "dal/Sign.h"
#include "dal/Subject.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "scene/Monitor.h"
#include "scene/main/MainMenuLayer.h"
#include "testing/NodeQueries.h"
#include "testing/TouchInput.h"
#include "testing/WidgetHooks.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ClickableNode.h"
#include "ui/Scale9Button.h"
#include "ui/help/HelperWindow.h"
#include "ui/help/SettingsWindow.h"
#include "ui/help/TutorialWindow.h"
#include "ui/sign/SignCell.h"
#include "ui/sign/SignRecordList.h"
#include "ui/sign/SignWindow.h"
#include "ui/subject/SubjectDetailPanel.h"
#include "ui/subject/SubjectListPanel.h"
#include "ui/subject/SubjectNameCell.h"
#include "ui/subject/SubjectWindow.h"
#include "ui/subject/VCodePanel.h"

namespace {

using scene::main::MainMenuLayer;

// Looks a window up by its kind whether or not it is visible. Callers cast the result statically,
// so the kind and the class they cast to have to match.
ui::BaseWindow* openWindow(ui::WindowsType kind) { return scene::Monitor::getInstance()->getWindowByType(kind); }

// Null covers both a node missing from the running scene and one that is there but hidden, so
// callers need no visibility check of their own.
template <class T>
T* shown() {
    T* node = engine::testing::findByType<T>(engine::testing::runningScene());
    return node && engine::testing::isEffectivelyVisible(node) ? node : nullptr;
}

// A tap where the player sees the item, else its press (a folded menu hides some items).
void pressItem(engine::MenuItemSprite* item) {
    if (engine::testing::isEffectivelyVisible(item)) engine::testing::TouchInput::tapNode(item);
    else item->activate();
}

// Buttons in scrolled tables and pages are pressed, whatever part of them is in view.
void press(ui::ClickableNode* button) { button->activate(nullptr); }

// The window is looked for right after the press, so it has to open within that same call. Null
// can mean that the menu is not visible, that it lacks the item, or that the press brought up no
// such window.
template <class Window>
Window* pressMenu(MainMenuLayer::Item item) {
    auto* menu = shown<MainMenuLayer>();
    if (!menu || !menu->getItem(item)) return nullptr;
    pressItem(menu->getItem(item));
    return shown<Window>();
}

}  // namespace

EventsWalk* EventsWalk::create() { return engine::createAutoreleased<EventsWalk>(); }

// The index picks a row of the table: 0 opens the events, 9 closes the tutorial texts, and 10 is
// past the end. A step's false becomes Waiting, so a step must be fit to run again from its top.
StepWalk::Beat EventsWalk::takeStep(int index) {
    using Step = bool (EventsWalk::*)();
    static constexpr Step steps[] = {&EventsWalk::openEvents,   &EventsWalk::takeTier,     &EventsWalk::logTier,
                                     &EventsWalk::typeGiftCode, &EventsWalk::logGiftCode,  &EventsWalk::openHub,
                                     &EventsWalk::afterHubSign, &EventsWalk::openSettings, &EventsWalk::openTutorial,
                                     &EventsWalk::closeTutorial};
    if (index >= int(std::size(steps))) return Beat::PastTheEnd;
    return (this->*steps[index])() ? Beat::Taken : Beat::Waiting;
}

// A null window is allowed and logs as nothing to sign. The day count is logged before the press,
// so it does not yet include a signing made here.
void EventsWalk::signDay(ui::sign::SignWindow* window, const char* where, const char* name) {
    ui::Scale9Button* button = window ? LoginPopupsWalk::todaysSignButton(window) : nullptr;
    engine::log("demo: %s: %u days signed, %s", where, unsigned(dal::gSign->signedDays),
                button ? "signing today" : "nothing to sign");
    if (button) press(button);
    picture(name);
}

// Waits on the sign-in data, not on the window, so a day already signed from the login popup
// passes at once. The window may be gone by then and is closed only if it still shows.
bool EventsWalk::logSigned() {
    if (!dal::gSign->signedToday) return false;
    engine::log("demo: the sign-in week from the hub: %u days signed, today's done", unsigned(dal::gSign->signedDays));
    picture("signed");
    if (auto* window = shown<ui::sign::SignWindow>()) window->closeWindow(false);
    return true;
}

// The hub is reopened only after logSigned has closed the sign-in window. A failure ends the walk
// here, so the step itself still counts as taken.
bool EventsWalk::afterHubSign() {
    if (!logSigned()) return false;
    // Settings are opened from the hub, which the sign-in window replaced.
    if (!pressMenu<ui::help::HelperWindow>(MainMenuLayer::ITEM_HELPER)) finish("the helper hub did not open again");
    return true;
}

// fromMenu has already ended the walk when it returns null; the false here only keeps this step
// from counting as taken.
bool EventsWalk::openEvents() {
    if (!fromMenu<ui::subject::SubjectWindow>(MainMenuLayer::ITEM_SUBJECT, "the events window did not open")) return false;
    engine::log("demo: events window open on the gift code");
    picture("events");
    return true;
}

// Relies on openEvents having left the window open. While the right panel is not yet a detail
// panel the step returns false, and the next try touches the list's cells again.
bool EventsWalk::takeTier() {
    auto* events = static_cast<ui::subject::SubjectWindow*>(openWindow(ui::WINDOW_SUBJECT));
    ui::subject::SubjectListPanel* list = events->getListPanel();
    for (auto* cell : engine::testing::findAll<ui::subject::SubjectNameCell>(list->getTable())) {
        // Cells without a parent are not placed in the table at the moment, so they are not
        // touched.
        if (cell->getParent() && cell->isOpened()) list->cellTouched(list->getTable(), cell);
    }
    auto* detail = dynamic_cast<ui::subject::SubjectDetailPanel*>(events->getRightPanel());
    if (!detail) return false;  // the list and progress replies are still coming
    for (const auto& tier : detail->getTiers()) {
        // Only the first enabled tier is pressed: with tiers disabled, enabled, enabled, the
        // second is taken and the loop is left. Having none enabled is a normal result, not a
        // wait.
        if (!tier.button->isEnabled()) continue;
        engine::log("demo: event \"%s\": %s, taking the tier at %u", detail->getTitleLabel()->getText().c_str(),
                    detail->getProgressLabel()->getText().c_str(), tier.threshold);
        press(tier.button);
        return true;
    }
    engine::log("demo: event \"%s\": no tier ready", detail->getTitleLabel()->getText().c_str());
    return true;
}

// Shows what the press in takeTier changed, since a tier that was taken reads as disabled here. It
// does not wait: without a detail panel it just leaves the picture.
bool EventsWalk::logTier() {
    auto* events = static_cast<ui::subject::SubjectWindow*>(openWindow(ui::WINDOW_SUBJECT));
    auto* detail = dynamic_cast<ui::subject::SubjectDetailPanel*>(events->getRightPanel());
    if (detail) {
        for (const auto& tier : detail->getTiers())
            engine::log("demo: tier at %u: %s", tier.threshold, tier.button->isEnabled() ? "ready" : "taken or below");
    }
    picture("event-tier");
    return true;
}

// The right panel holds either the event's detail or the code panel, so the cast tells whether the
// button really switched it.
bool EventsWalk::typeGiftCode() {
    auto* events = static_cast<ui::subject::SubjectWindow*>(openWindow(ui::WINDOW_SUBJECT));
    press(events->getVcodeButton());
    auto* panel = dynamic_cast<ui::subject::VCodePanel*>(events->getRightPanel());
    if (!panel) {
        finish("the gift-code panel did not open");
        return false;
    }
    engine::testing::typeText(panel->getEditBox(), kGiftCode);
    // The text is read back from the box, so the log shows what the box kept, not merely what was
    // typed.
    engine::log("demo: typed the gift code \"%s\", redeeming it", panel->getEditBox()->getText().c_str());
    press(panel->getExchangeButton());
    picture("gift-code");
    return true;
}

// An emptied box is the sign of success: a code still in it, or a panel that has gone, logs as not
// redeemed. Only a panel still waiting for the answer holds the walk here.
bool EventsWalk::logGiftCode() {
    auto* events = static_cast<ui::subject::SubjectWindow*>(openWindow(ui::WINDOW_SUBJECT));
    auto* panel = events ? dynamic_cast<ui::subject::VCodePanel*>(events->getRightPanel()) : nullptr;
    if (panel && panel->isWaiting()) return false;
    engine::log("demo: the web hub answered the gift code: %s",
                panel && panel->getEditBox()->getText().empty() ? "redeemed, the mail opened" : "not redeemed");
    picture("gift-code-redeemed");
    // Both windows are closed because the next step presses an item of the city's menu, which has
    // to be visible for that.
    if (auto* mail = openWindow(ui::WINDOW_MAIL)) mail->closeWindow(false);
    if (events) events->closeWindow(false);
    return true;
}

// Opens the hub and signs in one step, leaving the server's answer to afterHubSign. Without a
// sign-in window signDay still logs and takes its picture.
bool EventsWalk::openHub() {
    auto* hub = fromMenu<ui::help::HelperWindow>(MainMenuLayer::ITEM_HELPER, "the helper hub did not open");
    if (!hub) return false;
    engine::log("demo: helper hub open");
    picture("helper-hub");
    press(hub->getSignButton());
    signDay(shown<ui::sign::SignWindow>(), "sign-in from the hub", "sign-in");
    return true;
}

// A missing hub is not reported by itself: the settings then stay unopened and the one check below
// covers both cases.
bool EventsWalk::openSettings() {
    auto* hub = static_cast<ui::help::HelperWindow*>(openWindow(ui::WINDOW_HELPER));
    if (hub) press(hub->getSettingsButton());
    auto* settings = static_cast<ui::help::SettingsWindow*>(openWindow(ui::WINDOW_SETTINGS));
    if (!settings) {
        finish("the settings did not open from the hub");
        return false;
    }
    engine::log("demo: settings from the hub: music %s, effects %s", settings->getMusicBox()->isChecked() ? "on" : "off",
                settings->getEffectsBox()->isChecked() ? "on" : "off");
    picture("settings");
    settings->closeWindow(false);
    return true;
}

// Starts from the city's menu again, not from the hub.
bool EventsWalk::openTutorial() {
    auto* tutorial = fromMenu<ui::help::TutorialWindow>(MainMenuLayer::ITEM_TUTORIAL, "the tutorial texts did not open");
    if (!tutorial) return false;
    engine::log("demo: tutorial texts open: %zu topics", tutorial->getGroups().size());
    picture("tutorial");
    return true;
}

// Counts as taken even when the window has already gone.
bool EventsWalk::closeTutorial() {
    if (auto* tutorial = shown<ui::help::TutorialWindow>()) tutorial->closeWindow(false);
    return true;
}

// The item comes as an int and is cast here, so the header does without the menu's own. Defining
// the template in this file is enough because its uses are all here.
template <class Window>
Window* EventsWalk::fromMenu(int item, const char* failure) {
    Window* window = pressMenu<Window>(MainMenuLayer::Item(item));
    if (!window) finish(failure);
    return window;
}
