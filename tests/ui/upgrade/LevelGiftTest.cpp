/*
 * Checks the level-up notice and the chain of level gifts, and how both let go of the tutorial
 * that waits for them. A message opens its window on onExecute() and is done when that window
 * ends, by its button or by removal from the scene; when the last popup ends, the hold in gNovice
 * is released and the step event fires. Fixtures differ in the character's level and the last
 * claimed gift, which decide whether a gift is due. Claims travel to the test server on deliver(),
 * so a test has to call it before it looks at the result of a reply.
 */
#include "ui/upgrade/GiftWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dal/Character.h"
#include "dal/Novice.h"
#include "dal/Subject.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "shared/Retainer.h"
#include "shared/function.h"
#include "support/GrowthWindowFixture.h"
#include "support/LogLines.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/LayoutBox.h"
#include "ui/upgrade/GiftMessage.h"
#include "ui/upgrade/LevelUpMessage.h"
#include "ui/upgrade/LevelUpWindow.h"

namespace {

using engine::testing::TouchInput;
using ui::upgrade::GiftMessage;
using ui::upgrade::GiftWindow;
using ui::upgrade::LevelUpMessage;
using ui::upgrade::LevelUpWindow;

// Counts how often the tutorial's step event fires, which tells a single release of the hold from
// a repeated one.
struct StepEvents {
    void onStep() { ++count; }
    int count = 0;
};

// A character of some level whose last claimed gift is given, inside the forced tutorial (step 5)
// that the monitor held for the popups.
class LevelGiftTest : public support::GrowthWindowFixture {
protected:
    void SetUp() override {
        support::GrowthWindowFixture::SetUp();
        // Set after the base SetUp, so these values replace whatever it left in gNovice.
        dal::gNovice->step = 5;
        dal::gNovice->waitingQuestUpdate = true;
        // The event keeps a pointer to steps, a fixture member, so it stays valid for the whole
        // test body.
        dal::gNovice->stepEvent.attach(shared::bind(&StepEvents::onStep, &steps));
        // chainsEnded() counts log lines, so lines from the setup or an earlier test must be gone.
        engine::logcapture::clear();
    }
    // Builds the text from level when it is called; a fixture has to set level and claimed before
    // its SetUp runs.
    std::string character() const override { return R"({"level": )" + std::to_string(level) + "}"; }
    std::string startState() const override { return R"({"level_gift": )" + std::to_string(claimed) + "}"; }

    // Looks at direct children of the running scene only and returns the last match, so a window
    // added later wins over an older one. Null if there is none.
    template <class Window>
    static Window* shown() {
        Window* found = nullptr;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* window = dynamic_cast<Window*>(child)) found = window;
        return found;
    }
    // The end of a gift chain is read from the log. rfind with position 0 matches only a line that
    // starts with the text.
    static int chainsEnded() {
        int ended = 0;
        for (const std::string& line : engine::logcapture::lines())
            if (line.rfind("gift chain of level", 0) == 0) ++ended;
        return ended;
    }
    bool held() const { return dal::gNovice->waitingQuestUpdate; }

    int level = 10;
    // The last gift already taken. Gifts come at multiples of five, so level 10 with 5 claimed has
    // exactly the gift of 10 due.
    int claimed = 5;
    StepEvents steps;
};

// Two gifts are due, those of 25 and 30, so the chain has two windows.
class GiftAtThirtyTest : public LevelGiftTest {
protected:
    // Set in the constructor because gtest constructs the fixture before it calls SetUp, where the
    // start values are needed.
    GiftAtThirtyTest() {
        level = 30;
        claimed = 20;
    }
};

// With 25 claimed, the gift of 30 is the only one due and the last.
class LastGiftTest : public GiftAtThirtyTest {
protected:
    LastGiftTest() { claimed = 25; }
};

// The gift after 10 is that of 15, which level 12 has not reached.
class NothingDueTest : public LevelGiftTest {
protected:
    NothingDueTest() {
        level = 12;
        claimed = 10;
    }
};

