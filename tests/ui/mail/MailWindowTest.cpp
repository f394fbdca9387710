/*
 * Opens the mail window on the mails of a scripted start state and checks the lists, the mail on
 * view, its buttons and the requests it sends. The tests act in two ways: deliver hands the client
 * a server message directly, while activating a button sends a request whose answer arrives only
 * as the server is run. A step that builds on such an answer therefore waits with runUntil first.
 * Both ways change the mails held in dal::gMail, which the tests read beside the widgets.
 */
#include "ui/mail/MailWindow.h"

#include <string>
#include <vector>

#include "GameUtils.h"
#include "dal/Mail.h"
#include "engine/Label.h"
#include "entities/MailInfo.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceSceneFixture.h"
#include "ui/Button.h"
#include "ui/LayoutBox.h"
#include "ui/TipText.h"
#include "ui/mail/ItemSlot.h"
#include "ui/mail/MailItemCell.h"
#include "ui/mail/MailTable.h"
#include "ui/mail/MailView.h"

namespace {

using ui::mail::MailItemCell;
using ui::mail::MailWindow;



// Mail 6 (box 2) carries a prop, a template the tables lack and an item; 7 is the newest, 5 the oldest.
class MailWindowTest : public support::ServiceSceneFixture {
protected:
    // Ids and times rise together, so newest first reads 7, 6, 5. The time of mail 7, 2222136000,
    // is above 2147483647 and would turn negative in a signed 32-bit field, which would sort the
    // newest mail last.
    std::string startState() const override {
        return R"({"mails": [
            {"id": 5, "title": "Notice", "kind": 1, "time": 1393639509, "text": "Welcome"},
            {"id": 6, "title": "Gift", "kind": 2, "time": 1393639600, "attachment": 1,
             "text": "For you", "drops": [[2001, 2], [77, 1]], "items": [{"tplid": 1001, "uid": 40}]},
            {"id": 7, "title": "Late", "kind": 1, "time": 2222136000, "text": "Hello"}]})";
    }
    void SetUp() override {
        support::ServiceSceneFixture::SetUp();
        // The tests compare whole lists of toasts, so tips recorded before this test must not
        // count.
        ui::TipText::clearShownRecord();
    }
    // Opens the window and waits until the mail on view has its detail.
    MailWindow* openOn(ui::mail::MailTabs tab, std::uint32_t expectedId) {
        MailWindow* window = MailWindow::open(tab);
        EXPECT_NE(window, nullptr);
        // The title on screen tells when the switch to the expected mail has reached the widgets.
        // The lookup uses at(), so expectedId must be a mail the client holds by then, or it
        // throws.
        server.runUntil([&] { return view(window)->getTitleLabel()->getText() == dal::gMail->mails.at(expectedId)->title; });
        return window;
    }
    static ui::mail::MailView* view(MailWindow* window) { return window->getMailView(); }
};

TEST_F(MailWindowTest, EachTabListsItsBoxNewestFirstAndOpensTheFirstMail) {
    struct Case {
        ui::mail::MailTabs tab;
        std::vector<std::uint32_t> rows;
    } cases[] = {{ui::mail::MAIL_TAB_ALL, {7, 6, 5}}, {ui::mail::MAIL_TAB_KIND_1, {7, 5}}, {ui::mail::MAIL_TAB_KIND_2, {6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        MailWindow* window = openOn(c.tab, c.rows.front());
        ui::mail::MailTable* table = window->getTable(c.tab);
        ASSERT_EQ(table->cellCount(table->getTableView()), c.rows.size());
        EXPECT_TRUE(table->isTouchRegistered());
        for (unsigned i = 0; i < 3; ++i) {
            // A tab's value is also the index of its table. Just the open tab's table may take
            // touches; the other two must stay unregistered.
            if (i != static_cast<unsigned>(c.tab)) {
                EXPECT_FALSE(window->getTable(i)->isTouchRegistered());
            }
        }
        EXPECT_EQ(view(window)->getMailId(), c.rows.front());
        window->closeWindow(false);
    }
}

// The limit counts bytes of UTF-8 and leaves out the three dots. Fifteen letters stay whole and a
// sixteenth is cut. Fourteen letters and a two-byte character make 16 bytes; a cut at 15 would
// split that character, so it goes entirely. Six three-byte characters make 18 bytes, of which
// five fit exactly.
TEST_F(MailWindowTest, TitlesAreCutAtWholeCharactersWithinFifteenBytes) {
    struct Case {
        std::string title;
        std::string shown;
    } cases[] = {
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO..."},
        {"ABCDEFGHIJKLMN\xC3\xA9", "ABCDEFGHIJKLMN..."},
        {"\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80", "\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80..."},
    };
    for (const Case& c : cases) EXPECT_EQ(MailItemCell::shortTitle(c.title), c.shown) << c.title;
}

TEST_F(MailWindowTest, AttachmentsBlockDeleteUntilTakenAndAnUnknownTemplateIsLeftOut) {
    MailWindow* window = openOn(ui::mail::MAIL_TAB_KIND_2, 6);
    ui::mail::MailView* shown = view(window);
    std::vector<std::uint32_t> slots;
    // The cast is unchecked: each child of the attachment box has to be an ItemSlot.
    for (engine::Node* child : shown->getAttachmentBox()->getChildren()) {
        slots.push_back(static_cast<ui::mail::ItemSlot*>(child)->getTplid());
    }
    EXPECT_EQ(slots, (std::vector<std::uint32_t>{1001, 2001})) << "items first, then templates; 77 is unknown";
    EXPECT_TRUE(support::logged("mail 6: attachment of an unknown template left out"));
    EXPECT_FALSE(shown->getDeleteButton()->isEnabled());
    EXPECT_TRUE(shown->getTakeButton()->isEnabled());

    // Result 1 refuses the draw. The attachments are still on the mail, so delete has to stay off.
    deliver(R"({"message": "mail_draw_result", "id": 6, "result": 1})");
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("tip.full")});
    EXPECT_FALSE(shown->getDeleteButton()->isEnabled());

    // This time the request goes to the server, which grants it. Delete coming on is the sign that
    // the answer was handled; the toast list then holds the refusal followed by the success.
    shown->getTakeButton()->activate(nullptr);
    ASSERT_TRUE(server.runUntil([&] { return shown->getDeleteButton()->isEnabled(); }));
    EXPECT_EQ(toasts(), (std::vector<std::string>{localized("tip.full"), localized("mail_get_attr")}));
    EXPECT_FALSE(shown->getTakeButton()->isEnabled());
    EXPECT_TRUE(shown->getAttachmentBox()->getChildren().empty());
}

