/*
 * Drives the horoscope window from both ends: state arrives as messages handed to deliver, and
 * clicks on the window's own controls are judged by the requests, toasts and boxes they cause. A
 * test opens the window on a given state, acts, then calls deliver with an empty string to collect
 * the requests the clicks produced. Toasts pile up in a shared record until it is cleared, so one
 * expectation may list the results of several clicks in order. Where a click waits for an answer,
 * the test delivers that answer itself and checks what changed in the area.
 */
#include "ui/horoscope/HoroscopeWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dal/Character.h"
#include "dal/Horoscope.h"
#include "scene/Monitor.h"
#include "support/LogLines.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/fb/FbMessage.h"
#include "ui/horoscope/StarFortuneItem.h"
#include "support/GrowthWindowFixture.h"

namespace {

using engine::testing::TouchInput;
using support::Texts;
using ui::horoscope::HoroscopeWindow;
using support::bagOf;
using support::opcodes;
using support::stones;
using support::toasts;
using support::operator|;

class HoroscopeWindowTest : public support::GrowthWindowFixture {
protected:
    // The state goes in before the window opens, so the window is built from it. The toast record
    // is cleared last, which leaves a test with just the toasts of its own actions. The result is
    // null when no window of that kind is registered or it has another class.
    HoroscopeWindow* open(const std::string& state) {
        deliver(state);
        HoroscopeWindow::open();
        engine::testing::TestClock::runFrames(1);
        ui::TipText::clearShownRecord();
        return dynamic_cast<HoroscopeWindow*>(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_HOROSCOPE));
    }
};

// The character is an empty object here, and the one-key test relies on that to meet the VIP
// refusal.
class NoVipHoroscopeWindowTest : public HoroscopeWindowTest {
protected:
    std::string character() const override { return "{}"; }
};

}  // namespace

// Checks one window for each stage. Stages and sources share one numbering, so at stage 3 button 3
// is expected enabled and the other buttons disabled. Stage 7 matches no source, and the window
// has to log that instead of failing.
TEST_F(HoroscopeWindowTest, OpensAsKind15WithOnlyTheStagesSourceEnabled) {
    for (int stage : {0, 3, 4, 7}) {
        HoroscopeWindow* window = open(props(stage) | gold(100));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getWindowsType(), ui::WINDOW_HOROSCOPE);
        for (unsigned source = 0; source < HoroscopeWindow::kSources; ++source)
            EXPECT_EQ(window->getSourceButton(source)->isEnabled(), static_cast<int>(source) == stage) << stage;
        EXPECT_EQ(window->getPointsLabel()->getText(), "1,234,567");
        // Each stage is checked on a window of its own, so this one goes before the next state is
        // delivered.
        window->closeWindow(false);
    }
    EXPECT_TRUE(support::logged("horoscope stage 7 has no source"));
}

// At stage 3 the price is 8,000 gold: 7,999 gives a toast and no request, and exactly 8,000 is
// enough. With a star coin in the bag the divination goes out even at 0 gold. A refused click must
// leave the last action at kNoAction, because a recorded action would make the next list look like
// its answer.
TEST_F(HoroscopeWindowTest, DivinationIsPaidInGoldByStageOrFreeWithTheStarCoin) {
    const struct {
        const char* what;
        unsigned goldAmount;
        bool coin;
        bool sent;
    } cases[] = {{"7,999 gold", 7999, false, false}, {"8,000 gold", 8000, false, true}, {"a star coin", 0, true, true}};
    for (const auto& c : cases) {
        // The coin is template 104 in grid 1. The rows without it clear that same grid, so their
        // result does not depend on what the bag held before.
        const std::string coin = c.coin ? R"({"message": "bag_update", "items": [{"tplid": 104, "grid": 1, "uid": 7, "count": 1}]})"
                                        : R"({"message": "bag_update", "items": [], "clears": [1]})";
        HoroscopeWindow* window = open(props(3) | gold(c.goldAmount) | coin);
        EXPECT_EQ(window->getFreeItemLabel()->getText(), c.coin ? "1" : "0") << c.what;
        click(window->getSourceButton(3));
        // The empty message changes no state; it is delivered for the list of requests it returns.
        EXPECT_EQ(opcodes(deliver("")), (c.sent ? std::vector<int>{1503} : std::vector<int>{})) << c.what;
        EXPECT_EQ(toasts(), (c.sent ? Texts{} : Texts{"Not enough gold."})) << c.what;
        EXPECT_EQ(window->getLastAction(), c.sent ? 3 : HoroscopeWindow::kNoAction) << c.what;
        window->closeWindow(false);
    }
}

