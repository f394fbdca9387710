/*
 * Plays the spell lesson with synthetic taps on a test clock, from the tutorial's card to the
 * close button of the spell window, and checks who takes each touch. startLesson has to come
 * first, since it sets the lesson that openSpellWindow and the tests read. Stray taps are
 * swallowed by the lesson's mask, or by the lesson's own filter while it points at the tip's
 * upgrade button; the dispatch reports tell the two apart. In each ending tested here the step
 * goes to the server, the card ends once and the message queue is freed.
 */
#include "ui/novice/NoviceSpellUpgrade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dal/Novice.h"
#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/MessageQueue.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/MainScene.h"
#include "shared/AutoObserver.h"
#include "shared/Retainer.h"
#include "support/CityScene.h"
#include "support/LogLines.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/spell/SpellGred.h"
#include "ui/spell/SpellTabsWindow.h"
#include "ui/spell/SpellTip.h"
#include "ui/spell/SpellWindow.h"
#include "ui/upgrade/UpgradeWindow.h"
#include "ui/weaknovice/FunctionOpen.h"
#include "ui/weaknovice/HighlightMask.h"

namespace {

using engine::testing::TestClock;
using engine::testing::TouchInput;
using ui::novice::NoviceSpellUpgrade;

// Whether the handler took part in the dispatch and claimed the touch.
bool claimedBy(const engine::DispatchReport& report, const engine::TouchHandler* handler) {
    // False has two meanings: the handler was offered the touch and let it by, or it was never
    // asked. Pair it with offeredTo where the difference matters.
    for (const auto& offer : report.offers)
        if (offer.handler == handler) return offer.claimed;
    return false;
}

bool offeredTo(const engine::DispatchReport& report, const engine::TouchHandler* handler) {
    for (const auto& offer : report.offers)
        if (offer.handler == handler) return true;
    return false;
}

// The city at step 21, level 7, with the first skill learnable on grid 0; the city's tutorial
// shows the spell card 0.2 s in, and a tap on it leads to the lesson.
class NoviceSpellUpgradeTest : public support::CitySceneTest {
protected:
    std::string character() const override { return R"({"level": 7, "profession": 1})"; }
    // next_ is pasted in as a JSON array while the fixture sets itself up, so another value has to
    // be stored before the base SetUp runs.
    std::string startState() const override {
        return R"({"step": 21, "quests": [], "spells": {"points": 1, "learned": [1081], "next": )" + next_ +
               R"(}, "spell_bar": [1081, 0, 0]})";
    }
    scene::main::MainMenuLayer* menu() const { return city->getMenuLayer(); }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    static bool queuePaused() { return scene::MessageQueue::getInstance()->paused; }

    // The card shown by the city's tutorial, tapped, flown: the lesson it goes on with.
    NoviceSpellUpgrade* startLesson() {
        TestClock::advance(0.25f);
        card_ = engine::testing::findByType<ui::weaknovice::FunctionOpen>(menu());
        if (!card_) return nullptr;
        // Attached before the tap, so that an early end of the card is counted too.
        card_->finishEvent.attach(shared::bind_observer(&NoviceSpellUpgradeTest::onCardEnd, this, observer_));
        // The tap has to wait until the card is built, one frame past BuildFrame.
        TestClock::runFrames(ui::weaknovice::FunctionOpen::BuildFrame + 1);
        const engine::Size screen = engine::Director::getInstance()->getWindowSize();
        TouchInput::tap(engine::Point(screen.width / 2, screen.height / 2));
        // The card's flight takes time, so the wait has a limit. If no lesson comes, the result is
        // null and the caller's ASSERT stops the test.
        TestClock::runUntil([] { return engine::testing::findByType<NoviceSpellUpgrade>(running()) != nullptr; }, 300);
        lesson_ = engine::testing::findByType<NoviceSpellUpgrade>(running());
        // Keeps the lesson alive after it leaves the tree, when isFinished and getParent are still
        // read.
        hold_ = shared::Retainer(lesson_);
        return lesson_;
    }
    // Taps the spell button and lets the lesson point at grid 0.
    ui::spell::SpellTabsWindow* openSpellWindow() {
        const engine::DispatchReport report = TouchInput::tapNode(menu()->getItem(scene::main::MainMenuLayer::ITEM_SPELL));
        EXPECT_TRUE(offeredTo(report, lesson_->getMask()));
        EXPECT_FALSE(claimedBy(report, lesson_->getMask())) << "the pointer lets the button's tap through";
        // After ItemDelay the lesson points at grid 0 or, with nothing learnable there, ends. The
        // extra 0.05 s puts the clock past that moment.
        TestClock::advance(NoviceSpellUpgrade::ItemDelay + 0.05f);
        return engine::testing::findByType<ui::spell::SpellTabsWindow>(running());
    }
    // The cell's position is relative to the panel, while taps use world coordinates.
    static engine::Point gridZero(ui::spell::SpellTabsWindow* window) {
        ui::spell::SpellWindow* panel = window->getSkillsPanel();
        return panel->convertToWorldSpace(panel->getTreeCells().at(0)->getPosition());
    }
    // The bodies of the requests with the opcode, once the server's answers and what they led to
    // were handled.
    std::vector<std::string> sent(std::vector<std::string>& requests, const char* opcode) {
        // deliver hands over each request a single time, so a test that asks for two opcodes must
        // pass the same vector again. The second deliver picks up what the first answers caused,
        // such as the 1201 that follows the upgrade's answer.
        if (requests.empty()) {
            requests = deliver("");
            for (std::string& later : deliver("")) requests.push_back(std::move(later));
        }
        std::vector<std::string> bodies;
        // The closing space keeps 31 from matching 310.
        const std::string head = std::string("opcode=") + opcode + " ";
        for (const std::string& request : requests)
            if (request.rfind(head, 0) == 0) bodies.push_back(request.substr(request.find("body=") + 5));
        return bodies;
    }
    void onCardEnd() { ++cardEnds_; }