// Level 10's gift holds five items for everybody and one for profession 4 only.
class BigGiftTest : public LevelGiftTest {
protected:
    void SetUp() override {
        // Written ahead of the base SetUp, so that the table is in place for everything set up
        // there. The second drops element is the gift of level 10, the one due at this fixture's
        // start values.
        tables.write("tpl/level_gift.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<gifts>
  <drops><item tplid="2101" count="1" need_profession="7"/></drops>
  <drops><item tplid="2101" count="2" need_profession="7"/><item tplid="1002" count="1" need_profession="7"/>
    <item tplid="1001" count="1" need_profession="7"/><item tplid="2001" count="3" need_profession="7"/>
    <item tplid="1006" count="1" need_profession="7"/><item tplid="1007" count="1" need_profession="4"/></drops>
</gifts>)");
        LevelGiftTest::SetUp();
    }
};

class MageTest : public LevelGiftTest {
protected:
    // Replaces the text of the base class, so the level member is not used here.
    std::string character() const override { return R"({"level": 11, "profession": 2, "gender": 0})"; }
};

class DoneTutorialTest : public LevelGiftTest {
protected:
    void SetUp() override {
        LevelGiftTest::SetUp();
        // The base SetUp sets step 5, so this has to come after it.
        dal::gNovice->step = 22;
    }
};

}  // namespace

TEST_F(LevelGiftTest, TheNoticeOfAGiftLevelKeepsTheHoldForTheGift) {
    LevelUpMessage* notice = LevelUpMessage::create(10);
    // Keeps the message alive past the end of its window, so isDone() can still be asked; the
    // release() at the end balances it. The other tests do the same.
    notice->retain();
    notice->onExecute();
    LevelUpWindow* window = shown<LevelUpWindow>();
    ASSERT_NE(window, nullptr);
    TouchInput::tapNode(window->getButton());
    EXPECT_TRUE(notice->isDone());
    EXPECT_EQ(shown<LevelUpWindow>(), nullptr);
    // Level 10 brings a gift, and its popup is still to come. Releasing the hold here would let
    // the tutorial go on underneath it.
    EXPECT_TRUE(held());
    EXPECT_EQ(steps.count, 0);
    notice->release();

    GiftMessage* gift = GiftMessage::create(10);
    gift->retain();
    gift->onExecute();
    GiftWindow* giftWindow = shown<GiftWindow>();
    ASSERT_NE(giftWindow, nullptr);
    EXPECT_TRUE(giftWindow->getTakeButton()->isVisible());
    EXPECT_FALSE(giftWindow->getNextButton()->isVisible());
    EXPECT_EQ(giftWindow->getGrid()->getChildren().size(), 2u);
    // Two items leave the grid at y = 25; five items put it at -23, as the big gift's test shows.
    EXPECT_EQ(giftWindow->getGrid()->getPosition(), (engine::Point(1, 25)));
    gift->release();
}

// The notice's own level decides, not the character's, which is 10 here. Level 11 has no gift, so
// no popup follows and the notice itself must release the hold.
TEST_F(LevelGiftTest, TheNoticeOfAnOtherLevelReleasesTheHold) {
    LevelUpMessage* notice = LevelUpMessage::create(11);
    notice->retain();
    notice->onExecute();
    TouchInput::tapNode(shown<LevelUpWindow>()->getButton());
    EXPECT_TRUE(notice->isDone());
    EXPECT_FALSE(held());
    EXPECT_EQ(steps.count, 1);
    notice->release();
}

TEST_F(LevelGiftTest, ANoticeRemovedOtherwiseEndsItsMessage) {
    LevelUpMessage* notice = LevelUpMessage::create(11);
    notice->retain();
    notice->onExecute();
    // The button is never pressed: the window's removal alone has to finish the message, or the
    // queue would wait for it forever.
    shown<LevelUpWindow>()->removeFromParent();
    EXPECT_TRUE(notice->isDone());
    EXPECT_FALSE(held());
    notice->release();
}

