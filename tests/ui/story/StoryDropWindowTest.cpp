/*
 * Exercises the popup of a campaign stage: its run limits, its buy, sweep and attack buttons, its
 * drops and the target it offers to the guide. A test first delivers the player's state as server
 * messages, then opens a stage through openStage() and clicks, and reads the outcome from labels,
 * toasts, tip boxes and the requests sent. Stage 1 stands for a normal stage, 12 for a hero stage
 * and 13 for a hell stage, whose rules differ. Tests that loop over cases call closeAll() at the
 * end of a round, because the lookups search the whole scene and would otherwise meet the previous
 * round's windows.
 */
#include "ui/story/StoryDropWindow.h"

#include <vector>

#include "dal/Novice.h"
#include "dal/Story.h"
#include "shared/AutoObserver.h"
#include "engine/Label.h"
#include "entities/StoryTpl.h"
#include "entities/TemplateLoader.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "ui/Button.h"
#include "ui/TipInfo.h"
#include "ui/army/ArmyWindow.h"
#include "ui/bag/ItemSlot.h"
#include "ui/story/StoryFixture.h"
#include "ui/story/StorySweepPanle.h"

namespace {

using ui::story::StoryDropWindow;

constexpr engine::Rgb kRed{255, 0, 0};

// What the window offered a guide, while it is alive.
struct GuideTarget {
    // A null node is a valid offer, meaning that there is nothing to point at, so the arrival of
    // an offer is recorded apart from the node itself.
    void offer(engine::Node* target) {
        offered = true;
        node = target;
    }
    bool offered = false;
    engine::Node* node = nullptr;
    // The event belongs to the global gNovice and outlives this struct, which is why the binding
    // is made through an observer held here.
    shared::AutoObserver observer;
};

class StoryDropWindowTest : public support::StoryFixture {
protected:
    // The id must exist in the sheet: the lookup is checked with EXPECT, which records a failure
    // but goes on, and ASSERT can't be used in a function that returns a value.
    StoryDropWindow* openStage(std::uint16_t storyId) {
        const entities::StoryTpl* story = entities::gTemplate->findStory(storyId);
        EXPECT_NE(story, nullptr);
        StoryDropWindow* window = StoryDropWindow::open(*story);
        EXPECT_NE(window, nullptr);
        engine::testing::TestClock::runFrames(1);
        return window;
    }
    // The windows are collected into a list before the first one closes, so closing them doesn't
    // disturb the walk. The frame afterwards lets the closing take effect before the next lookup.
    void closeAll() {
        for (auto* window : engine::testing::findAll<ui::BaseWindow>(scene)) window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
    void energy(int value) { deliver(R"({"message": "energy", "energy": )" + std::to_string(value) + "}"); }
    // Only the level differs between calls; the army type and the formation stay fixed so that the
    // level alone decides about the warning.
    void army(int level) {
        deliver(R"({"message": "armies", "armies": [{"type": 1, "level": )" + std::to_string(level) + "}]}");
        deliver(R"({"message": "formation", "bytes": [255, 255, 1]})");
    }
    // Builds one row per mercenary with grids counted from 0 and a comma before each row but the
    // first, so 2 gives grids 0 and 1, and 0 gives an empty list.
    void mercenaries(int count) {
        std::string rows;
        for (int i = 0; i < count; ++i) rows += (i ? "," : "") + std::string(R"({"grid": )") + std::to_string(i) + "}";
        deliver(R"({"message": "mercenaries", "mercenaries": [)" + rows + "]}");
    }
    static bool colourIs(const engine::Label* label, engine::Rgb colour) {
        const engine::Rgb shown = label->getColor();
        return shown.r == colour.r && shown.g == colour.g && shown.b == colour.b;
    }
};

TEST_F(StoryDropWindowTest, RunsLinesAndTheBuyButtonFollowTheLimits) {
    // Stage 12 allows two runs a day and sells none; stage 13 allows one and sells up to two. Runs
    // left come from the used count alone, 1 - 1 = 0 in the last four rows, while a purchase
    // lowers only the number still to buy. The button needs both no runs left and a purchase left,
    // so it stays hidden with a run in hand and after the second purchase.
    struct Case {
        std::uint16_t story;
        const char* limit;
        const char* runs;
        bool red;
        bool buyShown;
    } cases[] = {
        {1, "", "", false, false},  // normal: unlimited, no line
        {12, "", "Runs left today: 2", false, false},
        {12, R"({"id": 12, "used": 1})", "Runs left today: 1", false, false},
        {12, R"({"id": 12, "used": 2})", "Runs left today: 0", true, false},
        {13, "", "Runs left today: 1 (buy 2 more)", false, false},
        {13, R"({"id": 13, "used": 1})", "Runs left today: 0 (buy 2 more)", true, true},
        {13, R"({"id": 13, "used": 1, "bought": 1})", "Runs left today: 0 (buy 1 more)", true, true},
        {13, R"({"id": 13, "used": 1, "bought": 2})", "Runs left today: 0 (buy 0 more)", true, false},
        // Mend: more purchases than the day allows leave 0, not -1, and no button.
        {13, R"({"id": 13, "used": 1, "bought": 3})", "Runs left today: 0 (buy 0 more)", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.runs));
        // The limits are delivered before the window opens, so this tests what the set-up reads.
        // An empty row text sends an empty list, which clears the previous case's limits.
        limits(c.limit);
        StoryDropWindow* window = openStage(c.story);
        EXPECT_EQ(window->getRunsLabel()->getText(), c.runs);
        // A normal stage has an empty line, so its colour says nothing and is not compared.
        if (*c.runs) {
            EXPECT_EQ(colourIs(window->getRunsLabel(), kRed), c.red);
        }
        EXPECT_EQ(shown(window->getBuyButton()), c.buyShown);
        closeAll();
    }
}

// Mend: a limits change applies the same rule as the set-up.
TEST_F(StoryDropWindowTest, PurchasesHideTheBuyButtonOnTheLimitsChange) {
    limits(R"({"id": 13, "used": 1})");
    StoryDropWindow* window = openStage(13);
    ASSERT_TRUE(shown(window->getBuyButton()));
    click(window->getBuyButton());
    EXPECT_NE(engine::testing::findLabel(tipBox(), "Buy one more run for 165 diamonds?"), nullptr);
    answerTipBox(true);
    // The request goes out only after the tip box is answered with yes. Its body is the stage id
    // 13 in two bytes, low byte first.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"0D00"});
    // The window stays open while new limits arrive, so it has to follow the change itself. One
    // purchase of two keeps the button, and three count as none left.
    limits(R"({"id": 13, "used": 1, "bought": 1})");
    EXPECT_TRUE(shown(window->getBuyButton()));
    limits(R"({"id": 13, "used": 1, "bought": 3})");
    EXPECT_EQ(window->getRunsLabel()->getText(), "Runs left today: 0 (buy 0 more)");
    EXPECT_FALSE(shown(window->getBuyButton()));
}

TEST_F(StoryDropWindowTest, SweepShowsOnlyOnAPassedNormalStage) {
    // Both conditions are needed: stage 1 has no sweep until it is passed, and stages 12 and 13
    // have none even when passed. The attack item is there in all four cases.
    struct Case {
        std::uint16_t story;
        bool passed;
        bool sweep;
    } cases[] = {{1, false, false}, {1, true, true}, {12, true, false}, {13, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        progress(c.passed ? R"({"id": )" + std::to_string(c.story) + "}" : "");
        StoryDropWindow* window = openStage(c.story);
        EXPECT_EQ(shown(window->getSweepItem()), c.sweep);
        EXPECT_TRUE(shown(window->getAttackItem()));
        closeAll();
    }
}

TEST_F(StoryDropWindowTest, TheDropRowSkipsCurrenciesAndAnItemShowsItsTip) {
    StoryDropWindow* window = openStage(11);
    const std::vector<ui::bag::ItemSlot*> slots = engine::testing::findAll<ui::bag::ItemSlot>(window);
    // Stopping here on a wrong count keeps the indexing of the two slots below in range.
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0]->itemTpl->tplid, 2001u);
    EXPECT_EQ(slots[1]->itemTpl->tplid, 2003u);
    window->onItemSlotClick(slots[1]);
    EXPECT_NE(engine::testing::findByType<ui::TipInfo>(scene), nullptr);
}

