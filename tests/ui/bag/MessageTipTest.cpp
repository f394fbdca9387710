/*
 * Follows the prompt that proposes better equipment from its arrival in the bag to being worn, and
 * checks the separate tip that counts up a changed score. A delivered bag update sets the proposed
 * item, run() executes a queued message, and after a delay MessageTip::live() returns the prompt.
 * At most one prompt exists, and windows or guides can hide or remove it. Time comes from a test
 * clock, so delays and animations pass when a case advances it.
 */
#include "ui/bag/MessageTip.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "ui/BaseWindow.h"
#include "ui/bag/BagScreen.h"
#include "ui/bag/BagWindow.h"
#include "ui/bag/EquipmentPanel.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/MessageTipMessage.h"
#include "ui/bag/ScoreAlterTip.h"

namespace {

using bagtest::bodyOf;
using ui::bag::MessageTip;
using ui::bag::MessageTipMessage;

// Any window, for the prompt to hide under.
class PlainWindow : public ui::BaseWindow {
public:
    static PlainWindow* open(engine::Node* parent) {
        auto* window = new PlainWindow();
        engine::Sprite* background = engine::Sprite::create();
        // Gives the background a size of its own, so the window needs no image.
        background->setTextureRect(engine::Rect(0, 0, 300, 200));
        window->initWithBackground(background, false, 0, 0);
        window->autorelease();
        parent->addChild(window);
        return window;
    }
};

// A level-20 warrior: better equipment arriving in the bag is proposed.
class MessageTipTest : public bagtest::BagScreenTest {
protected:
    std::string character() const override { return R"({"level": 20, "profession": 1})"; }
    std::string startState() const override { return R"({"open_count": 40, "bag": []})"; }
    void arrive(const std::string& item) { deliver(R"({"message": "bag_update", "items": [)" + item + "]}"); }
    // Runs a queued message as the popup queue does, then the prompt's delayed show.
    MessageTipMessage* run() {
        MessageTipMessage* message = MessageTipMessage::create();
        // Keeps the message alive after it has run, so that a case can still ask isDone().
        // TearDown releases each one held.
        message->retain();
        message->onExecute();
        // Goes slightly past the delay so that the show is surely due, and the frame after it lets
        // the result take effect.
        engine::testing::TestClock::advance(MessageTip::ShowDelay + 0.05f);
        frames(1);
        held.push_back(message);
        return message;
    }
    void TearDown() override {
        // Releases the messages before the base class takes the scene down.
        for (MessageTipMessage* message : held) message->release();
        bagtest::BagScreenTest::TearDown();
    }
    std::vector<MessageTipMessage*> held;
};

TEST_F(MessageTipTest, TwoEventsMakeOnePromptShowingTheNewerItem) {
    arrive(R"({"tplid": 1001, "grid": 20, "uid": 60})");
    ASSERT_EQ(dal::gBag->tipItemId, 60u);
    MessageTipMessage* first = run();
    MessageTip* prompt = MessageTip::live();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(first->isDone()) << "the queue moves on while the prompt stays";
    EXPECT_EQ(prompt->getItemId(), 60u);
    EXPECT_EQ(prompt->getNameLabel()->getText(), "Iron sword");

    // The newer item reaches the live prompt as soon as it arrives, before the second message
    // runs. That message then finds a prompt already there and finishes at once.
    arrive(R"({"tplid": 1002, "grid": 21, "uid": 61})");
    EXPECT_EQ(prompt->getItemId(), 61u);
    EXPECT_EQ(prompt->getSlot()->tplid, 1002u);
    MessageTipMessage* second = run();
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(MessageTip::live(), prompt) << "no second prompt";
}

// In both cases the message still reports done, so a proposal that cannot be shown does not hold
// up the queue.
TEST_F(MessageTipTest, NoPromptWithoutAProposalOrDuringAGuide) {
    EXPECT_TRUE(run()->isDone());
    EXPECT_EQ(MessageTip::live(), nullptr);
    arrive(R"({"tplid": 1001, "grid": 20, "uid": 60})");
    dal::gNovice->runningWeakNovice = static_cast<dal::WeakNoviceType>(3);
    EXPECT_TRUE(run()->isDone());
    EXPECT_EQ(MessageTip::live(), nullptr);
}

// The order decides the outcome: a window already open when the prompt arrives hides it until that
// window closes, while a window opened over a visible prompt removes it.
TEST_F(MessageTipTest, HiddenUnderAWindowBackWhenItClosesGoneWhenOneOpens) {
    arrive(R"({"tplid": 1001, "grid": 20, "uid": 60})");
    PlainWindow* army = PlainWindow::open(scene);
    run();
    ASSERT_NE(MessageTip::live(), nullptr);
    EXPECT_FALSE(MessageTip::live()->isVisible());
    army->closeWindow(false);
    frames(1);
    ASSERT_NE(MessageTip::live(), nullptr);
    EXPECT_TRUE(MessageTip::live()->isVisible());
    PlainWindow::open(scene);
    frames(1);
    EXPECT_EQ(MessageTip::live(), nullptr) << "removed for good";
}

TEST_F(MessageTipTest, AGuideStartingRemovesThePrompt) {
    arrive(R"({"tplid": 1001, "grid": 20, "uid": 60})");
    run();
    dal::gNovice->weakNoviceShowEvent.trigger();
    frames(1);
    EXPECT_EQ(MessageTip::live(), nullptr);
}

TEST_F(MessageTipTest, ItsButtonWearsTheItemInTheBag) {
    arrive(R"({"tplid": 1001, "grid": 20, "uid": 60})");
    run();
    // The server here knows nothing of the arrived sword: it answers as a server that wore it would.
    server.command(R"({"cmd": "on", "opcode": 54, "packets": [{"message": "bag_update",
                   "items": [{"tplid": 1001, "grid": 4, "uid": 60}], "clears": [20]}]})");
    MessageTip::live()->getButton()->activate(nullptr);
    frames(1);
    EXPECT_EQ(MessageTip::live(), nullptr);
    auto* bag = bagtest::findIn<ui::bag::BagWindow>(scene);
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->isWearing());
    // Source grid 20 is 0x14 and target grid 4 is 0x04, each a little-endian 16-bit number.
    EXPECT_EQ(bodyOf(deliver(""), 54), "14000400");
    awaitReply([bag] { return bag->getFlyingSlot() != nullptr; });
    ASSERT_NE(bag->getFlyingSlot(), nullptr);
    // Moves past the end of the flight; the flying slot must then be gone and the weapon slot must
    // show the sword.
    engine::testing::TestClock::advance(ui::bag::BagWindow::FlySeconds + 0.1f);
    frames(1);
    EXPECT_EQ(bag->getFlyingSlot(), nullptr);
    EXPECT_EQ(bag->getEquipmentPanel()->getItemSlot(entities::EQUIP_POSITION_WEAPON)->tplid, 1001u);
}