// Stars under keys 1 to 24 fill the area. With 50,000 gold at hand the refusal must come from the
// full area and not from the price, and the single and the one-key divination each raise their own
// toast.
TEST_F(HoroscopeWindowTest, AFullAreaRefusesBothDivinations) {
    std::vector<std::pair<int, int>> full;
    for (int key = 1; key <= 24; ++key) full.push_back({key, 1});
    HoroscopeWindow* window = open(props(0) | gold(50000) | stones(full));
    EXPECT_EQ(window->getAreaItems().size(), 24u);
    click(window->getSourceButton(0));
    click(window->getButtonByTag(HoroscopeWindow::kOneKeyTag));
    EXPECT_TRUE(deliver("").empty());
    EXPECT_EQ(toasts(), (Texts{"The divination area is full.", "The divination area is full."}));
}

// Without the privilege the click sends nothing and offers the VIP window in a box. Confirming
// must also take the horoscope window away, so the two do not stay open together.
TEST_F(NoVipHoroscopeWindowTest, OneKeyDivinationAsksForVipWithoutThePrivilege) {
    HoroscopeWindow* window = open(props(0) | gold(50000));
    click(window->getButtonByTag(HoroscopeWindow::kOneKeyTag));
    EXPECT_TRUE(deliver("").empty());
    EXPECT_NE(tipBoxText().find(unspaced("Divining all at once is a VIP privilege.")), std::string::npos);
    // The box hangs on the running scene and not on the window, hence the lookup by tag. The cast
    // is unchecked and relies on the text check above having found a box.
    auto* box = static_cast<ui::TipBox*>(engine::Director::getInstance()->getRunningScene()->getChildByTag(ui::TipBox::kTag));
    click(box->getConfirmButton());
    engine::testing::TestClock::runFrames(1);
    EXPECT_NE(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_VIP), nullptr);
    EXPECT_EQ(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_HOROSCOPE), nullptr);
}

// A bag of 16 stars is full in these tests, so 13 leave three free places. Five stars here can be
// picked (keys 1 to 5), while key 6 has template 1, which is sold and not picked. The request
// still goes out, and the warning waits for the list that shows what was left behind.
TEST_F(HoroscopeWindowTest, PickAllBeyondTheFreePlacesWarnsOnTheNextList) {
    HoroscopeWindow* window = open(props(0) | bagOf(13) | stones({{1, 2}, {2, 3}, {3, 4}, {4, 2}, {5, 3}, {6, 1}}));
    EXPECT_TRUE(window->checkCanPickup());
    click(window->getPickupBtn());
    EXPECT_EQ(opcodes(deliver("")), (std::vector<int>{1512}));
    EXPECT_EQ(window->getLastAction(), 12);
    // Keys 1 to 3 filled the three places; 4 and 5 could be picked but remain, which is what
    // raises the warning. The list also settles the action, so a later list must not warn again.
    deliver(stones({{4, 2}, {5, 3}, {6, 1}}));
    EXPECT_EQ(toasts(), (Texts{"The star bag is full."}));
    EXPECT_EQ(window->getAreaItems().size(), 3u);
    EXPECT_EQ(window->getLastAction(), HoroscopeWindow::kNoAction);
}

