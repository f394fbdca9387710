#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/MainMenuContainer.h"
#include "scene/MessageQueue.h"
#include "scene/Monitor.h"
#include "scene/main/MainScene.h"
#include "shared/Retainer.h"
#include "support/CityScene.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/WeakNoviceBase.h"

namespace weaknovicetest {

// The guide account's city over loopback: the tutorial done, the flags kept by the server across
// sessions, and the session's monitor attached, so that a raised guide number queues its guide.
class GuideCityTest : public support::CitySceneTest {
protected:
    GuideCityTest() : CitySceneTest({"--guide-account"}) {}

    void SetUp() override {
        scene::MessageQueue::destroyInstance();
        support::CitySceneTest::SetUp();
        if (HasFatalFailure()) return;
        scene::Monitor::getInstance()->ensureStart();
    }
    void TearDown() override {
        // A guide cut short holds the popup queue: the next test starts with an empty one.
        scene::MessageQueue::destroyInstance();
        support::CitySceneTest::TearDown();
    }
    std::string character() const override {
        return R"({"uid": 4343, "nickname": "Demo", "level": 26, "gold": 1000, "energy": 20, "diamonds": 12})";
    }
    std::string startState() const override { return R"({"buildings": [{"type": 0, "level": 2}]})"; }

    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    // Lets the popup queue run what was raised.
    static void runQueue() { engine::testing::TestClock::advance(scene::MessageQueue::CheckInterval + 0.1f); }
    template <class T>
    static T* onScene() {
        const std::vector<T*> found = engine::testing::findAll<T>(running());
        return found.empty() ? nullptr : found.front();
    }
    // Whether a tap there is claimed by the guide's layer or its mask, both kept alive over it.
    static bool swallowed(ui::weaknovice::WeakNoviceBase* guide, const engine::Point& at) {
        const shared::Retainer keepGuide(guide);
        ui::weaknovice::HighlightMask* mask = guide->getMask();
        const shared::Retainer keepMask(mask);
        const engine::TouchHandler* layer = guide;
        const engine::TouchHandler* hole = mask;
        for (const auto& offer : engine::testing::TouchInput::tap(at).offers)
            if (offer.claimed && (offer.handler == layer || (hole && offer.handler == hole))) return true;
        return false;
    }
    // At the node's centre.
    static bool swallowed(ui::weaknovice::WeakNoviceBase* guide, const engine::Node* node) {
        return swallowed(guide, node->convertToWorldSpace(engine::Point(node->getContentSize().width / 2,
                                                                         node->getContentSize().height / 2)));
    }
    // The guide-flag requests of that number among the requests sent since.
    std::size_t flagsSent(dal::WeakNoviceType type) {
        char body[16];
        std::snprintf(body, sizeof body, "body=%02X00", static_cast<unsigned>(type));
        std::size_t count = 0;
        for (const std::string& request : settle())
            if (request.find("opcode=1203 ") != std::string::npos && request.find(body) != std::string::npos) ++count;
        return count;
    }
    // Quest `quest` newly listed raises the guide of type T over the main menu; held till the test ends.
    template <class T>
    T* raiseByQuest(unsigned quest) {
        server.command(R"({"cmd": "guide_quest", "quest": )" + std::to_string(quest) + R"(, "target": 1})");
        settle();
        runQueue();
        T* guide = onScene<T>();
        raised = shared::Retainer(guide);
        return guide;
    }
    // A new session of the same account on a fresh city: the flags come from 1202.
    void restart() {
        city->removeFromParent();
        city = nullptr;
        support::ServiceFixture::TearDown();
        logIn();
        scene::Monitor::getInstance()->ensureStart();
        city = scene::MainScene::create();
        ASSERT_NE(city, nullptr);
        scene->addChild(city, 0, scene::MainMenuContainer::kTag);
    }

    shared::Retainer raised;
};

}  // namespace weaknovicetest
