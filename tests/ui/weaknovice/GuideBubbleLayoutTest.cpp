// Every feature guide's bubble, as its guide writes it with the sample texts, on the screen sizes
// the game runs at: each label inside the bubble and the screen, none over another, and no two
// runs of a row joined without a blank.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "GameUtils.h"
#include "dal/Novice.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "scene/Monitor.h"
#include "scene/main/MainMenuLayer.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/GuildUtils.h"
#include "ui/novice/MaskLayer.h"
#include "support/LayoutChecks.h"
#include "support/TableSet.h"
#include "testing/ResourceHooks.h"
#include "ui/novice/NoviceStoryFight.h"
#include "ui/weaknovice/BuildingOpenArena.h"
#include "ui/weaknovice/BuildingOpenArmy.h"
#include "ui/weaknovice/BuildingOpenCouncil.h"
#include "ui/weaknovice/BuildingOpenMaze.h"
#include "ui/weaknovice/BuildingOpenRewardHall.h"
#include "ui/weaknovice/BuildingOpenSlave.h"
#include "ui/weaknovice/BuildingOpenTech.h"
#include "ui/weaknovice/BuildingOpenWarehouse.h"
#include "ui/weaknovice/BuildingRevealFixture.h"
#include "ui/weaknovice/GuideArmies.h"
#include "ui/weaknovice/NoviceActiveStory.h"
#include "ui/weaknovice/NoviceArmy.h"
#include "ui/weaknovice/NoviceFriend.h"
#include "ui/weaknovice/NoviceGuildDonate.h"
#include "ui/weaknovice/NoviceGold.h"
#include "ui/weaknovice/NoviceHoroscope.h"
#include "ui/weaknovice/NoviceInlay.h"
#include "ui/weaknovice/NoviceMakeEquip.h"
#include "ui/weaknovice/NoviceMakeStone.h"
#include "ui/weaknovice/NoviceMercenary.h"
#include "ui/weaknovice/NoviceSoul.h"
#include "ui/weaknovice/NoviceStorySweep.h"
#include "ui/weaknovice/NoviceSwordsman.h"
#include "ui/weaknovice/NoviceWash.h"
#include "ui/weaknovice/QuestIcon.h"
#include "ui/weaknovice/StrengthWeapon.h"
#include "ui/weaknovice/UpgradeArmy.h"

namespace {

using engine::testing::TestClock;
using ui::weaknovice::WeakNoviceBase;
using ui::weaknovice::WeakNoviceGuider;

// How long a step may take to write its bubble (reveals, delayed steps), looked at this often.
constexpr float kStepDeadline = 3.0f;
constexpr float kLookSeconds = 0.05f;
// A guide is tapped through at most this many steps.
constexpr int kMaxSteps = 8;

// Declared ahead because Raise and Case name the fixture, while the fixture's own parameter type
// needs Case complete.
class GuideBubbleLayoutTest;
using Raise = WeakNoviceBase* (*)(GuideBubbleLayoutTest&);

// One guide to check. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct Case {
    const char* name;
    // The level the account logs in with. A guide raised by a level notice starts below that
    // level, as BuildingOpenTech does with 16 before the rise to 18.
    int level;
    // Brings the guide up on the prepared city and returns it, or null when it did not show.
    Raise raise;
};

struct Screen {
    float width, height;
};

// GoogleTest finds these overloads by argument type and prints the name or the size in place of
// the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.width << " x " << screen.height; }

