/*
 * Takes the game from its first scene into the city and back by tapping what a player would. look
 * runs on the scheduler as a state machine over step_: each case waits for its window or button,
 * acts, and moves on through next, which logs, takes a picture and restarts the wait. In the city
 * the caller's callback runs once; when leaving is allowed, a dropped connection brings the walk
 * back to the welcome scene. There the next queued round logs in on its own area, or the walk ends
 * the application.
 */
#include "SceneWalk.h"

#include "GameUtils.h"
#include <cstdio>
#include <filesystem>

#include "PeerWait.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "scene/EffectLayer.h"
#include "scene/SceneMgr.h"
#include "scene/loading/AssetsLoadingScene.h"
#include "scene/loading/LoadingScene.h"
#include "scene/loading/RegisterCharacterLayer.h"
#include "scene/welcome/AccountSelectLayer.h"
#include "scene/welcome/AreaItem.h"
#include "scene/welcome/NoticeWindow.h"
#include "scene/welcome/SelectAreaWindow.h"
#include "scene/welcome/ServerSelector.h"
#include "scene/welcome/WelcomeScene.h"
#include "testing/DrawHooks.h"
#include "testing/NodeQueries.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"

namespace {

using engine::testing::TouchInput;

// While another scene is pending the current one no longer counts, so no step acts on a scene
// about to be replaced.
bool sceneIs(int kind) { return scene::SceneMgr::currentScene == kind && !engine::testing::pendingScene(); }

// The notices come from the web hub: none shown is only an answer once no request is out.
bool httpOutstanding() {
    engine::HttpClient* http = engine::HttpClient::instanceIfExists();
    return http && http->outstandingCount() > 0;
}

// The step's own line: the walks log what they did just before their picture.
std::string lastWalkLine() {
    const std::vector<std::string> lines = engine::logcapture::lines();
    // The newest matching line wins and its six-character prefix is cut: "demo: pressed start"
    // becomes "pressed start".
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (line->rfind("demo: ", 0) == 0) return line->substr(6);
    return {};
}

// False for a missing node lets a step stay where it is and try again at the next look.
bool tap(const engine::Node* node) {
    if (!node) return false;
    TouchInput::tapNode(node);
    return true;
}

}  // namespace

SceneWalk* SceneWalk::create() { return engine::autoreleased(new SceneWalk()); }

void SceneWalk::start(const shared::function<void()>& inCity) {
    inCity_ = inCity;
    engine::Director::getInstance()->getScheduler()->schedule(this, &SceneWalk::look, kLookInterval, false);
    engine::log("demo: walking the start-up like a player");
}

bool SceneWalk::saveScreen(const std::string& path) {
    const engine::Size size = engine::Director::getInstance()->getWindowSize();
    engine::Image* picture =
        engine::testing::drawSubtree(engine::testing::runningScene(), engine::Rect(0, 0, size.width, size.height));
    if (!picture || !picture->saveToFile(path)) return false;
    // Only a picture that was really saved enters the index, with the latest walk line as its
    // caption.
    if (index_) index_->add(std::filesystem::path(path).filename().string(), lastWalkLine());
    return true;
}

void SceneWalk::saveNumbered(const std::string& folder, const char* prefix, int number, const char* name) {
    char file[96];
    // Prefix "quests", number 3 and name "quest-log" give "/quests-03-quest-log.png".
    std::snprintf(file, sizeof file, "/%s-%02d-%s.png", prefix, number, name);
    if (!saveScreen(folder + file)) engine::log("demo: the picture %s could not be written", file + 1);
}

engine::Point SceneWalk::screenCentre() {
    const engine::Size size = engine::Director::getInstance()->getWindowSize();
    return engine::Point(size.width / 2, size.height / 2);
}

engine::Point SceneWalk::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::testing::worldOrigin(node) + engine::Point(size.width / 2, size.height / 2);
}

void SceneWalk::next(Step step, const char* name, const std::string& what) {
    // The log line must come before the picture, since saveScreen takes its caption from the last
    // line logged.
    engine::log("demo: %s", what.c_str());
    if (!screenshots_.empty()) {
        char file[64];
        // The number goes up before it is used, so the first picture is 01, and a failed write
        // still uses up its number.
        std::snprintf(file, sizeof file, "/%02d-%s.png", ++pictures_, name);
        if (!saveScreen(screenshots_ + file)) engine::log("demo: the picture %s could not be written", file + 1);
    }
    step_ = step;
    waited_ = 0;
}

// Picks the first enabled area with a non-zero flag that fits the round. In the first round area_
// is empty and areas reserved for later rounds are passed over: with "B" queued, a list of A and B
// gives A. Later rounds need an exact name.
bool SceneWalk::tapOpenArea() {
    auto* window = shown<scene::welcome::SelectAreaWindow>();
    if (!window) return false;
    for (auto* item : engine::testing::findAll<scene::welcome::AreaItem>(window))
        if (item->getArea().flag != 0 && item->getButton()->isEnabled() &&
            (area_.empty() ? !laterRoundsArea(item->getArea().name) : item->getArea().name == area_)) {
            engine::log("demo: the area window lists %zu areas, choosing \"%s\"",
                        engine::testing::findAll<scene::welcome::AreaItem>(window).size(), item->getArea().name.c_str());
            return tap(item->getButton());
        }
    return false;
}

// The city first, the tutorial map for a new character.
bool SceneWalk::entered() { return sceneIs(scene::SCENE_MAIN) || sceneIs(scene::SCENE_MAP); }

bool SceneWalk::laterRoundsArea(const std::string& area) const {
    for (const Round& round : rounds_)
        if (round.area == area) return true;
    return false;
}