TEST_F(StoryDropWindowTest, AttackChecksInOrder) {
    // Each refused row fails a single check: energy is one short of the cost of 10 or 18 in the
    // first two, and exactly the cost in the next two, where the running sweep or the used-up runs
    // refuse instead. The last two rows show that exact energy and one remaining run are enough.
    struct Case {
        std::uint16_t story;
        int energy;
        long sweepSeconds;
        const char* limit;
        const char* toast;
    } cases[] = {
        {1, 9, 0, "", "Not enough energy."},
        {12, 17, 0, "", "Not enough energy."},
        {1, 10, 600, "", "A sweep is running."},
        {12, 18, 0, R"({"id": 12, "used": 2})", "No runs left today."},
        {1, 10, 0, "", nullptr},
        {12, 18, 0, R"({"id": 12, "used": 1})", nullptr},
    };
    level(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.story) + " energy " + std::to_string(c.energy));
        energy(c.energy);
        limits(c.limit);
        // A delivered sweep stays in gStory after the window closes. Without this the sweep of the
        // third row would still be running in the rows after it.
        dal::gStory->clearSweepResult();
        if (c.sweepSeconds) deliver(R"({"message": "story_sweep", "story": 1, "seconds": )" + std::to_string(c.sweepSeconds) + "}");
        StoryDropWindow* window = openStage(c.story);
        // The cost turns red only when energy is below it, so 10 energy against a cost of 10 is
        // not red.
        EXPECT_EQ(colourIs(window->getCostLabel(), kRed),
                  c.energy < StoryDropWindow::energyCost(entities::gTemplate->findStory(c.story)->mode));
        // Empties the list of sent opcodes, so the checks below see only what the attack click
        // sent.
        sentOpcodes();
        click(window->getAttackItem());
        const std::vector<std::string> shownToasts = toasts();
        if (c.toast) {
            EXPECT_EQ(shownToasts, std::vector<std::string>{c.toast});
            EXPECT_TRUE(sentOpcodes().empty());
        } else {
            EXPECT_TRUE(shownToasts.empty());
            EXPECT_EQ(sentOpcodes(), std::vector<int>{701});
        }
        closeAll();
    }
}

