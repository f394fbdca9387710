/*
 * Checks the opening that WorkshopGuideBase gives to workshop guides. OpeningProbe passes its
 * settings to openWorkshop() and records the calls that come back: pointWorkshopStep() for the
 * first step and onTabChange() for a tab choice. show() points at the menu's workshop button, or
 * ends at once when the flag is set or the quest reached. Opening the workshop then runs the step,
 * and the guide ends if that window closes, another opens without it, or the wanted tab does not
 * exist.
 */
#include "ui/weaknovice/WorkshopGuideBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ColorLayer.h"
#include "engine/Sprite.h"
#include "scene/SceneMgr.h"
#include "shared/Retainer.h"
#include "testing/NodeQueries.h"
#include "ui/TabItem.h"
#include "ui/Tabs.h"
#include "ui/combatreport/CombatReportWindow.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/WeakNoviceGuider.h"
#include "ui/weaknovice/WorkshopGuideScreen.h"

namespace {

using engine::testing::TestClock;
using ui::weaknovice::BubbleRun;
using ui::weaknovice::WorkshopGuideBase;
using ui::weaknovice::WorkshopOpening;
using workshopguide::flagRequestBody;
using workshopguide::requestsOf;

constexpr const char* kAnimations[] = {"around0", "around4", "arrow"};
constexpr BubbleRun kText[] = {ui::weaknovice::white("weaknovice_workshop1_1")};

// The opening with a first step that points at one tab and counts what it is given.
class OpeningProbe : public WorkshopGuideBase {
public:
    static OpeningProbe* create() { return engine::createAutoreleased<OpeningProbe>(); }
    void show(engine::Node* node) override {
        // centred is read here, so it has to be set before show(), while tab is read each time the
        // step runs.
        openWorkshop(node, WorkshopOpening{dal::WEAK_NOVICE_STRENGTH_WEAPON, kAnimations, kText, centred, false});
    }

    unsigned tab = 2;
    bool centred = false;
    int steps = 0;
    std::vector<int> tabs;

protected:
    void pointWorkshopStep() override {
        ++steps;
        pointTab(tab, 50);
    }
    void onTabChange(int index) override { tabs.push_back(index); }
};

class WorkshopGuideBaseTest : public workshopguide::WorkshopGuideTest {
protected:
    std::uint64_t uid() const override { return 4310; }
    // The quest is set up short of its target of 3, since a reached one would end the guide in
    // show(). The guide is created but not shown, so a test can change the probe first.
    void SetUp() override {
        WorkshopGuideTest::SetUp();
        server.command(R"({"cmd": "guide_quest", "quest": 1012, "target": 3})");
        deliver("");
        guide = OpeningProbe::create();
        hold = shared::Retainer(guide);
    }
    void show() { guide->show(city->getMenuLayer()); }

    OpeningProbe* guide = nullptr;
    shared::Retainer hold;
};

TEST_F(WorkshopGuideBaseTest, TheOpeningHolesTheMenusWorkshopButtonAndSendsTheFlag) {
    show();
    ASSERT_FALSE(guide->isFinished());
    engine::Node* button = workshopButton();
    ASSERT_NE(guide->getMask(), nullptr);
    EXPECT_EQ(guide->getMask()->getClearRect()->getPosition(), engine::testing::worldOrigin(button));
    EXPECT_EQ(guide->getMask()->getClearRect()->getContentSize(), button->getContentSize());
    const engine::Size size = button->getContentSize();
    // The arrow stands over the middle of the button, two button heights up from its origin: an 80
    // by 60 button at (100, 20) gives (140, 140).
    EXPECT_EQ(guide->getArrow()->getPosition(),
              engine::testing::worldOrigin(button) + engine::Point(size.width / 2, 2 * size.height));
    EXPECT_EQ(guide->getArrow()->getRotation(), 90);
    EXPECT_EQ(guide->getRing()->getScale(), WorkshopGuideBase::RingScale);
    EXPECT_EQ(guide->getGuider()->getPosition(), engine::Point(360, 320 - 100));
    const auto flags = requestsOf(settle(), 1203);
    ASSERT_EQ(flags.size(), 1u) << "the flag goes out at show";
    EXPECT_NE(flags[0].find("body=" + flagRequestBody(dal::WEAK_NOVICE_STRENGTH_WEAPON)), std::string::npos);

    OpeningProbe* centred = OpeningProbe::create();
    shared::Retainer second(centred);
    centred->centred = true;
    // The first guide's show() set the flag, and with it set the second guide would end at once.
    dal::gNovice->flags.reset(dal::WEAK_NOVICE_STRENGTH_WEAPON);
    centred->show(city->getMenuLayer());
    // Centring changes x from 360 to 380 and leaves y at 220.
    EXPECT_EQ(centred->getGuider()->getPosition(), engine::Point(480 - 100, 320 - 100));
}

TEST_F(WorkshopGuideBaseTest, ASetFlagOrAReachedQuestEndsItInShow) {
    struct Case {
        const char* what;
        bool flagged;
        const char* quest;  // pushed before show
    } cases[] = {
        {"flag set", true, nullptr},
        {"quest reached", false, R"({"cmd": "guide_quest", "quest": 1012, "progress": 3, "target": 3})"},
    };
    // The flag row has to come first: the quest row leaves the quest reached, which would end a
    // later probe by itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.flagged) dal::gNovice->flags.set(dal::WEAK_NOVICE_STRENGTH_WEAPON);
        else dal::gNovice->flags.reset(dal::WEAK_NOVICE_STRENGTH_WEAPON);
        if (c.quest) {
            server.command(c.quest);
            deliver("");
        }
        OpeningProbe* probe = OpeningProbe::create();
        shared::Retainer held(probe);
        probe->show(city->getMenuLayer());
        EXPECT_TRUE(probe->isFinished());
        EXPECT_EQ(probe->getParent(), nullptr);
        EXPECT_EQ(probe->getMask(), nullptr);
    }
}