TEST_F(MessageTipTest, TheScoreTipShowsOnlyForARiseAndNeverOverTheBag) {
    const auto shown = [this] { return engine::testing::findByTag(scene, ui::bag::ScoreAlterTip::kTag, false); };
    // onScoreUpdate takes this by reference and stores the new score even when it shows no tip.
    // Here 0 to 500 is a first value and 500 to 400 a drop, yet 400 has to be kept, or the later
    // 450 would not count as a rise.
    unsigned remembered = 0;
    ui::bag::ScoreAlterTip::onScoreUpdate(remembered, 500);
    EXPECT_EQ(shown(), nullptr) << "nothing remembered yet";
    ui::bag::ScoreAlterTip::onScoreUpdate(remembered, 400);
    EXPECT_EQ(shown(), nullptr) << "a drop";
    ui::bag::ScoreAlterTip::onScoreUpdate(remembered, 400);
    EXPECT_EQ(shown(), nullptr) << "unchanged";
    ui::bag::ScoreAlterTip::onScoreUpdate(remembered, 450);
    ASSERT_NE(shown(), nullptr);
    ui::bag::ScoreAlterTip::onScoreUpdate(remembered, 460);
    // Counted over the direct children, since a lookup by tag would find one tip and miss a
    // second.
    int tips = 0;
    for (engine::Node* child : scene->getChildren()) tips += child->getTag() == ui::bag::ScoreAlterTip::kTag;
    EXPECT_EQ(tips, 1) << "a second tip replaces the first";
    engine::testing::TestClock::advance(ui::bag::ScoreAlterTip::ChangeSeconds + ui::bag::ScoreAlterTip::HoldSeconds + 0.1f);
    frames(1);
    EXPECT_EQ(shown(), nullptr);

    ui::bag::BagWindow::open(0);
    frames(1);
    ui::bag::ScoreAlterTip::onScoreUpdate(remembered, 900);
    EXPECT_EQ(shown(), nullptr) << "the bag counts on its own";
    // The score is stored although the open bag suppresses the tip, so the same rise is not
    // announced later.
    EXPECT_EQ(remembered, 900u);
}

TEST_F(MessageTipTest, TheScoreTipCountsToTheNewScore) {
    ui::bag::ScoreAlterTip::show(1.5f, 100, 400);
    auto* tip = static_cast<ui::bag::ScoreAlterTip*>(engine::testing::findByTag(scene, ui::bag::ScoreAlterTip::kTag, false));
    ASSERT_NE(tip, nullptr);
    // Passes the 1.5 seconds given to show, so the digits must have reached the exact target and
    // not a value in between.
    engine::testing::TestClock::advance(1.6f);
    EXPECT_EQ(tip->getDigits()->getText(), "400");
}

}  // namespace