TEST_F(StoryDropWindowTest, AWeakArmyIsWarnedAtFourFifthsOfTheLevel) {
    // The advised level is four fifths of 30, which is 24: an army at 24 goes straight in and one
    // at 23 is warned. A stage that has been passed gives no warning, even at 23.
    struct Case {
        int armyLevel;
        bool passed;
        bool warned;
    } cases[] = {{23, false, true}, {24, false, false}, {23, true, false}};
    level(30);
    // Plenty of energy keeps the energy check from stopping the attack before the army is looked
    // at.
    energy(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armyLevel);
        army(c.armyLevel);
        progress(c.passed ? R"({"id": 17})" : "");
        StoryDropWindow* window = openStage(17);
        sentOpcodes();
        click(window->getAttackItem());
        if (c.warned) {
            EXPECT_NE(engine::testing::findLabel(tipBox(), "Your army is weak for this stage; level 24 is advised. Attack anyway?"),
                      nullptr);
            EXPECT_TRUE(sentOpcodes().empty());
            // The warning holds the request back until it is confirmed, so all three cases end
            // with the same single entry request.
            answerTipBox(true);
        }
        EXPECT_EQ(sentOpcodes(), std::vector<int>{701});
        closeAll();
    }
}

TEST_F(StoryDropWindowTest, CancellingTheMercenaryWarningOpensTheMercenaryTabForHeroOnly) {
    level(15);
    energy(100);
    mercenaries(1);
    // Both stages warn about a single mercenary and send nothing when cancelled, but only the hero
    // stage goes on to open the army window.
    for (std::uint16_t story : {12, 13}) {
        SCOPED_TRACE(story);
        StoryDropWindow* window = openStage(story);
        click(window->getAttackItem());
        EXPECT_NE(engine::testing::findLabel(tipBox(), "You have only one mercenary. Attack anyway?"), nullptr);
        answerTipBox(false);
        auto* armyWindow = engine::testing::findByType<ui::army::ArmyWindow>(scene);
        EXPECT_EQ(armyWindow != nullptr, story == 12);
        EXPECT_TRUE(sentOpcodes().empty());
        closeAll();
    }
    // With two mercenaries there is no question, and the click sends the entry request at once.
    mercenaries(2);
    click(openStage(12)->getAttackItem());
    EXPECT_EQ(sentOpcodes(), std::vector<int>{701});
}

