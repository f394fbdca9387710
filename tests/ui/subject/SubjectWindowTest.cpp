/*
 * Feeds list and progress replies to the events window and checks its two halves, the list of
 * cells on the left and the panel on the right. The replies fill the shared subject data, from
 * which the list draws its cells. Touching a cell whose event has progress replaces the gift-code
 * panel with a detail panel, and later list replies refill that panel or remove it. Most tests
 * therefore deliver the list, then the progress, then open the window and touch a cell.
 */
#include "ui/subject/SubjectWindow.h"

#include "dal/Subject.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/TableView.h"
#include "ui/CityWindowFixture.h"
#include "ui/bag/ItemSlot.h"
#include "ui/subject/SubjectDetailPanel.h"
#include "ui/subject/SubjectListPanel.h"
#include "ui/subject/SubjectNameCell.h"
#include "ui/subject/VCodePanel.h"

namespace {

using ui::subject::SubjectDetailPanel;
using ui::subject::SubjectNameCell;
using ui::subject::SubjectWindow;

// Two events: 1 opened with tiers 10 (taken), 20 and 30; 2 without progress. The stamp is the
// one the game server holds, so the window's fetch does not replace them.
const char* kList = R"({"message": "subject_list", "stamp": 3, "subjects": [
    {"id": 1, "name": "Spring feast", "second": "Feast all week", "heading": "Level 10", "kind": 1,
     "start": 1767225600, "end": 1767830400,
     "tiers": [[10, [[2001, 1]]], [20, [[2001, 1], [2301, 2], [2001, 3], [2301, 4], [2001, 5]]], [30, []]]},
    {"id": 2, "name": "Harvest", "kind": 1, "start": 1767225600, "end": 1767830400, "tiers": [[5, [[2001, 1]]]]}]})";
// Event 1 stands at progress 20 and its tier 10 is already taken. Tier 20 is thus reached exactly,
// and 30 is still out of reach.
const char* kProgress = R"({"message": "subject_progress", "records": [[1, 20, [10]]]})";

class SubjectWindowTest : public support::CityWindowFixture {
protected:
    SubjectWindow* openWindow() {
        SubjectWindow::open();
        engine::testing::TestClock::runFrames(1);
        auto* events = static_cast<SubjectWindow*>(window(ui::WINDOW_SUBJECT));
        EXPECT_NE(events, nullptr);
        return events;
    }
    // Looks the cell up anew on each call, so no test has to keep a cell pointer across a redraw.
    // Null if no attached cell has this index.
    static SubjectNameCell* cell(SubjectWindow* events, unsigned index) {
        for (SubjectNameCell* named : engine::testing::findAll<SubjectNameCell>(events->getListPanel()->getTable())) {
            if (named->getIndex() == index && named->getParent()) return named;
        }
        return nullptr;
    }
    // Calls the list's touch handler directly, so the result can be checked without running a
    // frame.
    static void touch(SubjectWindow* events, unsigned index) {
        ui::subject::SubjectListPanel* list = events->getListPanel();
        list->cellTouched(list->getTable(), cell(events, index));
    }
    // Null both when the right side is empty and when it holds another kind of panel.
    static SubjectDetailPanel* detail(SubjectWindow* events) {
        return dynamic_cast<SubjectDetailPanel*>(events->getRightPanel());
    }
    // Index 0 is event 1, the only one in these messages with a progress record and so the one
    // that opens.
    SubjectDetailPanel* openEvent() {
        deliver(kList);
        deliver(kProgress);
        SubjectWindow* events = openWindow();
        touch(events, 0);
        return detail(events);
    }
};

TEST_F(SubjectWindowTest, ItOpensOnTheGiftCodeAndFetchesWithTheCachedStamp) {
    // Reading the bodies also empties the record, so this call discards what was sent before the
    // window opened.
    sentBodies();
    SubjectWindow* events = openWindow();
    ASSERT_NE(events, nullptr);
    EXPECT_NE(dynamic_cast<ui::subject::VCodePanel*>(events->getRightPanel()), nullptr);
    // 1930: the stamp held, 0 before the first list, then the server's 3.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"00000000"});
    events->closeWindow(false);
    openWindow();
    // The stamp travels as four bytes, lowest first, so 3 becomes 03000000. Opening the window
    // again sends a new request.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"03000000"});
}

