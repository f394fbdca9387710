/*
 * Checks the message box in its kinds, confirm, alert and info, together with the labels and tips
 * it builds. A box is opened through static functions, found again in the scene by its tag, and
 * answers through a bound handler, which Answers stands in for. The answer comes after the box has
 * left the scene, by button or by timer, and a test clock and touch simulator drive both. Other
 * tests cover the tutorial hook and text layouts that need no open box.
 */
#include "ui/TipBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameUtils.h"
#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NineSlice.h"
#include "engine/Scene.h"
#include "entities/ItemInfo.h"
#include "support/UiScene.h"
#include "testing/AudioRecord.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"

namespace {

using engine::testing::TestClock;
using engine::testing::TouchInput;

engine::Node* content(float w, float h) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(w, h));
    return node;
}

// Notes each answer and whether the box had gone when it came; may open another box.
struct Answers {
    std::vector<int> states;
    std::vector<bool> boxGone;
    bool openAnother = false;
    void onState(ui::TipBoxState state) {
        states.push_back(state);
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        // Looks in whichever scene runs at the moment of the answer, so a box still attached there
        // is recorded as false.
        boxGone.push_back(engine::testing::findByTag(running, ui::TipBox::kTag) == nullptr);
        // This overload takes no handler, so the second box does not answer here and open a third.
        if (openAnother) ui::TipBox::alert("again", false, 0, false);
    }
};

struct NoviceButtons {
    std::vector<engine::Node*> buttons;
    // Keeps bare pointers without retaining them; they are good for comparison while the box
    // lives.
    void onButton(engine::Node* button) { buttons.push_back(button); }
};

class TipBoxTest : public support::UiSceneTest {
protected:
    ui::TipBox* shownBox() { return static_cast<ui::TipBox*>(engine::testing::findByTag(scene, ui::TipBox::kTag, false)); }
    size_t boxCount() {
        return static_cast<size_t>(std::count_if(scene->getChildren().begin(), scene->getChildren().end(),
                                                 [](engine::Node* n) { return n->getTag() == ui::TipBox::kTag; }));
    }
    Answers answers;
};

TEST_F(TipBoxTest, EachButtonAnswersOnceWithItsStateAndSoundAfterTheBoxHasGone) {
    struct Case {
        const char* name;
        int state;
        const char* sound;
    };
    // The state doubles as the index into the buttons array below: 0 close, 1 confirm, 2 cancel.
    for (const Case& c : {Case{"close", 0, "sound/btn_close.mp3"}, Case{"confirm", 1, "sound/btn_click.mp3"},
                          Case{"cancel", 2, "sound/btn_click.mp3"}}) {
        // Both records outlive a pass, so they are emptied to hold one box's answer and sound.
        answers = Answers();
        engine::testing::AudioRecord::reset();
        ui::TipBox::confirm("Sure?", shared::bind(&Answers::onState, &answers), true, 0, false);
        ui::TipBox* box = shownBox();
        ASSERT_NE(box, nullptr);
        engine::Node* buttons[] = {box->getCloseButton(), box->getConfirmButton(), box->getCancelButton()};
        engine::Node* pressed = buttons[c.state];
        const engine::Point centre = pressed->convertToWorldSpace(engine::Point());
        // The text buttons are centred on their origin, so tapping it hits them; the close button
        // is tapped 20 right of and 20 above its origin instead.
        const engine::Point at = c.state == 0 ? centre + engine::Point(20, 20) : centre;
        TouchInput::tap(at);
        EXPECT_EQ(answers.states, (std::vector<int>{c.state})) << c.name;
        EXPECT_EQ(answers.boxGone, (std::vector<bool>{true})) << c.name;
        const auto effects = engine::testing::AudioRecord::callsOf("playEffect");
        ASSERT_EQ(effects.size(), 1u) << c.name;
        EXPECT_EQ(effects[0].file, c.sound) << c.name;
    }
}

TEST_F(TipBoxTest, HandlerMayOpenAnotherBox) {
    answers.openAnother = true;
    ui::TipBox::alert("First", shared::bind(&Answers::onState, &answers), true, 0, false);
    // Presses the button directly, with no touch. The handler opens the second box while the first
    // is still inside its own button call, which must survive that.
    shownBox()->getConfirmButton()->activate(nullptr);
    EXPECT_EQ(boxCount(), 1u);
    EXPECT_NE(shownBox()->getConfirmButton(), nullptr);
}

TEST_F(TipBoxTest, AutoCloseAnswersCloseSilentlyAndAnEarlierAnswerCancelsIt) {
    ui::TipBox::confirm("Timed", shared::bind(&Answers::onState, &answers), false, 3, false);
    TestClock::advance(1);
    shownBox()->getConfirmButton()->activate(nullptr);
    // By now 4 seconds have passed, beyond the 3 of the timer, yet the confirm answer must stay
    // the single one.
    TestClock::advance(3);
    EXPECT_EQ(answers.states, (std::vector<int>{1}));

    answers = Answers();
    engine::testing::AudioRecord::reset();
    ui::TipBox::confirm("Timed", shared::bind(&Answers::onState, &answers), false, 3, false);
    TestClock::advance(3.1f);
    // The timer answers 0, the same state as the close button, but without a sound.
    EXPECT_EQ(answers.states, (std::vector<int>{0}));
    EXPECT_TRUE(engine::testing::AudioRecord::callsOf("playEffect").empty());
}

