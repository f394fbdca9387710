/*
 * Drives the guild story overlay through whole fights on the battle bench and checks which of its
 * parts show, what it asks the server for and when it leaves the battle scene. A snapshot struct
 * reduces the overlay to six flags, which are compared with three named views: waiting, fighting
 * and hero down. Fights and team updates go in as JSON messages, and the tests then play until
 * their effect can be seen. The scene has to be opened before the overlay is read, since the
 * helpers look it up in the running scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dal/Game.h"
#include "dal/Guild.h"
#include "engine/Director.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "scene/SceneMgr.h"
#include "scene/game/BattleBench.h"
#include "scene/game/Game.h"
#include "scene/game/Player.h"
#include "engine/Sprite.h"
#include "scene/game/guild/CellLayer.h"
#include "scene/game/guild/PersonalLayer.h"
#include "scene/game/guild/ReadyLayer.h"
#include "scene/game/guild/UIGuildStoryLayer.h"
#include "scene/game/guild/UIKillText.h"
#include "scene/game/guild/VsLayer.h"
#include "engine/CharMapLabel.h"
#include "engine/ColorLayer.h"
#include "scene/main/ChatLayer.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "ui/Button.h"
#include "ui/LoadingPointEffect.h"
#include "ui/TipText.h"
#include "ui/Scale9Button.h"
#include "ui/guild/story/HistoryWindow.h"

namespace {

using scene::game::guild::CellLayer;
using scene::game::guild::UIGuildStoryLayer;

constexpr int OwnUid = 1001;
// This is spliced into a larger JSON message, hence the leading comma. The second guild has no
// percentage, and the fight test expects its bonus to read "0%".
const std::string Guilds = R"(, "first_id": 0, "first_name": "Red", "first_percent": 12, "second_id": 9, "second_name": "Blue")";

// Which parts of the overlay show.
struct Shown {
    bool waiting, exit, vs, killText, panels, toolBar;
    // Comparing the six flags together lets one EXPECT_EQ pin a whole view, including the parts
    // that must be hidden.
    bool operator==(const Shown&) const = default;
};

// gtest prints a failed comparison through this operator, so the message names the flags instead
// of dumping bytes.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << "waiting " << s.waiting << " exit " << s.exit << " vs " << s.vs << " kills " << s.killText
               << " panels " << s.panels << " tool bar " << s.toolBar;
}

// The values follow the field order of Shown: waiting, exit, vs, killText, panels, toolBar.
// Reordering the fields would change these views without a compile error.
constexpr Shown Waiting{true, true, false, false, false, true};
constexpr Shown Fighting{false, false, true, true, false, false};
constexpr Shown HeroDown{false, true, true, false, true, true};

// A guild team update of members with uids from 2000, those of states given, the own one among them.
std::string teamUpdate(const std::vector<std::pair<int, int>>& statesAndKills, int ownIndex = -1) {
    std::string members;
    for (std::size_t i = 0; i < statesAndKills.size(); ++i) {
        // The default ownIndex of -1 matches no index, so every member then gets a foreign uid,
        // such as 2003 for index 3.
        const int uid = static_cast<int>(i) == ownIndex ? OwnUid : 2000 + static_cast<int>(i);
        if (!members.empty()) members += ", ";
        // value4 is 10 plus the index and comes back as the level, so member 1 reads "LV11". The
        // pair supplies the state first and the kills second.
        members += R"({"index": )" + std::to_string(i) + R"(, "uid": )" + std::to_string(uid) + R"(, "name": "m)" +
                   std::to_string(i) + R"(", "byte1": 2, "value4": )" + std::to_string(10 + i) + R"(, "state": )" +
                   std::to_string(statesAndKills[i].first) + R"(, "score": )" + std::to_string(statesAndKills[i].second) + "}";
    }
    return R"({"message": "guild_team", "members": [)" + members + "]}";
}

class UIGuildStoryLayerTest : public scenetest::BattleBench {
protected:
    UIGuildStoryLayer* overlay() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        // Null while no scene runs or the running one has no overlay. The other helpers use the
        // result unchecked.
        return running ? engine::testing::findByType<UIGuildStoryLayer>(running) : nullptr;
    }
    Shown shown() {
        UIGuildStoryLayer* o = overlay();
        // The waiting flag needs the loading dots to be playing as well as the layer to be
        // visible, and the panels flag needs both the ready list and the ranking. A half-shown
        // view therefore does not match the named ones.
        return Shown{o->getWaitingLayer()->isVisible() && o->getLoadingDots()->isPlaying(), o->getExitButton()->isVisible(),
                     o->getVsLayer()->isVisible(), o->getKillText()->isVisible(),
                     o->getReadyLayer()->isVisible() && o->getPersonalLayer()->isVisible(), o->isToolBarShown()};
    }
    // A guild fight started by the server, played until the own hero stands on the field.
    void startFight(int winner = 1) {
        // The scene must already be open. A timeout in the wait below returns from this helper
        // only, so the test itself carries on.
        startBattle(11, winner, Guilds);
        ASSERT_TRUE(playUntil([&] { return field()->hero != nullptr; }));
    }
    // The update is a battle command: it applies when the playback reaches it.
    void update(const std::vector<std::pair<int, int>>& members, int ownIndex) {
        // The counter is cleared before the message goes out, so the wait below ends on this
        // update and not on one counted by an earlier call.
        teamUpdates_ = 0;
        shared::AutoObserver watch;
        dal::gGame->guildTeamEvent.attach(shared::bind_observer(&UIGuildStoryLayerTest::count, this, watch));
        deliver(teamUpdate(members, ownIndex));
        ASSERT_TRUE(playUntil([&] { return teamUpdates_ > 0; }));
    }
    void count(bool, bool) { ++teamUpdates_; }
    int teamUpdates_ = 0;
    std::string cellText(std::size_t index, CellLayer::Column column) {
        return overlay()->getReadyLayer()->getCell(index)->getLabel(column)->getText();
    }
};

TEST_F(UIGuildStoryLayerTest, TheSceneWaitsAsksForAFightAndWalksItsViewsThroughFights) {
    openScene(11);
    // An empty delivery is made for the requests it returns. They are the ones since the previous
    // delivery: 1763 counts once here and once again after the won fight, not twice.
    std::vector<std::string> requests = deliver("");
    EXPECT_EQ(shown(), Waiting);
    EXPECT_EQ(countOf(requests, 1763), 1) << "the first fight asked for at once";

    startFight();
    EXPECT_EQ(shown(), Fighting);
    EXPECT_EQ(overlay()->getVsLayer()->getRedName()->getText(), "Red");
    EXPECT_EQ(overlay()->getVsLayer()->getRedBonus()->getText(), "12%");
    EXPECT_EQ(overlay()->getVsLayer()->getBlueBonus()->getText(), "0%");

    // The won fight is played to its end, where the overlay returns to waiting by itself and the
    // battle scene stays.
    ASSERT_TRUE(playUntil([&] { return overlay()->getWaitingLayer()->isVisible(); }));
    requests = deliver("");
    EXPECT_EQ(shown(), Waiting) << "the won fight left, the next one waited for";
    EXPECT_EQ(countOf(requests, 1763), 1) << "another fight asked for after the leave";
    EXPECT_EQ(scene::SceneMgr::currentScene, 5) << "still on the battle scene";
}

TEST_F(UIGuildStoryLayerTest, AFightWithoutTheOwnHeroEndsInTheHeroDownViewAndADeathToo) {
    openScene(11);
    // No hero is on the field yet, so the effect ends in the view for watchers and not in the
    // fighting one.
    overlay()->playVsEffect();
    EXPECT_EQ(shown(), HeroDown) << "watching only";
    startFight();
    ASSERT_EQ(shown(), Fighting);
    // Triggering the hero's event directly reaches the same view without playing the fight until
    // he falls.
    field()->hero->offlineEvent.trigger();
    EXPECT_EQ(shown(), HeroDown);
}

TEST_F(UIGuildStoryLayerTest, StoryOverMidFightLeavesAtTheNextWaitingViewWithoutAskingAgain) {
    openScene(11);
    startFight();
    // The message only sets the flag while the fight runs. The scene changes from 5 to 4 once
    // playback has gone on.
    deliver(R"({"message": "guild_story_game_over", "value": 3})");
    EXPECT_TRUE(overlay()->isGameOver());
    EXPECT_EQ(scene::SceneMgr::currentScene, 5) << "not during the fight";
    deliver("");
    ASSERT_TRUE(playUntil([&] { return scene::SceneMgr::currentScene != 5; }));
    EXPECT_EQ(scene::SceneMgr::currentScene, 4);
}

TEST_F(UIGuildStoryLayerTest, StateFiveLeavesOnlyWhileWaiting) {
    openScene(11);
    startFight();
    deliver(R"({"message": "guild_story_state", "state": 5})");
    EXPECT_EQ(scene::SceneMgr::currentScene, 5) << "fighting: stays";
    // The same message is sent twice, so the switch to the waiting view is the only thing that can
    // explain the different outcome.
    overlay()->showRubbingLayer();
    deliver(R"({"message": "guild_story_state", "state": 5})");
    EXPECT_EQ(scene::SceneMgr::currentScene, 4) << "waiting: leaves";
}

TEST_F(UIGuildStoryLayerTest, OnlyAFailedEnterToasts) {
    openScene(11);
    for (const int result : {0, 2, 1}) {
        // The record is cleared for each result, so the single entry expected for result 1 cannot
        // come from an earlier round.
        ui::TipText::clearShownRecord();
        deliver(R"({"message": "guild_story_enter_result", "result": )" + std::to_string(result) + "}");
        const auto& record = ui::TipText::shownRecord();
        if (result != 1) {
            EXPECT_TRUE(record.empty()) << result;
            continue;
        }
        ASSERT_EQ(record.size(), 1u);
        EXPECT_EQ(record[0].text, "No fight could be arranged");
        EXPECT_EQ(record[0].fontSize, 30);
        EXPECT_FLOAT_EQ(record[0].holdSeconds, 1.8f);
        EXPECT_FLOAT_EQ(record[0].fadeSeconds, 0.6f);
    }
}

TEST_F(UIGuildStoryLayerTest, ExitSendsTheStoryExitThenTheForcedExitAndLeaves) {
    openScene(11);
    startFight();
    // This collects the requests made up to now, so the counts below cover only what the click
    // sends.
    deliver("");
    overlay()->onMenuClick(overlay()->getExitButton());
    const std::vector<std::string> requests = deliver("");
    ASSERT_EQ(countOf(requests, 1765), 1);
    ASSERT_EQ(countOf(requests, 536), 1);
    // Starting at 0 is harmless because the asserts above have already proved that each request is
    // there exactly once.
    std::size_t exit = 0, forced = 0;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        // rfind with position 0 tests for a prefix. The space after the number keeps a longer
        // opcode with the same first digits from matching.
        if (requests[i].rfind("opcode=1765 ", 0) == 0) exit = i;
        if (requests[i].rfind("opcode=536 ", 0) == 0) forced = i;
    }
    EXPECT_LT(exit, forced);
    EXPECT_EQ(scene::SceneMgr::currentScene, 4);
}

TEST_F(UIGuildStoryLayerTest, TeamUpdatesRedrawKillsAndRankingOnKillsAndCellsOnStates) {
    openScene(11);
    startFight();
    // Five waiting (the own one second), seven fallen or fighting: twelve ranked.
    std::vector<std::pair<int, int>> members{{3, 1}, {3, 7}, {3, 0}, {3, 2}, {3, 4}, {2, 9}, {2, 3},
                                             {4, 5}, {4, 6}, {2, 8}, {2, 10}, {4, 11}};
    // Cells take the members in state 3 in index order, so the first four, m0 to m3, fill them and
    // m4 finds no place. The number shown is the index plus one, which makes the own row "2", and
    // the kill text takes the own score of 7.
    update(members, 1);
    UIGuildStoryLayer* o = overlay();
    EXPECT_EQ(o->getKillText()->getLabel()->getText(), "7");
    EXPECT_EQ(cellText(0, CellLayer::Name), "m0");
    EXPECT_EQ(cellText(1, CellLayer::Number), "2");
    EXPECT_EQ(cellText(1, CellLayer::Level), "LV11");
    EXPECT_EQ(cellText(3, CellLayer::Name), "m3");
    EXPECT_EQ(cellText(1, CellLayer::Profession), entities::getNameFromEnum(entities::PROFESSION_MAGE));
    const engine::Rgb own = o->getReadyLayer()->getCell(1)->getLabel(CellLayer::Name)->getColor();
    const engine::Rgb other = o->getReadyLayer()->getCell(0)->getLabel(CellLayer::Name)->getColor();
    EXPECT_TRUE(own.r == 0 && own.g == 255 && own.b == 0) << "the own row green";
    EXPECT_TRUE(other.r == 255 && other.g == 255 && other.b == 255);
    EXPECT_EQ(o->getPersonalLayer()->cellCount(o->getPersonalLayer()->getTable()), 10u) << "ten rows of twelve";

    // Kills only: the kill text moves, the cells keep what they show.
    o->getReadyLayer()->getCell(0)->getLabel(CellLayer::Name)->setText("kept");
    members[1].second = 8;
    update(members, 1);
    EXPECT_EQ(o->getKillText()->getLabel()->getText(), "8");
    EXPECT_EQ(cellText(0, CellLayer::Name), "kept") << "no state changed";

    // States only: the cells redraw, and fewer than four waiting leave empty cells.
    o->getKillText()->getLabel()->setText("kept");
    // With members 0 and 2 moved to state 4, only 1, 3 and 4 still wait. They move up into cells 0
    // to 2, and cell 3 has to be blanked so that it does not go on showing m3.
    members[0].first = members[2].first = 4;
    update(members, 1);
    EXPECT_EQ(o->getKillText()->getLabel()->getText(), "kept") << "no kill changed";
    EXPECT_EQ(cellText(0, CellLayer::Name), "m1");
    EXPECT_EQ(cellText(2, CellLayer::Name), "m4");
    EXPECT_EQ(cellText(3, CellLayer::Name), "");
    EXPECT_EQ(cellText(3, CellLayer::Number), "");
}

TEST_F(UIGuildStoryLayerTest, WithoutARecordTheReadyListShowsWaitingWithTheStartIconOn) {
    openScene(11);
    // The null record is the precondition here: the layers have to fall back to their defaults,
    // with an empty ranking and zero kills.
    ASSERT_EQ(UIGuildStoryLayer::record(), nullptr);
    scene::game::guild::ReadyLayer* ready = overlay()->getReadyLayer();
    EXPECT_EQ(ready->getStateLabel()->getText(), "Waiting");
    EXPECT_TRUE(ready->getStartIcon()->isEnabled());
    EXPECT_TRUE(ready->getStateLabel()->isVisible());
    EXPECT_FALSE(ready->getPlayPanel()->isVisible());
    EXPECT_EQ(overlay()->getPersonalLayer()->cellCount(overlay()->getPersonalLayer()->getTable()), 0u);
    EXPECT_EQ(overlay()->getKillText()->getLabel()->getText(), "0");
}

TEST_F(UIGuildStoryLayerTest, PanelClicksSlideThePanelsAndSetTheToolBar) {
    openScene(11);
    UIGuildStoryLayer* o = overlay();
    scene::game::guild::ReadyLayer* ready = o->getReadyLayer();
    scene::game::guild::PersonalLayer* ranking = o->getPersonalLayer();
    // One second lets a running slide finish, so the positions are read at rest. The same wait
    // follows each click below.
    engine::testing::TestClock::advance(1);
    const float readyOpenY = ready->getInner()->getPositionY();
    const float rankingClosedX = ranking->getContainer()->getPositionX();
    EXPECT_FLOAT_EQ(readyOpenY, 110) << "the ready list starts open";

    ranking->onMenuClick(ranking->getLeftArrow());  // opens the ranking: 2 closes the ready list
    engine::testing::TestClock::advance(1);
    // The ranking opens by moving 422 to the left, while the ready list drops from 110 to 0.
    // Opening one panel closes the other.
    EXPECT_FLOAT_EQ(ranking->getContainer()->getPositionX(), rankingClosedX - 422);
    EXPECT_FLOAT_EQ(ready->getInner()->getPositionY(), 0);
    EXPECT_FALSE(o->isToolBarShown());

    ready->onMenuClick(ready->getBackgroundButton());  // opens the ready list: 3 closes the ranking
    engine::testing::TestClock::advance(1);
    EXPECT_FLOAT_EQ(ready->getInner()->getPositionY(), 110);
    EXPECT_FLOAT_EQ(ranking->getContainer()->getPositionX(), rankingClosedX);
    EXPECT_TRUE(o->isToolBarShown());
    EXPECT_TRUE(ready->getDownButton()->isVisible());

    ready->onMenuClick(ready->getBackgroundButton());  // the open list closes
    engine::testing::TestClock::advance(1);
    EXPECT_FLOAT_EQ(ready->getInner()->getPositionY(), 0);

    const struct {
        std::uint8_t direction;
        bool toolBar;
    } cases[] = {{4, false}, {1, true}, {2, false}, {3, true}, {9, true}};
    // The first four directions alternate between hiding and showing, so 1, 2 and 3 each have to
    // flip the tool bar. 9 stands for an unlisted direction and must leave it shown.
    for (const auto& c : cases) {
        o->onDirClick(c.direction);
        EXPECT_EQ(o->isToolBarShown(), c.toolBar) << int{c.direction};
    }
}

TEST_F(UIGuildStoryLayerTest, TheServersFightsWalkTheOverlayWonWatchedLostToTheEnd) {
    // The script has to be in place before the scene opens, because opening asks for the first
    // fight. That fight gives no first_name and shows the server's own "Owls", so the red name
    // tells the three fights apart in the waits below.
    server.command(R"({"cmd": "guild_battle", "fights": [
        {"winner": 1, "updates": [[{"index": 0, "uid": 1001, "state": 4, "score": 2}, {"index": 1, "uid": 2002, "state": 3}]]},
        {"watch": true, "first_name": "Red"},
        {"winner": 2, "first_name": "Last", "over": 3}]})");
    openScene(11);
    deliver("");
    ASSERT_TRUE(playUntil([&] { return field()->hero != nullptr; })) << "the first fight, started by the 1763 answer";
    EXPECT_EQ(shown(), Fighting);
    EXPECT_EQ(overlay()->getVsLayer()->getRedName()->getText(), "Owls");
    ASSERT_TRUE(playUntil([&] { return overlay()->getKillText()->getLabel()->getText() == "2"; }));

    ASSERT_TRUE(playUntil([&] { return overlay()->getVsLayer()->getRedName()->getText() == "Red"; }))
        << "the won fight's leave asked for the next one";
    ASSERT_TRUE(playUntil([&] { return shown() == HeroDown; })) << "watching only";
    // A watched fight puts no own hero on the field, which is why it goes to the hero down view.
    EXPECT_EQ(field()->hero, nullptr);

    ASSERT_TRUE(playUntil([&] { return overlay()->getVsLayer()->getRedName()->getText() == "Last"; }));
    ASSERT_TRUE(playUntil([&] { return field()->hero != nullptr && shown() == Fighting; }));
    ASSERT_TRUE(playUntil([&] { return overlay()->isGameOver(); })) << "the story ends during the last fight";
    ASSERT_TRUE(playUntil([&] { return shown() == HeroDown; })) << "the own hero falls";
    // Two conditions for leaving are in place, the story being over and the hero down, yet the
    // scene has to stay until the fight itself is finished.
    EXPECT_EQ(scene::SceneMgr::currentScene, 5);
    ASSERT_TRUE(playUntil([&] { return scene::SceneMgr::currentScene != 5; }));
    EXPECT_EQ(scene::SceneMgr::currentScene, 4) << "the lost last fight leaves the battle";
}

TEST_F(UIGuildStoryLayerTest, TheHistoryButtonOpensThePersonalHistory) {
    openScene(11);
    scene::game::guild::PersonalLayer* ranking = overlay()->getPersonalLayer();
    ranking->onMenuClick(ranking->getHistoryButton());
    // The window is searched for from the running scene, not from the overlay, so its parent node
    // does not matter.
    EXPECT_NE(engine::testing::findByType<ui::guild::story::HistoryWindow>(engine::Director::getInstance()->getRunningScene()),
              nullptr);
    EXPECT_EQ(countOf(deliver(""), 1761), 1) << "the history asked for";
}

}  // namespace