TEST_F(SubjectWindowTest, CellsLookByTheirState) {
    deliver(kList);
    deliver(kProgress);
    SubjectWindow* events = openWindow();
    struct Look {
        const char* background;
        bool grey;
        const char* icon;
        engine::Rgb colour;
    };
    // ASSERT inside a lambda leaves only the lambda, so a missing cell fails its own check and the
    // test goes on.
    auto expectLook = [&](unsigned index, const Look& look) {
        SubjectNameCell* named = cell(events, index);
        ASSERT_NE(named, nullptr);
        EXPECT_EQ(named->getBackgroundName(), look.background);
        EXPECT_EQ(named->isGrey(), look.grey);
        EXPECT_EQ(named->getIconName(), look.icon);
        EXPECT_EQ(named->getNameLabel()->getColor(), look.colour);
    };
    const Look openedLook{"ui/subject/btn_subject_n.png", false, "ui/subject/btn_opened_n.png", {250, 217, 116}};
    const Look selectedLook{"ui/subject/btn_subject_p.png", false, "ui/subject/btn_opened_p.png", {251, 252, 80}};
    const Look closedLook{"ui/subject/btn_subject_n.png", true, "ui/subject/btn_opening.png", {225, 225, 225}};
    expectLook(0, openedLook);
    expectLook(1, closedLook);
    EXPECT_EQ(cell(events, 0)->getNameLabel()->getText(), "Spring feast");

    // A closed event can be touched, but it takes on no selected look.
    touch(events, 1);
    expectLook(1, closedLook);
    EXPECT_NE(dynamic_cast<ui::subject::VCodePanel*>(events->getRightPanel()), nullptr)
        << "an event without progress leaves the panel";
    touch(events, 0);
    expectLook(0, selectedLook);
    ASSERT_NE(detail(events), nullptr);
    EXPECT_EQ(detail(events)->getSubjectId(), 1u);

    // A redraw keeps the selection and the scroll position.
    const engine::Point offset = events->getListPanel()->getTable()->getContentOffset();
    deliver(kProgress);
    expectLook(0, selectedLook);
    EXPECT_EQ(events->getListPanel()->getSelectedIndex(), 0);
    EXPECT_EQ(events->getListPanel()->getTable()->getContentOffset().y, offset.y);
}

// At progress 20, tier 30 is too high and disabled, tier 20 is met because reaching the threshold
// is enough, and tier 10 is disabled because it was taken.
TEST_F(SubjectWindowTest, TierButtonsTakenReadyAndBelow) {
    SubjectDetailPanel* panel = openEvent();
    ASSERT_NE(panel, nullptr);
    const auto& tiers = panel->getTiers();
    // The loop below indexes three rows, so a different size has to stop the test here.
    ASSERT_EQ(tiers.size(), 3u);  // built from the last tier up
    struct Case {
        std::uint32_t threshold;
        const char* text;
        bool enabled;
    } cases[] = {{30, "Claim", false}, {20, "Claim", true}, {10, "Claimed", false}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].threshold);
        EXPECT_EQ(tiers[i].threshold, cases[i].threshold);
        EXPECT_EQ(tiers[i].button->getLabel()->getText(), cases[i].text);
        EXPECT_EQ(tiers[i].button->isEnabled(), cases[i].enabled);
    }
    // Empties the record, so that the claim is the only body left to compare.
    sentBodies();
    click(tiers[1].button);
    // The button changes with the click itself, before a frame is run or an answer can arrive.
    EXPECT_EQ(tiers[1].button->getLabel()->getText(), "Claimed");
    EXPECT_FALSE(tiers[1].button->isEnabled());
    engine::testing::TestClock::runFrames(2);
    // 1933: the event id and the threshold.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"0100000014000000"});
}