// Collects five refusals in click order, with no request sent for them. On the empty area merging
// has its own text, while picking and selling share one.
TEST_F(HoroscopeWindowTest, EmptyAreaAndNothingToPickOrSell) {
    HoroscopeWindow* window = open(props(0) | stones({}));
    EXPECT_FALSE(window->checkCanPickup());
    for (int tag : {HoroscopeWindow::kMergeTag, HoroscopeWindow::kPickAllTag, HoroscopeWindow::kSellAllTag})
        click(window->getButtonByTag(tag));
    // A lone star of template 2 leaves nothing to sell. The next list puts template 1 under the
    // same key, which leaves nothing to pick.
    deliver(stones({{1, 2}}));
    click(window->getButtonByTag(HoroscopeWindow::kSellAllTag));
    deliver(stones({{1, 1}}));
    click(window->getPickupBtn());
    EXPECT_TRUE(deliver("").empty());
    EXPECT_EQ(toasts(), (Texts{"There is nothing to merge.", "The divination area is empty.", "The divination area is empty.",
                               "There is no star to sell.", "There is no star to pick."}));
}

// Covers how the target is chosen and what the player is told. A row ends either in a toast or in
// a box, so the emptiness of the box text is compared with that of the expected text before the
// wording is checked.
TEST_F(HoroscopeWindowTest, MergeNamesTheTargetAndItsPredictedLevel) {
    const struct {
        const char* what;
        std::string pool;
        std::string text;  // "" for a toast instead of the box
        std::string toast;
    } cases[] = {
        {"one candidate", stones({{1, 1}, {2, 2}, {3, 5}}), "", "There is nothing to merge."},
        // Bull (2): 0 + 20 + 200; Ram (1): 0 + 10 + 100; the crab rises to no level row: level max.
        {"target at its top", stones({{1, 4}, {2, 2}}), "", "This star is at its top level."},
        // A tie on quality, level and experience goes to the bull's lower template id; S = 220 (twins)
        // + 110 (ram) = 330 stays short of level 2's 600.
        {"no level gained", stones({{1, 3}, {2, 2}, {3, 1}}), "Merge every star into Bull for 330 experience?", ""},
    };
    for (const auto& c : cases) {
        HoroscopeWindow* window = open(props(0) | c.pool);
        click(window->getButtonByTag(HoroscopeWindow::kMergeTag));
        EXPECT_EQ(toasts(), (c.toast.empty() ? Texts{} : Texts{c.toast})) << c.what;
        EXPECT_EQ(tipBoxText().empty(), c.text.empty()) << c.what;
        if (!c.text.empty()) {
            EXPECT_NE(tipBoxText().find(unspaced(c.text)), std::string::npos) << c.what;
            auto* box = static_cast<ui::TipBox*>(engine::Director::getInstance()->getRunningScene()->getChildByTag(ui::TipBox::kTag));
            click(box->getConfirmButton());
            // The single body byte tells this merge from the one in the star bag, which sends the
            // same opcode with 01.
            EXPECT_EQ(deliver(""), (std::vector<std::string>{"opcode=1511 length=11 magic=DC6E reserved=0 extra=0 body=00"}));
        }
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

// The pool is written out by hand because the target needs an experience value, which the key and
// template pairs used elsewhere do not carry. The 660 in the box is what the other stars give; the
// bull's own 5 is not part of it.
TEST_F(HoroscopeWindowTest, MergePredictsTheLevelsTheSumCovers) {
    // Target bull at level 1 (key 3, highest experience); S = 4 rams x 110 + twins 220 = 660: reaches level 2 (600).
    deliver(R"({"message": "horoscope_pool", "stones": [{"key": 1, "tplid": 1}, {"key": 2, "tplid": 1}, {"key": 3, "tplid": 2, "value": 5},
        {"key": 4, "tplid": 1}, {"key": 5, "tplid": 1}, {"key": 6, "tplid": 3}]})");
    HoroscopeWindow* window = open(props(0));
    click(window->getButtonByTag(HoroscopeWindow::kMergeTag));
    EXPECT_NE(tipBoxText().find(unspaced("Merge every star into Bull for 660 experience, reaching level 2?")), std::string::npos) << tipBoxText();
}