// Each test logs in at its case's level on its screen size, raises one guide and walks through its
// bubbles. The raising functions are static and public so that kGuides can hold their addresses;
// they reach the protected helpers through the fixture reference they are given.
class GuideBubbleLayoutTest : public support::BuildingRevealFixture,
                              public ::testing::WithParamInterface<std::tuple<Case, Screen>> {
public:
    // The quest number is a template argument, not a parameter, so that each instance has the
    // plain signature of Raise and fits the table.
    template <class Guide, int Quest>
    static WeakNoviceBase* byQuest(GuideBubbleLayoutTest& test) {
        test.listQuest(Quest);
        return test.queuedGuide<Guide>();
    }
    template <class Guide, int Level>
    static WeakNoviceBase* byLevel(GuideBubbleLayoutTest& test) {
        test.raiseLevel(Level);
        return test.queuedGuide<Guide>();
    }
    // The end of a level's gift chain queues the guide of that level.
    template <class Guide, int Level>
    static WeakNoviceBase* byGiftChain(GuideBubbleLayoutTest& test) {
        // Calls the monitor directly, with no message from the server, so the account must already
        // log in at a fitting level; the one case using this has 27 in both places.
        scene::Monitor::getInstance()->onGiftMsgEnd(Level);
        return test.queuedGuide<Guide>();
    }
    // The guild home opened as the player opens it; its guide follows its entry.
    static WeakNoviceBase* guildHome(GuideBubbleLayoutTest& test) {
        ui::guild::GuildInfoWindow::open();
        test.settle();
        return test.queuedGuide<ui::weaknovice::NoviceGuildDonate>();
    }
    // Its card past, as the horoscope's opening leaves it.
    static WeakNoviceBase* horoscope(GuideBubbleLayoutTest& test) {
        dal::gNovice->flags.reset(dal::WEAK_NOVICE_HOROSCOPE_OPEN);
        return onCityMenu<ui::weaknovice::NoviceHoroscope>(test);
    }
    template <class Guide>
    static WeakNoviceBase* onCityMenu(GuideBubbleLayoutTest& test) {
        return shown<Guide>(test, test.city->getMenuLayer());
    }
    // A forced lesson at its tutorial step, on the city.
    template <class Guide, int Step>
    static WeakNoviceBase* lesson(GuideBubbleLayoutTest& test) {
        // Set before shown() creates the guide, so that the guide finds the tutorial at its step
        // from the start.
        dal::gNovice->step = Step;
        return shown<Guide>(test, test.city);
    }
    template <class Guide>
    static WeakNoviceBase* onRunningScene(GuideBubbleLayoutTest& test) {
        return shown<Guide>(test, nullptr);
    }
    template <class Guide>
    static WeakNoviceBase* shown(GuideBubbleLayoutTest& test, engine::Node* on) {
        // Bypasses the popup queue: the guide is created and shown at once. It is retained before
        // show(), because the test goes on reading isFinished() and getParent() after the guide
        // may have left the scene.
        Guide* guide = Guide::create();
        test.hold = shared::Retainer(guide);
        guide->show(on);
        return guide;
    }

protected:
    // The frame size and the army table come before the base SetUp, which builds the city from
    // them. The sample texts come after it and replace those loaded until then.
    void SetUp() override {
        TestClock::setFrameSize(screenSize().width, screenSize().height);
        tables.write("tpl/army.xml", weaknovicetest::kThreeLevelArmies);
        BuildingRevealFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before going on.
        if (HasFatalFailure()) return;
        // The bubble and the portrait at the sample art's sizes, the texts the player reads.
        engine::testing::registerImage("ui/novice/description_bg.png", 600, 140);
        engine::testing::registerImage("ui/drama/1001_half.png", 240, 320);
        engine::Files* files = engine::Files::getInstance();
        std::vector<std::string> paths = files->getSearchPaths();
        // Placed first in the search order, so a sample file wins over one of the same name
        // further down.
        paths.insert(paths.begin(), support::sampleDir());
        files->setSearchPaths(paths);
        // Drops the shared instance, so that the next line builds a new one and loads its strings
        // through the changed search paths.
        GameUtils::purgeGameUtils();
        GameUtils::sharedGameUtils()->initLocalizedStrings();
    }
    void TearDown() override {
        ui::novice::MaskLayer::destroyInstance();
        ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
        BuildingRevealFixture::TearDown();
        // Purged last, so that the sample texts do not stay behind in the shared instance for
        // later tests in the same process.
        GameUtils::purgeGameUtils();
    }
    int level() const override { return std::get<0>(GetParam()).level; }
    // The reveals' city with what the other guides need: the friend card seen, friends to
    // recommend, a first army unit the barrack and the soul can upgrade, a guild, and a bag of
    // equipment and gems for the workshop.
    std::string startState() const override {
        // Replaces the base fixture's whole state, so overriding cooldowns() or moreStart() has no
        // effect here. The army unit at level 1 needs 1000 soul to move up, which character()
        // covers with 5000, and building type 1 stands at level 2 where the base has 1.
        return R"({"buildings": [{"type": 0, "level": 2}, {"type": 1, "level": 2}, {"type": 2, "level": 3},
                   {"type": 3, "level": 1}], "technologies": [{"type": 0, "level": 1}],
                   "cooldowns": [{"kind": 4, "seconds": 0}, {"kind": 5, "seconds": 0}], "quests": [],
                   "flags": [19, 26], "armies": [{"type": 0, "level": 1}], "open_count": 40,
                   "bag": [{"tplid": 1010, "grid": 20, "uid": 90, "bound": true, "strength": 2, "gems": [2002, 0, 4294967295, 0]},
                           {"tplid": 1011, "grid": 21, "uid": 91, "bound": true, "gems": [4294967295, 4294967295]},
                           {"tplid": 1012, "grid": 22, "uid": 92, "bound": true, "gems": [0, 4294967295],
                            "attributes": [[24, 35], [7, 12]]},
                           {"tplid": 2002, "grid": 23, "uid": 95, "bound": true, "count": 2},
                           {"tplid": 2001, "grid": 24, "uid": 96, "bound": true, "count": 3}],
                   "recommends": [{"uid": 51, "nickname": "Bo", "level": 20}],
                   "guild": {"info": {"id": 7, "name": "Owls", "leader": "Ann", "level": 2, "funds": 9000},
                             "members": [{"uid": 4100, "nickname": "Demo", "duty": 0, "level": 25}]}})";
    }
    // The uid, the nickname and guild_id 7 must agree with the guild and its member list in
    // startState().
    std::string character() const override {
        return R"({"uid": 4100, "nickname": "Demo", "level": )" + std::to_string(level()) +
               R"(, "gold": 100000, "soul": 5000, "crystal": 5000, "diamonds": 12, "energy": 20,
                   "guild_id": 7})";
    }
    engine::Size screenSize() const { return engine::Size(std::get<1>(GetParam()).width, std::get<1>(GetParam()).height); }

    // What the bubble shows, text and place; empty while it shows nothing.
    static std::string bubbleShown(const WeakNoviceBase* guide) {
        // A bubble that is missing, hidden or on a guide already off the scene counts as showing
        // nothing.
        WeakNoviceGuider* bubble = guide->getGuider();
        if (!bubble || !bubble->isVisible() || !guide->getParent()) return "";
        std::string shown;
        for (const engine::Label* run : engine::testing::findAll<engine::Label>(bubble)) shown += run->getText();
        if (shown.empty()) return "";
        const engine::Point at = bubble->convertToWorldSpace(engine::Point(0, 0));
        // The place is part of the key, so a step that repeats the previous text elsewhere still
        // counts as a new bubble, for example "Tap here @120.000000,40.000000" against the same
        // words at another x.
        return shown + " @" + std::to_string(at.x) + "," + std::to_string(at.y);
    }
    // Waits for the guide's next bubble; false when none came by the deadline.
    static bool nextBubble(const WeakNoviceBase* guide, std::string& last) {
        // Looks first and advances the clock afterwards, about 60 times in 3 seconds. The caller's
        // last holds the key of the bubble already checked and changes only on success; it starts
        // empty, so the first bubble with text is taken.
        for (float waited = 0; waited < kStepDeadline; waited += kLookSeconds) {
            const std::string shown = bubbleShown(guide);
            if (!shown.empty() && shown != last) {
                last = shown;
                return true;
            }
            // Asked after the bubble has been compared, so a new text on a guide just finished is
            // still reported; otherwise there is no need to wait out the deadline.
            if (guide->isFinished()) return false;
            TestClock::advance(kLookSeconds);
        }
        return false;
    }
    // Where two runs of one row meet there is one blank: none runs a word into the next, and
    // no pad doubles a blank (a wrapped list sets its runs a blank apart by itself).
    static std::vector<std::string> joinFaults(WeakNoviceGuider* bubble) {
        std::vector<std::string> faults;
        const engine::Label* before = nullptr;
        for (const engine::Label* run : engine::testing::findAll<engine::Label>(bubble)) {
            // An empty run is passed over without becoming the one before, so its neighbours are
            // compared with each other, and back() and front() below never meet an empty string.
            if (run->getText().empty()) continue;
            // The same parent and exactly the same height make one row; the first run of a new row
            // is therefore not held against the end of the row above.
            if (before && before->getParent() == run->getParent() && before->getPositionY() == run->getPositionY()) {
                const std::string& left = before->getText();
                const std::string& right = run->getText();
                // Space left between the two labels counts as a blank from one unit on. A run at x
                // 100 and 80 wide ends at 180, so a next run at 190 has a gap and one at 180 has
                // none.
                const bool gap = run->getPositionX() - (before->getPositionX() + before->getContentSize().width) >= 1;
                // Adds up three yes-or-no answers. With labels that touch, "Tap " and "Upgrade"
                // give 1, which is right; "Tap" and "Upgrade" give 0, and "Tap " and " Upgrade"
                // give 2.
                const int blanks = (left.back() == ' ') + (right.front() == ' ') + gap;
                const std::string pair = "\"" + left + "\" and \"" + right + "\"";
                // No blank is a fault only between two letters or digits, so a full stop may
                // follow a word directly. The casts are needed because isalnum is undefined for
                // negative char values, which bytes of non-ASCII text can be.
                if (blanks == 0 && std::isalnum(static_cast<unsigned char>(left.back())) &&
                    std::isalnum(static_cast<unsigned char>(right.front())))
                    faults.push_back(pair + " run into one word");
                if (blanks > 1) faults.push_back(pair + " meet with two blanks");
            }
            before = run;
        }
        return faults;
    }
    // A tap in the middle of the guide's hole, or of the screen without one.
    void tapThrough(const WeakNoviceBase* guide) const {
        // Takes the base type of the guides and reports nothing, unlike the fixture's tapHole(),
        // since here the tap only has to move the guide on. A hole at (400, 200) sized 120 x 80 is
        // tapped at (460, 240); without a hole, a 960 x 640 screen is tapped at (480, 320).
        const engine::ColorLayer* hole = guide->getMask() ? guide->getMask()->getClearRect() : nullptr;
        const engine::Size screen = screenSize();
        if (!hole) {
            engine::testing::TouchInput::tap(engine::Point(screen.width / 2, screen.height / 2));
            return;
        }
        const engine::Size size = hole->getContentSize();
        engine::testing::TouchInput::tap(hole->getPosition() + engine::Point(size.width / 2, size.height / 2));
    }
    // No faults give an empty text, so comparing the result with "" both decides the check and
    // prints each fault on its own line when it fails.
    static std::string listed(const std::vector<std::string>& faults) {
        std::string text;
        for (const std::string& fault : faults) text += "\n  " + fault;
        return text;
    }
};

