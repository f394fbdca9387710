/*
 * Checks the capture mode's main window in its two forms, the cage row of a master and the panel
 * of a slave, together with the log below them. The player's level and the cage entries decide how
 * a cage looks and what a click on it does: a toast, an offer to open it, or a handover to the
 * capture or interaction window. Slave tests follow resisting, ransom and the end of the
 * servitude, where an old window closes and a new one may take its place. Log tests deliver
 * records and compare the lines they become.
 */
#include "ui/slave/SlaveWindow.h"

#include <algorithm>

#include "dal/Slave.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/MissLog.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "shared/Retainer.h"
#include "support/LogLines.h"
#include "ui/Button.h"
#include "ui/LayoutBox.h"
#include "ui/help/HelpWindow.h"
#include "ui/slave/CageItem.h"
#include "ui/slave/CaptureWindow.h"
#include "ui/slave/HelpWindow.h"
#include "ui/slave/InteractiveWindow.h"
#include "ui/slave/SlaveCage.h"
#include "ui/slave/SlaveInfo.h"
#include "ui/slave/SlaveFixture.h"

namespace {

using ui::slave::CageItem;
using ui::slave::SlaveWindow;

class SlaveWindowTest : public support::SlaveFixture {
protected:
    // Works for a master, as a slave's window has no cage row. An index past the end gives null,
    // so asserting cage 3 also vouches for the lower ones.
    CageItem* cageAt(SlaveWindow* opened, std::size_t index) {
        auto items = engine::testing::findAll<CageItem>(opened->getCage()->getCageRow());
        return index < items.size() ? items[index] : nullptr;
    }
    // Finds the first window of that class in the running scene, or null, which the tests also use
    // to prove that a window did not open.
    template <class T>
    static T* findWindow() {
        return engine::testing::findByType<T>(engine::Director::getInstance()->getRunningScene());
    }
};

TEST_F(SlaveWindowTest, AMasterSeesTheCageRowTheCounterAndAnEnabledRescueButton) {
    setCharacter(50, R"("diamonds": 12)");
    SlaveWindow* opened = openSlaveWindow();
    ASSERT_NE(opened->getCage(), nullptr);
    EXPECT_EQ(opened->getLastRequest(), 1);
    EXPECT_EQ(opened->getCage()->getIdentityLabel()->getText(), "Master");
    // The limit is the level times 10240, so 50 x 10240 = 512000.
    EXPECT_EQ(opened->getExperienceLabel()->getText(), "500/512000");
    EXPECT_TRUE(opened->getExperienceLabel()->isVisible());
    EXPECT_TRUE(opened->getCage()->getRescueButton()->isEnabled());
    EXPECT_EQ(opened->getCage()->getSlavePanel(), nullptr);
    ASSERT_NE(cageAt(opened, 3), nullptr);
    EXPECT_EQ(cageAt(opened, 0)->getDisplayState(), CageItem::DISPLAY_OCCUPIED);
    EXPECT_EQ(cageAt(opened, 1)->getDisplayState(), CageItem::DISPLAY_EMPTY);
    EXPECT_NE(cageAt(opened, 1)->getCaptureButton(), nullptr);
    // Cages 2 and 3 both arrive with state 0. Level 50 has reached cage 2, so it can be unlocked,
    // while cage 3 is not open whatever its state.
    EXPECT_EQ(cageAt(opened, 2)->getDisplayState(), CageItem::DISPLAY_LOCKED);
    EXPECT_EQ(cageAt(opened, 3)->getDisplayState(), CageItem::DISPLAY_NOT_OPEN);
    EXPECT_NE(engine::testing::findLabel(opened, "Bob"), nullptr);
}

TEST_F(SlaveWindowTest, ASlaveSeesItsPanelADisabledHelpButtonAndNoCounterAfterTheFirstInfo) {
    SlaveWindow* opened = openSlaveWindow();
    EXPECT_TRUE(opened->getExperienceCaption()->isVisible()) << "shown whatever the identity until the first info";
    // The identity changes while the window is open: caption, counter and panel follow at once,
    // the rescue button does not. That is why the test closes the window and opens a second one to
    // see the button disabled.
    becomeSlave(3600);
    EXPECT_FALSE(opened->getExperienceCaption()->isVisible());
    EXPECT_FALSE(opened->getExperienceLabel()->isVisible());
    EXPECT_EQ(opened->getCage()->getIdentityLabel()->getText(), "Servant");
    EXPECT_NE(opened->getCage()->getSlavePanel(), nullptr);
    EXPECT_EQ(opened->getCage()->getCageRow(), nullptr);
    EXPECT_TRUE(opened->getCage()->getRescueButton()->isEnabled()) << "the button follows the identity at creation";
    opened->closeWindow(false);
    engine::testing::TestClock::runFrames(1);
    SlaveWindow* again = openSlaveWindow();
    EXPECT_FALSE(again->getCage()->getRescueButton()->isEnabled());
    EXPECT_NE(engine::testing::findLabel(again, "Ann"), nullptr);
    // The 2 is the default number of resists in becomeSlave().
    EXPECT_EQ(again->getCage()->getSlavePanel()->getResistCounter()->getText(), "2/5");
}

TEST_F(SlaveWindowTest, CageStatesFollowTheLevelAndTheEntry) {
    // Cages 0, 1 and 2 open at levels 20, 35 and 45, and the level is checked before the entry: at
    // level 44 an occupied cage 2 still shows as out of reach. Cage 3 is not open at any level or
    // state tried, and index 4, past the last cage, counts as out of reach. A null badge means
    // that the cage must not have one.
    struct Case {
        int level;
        std::uint8_t index, state, display;
        const char* badge;
    } cases[] = {
        {19, 0, 1, CageItem::DISPLAY_OUT_OF_REACH, "ui/slave/level_20.png"},
        {20, 0, 1, CageItem::DISPLAY_EMPTY, nullptr},
        {20, 0, 2, CageItem::DISPLAY_OCCUPIED, nullptr},
        {20, 0, 0, CageItem::DISPLAY_LOCKED, nullptr},
        {34, 1, 1, CageItem::DISPLAY_OUT_OF_REACH, "ui/slave/level_35.png"},
        {35, 1, 0, CageItem::DISPLAY_LOCKED, nullptr},
        {45, 2, 2, CageItem::DISPLAY_OCCUPIED, nullptr},
        {44, 2, 2, CageItem::DISPLAY_OUT_OF_REACH, "ui/slave/level_45.png"},
        {55, 3, 1, CageItem::DISPLAY_NOT_OPEN, "ui/slave/level_enable.png"},
        {60, 3, 2, CageItem::DISPLAY_NOT_OPEN, "ui/slave/level_enable.png"},
        {54, 3, 0, CageItem::DISPLAY_NOT_OPEN, "ui/slave/level_enable.png"},
        {60, 4, 1, CageItem::DISPLAY_OUT_OF_REACH, "ui/slave/level_0.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " cage " + std::to_string(c.index) + " state " + std::to_string(c.state));
        // The display depends on the player's level, so it has to be set before the item is built
        // from the entry.
        setCharacter(c.level, R"("diamonds": 0)");
        entities::CageItem entry;
        entry.cageIndex = c.index;
        entry.state = c.state;
        CageItem* item = CageItem::create();
        // The item is never added to a scene, so this reference is what keeps it alive through the
        // checks.
        shared::Retainer keep(item);
        // Misses logged by earlier cases must not count against this one.
        engine::MissLog::clear();
        item->initWithItem(&entry);
        EXPECT_FALSE(engine::MissLog::contains("file", "")) << "an occupant of no known profession loads no figure";
        EXPECT_FALSE(engine::MissLog::contains("file", "ui/slave/level_55.png")) << "a cage not open shows no level";
        EXPECT_EQ(item->getDisplayState(), c.display);
        // Only an empty cage within reach carries the capture button; the other displays must not
        // offer it.
        EXPECT_EQ(item->getCaptureButton() != nullptr, c.display == CageItem::DISPLAY_EMPTY);
        EXPECT_EQ(item->getBadge() != nullptr, c.badge != nullptr);
    }
}

TEST_F(SlaveWindowTest, ClicksOnCagesOutOfReachOrNotOpenToast) {
    setCharacter(34, R"("diamonds": 0)");
    SlaveWindow* opened = openSlaveWindow();
    // Level 34 is one short of the 35 that cage 1 needs, though its entry says it is empty. The
    // toast names the missing level, and neither click may send a request.
    click(cageAt(opened, 1)->getCageButton());
    click(cageAt(opened, 3)->getCageButton());
    EXPECT_EQ(toasts(), (std::vector<std::string>{"This cage opens at level 35.", "Not open yet."}));
    EXPECT_TRUE(sentOpcodes().empty());
}

TEST_F(SlaveWindowTest, ALockedCageOffersTheLowestLockedOne) {
    setCharacter(50, R"("diamonds": 0)");
    SlaveWindow* opened = openSlaveWindow();
    sentOpcodes();
    click(cageAt(opened, 2)->getCageButton());
    EXPECT_TRUE(tipSays("Open a new cage for 175 diamonds?")) << "cage 2 is the lowest locked one";
    answerTipBox(true);
    // The body is a single byte, the index of the cage to open. It is sent although the character
    // has 0 diamonds.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"02"});
    // With cages 1 and 2 both locked, a click on cage 2 offers cage 1: its price is 85 instead of
    // 175 and the index sent is 1. Cages are thus opened from the lowest up.
    deliver(R"({"message": "slave_cages", "cages": [{"index": 1, "state": 0}, {"index": 2, "state": 0}]})");
    click(cageAt(opened, 2)->getCageButton());
    EXPECT_TRUE(tipSays("Open a new cage for 85 diamonds?"));
    answerTipBox(true);
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"01"});
}

