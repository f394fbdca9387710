/*
 * Checks the donation guide that appears over the guild home window. Four touches anywhere turn
 * its texts, and the fifth has to hit the donate button, which ends the guide and opens the
 * donation window. Unlike the guides that send their flag when shown, this one sends it at its
 * end, and after a restart the stored flag keeps it away. The other tests end it from outside, by
 * taking the home away or by showing it on a node that is not a guild home.
 */
#include "ui/weaknovice/NoviceGuildDonate.h"

#include <gtest/gtest.h>

#include <string>

#include "dal/Novice.h"
#include "engine/Sprite.h"
#include "scene/SceneMgr.h"
#include "shared/Retainer.h"
#include "ui/Scale9Button.h"
#include "ui/guild/GuildBuilding.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/donate/DonateWindow.h"
#include "ui/weaknovice/GuideCity.h"
#include "ui/weaknovice/HighlightMask.h"

namespace {

using engine::testing::TestClock;
using engine::testing::TouchInput;
using ui::guild::GuildInfoWindow;
using ui::weaknovice::NoviceGuildDonate;

class NoviceGuildDonateTest : public weaknovicetest::GuideCityTest {
protected:
    // The guild id and uid have to agree with the guild and its member list in startState().
    std::string character() const override {
        return R"({"uid": 4343, "nickname": "Demo", "level": 30, "gold": 600000, "guild_id": 7})";
    }
    std::string startState() const override {
        return R"({"guild": {"info": {"id": 7, "name": "Owls", "leader": "Ann", "level": 2, "funds": 9000},
                             "members": [{"uid": 4343, "nickname": "Demo", "duty": 0, "level": 30}]}})";
    }
    void TearDown() override {
        // The guild windows are cleared before the base class takes down the scene and services
        // around them.
        ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
        weaknovicetest::GuideCityTest::TearDown();
    }
    // The guild home as the player opens it, and its guide 0.1 s after it entered.
    GuildInfoWindow* openHome() {
        GuildInfoWindow* home = GuildInfoWindow::open();
        settle();
        // Past the 0.1 s after which the guide appears, with a margin of half that.
        TestClock::advance(0.15f);
        return home;
    }
    engine::Node* donateButton(GuildInfoWindow* home) { return home->getHomeTab()->getDonateBtn(); }
};

TEST_F(NoviceGuildDonateTest, FourTouchesWalkTheTextsThenTheDonateButtonEndsIt) {
    GuildInfoWindow* home = openHome();
    ASSERT_NE(home, nullptr);
    NoviceGuildDonate* guide = onScene<NoviceGuildDonate>();
    ASSERT_NE(guide, nullptr);
    // Held because the parent and the finished state are read after the guide has removed itself.
    shared::Retainer hold(guide);
    EXPECT_EQ(guide->getParent(), running()) << "above the window, not inside it";
    EXPECT_EQ(flagsSent(dal::WEAK_NOVICE_GUILD_DONATE), 0u) << "shown without its flag";
    engine::Node* button = donateButton(home);
    for (int touch = 1; touch <= 4; ++touch) {
        // The tap is aimed at the donate button itself, which shows that its position is blocked
        // while texts remain.
        EXPECT_TRUE(swallowed(guide, button)) << "touch " << touch << " only turns the text";
        EXPECT_EQ(guide->getStep(), touch);
        EXPECT_EQ(onScene<ui::guild::DonateWindow>(), nullptr);
    }
    // Reaching the last text does not set the flag; only the end of the guide does.
    EXPECT_FALSE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_GUILD_DONATE));
    ASSERT_NE(guide->getArrow(), nullptr);
    EXPECT_TRUE(guide->getArrow()->isVisible());
    // The same button and the same tap as in the loop, but at step 4 the mask lets it through.
    EXPECT_FALSE(swallowed(guide, button)) << "the fifth presses the button";
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_NE(onScene<ui::guild::DonateWindow>(), nullptr);
    EXPECT_EQ(flagsSent(dal::WEAK_NOVICE_GUILD_DONATE), 1u);

    // A fresh login, so the flag read next comes from the server and not from memory left by the
    // guide.
    restart();
    EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_GUILD_DONATE)) << "kept by the server";
    ASSERT_NE(openHome(), nullptr);
    EXPECT_EQ(onScene<NoviceGuildDonate>(), nullptr);
    EXPECT_EQ(flagsSent(dal::WEAK_NOVICE_GUILD_DONATE), 0u);
}

TEST_F(NoviceGuildDonateTest, TheGuideEndsWithTheHomeUnderIt) {
    struct Case {
        const char* how;
        // A plain function pointer is enough, since none of the lambdas below captures anything.
        void (*leave)();
    };
    const Case cases[] = {
        {"the guild windows' common close", [] { ui::guild::GuildUtils::sharedGuildUtils()->revmoveWindow(); }},
        {"all windows closed", [] { scene::SceneMgr::closeAllBaseWindows(); }},
        {"a scene change", [] { engine::Director::getInstance()->replaceScene(engine::Scene::create()); }},
    };
    for (const Case& c : cases) {
        // The end of the guide in the previous round set this flag, and with it set the home would
        // open without a guide.
        dal::gNovice->flags.reset(dal::WEAK_NOVICE_GUILD_DONATE);
        ASSERT_NE(openHome(), nullptr) << c.how;
        NoviceGuildDonate* guide = onScene<NoviceGuildDonate>();
        ASSERT_NE(guide, nullptr) << c.how;
        shared::Retainer hold(guide);
        // One touch brings the guide to its second text, so it is interrupted midway and not at
        // its start.
        TouchInput::tap(engine::Point(480, 320));
        EXPECT_EQ(guide->getStep(), 1) << c.how;
        // The scene change is the last case, so replacing the running scene does not disturb the
        // other two.
        c.leave();
        TestClock::runFrames(2);
        EXPECT_TRUE(guide->isFinished()) << c.how;
        EXPECT_EQ(guide->getParent(), nullptr) << c.how;
        EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_GUILD_DONATE)) << c.how;
        // The same point advanced the guide before; now the tap must find neither the guide nor
        // its mask claiming it.
        EXPECT_FALSE(swallowed(guide, engine::Point(480, 320))) << c.how << ": no touch swallowed after";
    }
}

TEST_F(NoviceGuildDonateTest, ANodeThatIsNotTheGuildHomeEndsTheGuide) {
    NoviceGuildDonate* guide = NoviceGuildDonate::create();
    shared::Retainer hold(guide);
    // The city stands in the place where the guide expects the guild home.
    guide->show(city);
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_EQ(guide->getMask(), nullptr) << "nothing was drawn";
}

}  // namespace