TEST_F(TipBoxTest, InfoBoxHasNoButtonsAndEndsByTimeOnly) {
    ui::TipBox::info("Wait", true, 2);
    ui::TipBox* box = shownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCloseButton(), nullptr);
    EXPECT_EQ(box->getConfirmButton(), nullptr);
    // One tap inside the frame and one near the screen's corner; neither may close the box.
    TouchInput::tap({480, 320});
    TouchInput::tap({5, 5});
    EXPECT_NE(shownBox(), nullptr);
    TestClock::advance(2.1f);
    EXPECT_EQ(shownBox(), nullptr);
}

TEST_F(TipBoxTest, OnTopBoxBlocksAnOrdinaryOneOpenedAfterIt) {
    ui::TipBox::alert("Top", shared::bind(&Answers::onState, &answers), false, 0, true);
    Answers ordinary;
    ui::TipBox::alert(content(100, 20), shared::bind(&Answers::onState, &ordinary), false, 0, false);
    ASSERT_EQ(boxCount(), 2u);
    ui::TipBox* top = nullptr;
    ui::TipBox* below = nullptr;
    for (engine::Node* child : scene->getChildren()) {
        auto* box = dynamic_cast<ui::TipBox*>(child);
        if (box) (box->isOnTop() ? top : below) = box;
    }
    ASSERT_TRUE(top && below);
    EXPECT_EQ(top->getTouchPriority(), -10000);
    EXPECT_EQ(below->getTouchPriority(), -129);
    EXPECT_GT(top->getZOrder(), below->getZOrder());
    // The ordinary box was opened later, but the tap on its button is kept from it by the on-top
    // box, whose priority number is far lower.
    TouchInput::tapNode(below->getConfirmButton());
    EXPECT_TRUE(ordinary.states.empty());
}

TEST_F(TipBoxTest, FrameSizesFollowTheContent) {
    struct Case {
        ui::TipBox::TipBoxType type;
        engine::Size content;
        engine::Size frame;
    };
    // Frames are 140 wider than the content: 400 + 140 = 540. With buttons the height grows by
    // 145, 60 + 145 = 205; an info frame is 160 high for content of 60 and of 20 alike, so the
    // shorter content does not shrink it.
    const Case cases[] = {
        {ui::TipBox::TIPBOX_CONFIRM, {400, 60}, {540, 205}},
        {ui::TipBox::TIPBOX_ALERT, {400, 60}, {540, 205}},
        {ui::TipBox::TIPBOX_INFO, {400, 60}, {540, 160}},
        {ui::TipBox::TIPBOX_INFO, {400, 20}, {540, 160}},
    };
    for (const Case& c : cases) {
        // Built by hand and not added to a scene, so the reference from new is the test's own and
        // release() gives it up.
        auto* box = new ui::TipBox();
        ASSERT_TRUE(box->initWithType(c.type, content(c.content.width, c.content.height), ui::TipBox::StateHandler(),
                                      false, 0, false));
        EXPECT_EQ(box->getFrame()->getContentSize(), c.frame);
        box->release();
    }
}

TEST_F(TipBoxTest, ShakingDuringThePopNeverLeavesTheFrameShrunken) {
    ui::TipBox::alert("Pop", false, 0, false);
    ui::TipBox* box = shownBox();
    // Five frames in, the frame is still growing when the two outside taps shake it. If a shake
    // took that passing scale as the resting one, the frame would stay small, so getFrameScale()
    // must still read 1.
    TestClock::runFrames(5);
    TouchInput::tap({5, 5});
    TouchInput::tap({5, 5});
    EXPECT_FLOAT_EQ(box->getFrameScale(), 1);
    TestClock::advance(1);
    EXPECT_NEAR(box->getFrame()->getScale(), 1, 1e-4);
}

TEST_F(TipBoxTest, TutorialHookHandsOnlyARealConfirmButton) {
    dal::Novice novice;
    novice.step = 14;
    NoviceButtons hooked;
    novice.tipBoxNoviceEvent.attach(shared::bind(&NoviceButtons::onButton, &hooked));
    ui::TipBox::info("No buttons", false, 0);
    // The hook is reported after a short delay, so the clock must run before an empty list means
    // anything.
    TestClock::advance(0.2f);
    EXPECT_TRUE(hooked.buttons.empty());
    ui::TipBox::alert("Buttons", false, 0, false);
    ui::TipBox* box = nullptr;
    // The info box has no time limit and may still be in the scene, so the box is picked by its
    // having a confirm button; a lookup by tag could find the other.
    for (engine::Node* child : scene->getChildren()) {
        auto* candidate = dynamic_cast<ui::TipBox*>(child);
        if (candidate && candidate->getConfirmButton()) box = candidate;
    }
    ASSERT_NE(box, nullptr);
    TestClock::advance(0.2f);
    EXPECT_EQ(hooked.buttons, (std::vector<engine::Node*>{box->getConfirmButton()}));
}

