#pragma once

// The bench of the workshop guides: the game server's guide account (a finished tutorial whose
// guide flags and quests last across connections) in the city at level 40, with the bag a test
// chooses. raise() lists a guide's quest and lets the popup queue run the entry it raises; openWorkshop()
// presses the menu's workshop button and lets the guide's first workshop step run.

#include <cstdint>
#include <string>
#include <vector>

#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "scene/MainMenuContainer.h"
#include "scene/MessageQueue.h"
#include "scene/Monitor.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/MainScene.h"
#include "shared/Retainer.h"
#include "support/CityScene.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/bag/BagScreen.h"
#include "ui/weaknovice/WorkshopTipGuide.h"
#include "ui/workshop/WorkItemTip.h"
#include "ui/workshop/WorkshopWindow.h"

namespace workshopguide {

using bagtest::findIn;

// The requests of one opcode among a delivery's, as "opcode=N ... body=HEX" lines.
inline std::vector<std::string> requestsOf(const std::vector<std::string>& requests, int opcode) {
    const std::string head = "opcode=" + std::to_string(opcode) + " ";
    std::vector<std::string> found;
    for (const std::string& line : requests)
        if (line.rfind(head, 0) == 0) found.push_back(line);
    return found;
}

// Whether that handler claimed the touch of the report.
inline bool claimedBy(const engine::DispatchReport& report, const engine::TouchHandler* handler) {
    for (const auto& offer : report.offers)
        if (offer.handler == handler && offer.claimed) return true;
    return false;
}

// The flag request (1203) of a guide number, as the client sends it.
inline std::string flagRequestBody(dal::WeakNoviceType type) {
    static const char digits[] = "0123456789ABCDEF";
    const unsigned n = static_cast<unsigned>(type);
    return std::string{digits[(n >> 4) & 15], digits[n & 15], '0', '0'};
}

class WorkshopGuideTest : public support::CitySceneTest {
protected:
    WorkshopGuideTest() : CitySceneTest({"--guide-account"}) {}

    void SetUp() override {
        CitySceneTest::SetUp();
        startQueue();
    }
    void TearDown() override {
        scene::MessageQueue::destroyInstance();
        CitySceneTest::TearDown();
    }

    std::string character() const override {
        return R"({"uid": )" + std::to_string(uid()) +
               R"(, "nickname": "Smith", "level": 40, "profession": 1, "gold": 500000, "diamonds": 300})";
    }
    std::string startState() const override {
        return R"({"step": 22, "open_count": 40, "buildings": [{"type": 0, "level": 5}, {"type": 1, "level": 3}],
                   "bag": )" + bag() + "}";
    }
    // The guide account keeps one store per character uid.
    virtual std::uint64_t uid() const { return 4300; }
    // The bag's items (a JSON array, as devserver/replies/bag.py reads them).
    virtual std::string bag() const { return "[]"; }

    // Lists the quest; the guide it raises runs as the queue's next entry. Null when none shows.
    template <class Guide>
    Guide* raise(std::uint32_t quest) {
        scene::Monitor::getInstance()->ensureStart();
        server.command(R"({"cmd": "guide_quest", "quest": )" + std::to_string(quest) + "}");
        deliver("");
        engine::testing::TestClock::advance(scene::MessageQueue::CheckInterval + 0.01f);
        return findIn<Guide>(engine::Director::getInstance()->getRunningScene());
    }
    // Shown as the queue would, on its newly listed quest; held by the test.
    template <class Guide>
    Guide* showGuide(std::uint32_t quest) {
        server.command(R"({"cmd": "guide_quest", "quest": )" + std::to_string(quest) + "}");
        deliver("");
        Guide* guide = Guide::create();
        held = shared::Retainer(guide);
        guide->show(city->getMenuLayer());
        return guide;
    }
    static ui::workshop::WorkshopWindow* workshopWindow() {
        return dynamic_cast<ui::workshop::WorkshopWindow*>(
            scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_WORKSHOP));
    }
    // The pointed slot tapped, the tip step 0.1 s later on its put-on, which is pressed.
    void putOnThroughTheTip(ui::weaknovice::WorkshopTipGuide* guide) {
        ASSERT_NE(guide->getTarget(), nullptr);
        engine::testing::TouchInput::tap(engine::testing::worldOrigin(guide->getTarget()));
        auto* tip = findIn<ui::workshop::WorkItemTip>(scene);
        ASSERT_NE(tip, nullptr) << "the slot's tip opened";
        engine::testing::TestClock::advance(ui::weaknovice::WorkshopTipGuide::TipDelay + 0.01f);
        ASSERT_EQ(guide->getTarget(), tip->getPutOnButton()) << "the tip step points at put-on";
        EXPECT_FALSE(guide->isPassThrough());
        engine::testing::TouchInput::tap(engine::testing::worldOrigin(tip->getPutOnButton()));
        engine::testing::TestClock::runFrames(1);
    }
    engine::MenuItemSprite* workshopButton() const {
        return city->getMenuLayer()->getItem(scene::main::MainMenuLayer::ITEM_WORKSHOP);
    }
    // The menu's workshop button pressed, then the 0.05 s to the guide's first workshop step.
    ui::workshop::WorkshopWindow* openWorkshop() {
        workshopButton()->activate();
        engine::testing::TestClock::advance(ui::weaknovice::WorkshopGuideBase::StepDelay + 0.01f);
        return workshopWindow();
    }
    // A new session of the same account, as a restarted client makes, back in the city.
    void restart() {
        city->removeFromParent();
        city = nullptr;
        ServiceFixture::TearDown();
        logIn();
        city = scene::MainScene::create();
        scene->addChild(city, 0, scene::MainMenuContainer::kTag);
        startQueue();
    }
    // A fresh popup queue in the city: what earlier tests left queued stays out.
    static void startQueue() {
        scene::MessageQueue::destroyInstance();
        scene::MessageQueue::getInstance()->setContext(scene::MESSAGE_CONTEXT_MAIN);
    }

    shared::Retainer held;
};

}  // namespace workshopguide