TEST_P(GuideBubbleLayoutTest, EveryBubbleKeepsItsTextInsideItselfAndTheScreen) {
    const Case& c = std::get<0>(GetParam());
    WeakNoviceBase* guide = c.raise(*this);
    ASSERT_NE(guide, nullptr) << c.name << " did not show";
    std::string last;
    int steps = 0;
    // The step limit is tested first, so after eight bubbles the loop stops without waiting for a
    // ninth. It also ends when no new bubble comes, which is how a shorter guide leaves it.
    for (; steps < kMaxSteps && nextBubble(guide, last); ++steps) {
        WeakNoviceGuider* bubble = guide->getGuider();
        // The box is that of the bubble's own node in world coordinates, measured anew at each
        // step because the bubble may have moved or changed.
        const engine::Rect box = engine::testing::worldBoundingBox(bubble->getBubble());
        EXPECT_EQ(listed(support::layoutFaults(bubble, box, {bubble->getPortrait()})), "")
            << c.name << " step " << steps + 1 << ": " << last;
        EXPECT_EQ(listed(joinFaults(bubble)), "") << c.name << " step " << steps + 1;
        tapThrough(guide);
        // Lets the server answer what the tap sent before the next bubble is awaited, since a
        // following step may depend on that answer.
        settle();
    }
    // Without this a guide that shows but never writes would pass, as the loop would end before
    // its first check.
    EXPECT_GT(steps, 0) << c.name << " wrote no bubble";
}