TEST_F(StoryDropWindowTest, TheGuideIsOfferedTheAttackAtStepNineteenElseTheSweep) {
    // The last two rows have the same passed stage and differ only in the step, so the step
    // decides between attack and sweep. A stage that isn't passed has no sweep to show, and the
    // offer is then null.
    struct Case {
        std::uint32_t step;
        bool passed;
        const char* offered;
    } cases[] = {{5, false, "none"}, {19, true, "attack"}, {5, true, "sweep"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered);
        dal::gNovice->step = c.step;
        progress(c.passed ? R"({"id": 1})" : "");
        GuideTarget target;
        // The target is attached before the window opens, or it could miss the offer. It is new in
        // each round, so an earlier offer can't pass for this one.
        dal::gNovice->tipBoxNoviceEvent.attach(shared::bind_observer(&GuideTarget::offer, &target, target.observer));
        StoryDropWindow* window = openStage(1);
        wait(0.06f);
        engine::testing::TestClock::runFrames(1);
        // A node left at null would read as none below, so it must first be certain that an offer
        // was made at all.
        ASSERT_TRUE(target.offered);
        const std::string name = target.node == window->getAttackItem() ? "attack"
                                 : target.node == window->getSweepItem() ? "sweep"
                                 : target.node == nullptr                ? "none"
                                                                         : "other";
        EXPECT_EQ(name, c.offered);
        closeAll();
    }
}

TEST_F(StoryDropWindowTest, SweepHandsOverToTheSweepWindows) {
    progress(R"({"id": 1})");
    // With no sweep on record the item opens the panel for choosing the runs, and the stage popup
    // gives way to it.
    click(openStage(1)->getSweepItem());
    EXPECT_NE(engine::testing::findByType<ui::story::StorySweepPanle>(scene), nullptr);
    for (auto* panel : engine::testing::findAll<ui::story::StorySweepPanle>(scene)) panel->closeWindow(false);
    EXPECT_EQ(engine::testing::findByType<StoryDropWindow>(scene), nullptr);
    // Once a sweep is on record, the same item leads to the window of the running sweep.
    deliver(R"({"message": "story_sweep", "story": 1, "seconds": 600})");
    click(openStage(1)->getSweepItem());
    EXPECT_EQ(window(ui::WINDOW_STORY_SWEEP) != nullptr, true);
}

TEST_F(StoryDropWindowTest, RequestsAsTheServerGotThem) {
    level(15);
    energy(100);
    // Stage 13 has its one run used up here, since the buy button would be hidden otherwise.
    limits(R"({"id": 13, "used": 1})");
    support::expectGoldenRequests(server, {
        {"enter a stage past the army warning (u16 story id)",
         [this] {
             click(openStage(11)->getAttackItem());
             // The attack on stage 11 asks first, so the request is sent by the confirmation and
             // not by the click.
             answerTipBox(true);
         },
         701, "0B00"},
        {"buy a hell run (u16 story id)",
         [this] {
             click(openStage(13)->getBuyButton());
             answerTipBox(true);
         },
         705, "0D00"},
    });
}

}  // namespace
