/*
 * Builds talent tips from a delivered natures message and compares their label texts in order. The
 * tip takes its state from the last message, so natures() has to run before NatureTip::create().
 */
#include "ui/nature/NatureTip.h"

#include "ui/HeroWindowFixture.h"
#include "dal/SentRequest.h"
#include "engine/Label.h"
#include "testing/NodeQueries.h"
#include "ui/Scale9Button.h"

namespace {

using ui::nature::NatureTip;
using Texts = std::vector<std::string>;


class NatureTipTest : public support::HeroWindowTest {
protected:
    // The two lists are pasted in as JSON arrays, so callers pass text such as "[1001]" or "[]".
    void natures(int points, const char* learned, const char* raisable) {
        deliver(std::string(R"({"message": "natures", "level": 1, "points": )") + std::to_string(points) +
                R"(, "learned": )" + learned + R"(, "raisable": )" + raisable + "}");
    }
};

TEST_F(NatureTipTest, LinesByWhatTheTalentAllows) {
    struct Case {
        const char* name;
        int points;
        const char* learned;
        const char* raisable;
        std::uint16_t id, group;
        Texts lines;
    };
    // An ordinary id is the group times ten plus the level, so 12 is group 1 at level 2; the base
    // group 1000 simply adds the level. The Upgrade line follows the raisable list, even at the
    // last level, and a need appears only with a free point.
    const std::vector<Case> cases = {
        {"raisable base talent", 1, "[1001]", "[1002]", 1001, 1000,
         {"Root", " Lv.1", "Description:", "Base talent 1", "Next level:", "Root", " Lv.2", "Description:",
          "Base talent 2", "Upgrade"}},
        {"raisable at the last level", 1, "[12]", "[12]", 12, 1,
         {"Talent 1", " Lv.2", "Description:", "Talent 1 level 2", "Next level:", "Highest level reached", "Upgrade"}},
        {"learned at the last level", 1, "[12]", "[]", 12, 1,
         {"Talent 1", " Lv.2", "Description:", "Talent 1 level 2", "Highest level reached"}},
        {"a need shown while points are free", 1, "[21]", "[]", 21, 2,
         {"Talent 2", " Lv.1", "Description:", "Talent 2 level 1", "Needs:", "Talent level 4"}},
        {"no need without free points", 0, "[21]", "[]", 21, 2, {"Talent 2", " Lv.1", "Description:", "Talent 2 level 1"}},
        {"the base talent never shows its need", 1, "[1001]", "[]", 1001, 1000,
         {"Root", " Lv.1", "Description:", "Base talent 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        natures(c.points, c.learned, c.raisable);
        NatureTip* tip = NatureTip::create(c.id, c.group);
        // Stops here on a null tip, before its labels are walked.
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(textsOf(tip, false), c.lines);
    }
}

TEST_F(NatureTipTest, TheUpgradeSendsTheNextTalentAndAGroupWithoutEntryHasNoTip) {
    natures(1, "[1001]", "[1002]");
    NatureTip* tip = NatureTip::create(1001, 1000);
    scene->addChild(tip);
    tip->getUpgradeButton()->activate(nullptr);
    // The request names the next talent and not the one shown: 1002 is 0x03EA, low byte first EA
    // 03.
    EXPECT_EQ(deliver(""), (std::vector<std::string>{sent(41, "EA03")}));
    // A null tip is the normal answer for a group the table doesn't have, so callers must check
    // for it.
    EXPECT_EQ(NatureTip::create(5001, 500), nullptr);
}

}  // namespace
