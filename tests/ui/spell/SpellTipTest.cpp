/*
 * Builds the tip for one skill id and checks the text lines, colours, positions and size that
 * result. Each test goes through tipFor, which hands the id and two flags to setSkillId; the
 * finished node tree is then read back by label text. The last test also puts the tip into the
 * scene and moves the test clock, because the upgrade button reaches the tutorial guide only after
 * a delay.
 */
#include "ui/spell/SpellTip.h"

#include "ui/HeroWindowFixture.h"
#include "dal/Novice.h"
#include "engine/Label.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "ui/Scale9Button.h"
#include "ui/spell/SpellTipItem.h"

namespace {

using ui::spell::SpellTip;
using Texts = std::vector<std::string>;


engine::Label* labelOf(SpellTip* tip, const std::string& text) { return engine::testing::findLabel(tip, text); }

class SpellTipTest : public support::HeroWindowTest {
protected:
    SpellTip* tipFor(std::uint16_t id, bool canAdd, bool learned) {
        SpellTip* tip = SpellTip::create();
        tip->setSkillId(id, canAdd, learned);
        return tip;
    }
};

// The lists are compared whole, so a missing, extra or reordered line fails the row. Ids 101 to
// 103 are levels of one skill: they share the name Skill 101, while the effect text follows the
// id. With 101 raisable the tip holds two blocks, level 1 and level 2, and the anger goes from 11
// to 12.
TEST_F(SpellTipTest, LinesByWhatTheSkillAllows) {
    struct Case {
        const char* name;
        std::uint16_t id;
        bool canAdd, learned;
        Texts lines;
    };
    const std::vector<Case> cases = {
        {"raisable: the next level and the button", 101, true, true,
         {"[One enemy in front]", "Next level:", "Skill 101", " Lv.1", "Cool-down:", "2 s", "Anger:", "11",
          "Description:", "Effect of 101", "Skill 101", " Lv.2", "Cool-down:", "2 s", "Anger:", "12", "Description:",
          "Effect of 102", "Upgrade"}},
        {"passive: bracketed, no rows", 131, false, true,
         {"[Passive]", "Skill 131", "Description:", "Effect of 131", "Highest level reached"}},
        {"learned at its last level", 103, false, true,
         {"[One enemy in front]", "Skill 101", "Cool-down:", "3 s", "Anger:", "13", "Description:",
          "Effect of 103", "Highest level reached"}},
        {"raisable at its last level", 103, true, true,
         {"[One enemy in front]", "Cool-down:", "Skill 101", " Lv.3", "Cool-down:", "3 s", "Anger:", "13",
          "Description:", "Effect of 103"}},
        {"unlearned with two required spells", 141, false, false,
         {"[One enemy in front]", "Skill 141", "Cool-down:", "1 s", "Anger:", "11", "Description:",
          "Effect of 141", "Needs:", "Skill 101 Lv.1", "Skill 111 Lv.1", "Character level 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpellTip* tip = tipFor(c.id, c.canAdd, c.learned);
        EXPECT_EQ(textsOf(tip, true), c.lines);
        EXPECT_GE(tip->getContentSize().height, 120);
    }
    EXPECT_EQ(labelOf(tipFor(103, false, true), "Highest level reached")->getColor(), (engine::Rgb{255, 0, 0}));
}

TEST_F(SpellTipTest, TwoRequiredSpellsLiftTheHeadingBySix) {
    SpellTip* two = tipFor(141, false, false);
    SpellTip* one = tipFor(142, false, false);
    // Both gaps are measured from the character level line of the same tip, so a difference in
    // where the two tips place their contents cancels out.
    const float twoGap = labelOf(two, "Needs:")->getPositionY() - labelOf(two, "Character level 5")->getPositionY();
    const float oneGap = labelOf(one, "Needs:")->getPositionY() - labelOf(one, "Character level 10")->getPositionY();
    EXPECT_FLOAT_EQ(twoGap - oneGap, 6);
    EXPECT_EQ(labelOf(two, "Skill 101 Lv.1")->getColor(), (engine::Rgb{255, 0, 0}));
}

// An id without a spell still yields a tip with a size; its height of 120 is the same floor the
// rows above are held to.
TEST_F(SpellTipTest, AMissingSpellGivesTheLeastHeight) {
    SpellTip* tip = tipFor(999, true, true);
    EXPECT_EQ(tip->getContentSize(), engine::Size(300, 120));
}

TEST_F(SpellTipTest, DuringTutorialStep21TheUpgradeButtonIsHandedToTheWaitingGuide) {
    struct Seen {
        void onTarget(engine::Node* node) { nodes.push_back(node); }
        std::vector<engine::Node*> nodes;
    } seen;
    dal::gNovice->tipNoviceEvent.attach(shared::bind(&Seen::onTarget, &seen));
    // Step and flag must both match: 21 without a waiting guide and 20 with one hand over nothing.
    for (auto [step, waiting, handed] : {std::tuple{21u, true, true}, std::tuple{21u, false, false}, std::tuple{20u, true, false}}) {
        SCOPED_TRACE(step);
        // One recorder serves all the rows, so nodes from the row before must go first.
        seen.nodes.clear();
        dal::gNovice->step = step;
        dal::gNovice->guideTargetFlag = waiting;
        SpellTip* tip = tipFor(101, true, true);
        scene->addChild(tip);
        engine::testing::TestClock::step(0.02f);
        // A step of 0.02 s is too early for the hand-over; the further 0.1 s is enough.
        EXPECT_TRUE(seen.nodes.empty());
        wait(0.1f);
        EXPECT_EQ(seen.nodes, handed ? std::vector<engine::Node*>{tip->getUpgradeButton()} : std::vector<engine::Node*>{});
        EXPECT_EQ(tip->getNoviceMark(), handed ? 1 : 0);
        tip->removeFromParent();
    }
}

}  // namespace
