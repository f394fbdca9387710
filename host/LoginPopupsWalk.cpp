#include "LoginPopupsWalk.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "SceneWalk.h"
#include "dal/Sign.h"
#include "engine/Director.h"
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
        const float y = std::min(table->minOffset().y + float(day - 1) * 90, table->maxOffset().y);
        engine::testing::scrollTo(table, engine::Point(0, y));
        auto* cell = dynamic_cast<ui::sign::SignCell*>(table->visibleCellAt(day - 1));
        if (cell && cell->getSignButton()->isVisible() && cell->getSignButton()->isEnabled()) return cell->getSignButton();
    }
    return nullptr;
}

void LoginPopupsWalk::start(const std::string& screenshots, const Done& done) {
    screenshots_ = screenshots;
    done_ = done;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return finish("no scene for the login popups");
    running->addChild(this);
    schedule(&LoginPopupsWalk::step, kStepSeconds);
}

void LoginPopupsWalk::step(float dt) {
    using Step = bool (LoginPopupsWalk::*)();
    static constexpr Step steps[] = {&LoginPopupsWalk::signInPopup, &LoginPopupsWalk::afterSigned,
                                     &LoginPopupsWalk::closeFollowing};
    waited_ += dt;
    if (next_ == int(std::size(steps))) return finish("login popups answered");
    // A step that is not ready yet (a popup or an answer still coming) is tried again on the next beat.
    if ((this->*steps[next_])()) {
        ++next_;
        waited_ = 0;
    }
}

bool LoginPopupsWalk::signInPopup() {
    auto* window = SceneWalk::shown<ui::sign::SignWindow>();
    if (!window) {
        if (waited_ < kPopupWaitSeconds) return false;
        engine::log("demo: no sign-in popup after the login");
        next_ = 2;  // nothing signed: on to what else the queue shows
        waited_ = 0;
        return false;
    }
    ui::Scale9Button* button = todaysSignButton(window);
    engine::log("demo: the sign-in popup after the login: %u days signed, %s", unsigned(dal::gSign->signedDays),
                button ? "signing today" : "nothing to sign");
    picture("sign-in-popup");
    if (button) press(button);
    return true;
}

bool LoginPopupsWalk::afterSigned() {
    auto* window = SceneWalk::shown<ui::sign::SignWindow>();
    if (!dal::gSign->signedToday && window && waited_ < kQueueWaitSeconds) return false;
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
        return false;
    }
    const scene::MessageQueue* queue = scene::MessageQueue::instanceIfExists();
    return !queue || !queue->isScheduled() || waited_ >= kQueueWaitSeconds;
}

void LoginPopupsWalk::picture(const char* name) {
    if (screenshots_.empty()) return;
    char file[64];
    std::snprintf(file, sizeof file, "/login-%02d-%s.png", ++pictures_, name);
    if (!SceneWalk::saveScreen(screenshots_ + file)) engine::log("demo: the picture %s could not be written", file + 1);
}

void LoginPopupsWalk::finish(const char* outcome) {
    if (!done_) return;
    unschedule(&LoginPopupsWalk::step);
    Done done = done_;  // copying moves it out: called once
    removeFromParent();
    done(outcome);
}