TEST_F(SlaveWindowTest, OpenCageResults) {
    setCharacter(40, R"("diamonds": 12)");
    SlaveWindow* opened = openSlaveWindow();
    deliver(R"({"message": "slave_cages", "cages": [{"index": 1, "state": 1}]})");
    // Code 0 redraws the cages from the entries already received, so the new entry is delivered
    // before it.
    result("slave_cage", 0);
    EXPECT_EQ(cageAt(opened, 1)->getDisplayState(), CageItem::DISPLAY_EMPTY) << "refreshed";
    // Five codes give three toasts, so two of them, one being a code or more without a text, stay
    // silent.
    for (int value : {1, 2, 3, 4, 9}) result("slave_cage", value);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Your level is too low.", "Not enough gold.",
                                                  "This cage is already open."}));
}

TEST_F(SlaveWindowTest, EmptyAndOccupiedCagesHandOverToTheirWindows) {
    SlaveWindow* opened = openSlaveWindow();
    // The click detaches this window, and the reference keeps it readable for the check that it
    // has left its parent.
    shared::Retainer keep(opened);
    click(cageAt(opened, 1)->getCaptureButton());
    EXPECT_EQ(opened->getParent(), nullptr) << "closed first";
    EXPECT_EQ(windowsOf(ui::WINDOW_SLAVE), 0);
    ASSERT_NE(findWindow<ui::slave::CaptureWindow>(), nullptr);
    findWindow<ui::slave::CaptureWindow>()->closeWindow(false);
    engine::testing::TestClock::runFrames(1);
    ASSERT_EQ(windowsOf(ui::WINDOW_SLAVE), 1) << "leaving the capture window reopens the slave window";
    // The window opened first is detached by now, so the one that replaced it has to be looked up
    // before its cages can be clicked.
    SlaveWindow* reopened = slaveWindow();
    click(cageAt(reopened, 0)->getCageButton());
    auto* interact = findWindow<ui::slave::InteractiveWindow>();
    ASSERT_NE(interact, nullptr);
    // The uid comes from the entry of the clicked cage, which is Bob's.
    EXPECT_EQ(interact->getUid(), 9u);
    EXPECT_EQ(windowsOf(ui::WINDOW_SLAVE), 0);
}

