#pragma once

// The building-reveal guides over loopback: the game server's guide account (flags, level and
// quests kept across connections), the city on the running scene and the scene monitor attached,
// so that a listed quest or a level notice queues its guide as in the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dal/Novice.h"
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/MainMenuContainer.h"
#include "scene/MessageQueue.h"
#include "scene/Monitor.h"
#include "scene/main/CityBuilding.h"
#include "scene/main/MainCityLayer.h"
#include "scene/main/MainScene.h"
#include "shared/Retainer.h"
#include "shared/StringUtils.h"
#include "support/CityScene.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/ClickableNode.h"
#include "ui/ColorLabel.h"
#include "ui/upgrade/LevelUpWindow.h"
#include "ui/weaknovice/BuildingOpenBase.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/WeakNoviceGuider.h"

namespace support {

class BuildingRevealFixture : public CitySceneTest {
protected:
    // The reveal's end: 0.8 s of moving plus the effect's 0.8 s, with a margin.
    static constexpr float RevealSeconds = 1.7f;

    BuildingRevealFixture() : CitySceneTest({"--guide-account"}) {}

    void SetUp() override {
        scene::MessageQueue::destroyInstance();  // what earlier suites left queued stays out
        CitySceneTest::SetUp();
        scene::Monitor::getInstance()->ensureStart();
    }
    void TearDown() override {
        hold = shared::Retainer();
        CitySceneTest::TearDown();
        scene::MessageQueue::destroyInstance();
    }
    // A level that raises no guide at login; buildings up to the slave's shown.
    std::string character() const override {
        return R"({"uid": 4100, "nickname": "Demo", "level": )" + std::to_string(level()) +
               R"(, "gold": 100000, "soul": 40, "crystal": )" + std::to_string(crystal()) + R"(, "diamonds": 12})";
    }
    std::string startState() const override {
        return R"({"buildings": [{"type": 0, "level": 2}, {"type": 1, "level": 1}, {"type": 2, "level": 3},
                   {"type": 3, "level": 1}], "technologies": [{"type": 0, "level": 1}],
                   "cooldowns": [)" + cooldowns() + R"(], "quests": [], "flags": [26])" + moreStart() + "}";
    }
    virtual int level() const { return 25; }
    virtual int crystal() const { return 0; }
    virtual std::string cooldowns() const { return R"({"kind": 4, "seconds": 0}, {"kind": 5, "seconds": 0})"; }
    // More start fields, each after a comma.
    virtual std::string moreStart() const { return ""; }

    // The server lists a new quest, as its push would.
    std::vector<std::string> listQuest(int quest, int progress = 0) {
        server.command(R"({"cmd": "guide_quest", "quest": )" + std::to_string(quest) + R"(, "progress": )" +
                       std::to_string(progress) + "}");
        return settle();
    }
    // The server raises the level with its notice; the notice is acknowledged.
    std::vector<std::string> raiseLevel(int newLevel) {
        server.command(R"({"cmd": "guide_level", "level": )" + std::to_string(newLevel) + "}");
        std::vector<std::string> requests = settle();
        engine::testing::TestClock::advance(1.1f);
        if (auto* notice = engine::testing::findByType<ui::upgrade::LevelUpWindow>(running()))
            notice->getButton()->activate(nullptr);
        return requests;
    }
    // Lets the popup queue run its next entry (it looks every second); the guide of that kind
    // then shown, at most one step old, or null.
    template <class Guide>
    Guide* queuedGuide() {
        Guide* guide = nullptr;
        for (int step = 0; step < 24 && !guide; ++step) {
            engine::testing::TestClock::advance(0.05f);
            guide = engine::testing::findByType<Guide>(running());
        }
        hold = shared::Retainer(guide);
        return guide;
    }
    // A new session of the same account: the city again, the flags as the server sends them.
    void restart() {
        hold = shared::Retainer();
        // The old session's screen goes, guides lifted above the city too.
        for (auto* guide : engine::testing::findAll<ui::weaknovice::WeakNoviceBase>(running())) guide->removeFromParent();
        city->removeFromParent();
        city = nullptr;
        engine::testing::TestClock::runFrames(1);
        scene::MessageQueue::destroyInstance();
        ServiceFixture::TearDown();
        logIn();
        city = scene::MainScene::create();
        ASSERT_NE(city, nullptr);
        scene->addChild(city, 0, scene::MainMenuContainer::kTag);
        scene::Monitor::getInstance()->ensureStart();
    }

    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    scene::main::CityBuilding* building(int type) {
        return city->getCityLayer()->getBuildingByType(static_cast<entities::BuildingType>(type));
    }
    // Whether the guide layer or its mask kept the touch from the game. The handlers are known
    // before the touch: a window it closes is freed by the time the report is read.
    template <class Touch>
    static bool swallowed(Touch touch) {
        std::vector<const engine::TouchHandler*> guides;
        for (auto* guide : engine::testing::findAll<ui::weaknovice::BuildingOpenBase>(running())) guides.push_back(guide);
        for (auto* mask : engine::testing::findAll<ui::weaknovice::HighlightMask>(running())) guides.push_back(mask);
        for (const auto& offer : touch().offers)
            if (offer.claimed && std::find(guides.begin(), guides.end(), offer.handler) != guides.end()) return true;
        return false;
    }
    static bool tapSwallowed(const engine::Node* node) {
        return swallowed([node] { return engine::testing::TouchInput::tapNode(node); });
    }
    static bool tapSwallowed(const engine::Point& at) {
        return swallowed([at] { return engine::testing::TouchInput::tap(at); });
    }
    // Whether a tap on the control, at its centre or at a point in world coordinates, reached it
    // (its handler claimed the touch).
    static bool tapReaches(ui::ClickableNode* control) {
        return reached(control, engine::testing::TouchInput::tapNode(control));
    }
    static bool tapReaches(ui::ClickableNode* control, const engine::Point& at) {
        return reached(control, engine::testing::TouchInput::tap(at));
    }
    static bool reached(const ui::ClickableNode* control, const engine::DispatchReport& report) {
        const engine::TouchHandler* handler = control;
        for (const auto& offer : report.offers)
            if (offer.handler == handler && offer.claimed) return true;
        return false;
    }
    // A tap in the middle of the guide's hole.
    static bool tapHole(const ui::weaknovice::BuildingOpenBase* guide) {
        const engine::ColorLayer* hole = guide->getMask() ? guide->getMask()->getClearRect() : nullptr;
        if (!hole) return true;
        const engine::Size size = hole->getContentSize();
        return tapSwallowed(hole->getPosition() + engine::Point(size.width / 2, size.height / 2));
    }
    // Every request sent since the test began, once the server has answered them.
    const std::vector<std::string>& collect() {
        for (int round = 0; round < 2; ++round)
            for (const std::string& request : deliver("")) collected.push_back(request);
        return collected;
    }
    // The flag numbers sent (1203) among the requests.
    static std::vector<int> flagRequests(const std::vector<std::string>& requests) {
        std::vector<int> flags;
        for (const std::string& request : requests) {
            if (request.find("opcode=1203 ") == std::string::npos) continue;
            const std::string body = request.substr(request.find("body=") + 5);
            flags.push_back(std::stoi(body.substr(2, 2) + body.substr(0, 2), nullptr, 16));
        }
        return flags;
    }
    // The texts of the bubble's runs, line after line, without their pad spaces.
    static std::vector<std::string> bubbleTexts(const ui::weaknovice::BuildingOpenBase* guide) {
        std::vector<std::string> texts;
        ui::weaknovice::WeakNoviceGuider* bubble = guide->getGuider();
        for (int line = 0; bubble && line <= bubble->getLineCount(); ++line) {
            ui::ColorLabel* label = bubble->getLine(line);
            if (!label) continue;
            for (engine::Node* run : label->getChildren()) {
                auto* text = dynamic_cast<engine::Label*>(run);
                std::string plain = text ? text->getText() : "";
                if (text) texts.push_back(shared::trimStrSpace(plain));
            }
        }
        return texts;
    }
    // Whether the mask's clear rectangle holds the node's centre.
    static bool holeOver(const ui::weaknovice::BuildingOpenBase* guide, const engine::Node* node) {
        const ui::weaknovice::HighlightMask* mask = guide->getMask();
        const engine::ColorLayer* hole = mask ? mask->getClearRect() : nullptr;
        if (!hole) return false;
        const engine::Point centre = node->convertToWorldSpace(
            engine::Point(node->getContentSize().width / 2, node->getContentSize().height / 2));
        return engine::Rect(hole->getPosition(), hole->getContentSize()).containsPoint(centre);
    }

    shared::Retainer hold;
    std::vector<std::string> collected;
};

}  // namespace support