TEST_F(SubjectWindowTest, RowsOfFiveEightAndNoDrops) {
    SubjectDetailPanel* panel = openEvent();
    ASSERT_NE(panel, nullptr);
    // Groups slots by height. The map sorts its keys, so the lowest row is counted first, and
    // slots of one row must have exactly the same y. Five drops give {1, 4}: one slot below, four
    // above.
    auto rowsOf = [](const SubjectDetailPanel::TierRow& row) {
        std::map<float, unsigned> rows;
        for (ui::bag::ItemSlot* slot : row.slots) ++rows[slot->getPositionY()];
        std::vector<unsigned> bottomUp;
        for (const auto& entry : rows) bottomUp.push_back(entry.second);
        return bottomUp;
    };
    EXPECT_EQ(panel->getTiers()[0].rows, 1u) << "no drops: one empty row";
    EXPECT_TRUE(panel->getTiers()[0].slots.empty());
    EXPECT_EQ(rowsOf(panel->getTiers()[1]), (std::vector<unsigned>{1, 4}));
    EXPECT_EQ(panel->getTiers()[1].slots.front()->itemTpl->tplid, 2001u) << "the fifth drop sits low";

    // The same panel pointer is read after this reply, so the test relies on the panel refilling
    // itself and not being replaced.
    deliver(R"({"message": "subject_list", "stamp": 4, "subjects": [{"id": 1, "name": "Eight", "kind": 1,
        "tiers": [[1, [[2001, 1], [2001, 2], [2001, 3], [2001, 4], [2001, 5], [2001, 6], [2001, 7], [2001, 8]]]]}]})");
    ASSERT_EQ(panel->getTiers().size(), 1u);
    EXPECT_EQ(rowsOf(panel->getTiers()[0]), (std::vector<unsigned>{4, 4}));
}

// The first reply still holds event 1, without tiers, so the panel stays with the new name and no
// rows. The second lacks it, and the right side is left empty instead of going back to the gift
// code.
TEST_F(SubjectWindowTest, AListReplyRebuildsThePanelOrRemovesIt) {
    deliver(kList);
    deliver(kProgress);
    SubjectWindow* events = openWindow();
    touch(events, 0);
    ASSERT_NE(detail(events), nullptr);
    deliver(R"({"message": "subject_list", "stamp": 5, "subjects": [{"id": 1, "name": "Renamed", "kind": 1}]})");
    ASSERT_NE(detail(events), nullptr);
    EXPECT_EQ(detail(events)->getTitleLabel()->getText(), "Renamed");
    EXPECT_TRUE(detail(events)->getTiers().empty());
    deliver(R"({"message": "subject_list", "stamp": 6, "subjects": [{"id": 2, "name": "Harvest", "kind": 1}]})");
    EXPECT_EQ(events->getRightPanel(), nullptr);
    // Runs a frame with the right side empty, so that work put off by the removal happens while
    // the window is still open.
    engine::testing::TestClock::runFrames(1);
}

TEST_F(SubjectWindowTest, ACellTouchedAfterItsEventLeftTheListOpensNothing) {
    deliver(kList);
    deliver(kProgress);
    SubjectWindow* events = openWindow();
    // The list replaced before any redraw; the old one stays readable, so only the lookup tells.
    std::vector<entities::SubjectTpl> replaced{dal::gSubject->subjects[1]};
    // Swapped and not assigned, so that the old templates live on in the local vector until the
    // test ends. The cell at index 0 was drawn for event 1, which the new list no longer holds.
    dal::gSubject->subjects.swap(replaced);
    touch(events, 0);
    EXPECT_NE(dynamic_cast<ui::subject::VCodePanel*>(events->getRightPanel()), nullptr);
}

TEST_F(SubjectWindowTest, TheTimeLeftThroughThePanel) {
    resetClock();
    // One second more than an hour, since exactly 3600 seconds would still be shown as 60 minutes.
    deliver(std::string(R"({"message": "subject_list", "stamp": 3, "subjects": [{"id": 1, "name": "x", "kind": 1,
        "start": 1767225600, "end": )") + std::to_string(Now + 3601) + "}]}");
    deliver(kProgress);
    SubjectWindow* events = openWindow();
    touch(events, 0);
    ASSERT_NE(detail(events), nullptr);
    EXPECT_EQ(detail(events)->getTimeLeftLabel()->getText(), "1 h 0 min left");
    // Local dates at UTC+8: 2026-01-01 08:00 and the end an hour after Now.
    EXPECT_EQ(detail(events)->getTimeAreaLabel()->getText(), "1/1 - 1/1");
}

}  // namespace