TEST_F(SlaveWindowTest, RescueOpensTheRescueWindowAndHelpWorksOnlyAfterPageOne) {
    SlaveWindow* opened = openSlaveWindow();
    click(opened->getHelpButton());
    auto* help = findWindow<ui::help::HelpWindow>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getHelpType(), ui::help::HELP_SLAVE);
    // Takes the help away so that the search after the next click finds a help window only if that
    // click opened one.
    help->removeFromParent();
    opened->onRefresh(4);
    EXPECT_FALSE(opened->getCage()->isVisible()) << "an unknown code hides the cage and does nothing else";
    click(opened->getHelpButton());
    EXPECT_EQ(findWindow<ui::help::HelpWindow>(), nullptr);
    // Brings page one back; the cage with its rescue button was hidden by the unknown code.
    opened->onRefresh(1);
    click(opened->getCage()->getRescueButton());
    EXPECT_EQ(windowsOf(ui::WINDOW_SLAVE), 0);
    // The rescue list is ui::slave::HelpWindow, a different class from the ui::help::HelpWindow
    // that the help button opens.
    EXPECT_NE(findWindow<ui::slave::HelpWindow>(), nullptr);
}

TEST_F(SlaveWindowTest, TheSlavePanelResistsRansomsAndBuysResists) {
    // The last two arguments are no resists left and 3 bought today. With none left, the resist
    // button offers to buy one instead of resisting, and the price follows the number bought: 8
    // after 3, 20 after 5.
    becomeSlave(3600, 0, 3, 0, 3);
    SlaveWindow* opened = openSlaveWindow();
    sentOpcodes();
    ui::slave::SlaveInfo* panel = opened->getCage()->getSlavePanel();
    click(panel->getResistButton());
    EXPECT_TRUE(tipSays("Buy one for 8")) << "after 3 purchases";
    answerTipBox(true);
    EXPECT_EQ(sentOpcodes(), std::vector<int>{2230});
    becomeSlave(3600, 0, 3, 0, 5);
    // The panel is fetched anew after each slave_info, because a new info may rebuild it and leave
    // an older pointer behind.
    click(opened->getCage()->getSlavePanel()->getResistButton());
    EXPECT_TRUE(tipSays("Buy one for 20")) << "after 5 purchases";
    answerTipBox(false);
    // A successful purchase is played as the server would do it: first an info with one resist,
    // then the result code, after which the counter must read 1/5.
    becomeSlave(3600, 0, 3, 1, 5);
    result("slave_buy_resist", 0);
    EXPECT_EQ(opened->getCage()->getSlavePanel()->getResistCounter()->getText(), "1/5");
    result("slave_buy_resist", 1);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough gold."});
    click(opened->getCage()->getSlavePanel()->getRansomButton());
    answerTipBox(true);
    click(opened->getCage()->getSlavePanel()->getResistButton());
    // Ransom (2212) is sent after a confirm, whereas a resist (2210) goes out at once as long as
    // one is left.
    EXPECT_EQ(sentOpcodes(), (std::vector<int>{2212, 2210}));
}