// Mend: a notice or gift whose window cannot be built (its art missing) ends at once; it held the
// popup queue and the tutorial for good.
TEST_F(GiftAtThirtyTest, ANoticeOrGiftWithoutItsWindowEndsAtOnce) {
    engine::testing::resetResources();
    engine::testing::setStrictResources();
    for (scene::MessageInterface* message :
         {static_cast<scene::MessageInterface*>(LevelUpMessage::create(11)), static_cast<scene::MessageInterface*>(GiftMessage::create(30))}) {
        // Set again in each round, as the first message has already released the hold.
        dal::gNovice->waitingQuestUpdate = true;
        const shared::Retainer keep(message);
        message->onExecute();
        EXPECT_EQ(shown<LevelUpWindow>(), nullptr);
        EXPECT_EQ(shown<GiftWindow>(), nullptr);
        EXPECT_TRUE(message->isDone());
        EXPECT_FALSE(held());
    }
    EXPECT_TRUE(support::loggedStartingWith("level-up notice of level 11: its window could not be made"));
    EXPECT_TRUE(support::loggedStartingWith("level gift of level 30: its window could not be made"));
}

TEST_F(LastGiftTest, TheLastGiftClosesOnTake) {
    GiftMessage* gift = GiftMessage::create(30);
    gift->retain();
    gift->onExecute();
    GiftWindow* window = shown<GiftWindow>();
    ASSERT_TRUE(window->isLastGift());
    TouchInput::tapNode(window->getTakeButton());
    // The last window closes on the tap itself, before the claim has been delivered or answered.
    EXPECT_EQ(shown<GiftWindow>(), nullptr);
    // The request has an empty body: the client does not say which gift it wants.
    EXPECT_EQ(deliver(""), (std::vector<std::string>{"opcode=1921 length=10 magic=DC6E reserved=0 extra=0 body="}));
    EXPECT_TRUE(gift->isDone());
    EXPECT_FALSE(held());
    EXPECT_EQ(chainsEnded(), 1);
    gift->release();
}

TEST_F(GiftAtThirtyTest, AClaimShowsTheNextDueGiftAndTheChainEndsOnce) {
    GiftMessage* gift = GiftMessage::create(30);
    gift->retain();
    gift->onExecute();
    GiftWindow* first = shown<GiftWindow>();
    ASSERT_FALSE(first->isLastGift());
    TouchInput::tapNode(first->getTakeButton());
    // Disabled until the reply, so a second tap cannot claim twice. The window stays open because
    // another gift is due.
    EXPECT_FALSE(first->getTakeButton()->isEnabled());
    deliver("");  // the claim and its reply: the gift of 25 is taken
    // The level is 30 but gifts are taken in order, so the first claim moves the mark from 20 to
    // 25 and not straight to 30.
    EXPECT_EQ(dal::gSubject->levelGift, 25);
    GiftWindow* second = shown<GiftWindow>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->isLastGift());
    EXPECT_TRUE(second->getTakeButton()->isVisible());
    // One message covers the whole chain; it is not done between two windows, and the hold stays
    // as well.
    EXPECT_FALSE(gift->isDone());
    EXPECT_TRUE(held());
    TouchInput::tapNode(second->getTakeButton());
    deliver("");
    EXPECT_EQ(shown<GiftWindow>(), nullptr);
    EXPECT_TRUE(gift->isDone());
    EXPECT_EQ(chainsEnded(), 1);
    // Two windows have closed, yet the tutorial moved on just once.
    EXPECT_EQ(steps.count, 1);
    gift->release();
}