    std::string next_ = "[1081]";
    ui::weaknovice::FunctionOpen* card_ = nullptr;
    NoviceSpellUpgrade* lesson_ = nullptr;
    shared::Retainer hold_;
    // The card may end while the scene goes down, after the test itself.
    shared::AutoObserver observer_;
    int cardEnds_ = 0;
};

TEST_F(NoviceSpellUpgradeTest, TapsFromTheSpellButtonToTheCloseButtonUpgradeTheSkillAndEndTheTutorial) {
    ASSERT_NE(startLesson(), nullptr);
    EXPECT_EQ(lesson_->getParent(), menu()) << "shown on the card's parent";
    EXPECT_EQ(cardEnds_, 0) << "the card waits for its lesson";
    EXPECT_TRUE(queuePaused());
    EXPECT_TRUE(claimedBy(TouchInput::tap(engine::Point(5, 5)), lesson_->getMask())) << "a stray tap is swallowed";

    ui::spell::SpellTabsWindow* window = openSpellWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(lesson_->getParent(), running()) << "lifted above the window";
    const engine::Point g = gridZero(window);
    // The hole's corner lies 33 left of and below the cell's point, so the tap on g falls inside
    // it.
    EXPECT_EQ(lesson_->getMask()->getClearRect()->getPosition(), engine::Point(g.x - 33, g.y - 33));
    EXPECT_TRUE(dal::gNovice->guideTargetFlag);
    EXPECT_TRUE(claimedBy(TouchInput::tap(engine::Point(5, 5)), lesson_->getMask()));

    EXPECT_FALSE(claimedBy(TouchInput::tap(g), lesson_->getMask()));
    ui::spell::SpellTip* tip = engine::testing::findByType<ui::spell::SpellTip>(running());
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->getUpgradeButton(), nullptr);
    TestClock::advance(0.05f + NoviceSpellUpgrade::TipDelay + 0.05f);
    EXPECT_EQ(lesson_->getTargetNode(), tip->getUpgradeButton());
    // From here until the upgrade the lesson itself filters: it claims a tap that misses the
    // button and leaves one on the button unclaimed.
    EXPECT_FALSE(lesson_->isPassingThrough());
    EXPECT_TRUE(claimedBy(TouchInput::tap(engine::Point(5, 5)), lesson_)) << "the filter swallows the stray tap";
    EXPECT_TRUE(support::logged(">>>>>false"));
    // Scaled before the upgrade, because the hole around the close button is measured when the
    // lesson moves there. A button 50 wide must then give a hole 40 wide.
    window->setScale(0.8f);

    const engine::DispatchReport upgrade = TouchInput::tapNode(tip->getUpgradeButton());
    EXPECT_FALSE(claimedBy(upgrade, lesson_));
    EXPECT_FALSE(claimedBy(upgrade, lesson_->getMask()));
    EXPECT_TRUE(support::logged(">>>>>true"));
    std::vector<std::string> requests;
    // This call also delivers the upgrade and its answer, so the step and the pointer at the close
    // button can be checked only after it. The bodies are little-endian hex: 1081 is 0x0439, sent
    // as 3904, and step 22 is 0x16, sent as 1600.
    EXPECT_EQ(sent(requests, "31"), std::vector<std::string>{"3904"}) << "one point on skill 1081";
    EXPECT_EQ(sent(requests, "1201"), std::vector<std::string>{"1600"}) << "at the upgrade's answer";
    EXPECT_EQ(dal::gNovice->step, 22u);
    EXPECT_TRUE(lesson_->isPassingThrough());

