#pragma once

// The bench of the city's window tests: logged in against the game server, with the sample tables
// and a running scene on which every frame name resolves, so that windows open as in the city.

#include <string>
#include <vector>

#include "GameUtils.h"
#include "dal/Character.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/Monitor.h"
#include "support/ServiceFixture.h"
#include "support/UiResources.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/BaseWindow.h"
#include "ui/ClickableNode.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"

namespace support {

class CityWindowFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        engine::testing::setLenientResources(engine::Size(64, 48));
        scene = startUiScene();
        ui::TipText::clearShownRecord();
    }
    void TearDown() override {
        stopUiScene();
        ServiceFixture::TearDown();
        GameUtils::purgeGameUtils();  // the texts loaded at login stay out of the next suite
    }

    // The opcodes of the requests sent since the last call.
    std::vector<int> sentOpcodes() {
        std::vector<int> opcodes;
        for (const std::string& line : deliver("")) opcodes.push_back(std::stoi(line.substr(line.find('=') + 1)));
        return opcodes;
    }
    // The body (upper-case hex) of each request sent since the last call.
    std::vector<std::string> sentBodies() {
        std::vector<std::string> bodies;
        for (const std::string& line : deliver("")) bodies.push_back(line.substr(line.find("body=") + 5));
        return bodies;
    }
    static ui::BaseWindow* window(ui::WindowsType kind) { return scene::Monitor::getInstance()->getWindowByType(kind); }
    // The texts of the toasts shown since the last call.
    static std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (const auto& shown : ui::TipText::shownRecord()) texts.push_back(shown.text);
        ui::TipText::clearShownRecord();
        return texts;
    }
    static void click(ui::ClickableNode* button) {
        button->activate(nullptr);
        engine::testing::TestClock::runFrames(1);
    }
    static ui::TipBox* tipBox() {
        return engine::testing::findByType<ui::TipBox>(engine::Director::getInstance()->getRunningScene());
    }
    static void answerTipBox(bool confirm) {
        ui::TipBox* box = tipBox();
        ASSERT_NE(box, nullptr);
        click(confirm ? box->getConfirmButton() : box->getCancelButton());
    }
    // The wallet and level as the server would send them.
    void setCharacter(int level, const std::string& wallet) {
        deliver(R"({"message": "level", "level": )" + std::to_string(level) + "}");
        deliver(R"({"message": "wallet", )" + wallet + "}");
    }
    void cooldowns(const std::string& list) { deliver(R"({"message": "cooldowns", "cooldowns": [)" + list + "]}"); }
    void buildings(const std::string& list) { deliver(R"({"message": "buildings", "buildings": [)" + list + "]}"); }
    void technologies(const std::string& list) {
        deliver(R"({"message": "technologies", "technologies": [)" + list + "]}");
    }
    // Seconds on the test clock; the wall clock moves with the frames.
    static void wait(float seconds) { engine::testing::TestClock::advance(seconds); }

    engine::Scene* scene = nullptr;
};

}  // namespace support