TEST_F(MailWindowTest, DeletingTheMailOnViewOpensTheNewestLeftAndAFailureKeepsIt) {
    MailWindow* window = openOn(ui::mail::MAIL_TAB_KIND_1, 7);
    ui::mail::MailView* shown = view(window);
    ASSERT_TRUE(shown->getDeleteButton()->isEnabled());

    // A refused delete must leave the mail in the store, since the same mail is deleted for real
    // below.
    deliver(R"({"message": "mail_delete_result", "id": 7, "result": 1})");
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("mail_delete_failed")});
    EXPECT_EQ(dal::gMail->mails.count(7), 1u);

    shown->getDeleteButton()->activate(nullptr);
    // Both conditions are needed: the mail leaving the store does not yet say that the view has
    // moved on to mail 5.
    ASSERT_TRUE(server.runUntil([&] { return dal::gMail->mails.count(7) == 0 && shown->getMailId() == 5; }));
    EXPECT_EQ(toasts().back(), localized("mail_delete_success"));
    EXPECT_EQ(shown->getTitleLabel()->getText(), "Notice");
    EXPECT_EQ(window->getTable(1)->cellCount(nullptr), 1u);
}

TEST_F(MailWindowTest, AnEmptyBoxShowsNoRowsAndBothButtonsOff) {
    // A delete result without a result field counts as success. It takes away the one mail of box
    // 2 before the window opens.
    deliver(R"({"message": "mail_delete_result", "id": 6})");
    MailWindow* window = MailWindow::open(ui::mail::MAIL_TAB_KIND_2);
    // No mail will come on view here, so there is no title for openOn to wait for; a few frames
    // are run instead.
    server.runFrames(2);
    EXPECT_EQ(window->getTable(2)->cellCount(nullptr), 0u);
    EXPECT_FALSE(view(window)->getDeleteButton()->isEnabled());
    EXPECT_FALSE(view(window)->getTakeButton()->isEnabled());
    EXPECT_EQ(view(window)->getTitleLabel()->getText(), "");
}

}  // namespace

namespace {

TEST_F(MailWindowTest, ItsRequestsMatchTheirBytes) {
    MailWindow* window = nullptr;
    // The bodies are the mail id in four bytes, lowest first: mail 6 is 06000000. The steps follow
    // the order the window forces: the take button comes on with the mail's detail, and delete
    // only after the take is answered.
    support::expectGoldenRequests(server, {
        {"opening views the newest mail of the box", [&] { window = MailWindow::open(ui::mail::MAIL_TAB_KIND_2); }, 1101,
         "06000000"},
    });
    ASSERT_TRUE(server.runUntil([&] { return view(window)->getTakeButton()->isEnabled(); }));
    support::expectGoldenRequests(server, {
        {"take", [&] { view(window)->getTakeButton()->activate(nullptr); }, 1105, "06000000"},
    });
    ASSERT_TRUE(server.runUntil([&] { return view(window)->getDeleteButton()->isEnabled(); }));
    support::expectGoldenRequests(server, {
        {"delete", [&] { view(window)->getDeleteButton()->activate(nullptr); }, 1103, "06000000"},
        {"viewing a mail", [&] { dal::gMail->mailView(5); }, 1101, "05000000"},
    });
    // The text is the mark of a mail already fetched. The last step depends on it: until it has
    // arrived, viewing mail 5 could send a second request.
    ASSERT_TRUE(server.runUntil([&] { return !dal::gMail->mails.at(5)->text.empty(); }));
    support::expectGoldenRequests(server, {
        {"a known text is not asked again", [&] { dal::gMail->mailView(5); }, support::NoRequest, ""},
    });
}

}  // namespace
