/*
 * Opens the window of a player's record against a scripted server and checks what its equipment
 * and property panels show. A test usually goes through openPlayer, which opens the window by uid,
 * keeps the packets that went out in `sent`, and waits until the reply has filled the equipment
 * panel. Opcode 301 is the query and "player_detail" its reply; the own uid needs no query, and a
 * fresh record is taken from a cache. The later tests hold the reply back and deliver it by hand,
 * to cover replies that come after a close or come twice.
 */
#include "ui/bag/player/PlayerWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "scene/SceneMgr.h"
#include "support/GoldenRequests.h"
#include "ui/Button.h"
#include "ui/bag/BagItemTip.h"
#include "ui/bag/BagScreen.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/player/EquipmentPanel.h"
#include "ui/bag/player/PropertyPanel.h"
#include "ui/guild/GuildUtils.h"
#include "ui/horoscope/HoroscopeUtils.h"

namespace {

using bagtest::bodyOf;
using ui::bag::player::PlayerWindow;

// The own character (uid 1001) wears two stars; players 301 and 302 are on the server.
class PlayerWindowTest : public bagtest::BagScreenTest {
protected:
    std::string character() const override { return R"({"level": 30, "nickname": "Me"})"; }
    void SetUp() override {
        bagtest::BagScreenTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before the server is used.
        if (HasFatalFailure()) return;
        // The p-fields come back as texts: p14 is the score, while p1 and p13 are the value labels
        // 1 and 13 of the property panel.
        server.command(R"({"cmd": "player", "uid": 301, "nickname": "Bo", "level": 44, "guild_name": "",
                         "p14": 3210, "p1": 11, "p13": 13})");
        // Level 45 is where the stamp button becomes enabled; player 301 at level 44 is the case
        // just below it.
        server.command(R"({"cmd": "player", "uid": 302, "nickname": "Cy", "level": 45, "stamp_level": 3,
                         "guild_id": 9, "guild_name": "Owls", "equipment": [{"tplid": 1001, "grid": 4, "uid": 90}],
                         "horoscopes": [[5, 2], [6, 1]]})");
        // Three stones at positions 0, 9 and 12, of which only the one at position 0 counts as
        // worn.
        deliver(R"({"message": "horoscope_bag", "stones": [{"position": 0, "tplid": 2, "level": 3},
                   {"position": 9, "tplid": 3}, {"position": 12, "tplid": 4}]})");
    }
    // Pass false for `answered` when the server is told not to reply, because the wait for a
    // record would have nothing to end it. `sent` is filled before that wait, so it holds the
    // query itself. The result is null if no window is in the scene.
    PlayerWindow* openPlayer(std::uint32_t uid, bool answered = true) {
        PlayerWindow::open(uid);
        frames(1);
        sent = deliver("");
        PlayerWindow* window = bagtest::findIn<PlayerWindow>(scene);
        if (window && answered) awaitReply([window] { return window->getEquipmentPanel()->hasRecord(); });
        return window;
    }
    std::vector<std::string> sent;
};

TEST_F(PlayerWindowTest, AnotherPlayerOfLevel44) {
    PlayerWindow* window = openPlayer(301);
    ASSERT_NE(window, nullptr);
    // 301 is 0x12D, sent as the four little-endian bytes 2D 01 00 00, and the area follows as two
    // zero bytes.
    EXPECT_EQ(bodyOf(sent, 301), "2D0100000000");
    auto* panel = window->getEquipmentPanel();
    EXPECT_FALSE(panel->getStampButton()->isEnabled());
    EXPECT_FALSE(panel->getStarButton()->isVisible()) << "no stars";
    EXPECT_EQ(panel->getScoreLabel()->getText(), "3210");
    EXPECT_NE(engine::testing::findLabel(panel, "Bo"), nullptr);
    EXPECT_EQ(window->getPropertyPanel()->getValueLabel(1)->getText(), "11");
    EXPECT_EQ(window->getPropertyPanel()->getValueLabel(13)->getText(), "13");
    const auto& registered = ui::guild::GuildUtils::sharedGuildUtils()->registeredWindows();
    // Exactly one entry: the window registers itself once while open and must be gone from the
    // list after the close, or the list would keep a pointer to a closed window.
    EXPECT_EQ(std::count(registered.begin(), registered.end(), window), 1);
    window->closeWindow(false);
    frames(1);
    EXPECT_TRUE(ui::guild::GuildUtils::sharedGuildUtils()->registeredWindows().empty());
}

TEST_F(PlayerWindowTest, APlayerOfLevel45WithStarsAndAStamp) {
    PlayerWindow* window = openPlayer(302);
    auto* panel = window->getEquipmentPanel();
    EXPECT_TRUE(panel->getStampButton()->isEnabled());
    EXPECT_TRUE(panel->getStarButton()->isVisible());
    EXPECT_EQ(panel->getItemSlot(entities::EQUIP_POSITION_WEAPON)->tplid, 1001u);
    EXPECT_EQ(panel->getItemSlot(entities::EQUIP_POSITION_WEAPON)->icon->getNormalImage()->getColor(),
              (engine::Rgb{255, 255, 255}))
        << "no unusable tint on another player's items";

    // The summary is built by a direct call here, without a tap on the button. Stamp level 3 gives
    // both the "Lv. 3" line and the 50% bonus.
    engine::Node* stamp = panel->createStampSummary();
    ASSERT_NE(stamp, nullptr);
    EXPECT_NE(engine::testing::findLabel(stamp, "Lv. 3"), nullptr);
    EXPECT_NE(engine::testing::findLabel(stamp, "Gem bonus  + 50%"), nullptr);

    tap(panel->getItemSlot(entities::EQUIP_POSITION_WEAPON));
    const auto* tip = bagtest::findIn<ui::bag::BagItemTip>(scene);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getShowButton(), nullptr) << "a bare description";
}

