/*
 * Follows the guide raised at level 18 from the institute through the ring menu into the
 * technology window, where it goes on only if no research is running and the crystal covers the
 * first gold level. Each case supplies crystal, research time and whether that level's record
 * exists, and the fixture turns them into tables and start state before the city is set up. One
 * suite runs four cases as far as the window; the other takes the affordable case on to the
 * started research and through a slow frame.
 */
#include "ui/weaknovice/BuildingOpenTech.h"

#include <fstream>
#include <sstream>

#include "dal/Character.h"
#include "scene/main/CityBuildingMenu.h"
#include "ui/Button.h"
#include "ui/tech/TechItem.h"
#include "ui/tech/TechWindow.h"
#include "ui/tech/UpgradeBox.h"
#include "ui/weaknovice/BuildingRevealFixture.h"

namespace {

using engine::testing::TestClock;
using ui::weaknovice::BuildingOpenTech;

constexpr int kInstitute = 2;
// The gold technology's first level costs 600 crystal in the sample tables.
constexpr int kFirstCost = 600;

// The starting conditions of one run and whether the guide is expected to go on past the
// technology window. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct Case {
    const char* name;
    int crystal;
    int researchSeconds;
    bool levelRecord;
    bool goesOn;
};

class BuildingOpenTechTest : public support::BuildingRevealFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        // Written before the base fixture runs, so the changed table is in place when the city is
        // set up.
        if (!GetParam().levelRecord) tables.write("tpl/technologies.xml", withoutGoldLevel1());
        BuildingRevealFixture::SetUp();
    }
    int level() const override { return 16; }
    int crystal() const override { return GetParam().crystal; }
    std::string cooldowns() const override {
        // The case's research time becomes the last entry: 600 gives kind 1 with 600 seconds left,
        // and 0 means no research is running.
        return R"({"kind": 4, "seconds": 0}, {"kind": 5, "seconds": 0}, {"kind": 1, "seconds": )" +
               std::to_string(GetParam().researchSeconds) + "}";
    }
    static std::string withoutGoldLevel1() {
        std::ifstream in(support::sampleDir() + "/tpl/technologies.xml");
        std::stringstream kept;
        // Works by lines: one holding both attributes in exactly this spelling is left out, so
        // each record must stand on a line of its own.
        for (std::string line; std::getline(in, line);)
            if (line.find(R"(tech_id="0" level="1")") == std::string::npos) kept << line << '\n';
        return kept.str();
    }
    // Level 18 with its notice: the guide queued and revealed; the institute, then its ring
    // menu's enter button, tapped through their holes.
    BuildingOpenTech* openTechWindow() {
        raiseLevel(18);
        BuildingOpenTech* guide = queuedGuide<BuildingOpenTech>();
        if (!guide) return nullptr;
        TestClock::advance(RevealSeconds);
        EXPECT_FALSE(tapHole(guide)) << "the institute";
        EXPECT_TRUE(tapSwallowed(engine::Point(10, 10))) << "the ring menu is on its way";
        // The ring menu needs this time to slide in; the hole moves to its enter button once that
        // button rests.
        TestClock::advance(0.35f);
        scene::main::CityBuildingMenu* menu = city->getCityLayer()->getBuildingMenu();
        EXPECT_TRUE(holeOver(guide, menu->getEnterButton()));
        EXPECT_FALSE(tapSwallowed(menu->getEnterButton()));
        TestClock::advance(0.1f);
        return guide;
    }
};

TEST_P(BuildingOpenTechTest, TheTechnologyWindowGoesOnOnlyWithoutResearchAndWithTheCrystal) {
    BuildingOpenTech* guide = openTechWindow();
    ASSERT_NE(guide, nullptr);
    // Checked before the guide's state, so that a guide ending early is not confused with a window
    // that never opened.
    ASSERT_NE(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_TECH), nullptr) << "opened by the enter button";
    EXPECT_EQ(guide->isFinished(), !GetParam().goesOn);
    // A guide that stops here has no hole over the gold technology, so leaving the scene is all
    // there is to check.
    if (!GetParam().goesOn) {
        EXPECT_EQ(guide->getParent(), nullptr);
        return;
    }
    ui::tech::TechItem* gold = guide->getTechWindow()->getGoldItem();
    EXPECT_TRUE(holeOver(guide, gold));
    EXPECT_EQ(guide->getArrow()->getRotation(), 180);
}