TEST_F(WorkshopGuideBaseTest, EachOpeningRunsTheFirstStepOnceLaterButTheTabHandlerIsAttachedOnce) {
    show();
    ui::workshop::WorkshopWindow* window = openWorkshop();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(guide->getWorkshopWindow(), window);
    EXPECT_EQ(guide->steps, 1);
    EXPECT_EQ(guide->getParent(), engine::Director::getInstance()->getRunningScene()) << "lifted above the window";
    ui::TabItem* inlay = window->getTabs()->getTabByIndex(2);
    EXPECT_EQ(guide->getTarget(), inlay);
    EXPECT_EQ(guide->getMask()->getClearRect()->getPosition(), engine::testing::worldOrigin(inlay));

    // The report opens over the workshop, so the guide goes on; with no workshop open, the same
    // call ends it.
    ui::combatreport::CombatReportWindow::open();
    TestClock::advance(WorkshopGuideBase::StepDelay / 2);
    EXPECT_EQ(guide->steps, 1) << "not before 0.05 s";
    // Half a delay has passed and a whole one follows, so 1.5 delays lie behind the opening when
    // the count is read.
    TestClock::advance(WorkshopGuideBase::StepDelay);
    EXPECT_EQ(guide->steps, 2) << "another window over the workshop runs the first step again";
    EXPECT_FALSE(guide->isFinished());

    // The step has run twice by now, so a handler attached at each run would record {0, 0}.
    window->getTabs()->setSelectTab(0);
    EXPECT_EQ(guide->tabs, (std::vector<int>{0})) << "one handler however often the step ran";
}

TEST_F(WorkshopGuideBaseTest, ClosingAWindowOrOpeningAnotherOutsideTheWorkshopEndsIt) {
    show();
    ui::combatreport::CombatReportWindow::open();
    EXPECT_TRUE(guide->isFinished()) << "another window, no workshop";
    EXPECT_EQ(guide->getParent(), nullptr);

    // The first guide is over, but its flag would end the second one in show(), and the report
    // window is still open, so both are cleared before going on.
    dal::gNovice->flags.reset(dal::WEAK_NOVICE_STRENGTH_WEAPON);
    scene::SceneMgr::closeAllBaseWindows();
    TestClock::runFrames(1);
    OpeningProbe* second = OpeningProbe::create();
    shared::Retainer held(second);
    second->show(city->getMenuLayer());
    ui::workshop::WorkshopWindow* window = openWorkshop();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(second->isFinished());
    window->closeWindow(false);
    TestClock::runFrames(1);
    EXPECT_TRUE(second->isFinished()) << "the workshop closed";
}

TEST_F(WorkshopGuideBaseTest, ATabBarShorterThanTheTabEndsIt) {
    // Index 5 lies past the end of the tab bar. The one counted step shows that the guide got as
    // far as pointing and ended there, not earlier.
    guide->tab = 5;
    show();
    ASSERT_NE(openWorkshop(), nullptr);
    EXPECT_EQ(guide->steps, 1);
    EXPECT_TRUE(guide->isFinished());
    EXPECT_FALSE(dal::gNovice->guideTargetFlag);
}

}  // namespace