TEST_F(GiftAtThirtyTest, AnUnansweredClaimGivesTheTakeButtonBack) {
    // The first claim gets no packet back; the later one is answered as usual.
    server.command(R"({"cmd": "on", "opcode": 1921, "packets": []})");
    GiftWindow* window = GiftWindow::open(nullptr);
    TouchInput::tapNode(window->getTakeButton());
    deliver("");
    EXPECT_FALSE(window->getTakeButton()->isEnabled());
    // Steps just past the waiting time, when the window stops expecting a reply and enables the
    // button again.
    engine::testing::TestClock::advance(GiftWindow::kClaimReplySeconds + 0.1f);
    EXPECT_TRUE(window->getTakeButton()->isEnabled());
    TouchInput::tapNode(window->getTakeButton());
    deliver("");
    EXPECT_NE(shown<GiftWindow>(), window) << "the second claim was answered";
    EXPECT_EQ(dal::gSubject->levelGift, 25);
}

// The gift of 30 was never reached, but removing the window ends the chain as a whole: no second
// window follows, and the end is logged once.
TEST_F(GiftAtThirtyTest, AGiftWindowRemovedOtherwiseEndsTheChain) {
    GiftMessage* gift = GiftMessage::create(30);
    gift->retain();
    gift->onExecute();
    shown<GiftWindow>()->removeFromParent();
    EXPECT_TRUE(gift->isDone());
    EXPECT_FALSE(held());
    EXPECT_EQ(chainsEnded(), 1);
    gift->release();
}

TEST_F(NothingDueTest, FromTheMenuNextClosesWithoutFinishingAnything) {
    // Opened without a message, as from the menu, so there is nothing to finish when it closes.
    GiftWindow* window = GiftWindow::open(nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->getTakeButton()->isVisible());
    EXPECT_TRUE(window->getNextButton()->isVisible());
    TouchInput::tapNode(window->getNextButton());
    EXPECT_EQ(shown<GiftWindow>(), nullptr);
    EXPECT_EQ(chainsEnded(), 0);
    // An empty result means that no request was waiting: the next button claims nothing.
    EXPECT_TRUE(deliver("").empty());
}

TEST_F(DoneTutorialTest, AFinishedTutorialIsLeftAlone) {
    LevelUpMessage* notice = LevelUpMessage::create(11);
    notice->retain();
    notice->onExecute();
    TouchInput::tapNode(shown<LevelUpWindow>()->getButton());
    // The gift window is ended too, so both ways of releasing the hold are tried against a
    // finished tutorial.
    GiftWindow::open(nullptr)->removeFromParent();
    EXPECT_TRUE(held());
    EXPECT_EQ(steps.count, 0);
    notice->release();
}

TEST_F(BigGiftTest, FiveItemsOfTheProfessionMoveTheGridDown) {
    GiftWindow* window = GiftWindow::open(nullptr);
    ASSERT_NE(window, nullptr);
    // The table lists six items for this gift; the one for profession 4 is left out, which leaves
    // five.
    EXPECT_EQ(window->getGrid()->getChildren().size(), 5u);
    // 48 lower than the position for two items, 25 - (-23).
    EXPECT_EQ(window->getGrid()->getPosition(), (engine::Point(1, -23)));
}

TEST_F(MageTest, TheNoticeShowsTheProfessionsGains) {
    LevelUpMessage* notice = LevelUpMessage::create(11);
    notice->retain();
    notice->onExecute();
    std::vector<std::string> texts;
    // Walks the window's whole tree with a stack of its own. A label is taken by its own visible
    // flag; a hidden parent is not considered.
    std::vector<engine::Node*> stack{shown<LevelUpWindow>()};
    while (!stack.empty()) {
        engine::Node* node = stack.back();
        stack.pop_back();
        if (auto* label = dynamic_cast<engine::Label*>(node); label && label->isVisible()) texts.push_back(label->getText());
        for (engine::Node* child : node->getChildren()) stack.push_back(child);
    }
    // The walk's order depends on how the nodes are nested, so the texts are compared sorted. '+'
    // sorts before letters, and "+10" comes before "+3" because strings compare character by
    // character.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"+1", "+1", "+10", "+3", "Armor", "Command", "Intellect", "Physique"}));
    notice->release();
}