TEST_F(SlaveWindowTest, ResistAndRansomResults) {
    // Ransom codes 0 and 1 and resist code 1 all end with the player free. Resist code 0 is
    // missing from the table because it closes the window without the alert, and is checked after
    // the loop.
    struct Case {
        const char* message;
        int value;
        const char* toast;
        bool freed;
    } cases[] = {
        {"slave_ransom", 0, nullptr, true},  {"slave_ransom", 1, nullptr, true},
        {"slave_ransom", 2, "Please wait a moment before trying again.", false},
        {"slave_ransom", 3, "Not enough gold.", false},
        {"slave_ransom", 4, "That player is in a fight right now.", false},
        {"slave_resist", 1, nullptr, true},
        {"slave_resist", 2, "Please wait a moment before trying again.", false},
        {"slave_resist", 3, "That player is in a fight right now.", false},
        {"slave_resist", 4, "No tries left today.", false},
    };
    // Said once for the whole loop: the identity belongs to the player's data, so the windows
    // opened in it all start with the slave's panel.
    becomeSlave(3600);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.message) + " " + std::to_string(c.value));
        SlaveWindow* opened = openSlaveWindow();
        shared::Retainer keep(opened);
        result(c.message, c.value);
        EXPECT_EQ(toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_EQ(tipSays("You are free again."), c.freed);
        if (c.freed) {
            answerTipBox(true);
            EXPECT_EQ(opened->getParent(), nullptr) << "the old window closes";
        } else {
            opened->closeWindow(false);
        }
        // After a failure the test closed the window itself and none may appear; after a release,
        // confirming the alert must leave exactly one.
        EXPECT_EQ(windowsOf(ui::WINDOW_SLAVE), c.freed ? 1 : 0) << "the freed alert brings a new one";
        // Clears the window that the freed alert opened, so the next case starts with none and its
        // count stays right.
        if (slaveWindow()) slaveWindow()->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
    SlaveWindow* opened = openSlaveWindow();
    shared::Retainer keep(opened);
    result("slave_resist", 0);
    EXPECT_EQ(opened->getParent(), nullptr) << "a resist that worked closes the window";
}