// Crystal of 600 exactly meets the cost and goes on, while 599 does not. The other two cases have
// 5000, so price cannot be what stops them: one is held by 600 s of research, the other by the
// missing level record.
INSTANTIATE_TEST_SUITE_P(
    Research, BuildingOpenTechTest,
    ::testing::Values(Case{"CrystalEqualToTheCost", kFirstCost, 0, true, true},
                      Case{"CrystalBelowTheCost", kFirstCost - 1, 0, true, false},
                      Case{"ResearchRunning", 5000, 600, true, false},
                      Case{"NoLevelRecordIsNotAffordable", 5000, 0, false, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A class of its own so that the walk can have its own case list; on the base class its tests
// would also run with the three cases in which the guide ends at the window.
class BuildingOpenTechWalkTest : public BuildingOpenTechTest {};

TEST_P(BuildingOpenTechWalkTest, TheResearchStartedThenTheNextTouchEndsTheGuide) {
    BuildingOpenTech* guide = openTechWindow();
    ASSERT_NE(guide, nullptr);
    ASSERT_FALSE(guide->isFinished());
    ui::tech::TechItem* gold = guide->getTechWindow()->getGoldItem();
    EXPECT_FALSE(tapSwallowed(gold)) << "the gold technology opens its box";
    TestClock::advance(0.1f);
    ui::tech::UpgradeBox* box = guide->getUpgradeBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(holeOver(guide, box->getUpgradeButton()));
    EXPECT_NE(guide->getRing(), nullptr);
    EXPECT_TRUE(tapSwallowed(engine::Point(10, 10)));
    deliver("");

    EXPECT_FALSE(tapSwallowed(box->getUpgradeButton()));
    // Runs the exchange that brings the technology update, and takes the requests sent so far out
    // of the way of the flag check at the end.
    settle();
    EXPECT_TRUE(guide->isUpgraded()) << "the server's technology update";
    // The case starts with 600 crystal and the research costs 600, so nothing is left.
    EXPECT_EQ(dal::gCharacter->wallet.crystal, 0u) << "the research took the crystal";
    EXPECT_EQ(guide->getMask(), nullptr);
    EXPECT_FALSE(guide->getArrow()->isVisible());
    EXPECT_EQ(guide->getRing(), nullptr);
    EXPECT_EQ(bubbleTexts(guide), (std::vector<std::string>{"The research has", "started", ".", "Come back when it is done."}));
    EXPECT_FALSE(guide->isFinished());

    // The mask is already gone, so the guide itself has to claim this touch.
    EXPECT_TRUE(tapSwallowed(engine::Point(10, 10))) << "the closing touch is the guide's";
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_EQ(flagRequests(settle()), std::vector<int>{10});
}

// The menu's first animation frame moves nothing: after one slow frame its buttons still slide
// when the menu step is due. The hole waits for the enter button to rest, so the tap reaches it.
TEST_P(BuildingOpenTechWalkTest, ASlowFrameLetsTheMenuStepWaitForTheEnterButtonToRest) {
    raiseLevel(18);
    BuildingOpenTech* guide = queuedGuide<BuildingOpenTech>();
    ASSERT_NE(guide, nullptr);
    TestClock::advance(RevealSeconds);
    EXPECT_FALSE(tapHole(guide)) << "the institute";
    // Together 0.35 s, as long as openTechWindow waits, but in two frames; the button has
    // therefore not come to rest and the tap below is still swallowed.
    TestClock::step(0.25f);
    TestClock::step(0.1f);
    EXPECT_TRUE(tapSwallowed(engine::Point(10, 10))) << "the enter button still slides";
    TestClock::advance(0.3f);
    ui::Button* enter = city->getCityLayer()->getBuildingMenu()->getEnterButton();
    EXPECT_TRUE(holeOver(guide, enter));
    EXPECT_FALSE(tapSwallowed(enter));
    TestClock::advance(0.1f);
    EXPECT_NE(guide->getTechWindow(), nullptr) << "the enter button opened the technology window";
}

// A single case, the one in which the guide goes on; its crystal equals the cost, which is why the
// walk can expect a balance of exactly 0.
INSTANTIATE_TEST_SUITE_P(Research, BuildingOpenTechWalkTest,
                         ::testing::Values(Case{"CrystalEqualToTheCost", kFirstCost, 0, true, true}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