using T = GuideBubbleLayoutTest;

// A new guide needs a row here with a level and a way to raise it that fit together; startState()
// must also hold whatever its steps open. The numbers in the template arguments are the quest, the
// level or the tutorial step, depending on the function.
const Case kGuides[] = {
    {"QuestIcon", 25, &T::byQuest<ui::weaknovice::QuestIcon, 1007>},
    {"NoviceFriend", 25, &T::byQuest<ui::weaknovice::NoviceFriend, 1016>},
    {"StrengthWeapon", 40, &T::byQuest<ui::weaknovice::StrengthWeapon, 1012>},
    {"NoviceInlay", 40, &T::byQuest<ui::weaknovice::NoviceInlay, 1503>},
    {"NoviceWash", 40, &T::byQuest<ui::weaknovice::NoviceWash, 1507>},
    {"NoviceMakeStone", 40, &T::byQuest<ui::weaknovice::NoviceMakeStone, 1505>},
    {"NoviceMakeEquip", 40, &T::byQuest<ui::weaknovice::NoviceMakeEquip, 1021>},
    {"NoviceStorySweep", 25, &T::byQuest<ui::weaknovice::NoviceStorySweep, 1209>},
    {"NoviceMercenary", 25, &T::byQuest<ui::weaknovice::NoviceMercenary, 1300>},
    {"NoviceSwordsman", 25, &T::byQuest<ui::weaknovice::NoviceSwordsman, 1028>},
    {"UpgradeArmy", 25, &T::byQuest<ui::weaknovice::UpgradeArmy, 1008>},
    {"BuildingOpenWarehouse", 25, &T::byQuest<ui::weaknovice::BuildingOpenWarehouse, 1026>},
    {"BuildingOpenArena", 25, &T::byQuest<ui::weaknovice::BuildingOpenArena, 1023>},
    {"BuildingOpenTech", 16, &T::byLevel<ui::weaknovice::BuildingOpenTech, 18>},
    {"BuildingOpenRewardHall", 23, &T::byLevel<ui::weaknovice::BuildingOpenRewardHall, 24>},
    {"BuildingOpenMaze", 25, &T::byLevel<ui::weaknovice::BuildingOpenMaze, 28>},
    {"BuildingOpenSlave", 31, &T::byLevel<ui::weaknovice::BuildingOpenSlave, 32>},
    {"NoviceGold", 25, &T::onCityMenu<ui::weaknovice::NoviceGold>},
    {"NoviceSoul", 25, &T::onCityMenu<ui::weaknovice::NoviceSoul>},
    {"NoviceArmy", 25, &T::onCityMenu<ui::weaknovice::NoviceArmy>},
    {"NoviceHoroscope", 31, &T::horoscope},
    {"NoviceGuildDonate", 30, &T::guildHome},
    {"NoviceActiveStory", 27, &T::byGiftChain<ui::weaknovice::NoviceActiveStory, 27>},
    {"BuildingOpenArmy", 25, &T::onRunningScene<ui::weaknovice::BuildingOpenArmy>},
    {"BuildingOpenCouncil", 25, &T::lesson<ui::weaknovice::BuildingOpenCouncil, 14>},
    {"NoviceStoryFight", 25, &T::lesson<ui::novice::NoviceStoryFight, 19>},
};

// Combines each guide with each screen, so the 26 rows and 2 sizes make 52 tests.
INSTANTIATE_TEST_SUITE_P(Guides, GuideBubbleLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kGuides),
                                            ::testing::Values(Screen{960, 640}, Screen{800, 480})),
                         [](const ::testing::TestParamInfo<std::tuple<Case, Screen>>& info) {
                             // Gives names such as NoviceGold_960x640. The sizes are cast to int
                             // because to_string on a float writes 960.000000, and a test name may
                             // not hold a dot.
                             const Screen& screen = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(static_cast<int>(screen.width)) + "x" +
                                    std::to_string(static_cast<int>(screen.height));
                         });

}  // namespace