// The bag is full with 16 stars. Tapping key 2 would pick it, so it is refused and its button
// stays enabled for another try. Key 1 is sold and needs no room: the request carries the key in
// two bytes, low byte first (0100), and the button is disabled once it is sent.
TEST_F(HoroscopeWindowTest, TappingSellsFodderEvenWithAFullBagAndPicksOthersOnlyWithRoom) {
    HoroscopeWindow* window = open(props(0) | bagOf(16) | stones({{1, 1}, {2, 2}}));
    click(window->getAreaItems().at(2)->getButton());
    EXPECT_EQ(toasts(), (Texts{"The star bag is full."}));
    EXPECT_TRUE(window->getAreaItems().at(2)->getButton()->isEnabled());
    TouchInput::tapNode(window->getAreaItems().at(1)->getButton());
    EXPECT_EQ(deliver(""), (std::vector<std::string>{"opcode=1507 length=12 magic=DC6E reserved=0 extra=0 body=0100"}));
    EXPECT_FALSE(window->getAreaItems().at(1)->getButton()->isEnabled());
}

// Two picks are under way at once, and answers are matched by key. Result 3 for key 1 gives the
// toast and enables that star again, while key 2 stays disabled until its own result 0 removes it.
TEST_F(HoroscopeWindowTest, RefusedPicksComeBackAndOnlyListedStarsLeave) {
    HoroscopeWindow* window = open(props(0) | stones({{1, 2}, {2, 3}, {3, 4}}));
    ui::horoscope::StarFortuneItem* first = window->getAreaItems().at(1);
    ui::horoscope::StarFortuneItem* second = window->getAreaItems().at(2);
    click(first->getButton());
    click(second->getButton());
    EXPECT_EQ(opcodes(deliver("")), (std::vector<int>{1505, 1505}));
    deliver(R"({"message": "horoscope_pick", "result": 3, "key": 1})");
    EXPECT_EQ(toasts(), (Texts{"The star bag is full."}));
    EXPECT_TRUE(first->getButton()->isEnabled());
    EXPECT_FALSE(second->getButton()->isEnabled()) << "its own answer has not come";
    // The extra reference keeps the node alive after the window lets go of it; without it the
    // getParent call below could read freed memory. The release at the end balances it.
    second->retain();  // to see it leave
    deliver(R"({"message": "horoscope_pick", "result": 0, "key": 2})");
    EXPECT_EQ(window->getAreaItems().count(1), 1u);
    EXPECT_EQ(window->getAreaItems().count(2), 0u);
    EXPECT_TRUE(first->getButton()->isEnabled());
    // The area's map drops the key as soon as the answer arrives, but the node is given 60 frames
    // to leave the scene.
    engine::testing::TestClock::runFrames(60);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_NE(first->getParent(), nullptr);
    second->release();
}

// Both answers are successes here, and the first must not settle the second star. The pointer to
// the first star is not used after its answer, because nothing in this test retains it.
TEST_F(HoroscopeWindowTest, EachAnswerSettlesOnlyItsOwnStar) {
    HoroscopeWindow* window = open(props(0) | stones({{1, 2}, {2, 3}}));
    ui::horoscope::StarFortuneItem* first = window->getAreaItems().at(1);
    ui::horoscope::StarFortuneItem* second = window->getAreaItems().at(2);
    click(first->getButton());
    click(second->getButton());
    EXPECT_EQ(opcodes(deliver("")), (std::vector<int>{1505, 1505}));
    deliver(R"({"message": "horoscope_pick", "result": 0, "key": 1})");
    EXPECT_EQ(window->getAreaItems().count(1), 0u);
    ASSERT_EQ(window->getAreaItems().count(2), 1u) << "still waiting for its answer";
    EXPECT_FALSE(second->getButton()->isEnabled());
    deliver(R"({"message": "horoscope_pick", "result": 0, "key": 2})");
    EXPECT_EQ(window->getAreaItems().count(2), 0u) << "no ghost of the second star";
    EXPECT_TRUE(toasts().empty());
}

