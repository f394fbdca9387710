/*
 * Exercises the panel where the player picks on a wheel how many times to sweep a stage. Energy
 * and gold are delivered first, since they decide what the panel offers; then a test opens it,
 * turns the wheel with pick() and reads the previews or presses start. Start either refuses with a
 * toast and sends nothing, or sends the request whose answer replaces the panel with the sweep
 * window.
 */
#include "ui/story/StorySweepPanle.h"

#include <vector>

#include "dal/Story.h"
#include "engine/Label.h"
#include "entities/StoryTpl.h"
#include "entities/TemplateLoader.h"
#include "support/GoldenRequests.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollLabel.h"
#include "ui/story/StoryFixture.h"

namespace {

using ui::story::StorySweepPanle;

class StorySweepPanleTest : public support::StoryFixture {
protected:
    StorySweepPanle* openPanel(std::uint16_t storyId = 1) {
        StorySweepPanle* panel = StorySweepPanle::open(*entities::gTemplate->findStory(storyId));
        EXPECT_NE(panel, nullptr);
        engine::testing::TestClock::runFrames(1);
        return panel;
    }
    void energy(int value) { deliver(R"({"message": "energy", "energy": )" + std::to_string(value) + "}"); }
    // The wheel's position is the run count itself. The previews are read only after a frame has
    // run, and a number above the offered maximum may be asked for.
    static void pick(StorySweepPanle* panel, int runs) {
        panel->getWheel()->setPublicNodePos(float(runs));
        engine::testing::TestClock::runFrames(1);
    }
    void closeAll() {
        for (auto* window : engine::testing::findAll<ui::BaseWindow>(scene)) window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
};

TEST_F(StorySweepPanleTest, PreviewsFollowTheWheelWithinTheEnergy) {
    // One run takes 5 minutes and 5000 gold, and costs 10 energy on stage 1 and 18 on stage 12.
    // Energy 125 pays for 12 runs: 60 minutes, 120 energy, 60000 gold. On stage 12, 100 energy
    // would pay for 5 runs, but the day allows 2, so picking 7 previews 2 runs: 10 minutes, 36
    // energy, 10000 gold.
    struct Case {
        std::uint16_t story;
        int energy;
        int picked;
        const char* time;
        const char* energyText;
        const char* gold;
    } cases[] = {
        {1, 125, 12, "01:00:00", "120", "60000"},
        {1, 125, 1, "00:05:00", "10", "5000"},
        {12, 100, 7, "00:10:00", "36", "10000"},  // a hero stage's two runs a day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.energy) + " picking " + std::to_string(c.picked));
        energy(c.energy);
        StorySweepPanle* panel = openPanel(c.story);
        pick(panel, c.picked);
        EXPECT_EQ(panel->getTimeLabel()->getText(), c.time);
        EXPECT_EQ(panel->getEnergyLabel()->getText(), c.energyText);
        EXPECT_EQ(panel->getGoldLabel()->getText(), c.gold);
        EXPECT_TRUE(panel->getVipTipLabel()->isVisible());
        EXPECT_EQ(panel->getVipBonusLabel()->getText(), "0%");
        closeAll();
    }
}

// Mend: the wheel's maximum is kept in sixteen bits, so energy 2560 offers 256 runs, not one.
TEST_F(StorySweepPanleTest, TheWheelOffersEveryRunTheEnergyPaysFor) {
    // At 10 energy a run, 2560 gives 256 runs, one more than eight bits can hold. Energy 9 pays
    // for none, yet the wheel still offers 1 and leaves the refusal to the start button.
    for (int value : {2560, 9}) {
        SCOPED_TRACE(value);
        energy(value);
        StorySweepPanle* panel = openPanel();
        const std::size_t padding = 4;  // two empty slots at each end
        EXPECT_EQ(panel->getWheel()->getValues().size() - padding, value == 9 ? 1u : 256u);
        closeAll();
    }
}

TEST_F(StorySweepPanleTest, StartChecksEnergyThenGold) {
    // The first row has gold in plenty and is one energy short of a run; the second has the energy
    // and is one gold short of the 5000 for a single run.
    struct Case {
        int energy;
        int gold;
        const char* toast;
    } cases[] = {{9, 100000, "Not enough energy."}, {100, 4999, "Not enough gold."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        energy(c.energy);
        deliver(R"({"message": "wallet", "gold": )" + std::to_string(c.gold) + "}");
        StorySweepPanle* panel = openPanel();
        sentOpcodes();
        click(panel->getStartButton());
        EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
        EXPECT_TRUE(sentOpcodes().empty());
        closeAll();
    }
}

TEST_F(StorySweepPanleTest, TheSweepRecordHandsOverToTheSweepWindow) {
    energy(100);
    deliver(R"({"message": "wallet", "gold": 100000})");
    StorySweepPanle* panel = openPanel();
    // Three runs are within the ten that 100 energy pays for, so the count isn't cut and goes out
    // as 0300 after stage id 0100, low bytes first.
    pick(panel, 3);
    support::expectGoldenRequests(server, {
        {"start a sweep (u16 story id, u16 count, u8 0, u8 0)", [panel] { click(panel->getStartButton()); }, 710,
         "0100 0300 00 00"},
    });
    // The server's 711 arrives with the 710's answer.
    engine::testing::TestClock::runFrames(1);
    // The panel closes itself on the sweep record, so it is looked up in the scene and the old
    // pointer is not used again.
    EXPECT_EQ(engine::testing::findByType<StorySweepPanle>(scene), nullptr);
    EXPECT_NE(window(ui::WINDOW_STORY_SWEEP), nullptr);
}

}  // namespace
