/*
 * Takes the gold and soul guides from the menu's helper button, through the hub window, to the
 * purchase window that ends them. Each guide is shown on the city's menu layer with a counter on
 * its finish event, and real taps are then sent at the nodes. A tap passes when the guide's mask
 * does not claim it, so the tests see both where the hole lies and what the press opens. The clock
 * has to be moved past the step delay before the guide points at the hub's button.
 */
#include "ui/weaknovice/HelperGuideBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dal/Novice.h"
#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "scene/Monitor.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/MainScene.h"
#include "shared/Retainer.h"
#include "support/CityScene.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/BaseWindow.h"
#include "ui/Button.h"
#include "ui/help/HelperWindow.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/NoviceGold.h"
#include "ui/weaknovice/NoviceSoul.h"

namespace {

using engine::testing::TestClock;
using engine::testing::TouchInput;
using ui::help::HelperWindow;
using ui::weaknovice::HelperGuideBase;

struct Ends {
    int count = 0;
    void on() { ++count; }
};

// One row per guide. The hub's button is kept as a pointer to a getter because the hub window does
// not exist until the test has opened it.
struct Case {
    const char* name;
    std::function<HelperGuideBase*()> create;
    ui::Button* (HelperWindow::*button)() const;
    dal::WeakNoviceType type;
    ui::WindowsType purchase;
};

const Case kCases[] = {
    {"gold", [] { return ui::weaknovice::NoviceGold::create(); }, &HelperWindow::getGoldButton,
     dal::WEAK_NOVICE_GOLD_MARKET_OPEN, ui::WINDOW_METAL},
    {"soul", [] { return ui::weaknovice::NoviceSoul::create(); }, &HelperWindow::getSoulButton,
     dal::WEAK_NOVICE_SOUL_MARKET_OPEN, ui::WINDOW_SOUL},
};

class HelperGuideBaseTest : public support::CitySceneTest {
protected:
    HelperGuideBase* showGuide(const Case& c) {
        ends.count = 0;
        HelperGuideBase* guide = c.create();
        // Keeps the guide alive after it leaves the scene, so its parent can still be read once it
        // has ended. A second call replaces the guide held before.
        hold = shared::Retainer(guide);
        // Attached before the guide is shown, so an end raised while showing would be counted too.
        guide->finishEvent.attach(shared::bind(&Ends::on, &ends));
        guide->show(city->getMenuLayer());
        return guide;
    }
    // Whether a tap at the node's centre reached it through the guide; the tap is made.
    static bool tapThrough(engine::Node* node, HelperGuideBase* guide) {
        // The tap reports each handler it was offered to. Only a claim by this guide's mask counts
        // as swallowed; claims by buttons or other layers do not.
        for (const auto& offer : TouchInput::tapNode(node).offers)
            if (offer.handler == guide->getMask() && offer.claimed) return false;
        return true;
    }
    static ui::BaseWindow* window(ui::WindowsType kind) { return scene::Monitor::getInstance()->getWindowByType(kind); }
    static int flagRequests(const std::vector<std::string>& requests) {
        int count = 0;
        // The space after the number keeps a longer opcode that starts with 1203 from being
        // counted.
        for (const std::string& request : requests)
            if (request.find("opcode=1203 ") != std::string::npos) ++count;
        return count;
    }

    shared::Retainer hold;
    Ends ends;
};

TEST_F(HelperGuideBaseTest, TheHelperButtonThenThePurchaseButtonEndTheGuideAsThePurchaseOpens) {
    for (const Case& c : kCases) {
        // Drains requests that were already waiting, so the count below holds only what showing
        // this guide sent.
        settle();
        HelperGuideBase* guide = showGuide(c);
        EXPECT_EQ(guide->getType(), c.type) << c.name;
        EXPECT_EQ(flagRequests(settle()), 1) << c.name << ": shown, recorded";
        engine::Node* helper = city->getMenuLayer()->getItem(scene::main::MainMenuLayer::ITEM_HELPER);
        ASSERT_NE(guide->getMask(), nullptr) << c.name;
        EXPECT_EQ(guide->getMask()->getClearRect()->getPosition(), engine::testing::worldOrigin(helper)) << c.name;
        EXPECT_EQ(guide->getArrow()->getRotation(), -90) << c.name;

        TouchInput::tap(engine::Point(5, 5));
        EXPECT_EQ(ends.count, 0) << c.name << ": a touch beside the hole is swallowed";
        ASSERT_TRUE(tapThrough(helper, guide)) << c.name;
        // Null when no helper window is open and also when the window is of another class, so the
        // assertion covers both.
        auto* hub = dynamic_cast<HelperWindow*>(window(ui::WINDOW_HELPER));
        ASSERT_NE(hub, nullptr) << c.name;
        // Goes just past the delay, after which the guide sits on the running scene and its hole
        // has moved to the hub's button.
        TestClock::advance(HelperGuideBase::StepDelay + 0.01f);
        EXPECT_EQ(guide->getParent(), engine::Director::getInstance()->getRunningScene()) << c.name;
        ui::Button* purchase = (hub->*c.button)();
        EXPECT_EQ(guide->getMask()->getClearRect()->getPosition(), engine::testing::worldOrigin(purchase)) << c.name;
        EXPECT_EQ(guide->getArrow()->getRotation(), 180) << c.name;
        EXPECT_EQ(ends.count, 0) << c.name;

        ASSERT_TRUE(tapThrough(purchase, guide)) << c.name;
        EXPECT_EQ(ends.count, 1) << c.name;
        EXPECT_EQ(guide->getParent(), nullptr) << c.name;
        EXPECT_NE(window(c.purchase), nullptr) << c.name << ": the press went on to the button";
        EXPECT_EQ(flagRequests(settle()), 1) << c.name << ": recorded again at its end";
        // Closes the purchase window so the next case does not start with it open.
        window(c.purchase)->closeWindow(false);
        TestClock::runFrames(2);
    }
}

TEST_F(HelperGuideBaseTest, TheHubClosingBeforeItsButtonStepEndsIt) {
    for (const Case& c : kCases) {
        showGuide(c);
        // The clock does not move between opening and closing, so the hub is gone before the
        // delayed button step can run.
        HelperWindow::open()->closeWindow(false);
        TestClock::runFrames(2);
        EXPECT_EQ(ends.count, 1) << c.name << ": the hub closed before its button step";
    }
}

}  // namespace
