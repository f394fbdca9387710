/*
 * Answers the popups that follow a login, as a series of steps that each look up the window they
 * need and answer false while it is not ready. The sign-in step presses today's button, the next
 * one waits for dal::gSign to change and closes the window, and the last one closes bulletins
 * until the message queue is idle. When no sign-in popup comes, noPopup_ carries that to the
 * second step, which then has nothing to do.
 */
#include "LoginPopupsWalk.h"

#include <algorithm>
#include <iterator>

#include "SceneWalk.h"
#include "dal/Sign.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "scene/MessageQueue.h"
#include "testing/NodeQueries.h"
#include "testing/WidgetHooks.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/bulletin/BulletinWindow.h"
#include "ui/sign/SignCell.h"
#include "ui/sign/SignRecordList.h"
#include "ui/sign/SignWindow.h"

namespace {

// The week's table takes the window's touches: its buttons are pressed as a tap would.
void press(ui::ClickableNode* button) { button->activate(nullptr); }

}  // namespace

LoginPopupsWalk* LoginPopupsWalk::create() { return engine::createAutoreleased<LoginPopupsWalk>(); }

ui::Scale9Button* LoginPopupsWalk::todaysSignButton(ui::sign::SignWindow* window) {
    engine::TableView* table = window->getRecordList()->getTable();
    for (unsigned day = 1; day <= 7; ++day) {
        // Rows are 90 high and the offset grows from the first row towards the last, capped at the
        // table's end. With offsets from -270 to 0, day 1 scrolls to -270, day 4 to 0, and day 5
        // would be 90 but stays at 0.
        const float y = std::min(table->minOffset().y + float(day - 1) * 90, table->maxOffset().y);
        engine::testing::scrollTo(table, engine::Point(0, y));
        auto* cell = dynamic_cast<ui::sign::SignCell*>(table->visibleCellAt(day - 1));
        // The first visible and enabled button is taken as today's. The table stays scrolled to
        // it, so the picture taken next shows that row.
        if (cell && cell->getSignButton()->isVisible() && cell->getSignButton()->isEnabled()) return cell->getSignButton();
    }
    return nullptr;
}

StepWalk::Beat LoginPopupsWalk::takeStep(int index) {
    using Step = bool (LoginPopupsWalk::*)();
    static constexpr Step steps[] = {&LoginPopupsWalk::signInPopup, &LoginPopupsWalk::afterSigned,
                                     &LoginPopupsWalk::closeFollowing};
    if (index >= int(std::size(steps))) return Beat::PastTheEnd;
    return (this->*steps[index])() ? Beat::Taken : Beat::Waiting;
}

bool LoginPopupsWalk::signInPopup() {
    auto* window = SceneWalk::shown<ui::sign::SignWindow>();
    if (!window) {
        // A missing popup is not a failure: after kPopupWaitSeconds the walk goes on without it.
        if (waited() < kPopupWaitSeconds) return false;
        engine::log("demo: no sign-in popup after the login");
        noPopup_ = true;
        return true;
    }
    ui::Scale9Button* button = todaysSignButton(window);
    engine::log("demo: the sign-in popup after the login: %u days signed, %s", unsigned(dal::gSign->signedDays),
                button ? "signing today" : "nothing to sign");
    picture("sign-in-popup");
    if (button) press(button);
    return true;
}

bool LoginPopupsWalk::afterSigned() {
    if (noPopup_) return true;
    auto* window = SceneWalk::shown<ui::sign::SignWindow>();
    // Waits only while the sign-in is unconfirmed, the window still shows and time is left; if one
    // of these ends, the walk moves on.
    if (!dal::gSign->signedToday && window && waited() < kQueueWaitSeconds) return false;
    engine::log("demo: the server answered the sign-in: %u days signed this week", unsigned(dal::gSign->signedDays));
    picture("signed");
    if (window && window->getCloseButton()) press(window->getCloseButton());
    return true;
}

// The queue runs its next popup a beat after the last one finished; it is done once drained.
bool LoginPopupsWalk::closeFollowing() {
    if (auto* bulletins = SceneWalk::shown<ui::bulletin::BulletinWindow>()) {
        engine::log("demo: the bulletins after the sign-in: read them and closed them");
        picture("bulletins");
        press(bulletins->getKnownButton());
        // Not finished yet: another popup may follow, so the queue is looked at only on a later
        // call that finds no bulletins.
        return false;
    }
    const scene::MessageQueue* queue = scene::MessageQueue::instanceIfExists();
    return !queue || !queue->isScheduled() || waited() >= kQueueWaitSeconds;
}