TEST_F(TipBoxTest, TheHookAlsoServesTheRunningSweepGuide) {
    dal::Novice novice;
    novice.step = 22;
    NoviceButtons hooked;
    novice.tipBoxNoviceEvent.attach(shared::bind(&NoviceButtons::onButton, &hooked));
    ui::TipBox::alert("No guide", false, 0, false);
    TestClock::advance(0.2f);
    EXPECT_TRUE(hooked.buttons.empty()) << "the tutorial is over and no guide runs";
    // Step 22 alone brings no report; setting the running sweep guide is what turns the hook on
    // for the next box.
    novice.runningWeakNovice = dal::WEAK_NOVICE_STORY_SWEEP;
    ui::TipBox::alert("Sweep guide", false, 0, false);
    TestClock::advance(0.2f);
    EXPECT_EQ(hooked.buttons.size(), 1u);
}

TEST_F(TipBoxTest, NoRunningSceneLogsOneLineAndShowsNothing) {
    engine::Director::destroyInstance();
    engine::logcapture::clear();
    ui::TipBox::alert("Nowhere", false, 0, false);
    const auto lines = engine::logcapture::lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "message box: no running scene, not shown"), 1);
}

TEST_F(TipBoxTest, StarFusionNameSplitsAtWholeCharactersWithin32Bytes) {
    struct Case {
        std::string name;
        std::string upper;
        std::string lower;
    };
    const std::string han = "\xE6\x98\x9F";  // three bytes
    std::string elevenHan;
    for (int i = 0; i < 11; ++i) elevenHan += han;
    // The upper part takes at most 32 bytes. Eleven three-byte characters are 33 bytes, so ten go
    // up (30) and one goes down. In the third case the two bytes of a broken character after 31
    // letters would make 33, so they go down together.
    const Case cases[] = {
        {std::string(40, 'a'), std::string(32, 'a'), std::string(8, 'a')},
        {elevenHan, elevenHan.substr(0, 30), han},
        {std::string(31, 'b') + "\xE6\x98", std::string(31, 'b'), "\xE6\x98"},
        {"short", "short", ""},
    };
    for (const Case& c : cases) {
        engine::Node* tip = ui::TipBox::createStarFusionRightTip(300, "+5", c.name.c_str(), engine::Rgb{0, 255, 0});
        EXPECT_EQ(tip->getContentSize(), (engine::Size(300, 56)));
        EXPECT_NE(engine::testing::findLabel(tip, c.upper), nullptr) << c.name;
        engine::Label* lower = c.lower.empty() ? nullptr : engine::testing::findLabel(tip, c.lower);
        if (!c.lower.empty()) {
            ASSERT_NE(lower, nullptr) << c.name;
            EXPECT_FLOAT_EQ(lower->getPositionY(), 0);
        }
        engine::Label* value = engine::testing::findLabel(tip, "+5");
        ASSERT_NE(value, nullptr);
        // The value stands at 0 beside the lower part, or at 30 when the name fits in one.
        EXPECT_FLOAT_EQ(value->getPositionY(), c.lower.empty() ? 30 : 0);
    }
}

TEST_F(TipBoxTest, MessageLabelIsTenTallerThanItsText) {
    engine::Node* node = ui::TipBox::createLabel("Hello");
    // A box 400 wide of one 22-point line.
    EXPECT_EQ(node->getContentSize(), (engine::Size(400, 32)));
}

}  // namespace

namespace {

TEST_F(TipBoxTest, SaleConfirmationNamesTheItemInItsQualityColourAndTheTotal) {
    entities::ItemPropTpl tpl;
    tpl.name = "Axe";
    tpl.quality = 3;
    tpl.recyclePrice = 1500;
    entities::ItemPropInfo item;
    item.tpl = &tpl;
    item.count = 9;
    engine::Node* tip = ui::TipBox::createSellConfirmTip(item, 4);
    // Without localized texts the keys themselves show.
    engine::Label* name = engine::testing::findLabel(tip, " Axe ");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getColor(), GameUtils::getColorByQuality(static_cast<entities::ItemQualityType>(3)));
    engine::Node* line = name->getParent();
    EXPECT_FLOAT_EQ(line->getPositionY(), 20);
    // The key stands for the whole text here, so the line is found but no amount can be read from
    // it.
    engine::Label* total = engine::testing::findLabel(tip, "bag.sell_confirm2");
    ASSERT_NE(total, nullptr);
    // Centred under the item line: half its width across, at height 0, while the line sits at 20.
    EXPECT_EQ(total->getPosition(), (engine::Point(line->getContentSize().width / 2, 0)));
    EXPECT_EQ(tip->getContentSize(),
              (engine::Size(line->getContentSize().width, line->getContentSize().height + total->getContentSize().height)));
}

}  // namespace