    ui::Button* close = window->getCloseButton();
    ASSERT_NE(close, nullptr);
    const engine::Size size = close->getContentSize();
    EXPECT_EQ(lesson_->getMask()->getClearRect()->getContentSize(), engine::Size(size.width * 0.8f, size.height * 0.8f));
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    EXPECT_FLOAT_EQ(lesson_->getArrow()->getPositionX(), screen.width / 2 + 264);
    EXPECT_TRUE(claimedBy(TouchInput::tap(engine::Point(5, 5)), lesson_->getMask()));
    EXPECT_FALSE(lesson_->isFinished());

    // The hole's position is its corner, so 0.4 of the button's size, half of the 0.8 scale,
    // reaches its middle.
    const engine::DispatchReport closing = TouchInput::tap(lesson_->getMask()->getClearRect()->getPosition() +
                                                           engine::Point(size.width * 0.4f, size.height * 0.4f));
    EXPECT_FALSE(claimedBy(closing, lesson_->getMask()));
    TestClock::runFrames(2);
    EXPECT_TRUE(lesson_->isFinished());
    EXPECT_EQ(lesson_->getParent(), nullptr);
    EXPECT_EQ(engine::testing::findByType<ui::spell::SpellTabsWindow>(running()), nullptr) << "the tap closed it";
    EXPECT_EQ(cardEnds_, 1);
    EXPECT_FALSE(queuePaused());
    EXPECT_FALSE(dal::gNovice->guideTargetFlag);
}

TEST_F(NoviceSpellUpgradeTest, ATipEventWithoutAButtonLeavesTheMaskAndLetsEveryTouchPastTheFilter) {
    ASSERT_NE(startLesson(), nullptr);
    ui::spell::SpellTabsWindow* window = openSpellWindow();
    ASSERT_NE(window, nullptr);
    TouchInput::tap(gridZero(window));
    TestClock::advance(0.05f + NoviceSpellUpgrade::TipDelay + 0.05f);
    // The filter must be on first, or the unclaimed tap below would prove nothing.
    ASSERT_FALSE(lesson_->isPassingThrough());
    ui::weaknovice::HighlightMask* tipMask = lesson_->getMask();
    // A null node takes the target away without ending the lesson, and with no target the filter
    // lets the touch by.
    dal::gNovice->tipNoviceEvent.trigger(nullptr);
    EXPECT_EQ(lesson_->getTargetNode(), nullptr);
    EXPECT_FALSE(claimedBy(TouchInput::tap(engine::Point(5, 5)), lesson_));
    EXPECT_EQ(lesson_->getMask(), tipMask) << "the mask of that moment stays";
    EXPECT_FALSE(lesson_->isFinished());
}

// One way for the lesson to end before an upgrade. next is the JSON list of learnable skills;
// otherWindow opens a window the lesson does not expect instead of tapping the spell button.
struct EarlyEnd {
    const char* name;
    const char* next;
    bool otherWindow;
};

class NoviceSpellUpgradeEndTest : public NoviceSpellUpgradeTest, public ::testing::WithParamInterface<EarlyEnd> {
protected:
    void SetUp() override {
        next_ = GetParam().next;
        NoviceSpellUpgradeTest::SetUp();
    }
};

TEST_P(NoviceSpellUpgradeEndTest, TheLessonEndsWithItsStepAndFreesTheQueue) {
    ASSERT_NE(startLesson(), nullptr);
    if (GetParam().otherWindow) {
        ui::upgrade::UpgradeWindow::open(static_cast<entities::BuildingType>(0));
        TestClock::runFrames(2);
    } else {
        // The spell window is asked for as usual, but grid 0 holds nothing to learn, so the lesson
        // ends once ItemDelay is over.
        openSpellWindow();
    }
    EXPECT_TRUE(lesson_->isFinished());
    EXPECT_EQ(lesson_->getParent(), nullptr);
    std::vector<std::string> requests;
    // Ending early still completes the step, with the same body as a full lesson.
    EXPECT_EQ(sent(requests, "1201"), std::vector<std::string>{"1600"});
    EXPECT_EQ(cardEnds_, 1);
    EXPECT_FALSE(queuePaused());
}

// googletest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, NoviceSpellUpgradeEndTest,
                         ::testing::Values(EarlyEnd{"AnotherWindowFirst", "[1081]", true},
                                           EarlyEnd{"NothingLearnableOnGridZero", "[]", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