// Needs a queued round. Its area and callback are taken out before the entry is popped.
void SceneWalk::nextRound() {
    area_ = rounds_.front().area;
    inCity_ = std::move(rounds_.front().entered);
    rounds_.pop_front();
    // Leaving must be allowed afresh for each round, or the new login would be dropped after two
    // seconds in the city.
    mayLeaveCity_ = false;
    loadingPictured_ = false;
    next(Step::OpenAreas, "welcome", "back on the welcome scene: logging in again on \"" + area_ + "\"");
}

void SceneWalk::look(float dt) {
    waited_ += dt;
    // Null away from the welcome scene, so the cases that need it test it first.
    auto* welcome = shown<scene::WelcomeScene>();
    switch (step_) {
        case Step::Account:
            // the picture shows the choice, before the tap takes it away
            if (auto* account = shown<scene::welcome::AccountSelectLayer>(); account && account->getStartNowButton()) {
                next(Step::Notice, "account", "account choice: start now with the publisher's account");
                tap(account->getStartNowButton());
            }
            break;
        case Step::Notice:
            if (auto* notice = shown<scene::welcome::NoticeWindow>()) {
                next(Step::OpenAreas, "notices", "read the notices and closed them");
                notice->closeWindow(true);
            } else if (waited_ > kNoticeSeconds && !httpOutstanding()) {
                next(Step::OpenAreas, "welcome", "no notices today");
            }
            break;
        case Step::OpenAreas:
            // The step advances only if the button was there to tap; otherwise the next look tries
            // again.
            if (welcome && tap(welcome->getServerSelector()->getSelectButton())) next(Step::PickArea, "areas", "opened the area window");
            break;
        case Step::PickArea:
            if (tapOpenArea()) next(Step::Start, "area-chosen", "picked an open area");
            break;
        case Step::Start:
            if (welcome && tap(welcome->getStartButton())) next(Step::Register, "start", "pressed start");
            break;
        case Step::Register:
            // Entering the same step again records the loading scene and restarts the wait. The
            // flag keeps this to once a round.
            if (!loadingPictured_ && shown<scene::LoadingScene>() &&
                !shown<scene::loading::RegisterCharacterLayer>()) {
                loadingPictured_ = true;
                next(Step::Register, "loading", "the loading scene: tables and the login");
            }
            // A character that already exists skips registration and goes straight to the city
            // step.
            if (entered()) next(Step::MainCity, "main-city", "loading done, straight into the game");
            if (shown<scene::loading::RegisterCharacterLayer>()) {
                // The finger goes down in this look and is moved and lifted in the next, so the
                // swipe spans two looks.
                TouchInput::touchDown({700, 320});
                next(Step::Swipe, "registration", "loading done: first login, the registration carousel");
            }
            break;
        case Step::Swipe:
            // Moving from x 700 to 500 at the same height drags the carousel 200 units to the
            // left.
            TouchInput::touchMove({500, 320});
            TouchInput::touchUp({500, 320});
            next(Step::Registered, "carousel", "swiped the carousel to the left");
            break;
        case Step::Registered:
            // The start button is tapped only when the carousel has stopped switching, so the
            // chosen profession is settled.
            if (auto* carousel = shown<scene::loading::RegisterCharacterLayer>(); carousel && !carousel->isSwitching()) {
                tap(carousel->getStartItem());
                engine::log("demo: registering the chosen profession");
                // The step is set directly, without a picture; the next one is taken once the
                // registration layer has gone.
                step_ = Step::Registering;
            }
            break;
        case Step::Registering:
            if (!shown<scene::loading::RegisterCharacterLayer>())
                next(Step::Assets, "registered", "registered: the loading scene logs the new character in");
            break;
        case Step::Assets:
            if (entered()) next(Step::MainCity, "main-city", "entered the game");
            // The asset scene may come between login and city. The step stays at Assets after
            // starting the download, so later looks go on watching for the city.
            if (auto* assets = shown<scene::AssetsLoadingScene>(); assets && assets->getStartButton() &&
                                                                  assets->getStartButton()->isEnabled()) {
                tap(assets->getStartButton());
                engine::log("demo: asset download scene: %s", assets->getSizeLabel()->getText().c_str());
                next(Step::Assets, "asset-download", "started the asset download");
            }
            break;
        case Step::MainCity:
            if (inCity_) {
                // The callback runs from a local, so it may set a new inCity_ without overwriting
                // the function being executed.
                shared::function<void()> inCity = std::move(inCity_);  // called once
                inCity();
            }
            if (mayLeaveCity_ && waited_ > 2) {
                engine::log("%s", kDropRequest);
                // The drop is asked for through the log line above, so the wait for it is
                // announced here and frames keep to real time meanwhile.
                PeerWait::expectPush();
                next(Step::Alert, "main-city", "looked round the main city (tap sparks on)");
            }
            break;
        case Step::Alert:
            // the picture shows the alert, before the tap confirms it
            if (auto* box = shown<ui::TipBox>(); box && box->getConfirmButton()) {
                next(Step::Welcome, "disconnected", "the connection dropped: confirmed the alert");
                tap(box->getConfirmButton());
            }
            break;
        case Step::Welcome:
            // Queued rounds come first; only with none left is look unscheduled and the director
            // ended.
            if (welcome && !rounds_.empty()) {
                nextRound();
            } else if (welcome) {
                next(Step::Done, "welcome", "back on the welcome scene, the walk is over");
                engine::Director::getInstance()->getScheduler()->unschedule(this, &SceneWalk::look);
                engine::Director::getInstance()->end();
            }
            break;
        case Step::Done:
            break;
    }
}