// Mend: the end is announced once per servitude, also across the windows its confirm opens; the
// 2201 that answers it rebuilds the panel quietly.
TEST_F(SlaveWindowTest, TheServitudeEndsOnceWithOneAlertAndOneRequest) {
    // The clock is reset before the servitude arrives, since the countdown is measured against it.
    resetClock();
    becomeSlave(2);
    SlaveWindow* opened = openSlaveWindow();
    shared::Retainer keep(opened);
    sentOpcodes();
    // About 0.8 of the two seconds remain, and they still show as a full one rather than as zero.
    wait(1.2f);
    EXPECT_EQ(opened->getCage()->getSlavePanel()->getCountdown()->getText(), "00:00:01");
    wait(2);
    EXPECT_EQ(opened->getCage()->getSlavePanel()->getCountdown()->getText(), "00:00:00");
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"07000000"}) << "the master's uid";
    // Three more seconds at zero must bring neither a second request nor a second box.
    wait(3);
    EXPECT_TRUE(sentOpcodes().empty());
    EXPECT_EQ(tipBoxes(), 1);
    EXPECT_TRUE(tipSays("Your servitude is over."));
    answerTipBox(true);
    EXPECT_EQ(opened->getParent(), nullptr);
    EXPECT_EQ(windowsOf(ui::WINDOW_SLAVE), 1) << "a new window on confirm";
    // Discards what the confirm and the new window sent, so the count below covers only the quiet
    // time that follows.
    sentOpcodes();
    wait(3);
    EXPECT_EQ(tipBoxes(), 0) << "the new window stays quiet";
    const std::vector<int> sent = sentOpcodes();
    // Other requests are allowed here; it is the one sent at the end of a servitude, 2232, that
    // must not come again.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 2232), 0);
}

// Reads the log back as plain lines, so that tests can compare texts without knowing how the
// labels are laid out.
class SlaveLogTest : public support::SlaveFixture {
protected:
    // Builds one log record as JSON. The names are pasted in as they are, so they must not contain
    // quotes or backslashes. Whether the player is uid1 or uid2 decides the wording: event 3 with
    // the player as uid2 reads "Bob set you free."
    std::string record(int event, int uid1, const char* name1, int uid2, const char* name2, int value, int time) {
        return R"({"event": )" + std::to_string(event) + R"(, "uid1": )" + std::to_string(uid1) + R"(, "name1": ")" +
               name1 + R"(", "uid2": )" + std::to_string(uid2) + R"(, "name2": ")" + name2 + R"(", "value": )" +
               std::to_string(value) + R"(, "time": )" + std::to_string(time) + "}";
    }
    // The line texts of the log, bottom first (the order of the container's children by height).
    static std::vector<std::string> lines(ui::slave::SlaveCage* cage) {
        std::vector<std::pair<float, std::string>> texts;
        // Each line has a separate "[Log]" prefix label, which is left out. An empty line text is
        // kept, as it stands for a record that does not concern the player.
        for (engine::Label* label : engine::testing::findAll<engine::Label>(cage->getLogContainer()))
            if (label->getText() != "[Log]") texts.emplace_back(label->getPositionY(), label->getText());
        // The height in the container gives the order, because the order in which labels are found
        // says nothing about where they are shown.
        std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::string> out;
        for (const auto& [y, text] : texts) out.push_back(text);
        return out;
    }
};

TEST_F(SlaveLogTest, AnEmptyLogSitsAtTheTop) {
    SlaveWindow* opened = openSlaveWindow();
    ui::slave::SlaveCage* cage = opened->getCage();
    EXPECT_EQ(cage->getLogContainer()->getContentSize().height, 0);
    // The offset is the view's height of 200 less the content's height of 0, which puts the empty
    // container at the top edge.
    EXPECT_EQ(cage->getLogView()->getContentOffset(), engine::Point(0, 200));
}