TEST_F(PlayerWindowTest, LongAttributeRowsMakeATallerSummary) {
    auto* panel = openPlayer(302)->getEquipmentPanel();
    ASSERT_EQ(panel->starsInUse().size(), 2u);
    engine::Node* summary = panel->createStarSummary();
    ASSERT_NE(summary, nullptr);
    // One of the two attribute texts wraps to two lines of 25 and the other takes one, so the rows
    // need 50 + 25 = 75 and the summary is 135 high with the fixed 60 around them.
    const float h = 25 * 2 + 25;
    EXPECT_EQ(summary->getContentSize().height, h + 60);
    EXPECT_NE(engine::testing::findLabel(summary, "5% chance to heal 200 HP per turn, up to 999"), nullptr);
    // The last factors, 2 and 1, are the second numbers of the pairs [5, 2] and [6, 1], so the sum
    // is 32 + 25.
    EXPECT_NE(engine::testing::findLabel(summary, "57"), nullptr) << "the total: 4 x 4 x 2 + 5 x 5 x 1";
    const engine::Label* wrapped = engine::testing::findLabel(summary, "7% chance to strike back for 200, up to 5000");
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->getDimensions().height, 50);
}

TEST_F(PlayerWindowTest, TheOwnRecordShowsTheServicesWornStars) {
    auto* panel = openPlayer(1001)->getEquipmentPanel();
    EXPECT_TRUE(panel->isOwnRecord());
    EXPECT_EQ(bodyOf(sent, 301), "-") << "the own record needs no query";
    ASSERT_EQ(panel->starsInUse().size(), 1u) << "position 9 and the bag are not worn";
    EXPECT_EQ(panel->starsInUse()[0].name, "Star of the bull");
    EXPECT_EQ(panel->starsInUse()[0].level, 3);
}

TEST_F(PlayerWindowTest, TheQueryAsTheServerGotIt) {
    // The order of the two cases matters: the first open asks the server and leaves the record in
    // the cache, and the second relies on finding it there.
    support::expectGoldenRequests(server, {
        {"query (u32 uid, u16 area)", [] { PlayerWindow::open(302); }, 301, "2E010000 0000"},
        {"a fresh record comes from the cache", [] { PlayerWindow::open(302); }, support::NoRequest, ""},
    });
}

TEST_F(PlayerWindowTest, ARecordArrivingAfterTheCloseIsDropped) {
    // An empty packet list makes the server answer opcode 301 with nothing, so the reply can be
    // delivered after the window has gone.
    server.command(R"({"cmd": "on", "opcode": 301, "packets": []})");
    PlayerWindow* window = openPlayer(301, false);
    window->closeWindow(false);
    frames(1);
    deliver(R"({"message": "player_detail", "uid": 301, "level": 44})");
    EXPECT_EQ(bagtest::findIn<PlayerWindow>(scene), nullptr);
}

// Open, close and open again on a slow link: the second reply re-reads the cached record under
// the window the first one filled.
TEST_F(PlayerWindowTest, ASecondReplyForThePlayerLeavesTheShownStarsWhole) {
    server.command(R"({"cmd": "on", "opcode": 301, "packets": []})");
    // This open and the next each leave a query unanswered, which is why two replies for the same
    // player follow.
    openPlayer(302, false)->closeWindow(false);
    frames(1);
    PlayerWindow* window = openPlayer(302, false);
    const std::string reply = R"({"message": "player_detail", "uid": 302, "level": 45, "stamp_level": 3,
                                 "equipment": [{"tplid": 1001, "grid": 4, "uid": 90}], "horoscopes": [[5, 2], [6, 1]]})";
    deliver(reply);
    deliver(reply);
    auto* panel = window->getEquipmentPanel();
    ASSERT_EQ(panel->starsInUse().size(), 2u);
    // The tap goes through the stars the panel holds after the second reply. A total of 57 proves
    // both are still intact, not just that the count is 2.
    tap(panel->getStarButton());
    EXPECT_NE(engine::testing::findLabel(scene, "57"), nullptr) << "the summary of the stars shown";
    scene::SceneMgr::closeAllTipInfo();
    tap(panel->getItemSlot(entities::EQUIP_POSITION_WEAPON));
    EXPECT_NE(bagtest::findIn<ui::bag::BagItemTip>(scene), nullptr);
}

TEST(HoroscopeTexts, QualityColoursAndAttributeLines) {
    EXPECT_EQ(ui::horoscope::HoroscopeUtils::getColorByQualityType(static_cast<entities::HoroscopeQualityType>(6)),
              (engine::Rgb{255, 0, 0}));
    // Qualities without a colour of their own, here 0, 1 and 7, fall back to white.
    for (unsigned quality : {0u, 1u, 7u}) {
        EXPECT_EQ(ui::horoscope::HoroscopeUtils::getColorByQualityType(static_cast<entities::HoroscopeQualityType>(quality)),
                  (engine::Rgb{255, 255, 255}));
    }
}

}  // namespace