// A star that shows up after a refused click was not divined by the player, so it gets no
// announcement. After a sent request the announced star is the one whose key is new in the list:
// key 2 (Twins), then key 3 (Crab).
TEST_F(HoroscopeWindowTest, OnlyASentDivinationAnnouncesTheNextStar) {
    HoroscopeWindow* window = open(props(0) | gold(10));
    click(window->getSourceButton(0));
    deliver(stones({{1, 2}}));
    EXPECT_EQ(toasts(), (Texts{"Not enough gold."}));
    ui::TipText::clearShownRecord();
    deliver(gold(5000));
    click(window->getSourceButton(0));
    // The stage moves from 0 to 1 ahead of the list, and this answer gets the longer text. The
    // next list comes with no stage change and gets the plain one.
    deliver(props(1) | stones({{1, 2}, {2, 3}}));
    click(window->getSourceButton(1));
    deliver(stones({{1, 2}, {2, 3}, {3, 4}}));
    EXPECT_EQ(toasts(), (Texts{"You found Twins (Lv.1) and woke the Genius!", "You found Crab (Lv.1)."}));
}

// The count of free divinations runs 1, 0, 0 in each row. Opened with 2, the window queues one
// prompt although 0 arrives twice. Opened with 0 it queues none, even though the same series
// passes through 1. Another login provider gets no prompt at all.
TEST_F(HoroscopeWindowTest, FacebookSharePromptOnceWhenTheFreeDivinationsRunOut) {
    const struct {
        const char* what;
        const char* provider;
        int openedWith;
        size_t prompts;
    } cases[] = {{"fb from 2", "fb", 2, 1}, {"fb from 0", "fb", 0, 0}, {"gp from 2", "gp", 2, 0}};
    for (const auto& c : cases) {
        dal::gCharacter->loginSdkName = c.provider;
        HoroscopeWindow* window = open(props(0, c.openedWith));
        deliver(props(0, 1) | props(0, 0) | props(0, 0));
        const auto& queued = scene::MessageQueue::getInstance()->queuedMessages();
        EXPECT_EQ(queued.size(), c.prompts) << c.what;
        if (!queued.empty()) {
            EXPECT_EQ(static_cast<ui::fb::FbMessage*>(queued.front())->getShareId(), 16u);
        }
        EXPECT_EQ(window->getFreeLabel()->getText(), "0");
        window->closeWindow(false);
        // Dropping the queue keeps this row's prompt out of the next row's count.
        scene::MessageQueue::destroyInstance();
    }
}

// One window left in the monitor, and not the horoscope, shows that the button replaces the window
// instead of stacking another on it.
TEST_F(HoroscopeWindowTest, StarBagAndExchangeButtonsReplaceTheWindow) {
    const struct {
        int tag;
        ui::WindowsType kind;
    } cases[] = {{HoroscopeWindow::kStarBagTag, ui::WINDOW_STAR_FORTUNE}, {HoroscopeWindow::kExchangeTag, ui::WINDOW_NONE}};
    for (const auto& c : cases) {
        HoroscopeWindow* window = open(props(0));
        TouchInput::tapNode(window->getButtonByTag(c.tag));
        engine::testing::TestClock::runFrames(1);
        EXPECT_EQ(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_HOROSCOPE), nullptr) << c.tag;
        EXPECT_EQ(scene::Monitor::getInstance()->getWindowCount(), 1) << c.tag;
        closeAllWindows();
    }
}