TEST_F(SlaveLogTest, RecordsBecomeLinesNewestAtTheBottom) {
    SlaveWindow* opened = openSlaveWindow();
    // The records come with times 100, 200 and 150, so the expected order, 200 at the bottom, then
    // 150, then 100, shows that they are sorted by time and not by arrival.
    deliver(R"({"message": "slave_records", "records": [)" + record(1, Own, "Me", 9, "Bob", 1, 100) + "," +
            record(3, 9, "Bob", Own, "Me", 0, 200) + "," + record(2, 5, "Zed", 6, "Yan", 1, 150) + "]}");
    EXPECT_EQ(lines(opened->getCage()), (std::vector<std::string>{"Bob set you free.", "", "You captured Bob."}))
        << "a record that is not the player's gives an empty line";
    // With time 300 this record is newer than the others and must become the bottom line. For
    // event 5 the value is the amount of gold.
    deliver(R"({"message": "slave_records", "records": [)" + record(5, Own, "Me", 9, "Bob", 300, 300) +
            "]}");
    EXPECT_EQ(lines(opened->getCage()).front(), "You collected 300 gold from Bob.");
}

TEST_F(SlaveLogTest, AWrappedLineKeepsItsPrefixLevelWithItsFirstLine) {
    SlaveWindow* opened = openSlaveWindow();
    const std::string longName(120, 'x');
    deliver(R"({"message": "slave_records", "records": [)" + record(1, Own, "Me", 9, longName.c_str(), 1, 100) +
            "]}");
    engine::Node* container = opened->getCage()->getLogContainer();
    engine::Label* prefix = engine::testing::findLabel(container, "[Log]");
    engine::Label* text = engine::testing::findLabel(container, "You captured " + longName + ".");
    ASSERT_NE(prefix, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_GT(text->getContentSize().height, prefix->getContentSize().height) << "wrapped";
    // The top edges are compared, since the wrapped text is taller than its prefix and their lower
    // edges differ.
    EXPECT_FLOAT_EQ(prefix->getBoundingBox().maxY(), text->getBoundingBox().maxY());
    // With a single record the container is as high as that text plus a gap of 5.
    EXPECT_FLOAT_EQ(container->getContentSize().height, text->getContentSize().height + 5);
}

TEST_F(SlaveLogTest, TwentyLinesOverflowAndKeepTheOffsetOfTheContainer) {
    SlaveWindow* opened = openSlaveWindow();
    std::string records;
    // Twenty records with rising times, enough to exceed the view's height of 200.
    for (int i = 0; i < 20; ++i) records += (i ? "," : "") + record(3, Own, "Me", 9, "Bob", 0, 100 + i);
    deliver(R"({"message": "slave_records", "records": [)" + records + "]}");
    ui::slave::SlaveCage* cage = opened->getCage();
    EXPECT_EQ(lines(cage).size(), 20u);
    EXPECT_GT(cage->getLogContainer()->getContentSize().height, 200);
    // Once the content is taller than the view, offset 0 shows its lower end, where the newest
    // lines are. The empty log above starts at 200 instead.
    EXPECT_EQ(cage->getLogView()->getContentOffset(), engine::Point(0, 0));
}

// Mend: another player's name is text, never a format, and a long line is cut between characters.
TEST_F(SlaveLogTest, NamesAreTextAndLongLinesAreCutBetweenCharacters) {
    SlaveWindow* opened = openSlaveWindow();
    std::string longName;
    // One two-byte UTF-8 character, repeated 600 times: 1200 bytes, more than a line may hold.
    for (int i = 0; i < 600; ++i) longName += "\xC3\xA9";
    deliver(R"({"message": "slave_records", "records": [)" + record(1, Own, "Me", 9, "%s%n", 1, 100) + "," +
            record(1, Own, "Me", 9, longName.c_str(), 1, 90) + "]}");
    const std::vector<std::string> shown = lines(opened->getCage());
    ASSERT_EQ(shown.size(), 2u);
    // The name must come out unchanged. Taken as a printf format, %s would read an argument that
    // was never passed and %n would write through one.
    EXPECT_EQ(shown[0], "You captured %s%n.");
    EXPECT_LE(shown[1].size(), 1023u);
    // The limit of 1023 leaves 1010 bytes after the opening words, room for 505 whole characters.
    // An even size would mean that half a character was kept.
    EXPECT_EQ(shown[1].size() % 2, 1u) << "\"You captured \" is 13 bytes, then whole two-byte characters";
}

}  // namespace
