#include "GuideTourWalk.h"

#include <cstdio>

#include "GuideTourReveals.h"
#include "PeerWait.h"
#include "SceneWalk.h"
#include "engine/Director.h"
#include "engine/ColorLayer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "scene/MessageQueue.h"
#include "scene/Monitor.h"
#include "scene/SceneMgr.h"
#include "testing/NodeQueries.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/TipBox.h"
#include "ui/help/HelpWindow.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/weaknovice/FunctionOpen.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/WeakNoviceBase.h"

namespace {

using engine::testing::TouchInput;
using ui::weaknovice::WeakNoviceBase;

// How a guide is raised: a command to the guide server, else a local action.
struct TourGuide {
    const char* name;
    const char* command;
    // Returns what must stay alive while the guide runs, or null.
    engine::Object* (*raise)();
    // Taps the guide's step where the hole's centre is not the control (a tab, a cell, a drag);
    // false leaves the tap to the hole's centre.
    bool (*tap)(WeakNoviceBase* guide) = nullptr;
    // A guide of a type without a quest ends in its own show: it is met when nothing shows.
    bool endsInShow = false;
};

// Once a guide raised by the server is over its quest is closed, so the quest track shows the
// next guide's quest.
constexpr const char* kCloseQuests = R"({"cmd": "guide_quests_closed"})";

const TourGuide kTour[] = {
    {"QuestIcon", R"({"cmd": "guide_quest", "quest": 1007, "target": 1})", nullptr},
    {"NoviceFriend", R"({"cmd": "guide_quest", "quest": 1016, "target": 1})", nullptr},
    {"StrengthWeapon", R"({"cmd": "guide_quest", "quest": 1012, "target": 3})", nullptr},
    {"NoviceInlay", R"({"cmd": "guide_quest", "quest": 1503, "target": 3})", nullptr},
    {"NoviceWash", R"({"cmd": "guide_quest", "quest": 1507, "target": 3})", nullptr},
    {"NoviceMakeStone", R"({"cmd": "guide_quest", "quest": 1505, "target": 3})", nullptr},
    {"NoviceMakeEquip", R"({"cmd": "guide_quest", "quest": 1021, "target": 3})", nullptr},
    {"NoviceStorySweep", R"({"cmd": "guide_quest", "quest": 1209, "target": 1})", nullptr},
    {"NoviceActiveStory", nullptr, []() -> engine::Object* {
         scene::Monitor::getInstance()->onGiftMsgEnd(27);
         return nullptr;
     }},
    {"NoviceGuildDonate", nullptr, []() -> engine::Object* {
         ui::guild::GuildInfoWindow::open();
         return nullptr;
     }},
    // the building reveals and the guides no quest raises
    {"BuildingOpenWarehouse", R"({"cmd": "guide_quest", "quest": 1026, "target": 1})", nullptr},
    {"BuildingOpenTech", nullptr, &GuideTourReveals::reachLevel<18>},
    {"BuildingOpenRewardHall", nullptr, &GuideTourReveals::reachLevel<24>},
    {"BuildingOpenMaze", nullptr, &GuideTourReveals::reachLevel<28>},
    {"BuildingOpenSlave", nullptr, &GuideTourReveals::reachLevel<32>},
    {"NoviceHoroscope", nullptr, &GuideTourReveals::horoscopeCard, &GuideTourReveals::dragHoroscopeStar},
    {"NoviceGold", nullptr, &GuideTourReveals::showGold},
    {"NoviceSoul", nullptr, &GuideTourReveals::showSoul},
    {"TechUpgrade", nullptr, &GuideTourReveals::showTechUpgrade, nullptr, true},
    // last: its fight takes the tour into the battle scene
    {"BuildingOpenArena", nullptr, &GuideTourReveals::fetchArenaPacks, &GuideTourReveals::tapArenaChallenge},
};
constexpr std::size_t kTourSize = sizeof kTour / sizeof kTour[0];


WeakNoviceBase* shownGuide() { return engine::testing::findByType<WeakNoviceBase>(engine::testing::runningScene()); }

}  // namespace

GuideTourWalk* GuideTourWalk::create() { return engine::autoreleased(new GuideTourWalk()); }

void GuideTourWalk::start(const std::string& screenshots, const Done& done) {
    screenshots_ = screenshots;
    done_ = done;
    engine::Director::getInstance()->getScheduler()->schedule(this, &GuideTourWalk::look, kLookInterval, false);
    engine::log("demo: guide tour: %zu guides to meet", kTourSize);
}

