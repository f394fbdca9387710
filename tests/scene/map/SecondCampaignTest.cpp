/*
 * Checks at which tutorial steps entering a map brings up a SecondCampaign node and puts a
 * NoviceMark on the nearest monster. Each parameter gives a step and whether a mark is due.
 * enter() stores the step, runs the base SetUp, opens the map and moves the clock past the mark's
 * delay. The step has to be stored first, because startState() writes step_ into the JSON the
 * session starts from.
 */
#include "scene/map/SecondCampaign.h"

#include <gtest/gtest.h>

#include <string>

#include "MapSession.h"
#include "engine/Label.h"
#include "scene/map/MapScene.h"
#include "scene/map/Monster.h"
#include "scene/map/NoviceMark.h"
#include "scene/map/Stage.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"

namespace {

// An ordinary map (1) with a wolf near the player and one far away, entered at a tutorial step.
struct Entry {
    std::uint32_t step;
    bool marked;
};

class SecondCampaignTest : public maptest::MapSession, public ::testing::WithParamInterface<Entry> {
protected:
    // GoogleTest calls this before the test body, while step_ is still 0, so it does nothing and
    // enter() calls the base SetUp later.
    void SetUp() override {}

    // A failed ASSERT_NE leaves only this helper, so the test checks stage() again before using
    // it.
    void enter(std::uint32_t step) {
        step_ = step;
        maptest::MapSession::SetUp();
        ASSERT_NE(openMap(), nullptr);
        engine::testing::TestClock::advance(scene::map::SecondCampaign::kMarkDelay + 0.05f);
    }
    std::string startState() const override {
        return R"({"step": )" + std::to_string(step_) +
               R"(, "map": {"map_id": 1, "story": 1, "x": 300, "y": 600, "units": )" + units() + "}}";
    }
    // From the player at (300, 600) unit 22 is about 158 away and unit 21 about 1077. The far wolf
    // comes first both in the list and by id, so choosing by order would mark the wrong one.
    std::string units() const override {
        return R"([{"id": 23, "type": 10, "uid": 1001, "x": 300, "y": 600},
                   {"id": 21, "type": 3, "tplid": 2, "x": 1300, "y": 200},
                   {"id": 22, "type": 3, "tplid": 2, "x": 450, "y": 650}])";
    }

    scene::map::Monster* unit(std::uint32_t id) const {
        const auto found = stage()->getUnits().find(id);
        return found == stage()->getUnits().end() ? nullptr : dynamic_cast<scene::map::Monster*>(found->second);
    }

    std::uint32_t step_ = 0;
};

TEST_P(SecondCampaignTest, TheLastTutorialStepsMarkOnlyTheNearestMonster) {
    const Entry c = GetParam();
    enter(c.step);
    ASSERT_NE(stage(), nullptr);
    scene::map::Monster* near = unit(22);
    scene::map::Monster* far = unit(21);
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(engine::testing::findByType<scene::map::SecondCampaign>(mapScene) != nullptr, c.marked);
    scene::map::NoviceMark* mark = scene::map::NoviceMark::find(near);
    EXPECT_EQ(mark != nullptr, c.marked);
    EXPECT_EQ(scene::map::NoviceMark::find(far), nullptr);
    // At step 21 no mark is due, so the label is checked for steps 19 and 20 only.
    if (!mark) return;
    const engine::Label* label = engine::testing::findByType<engine::Label>(mark);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getText(), "Fight!");
}

INSTANTIATE_TEST_SUITE_P(Steps, SecondCampaignTest,
                         ::testing::Values(Entry{19, true}, Entry{20, true}, Entry{21, false}),
                         [](const ::testing::TestParamInfo<Entry>& info) {
                             return "Step" + std::to_string(info.param.step);
                         });

}  // namespace