void GuideTourWalk::look(float dt) {
    if (index_ == kTourSize) return finish();
    waited_ += dt;
    pause_ -= dt;
    if (!settled_) return settle();
    if (!raised_) return raiseNext();
    if (pause_ > 0) return;
    WeakNoviceBase* guide = shownGuide();
    if (guide) return walkGuide(guide);
    if (seen_) return endGuide("walked through to its end", true);
    if (kTour[index_].endsInShow) {
        ++endedInShow_;
        return endGuide("ended in its own show, its type having no quest,", false);
    }
    if (waited_ > kStallSeconds) endGuide("did not show: left out", false);
}

void GuideTourWalk::settle() {
    const scene::MessageQueue* queue = scene::MessageQueue::instanceIfExists();
    if (queue && queue->isScheduled() && waited_ < kStallSeconds) {
        // a popup's window closing ends its queue entry
        scene::SceneMgr::closeAllBaseWindows();
        return;
    }
    engine::log("demo: guide tour: the login's popups %s after %.0f s", queue && queue->isScheduled() ? "still hold the queue" : "are over",
                static_cast<double>(waited_));
    settled_ = true;
}

void GuideTourWalk::raiseNext() {
    const TourGuide& next = kTour[index_];
    raised_ = true;
    seen_ = false;
    steps_ = 0;
    waited_ = 0;
    pause_ = kTapPause;
    engine::log("demo: guide tour: raising %s", next.name);
    if (next.command) {
        engine::log("%s%s", kServerCommand, next.command);
        PeerWait::expectPush();
    } else {
        held_ = shared::Retainer(next.raise());
    }
}

void GuideTourWalk::walkGuide(WeakNoviceBase* guide) {
    seen_ = true;
    const engine::Point at = holeCentre(guide);
    if (steps_ == 0 || at.x != hole_.x || at.y != hole_.y) {
        hole_ = at;
        waited_ = 0;
        ++steps_;
        engine::log("demo: guide tour: %s step %d shows %s", kTour[index_].name, steps_,
                    engine::testing::className(guide).c_str());
        picture();
    }
    if (waited_ > kStallSeconds) {
        engine::log("demo: guide tour: %s stalled at step %d: ended", kTour[index_].name, steps_);
        guide->finish();
        guide->removeFromParent();
        return endGuide("stalled: left", false);
    }
    tapThrough(guide);
}

// The hole's middle; the screen's for a card or a bubble without a hole.
engine::Point GuideTourWalk::holeCentre(WeakNoviceBase* guide) {
    ui::weaknovice::HighlightMask* mask = guide->getMask();
    engine::Node* hole = mask ? mask->getClearRect() : nullptr;
    if (!hole || hole->getContentSize().width <= 0 || SceneWalk::shown<ui::weaknovice::FunctionOpen>())
        return SceneWalk::screenCentre();
    return SceneWalk::centreOf(hole);
}

void GuideTourWalk::tapThrough(WeakNoviceBase* guide) {
    pause_ = kTapPause;
    if (kTour[index_].tap && kTour[index_].tap(guide)) return;
    const engine::Point at = holeCentre(guide);
    const engine::Point centre = SceneWalk::screenCentre();
    const char* what = at.x == centre.x && at.y == centre.y ? "the screen" : "the hole";
    TouchInput::tap(at);
    engine::log("demo: guide tour: %s step %d: tapped %s at (%.0f, %.0f)", kTour[index_].name, steps_, what,
                static_cast<double>(at.x), static_cast<double>(at.y));
}

void GuideTourWalk::endGuide(const char* outcome, bool walked) {
    engine::log("demo: guide tour: %s %s after %d steps", kTour[index_].name, outcome, steps_);
    if (kTour[index_].command) engine::log("%s%s", kServerCommand, kCloseQuests);
    if (walked) ++walked_;
    held_ = shared::Retainer();
    scene::SceneMgr::closeAllBaseWindows();
    // a message box a stalled guide left would take the next guide's touches
    if (auto* box = SceneWalk::shown<ui::TipBox>()) box->removeFromParent();
    // so would the help page a guide's last step opens (it is no window)
    if (auto* help = SceneWalk::shown<ui::help::HelpWindow>()) help->onMenuClick(help->getOkButton());
    raised_ = false;
    ++index_;
}

void GuideTourWalk::picture() {
    if (screenshots_.empty()) return;
    char file[96];
    std::snprintf(file, sizeof file, "/guide-%02zu-%s-%02d.png", index_ + 1, kTour[index_].name, steps_);
    if (!SceneWalk::saveScreen(screenshots_ + file)) engine::log("demo: the picture %s could not be written", file + 1);
}

void GuideTourWalk::finish() {
    engine::Director::getInstance()->getScheduler()->unschedule(this, &GuideTourWalk::look);
    engine::log("demo: guide tour: %d of %zu guides walked through, %d ended in their show", walked_, kTourSize,
                endedInShow_);
    if (!done_) return;
    Done done = std::move(done_);  // called once
    done("guide tour over");
}
