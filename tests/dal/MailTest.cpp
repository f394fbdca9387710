/*
 * Checks the mail service: its requests, the mails it holds by id, and how list, detail, draw and
 * delete messages change them. The login brings three mails, and the tests then either deliver
 * further messages by hand or let the test server answer real requests. A list message only adds
 * mails that are not yet held, a detail fills in text and attachments, and a result of 0 is what
 * removes attachments or mails. Events are recorded in order, including those for refused results
 * and unknown mails.
 */
#include "dal/Mail.h"

#include <string>
#include <vector>

#include "entities/ItemTpl.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"

namespace {

// What the service raises, in order: "list", "detail:<id>", "delete:<result>", "draw:<id>:<result>".
struct Raised {
    void onList() { names.push_back("list"); }
    void onDetail(std::uint32_t id) { names.push_back("detail:" + std::to_string(id)); }
    void onDelete(std::uint8_t result) { names.push_back("delete:" + std::to_string(result)); }
    void onDraw(std::uint32_t id, std::uint8_t result) {
        names.push_back("draw:" + std::to_string(id) + ":" + std::to_string(result));
    }
    std::vector<std::string> names;
};

using Names = std::vector<std::string>;

// 1 March 2014 10:05:09 and 1 June 2040 12:00:00 in the fixture's UTC+8.
constexpr std::uint64_t March2014 = 1393639509;
// This lies beyond 2147483647, the largest signed 32-bit value, so a time squeezed into that type
// would come out wrong.
constexpr std::uint64_t June2040 = 2222136000;

// Three mails arrive after the login: 5 (box 1, a notice with a text the server knows), 6 (box 2,
// with attachments) and 7 (box 1, newest, read).
class MailTest : public support::ServiceFixture {
protected:
    // The titles, kinds, times and attachments here are what the expected values below rest on.
    // Mail 6 has one drop of the unknown template 77 and one full item, so both attachment lists
    // get filled.
    std::string startState() const override {
        return R"({"mails": [
            {"id": 5, "title": "Notice", "kind": 1, "time": 1393639509, "text": "Welcome"},
            {"id": 6, "title": "Gift", "kind": 2, "time": 1393639600, "attachment": 1,
             "text": "For you", "drops": [[2001, 2], [77, 1]], "items": [{"tplid": 1001, "uid": 40}]},
            {"id": 7, "title": "Late", "kind": 1, "read": true, "time": 2222136000}]})";
    }
    // The login's mails are already held when the base set-up returns. The handlers are attached
    // after that, so the login's own list event is not recorded and tests start with no names.
    void SetUp() override {
        support::ServiceFixture::SetUp();
        mail = dal::gMail;
        ASSERT_NE(mail, nullptr);
        mail->mailListEvent.attach(shared::bind(&Raised::onList, &raised));
        mail->mailDetailEvent.attach(shared::bind(&Raised::onDetail, &raised));
        mail->mailDeleteEvent.attach(shared::bind(&Raised::onDelete, &raised));
        mail->mailDrawEvent.attach(shared::bind(&Raised::onDraw, &raised));
    }
    // Throws for an id that is not held, which fails the test at once. The reference is good only
    // until that mail is deleted.
    entities::MailInfo& held(std::uint32_t id) { return *mail->mails.at(id); }
    static std::vector<std::uint32_t> ids(const std::vector<entities::MailInfo*>& list) {
        std::vector<std::uint32_t> out;
        for (const auto* one : list) out.push_back(one->id);
        return out;
    }
    // Views the mail and waits for its detail.
    void view(std::uint32_t id) {
        // The count is taken before the call, so events recorded earlier cannot end the wait.
        const std::size_t before = raised.names.size();
        mail->mailView(id);
        ASSERT_TRUE(server.runUntil([&] { return raised.names.size() > before; }));
    }

    dal::Mail* mail = nullptr;
    Raised raised;
};

}  // namespace

// Ids are sent as four bytes, low byte first: 0x01020304 becomes 04 03 02 01. An id that is not
// held is still asked for.
TEST_F(MailTest, EveryRequestMatchesItsBytes) {
    support::expectGoldenRequests(server, {
        {"mailView of a mail without its text", [&] { mail->mailView(5); }, 1101, "05000000"},
        {"mailView of an unknown mail", [&] { mail->mailView(0x01020304); }, 1101, "04030201"},
        {"mailDelete", [&] { mail->mailDelete(6); }, 1103, "06000000"},
        {"mailDrawAttachment", [&] { mail->mailDrawAttachment(6); }, 1105, "06000000"},
    });
    // With a text in place, viewing needs no request: the detail event is raised from what is
    // held. The recorded names are cleared first so that only this view counts.
    held(5).text = "Welcome";
    raised.names.clear();
    support::expectGoldenRequests(server, {
        {"mailView of a known text", [&] { mail->mailView(5); }, support::NoRequest, ""},
    });
    EXPECT_EQ(raised.names, Names{"detail:5"});
}

TEST_F(MailTest, TheListKeepsWhatItHoldsAndShowsTheTimeInLocalTime) {
    ASSERT_EQ(mail->mails.size(), 3u);
    // The stored time is 02:05:09 in UTC, and eight hours more gives the 10:05:09 shown. The text
    // ends with a line break.
    EXPECT_EQ(held(5).sendTimeText, "03/01/2014 10:05:09\n");
    EXPECT_EQ(held(7).sendTime, June2040) << "all eight bytes of the time";
    EXPECT_EQ(held(7).sendTimeText, "06/01/2040 12:00:00\n");
    EXPECT_TRUE(held(7).read);
    EXPECT_EQ(held(6).attachmentFlag, 1);

    // Mail 7 is already held, so its new title and attachment flag are ignored and it stays read.
    // Mail 8 is unknown and gets added.
    deliver(R"({"message": "mail_list", "mails": [{"id": 7, "title": "Changed", "attachment": 1},
                {"id": 8, "title": "New", "kind": 2, "time": 1393639509}]})");
    EXPECT_EQ(held(7).title, "Late");
    EXPECT_TRUE(held(7).read);
    EXPECT_EQ(held(7).attachmentFlag, 0);
    EXPECT_EQ(held(8).sendTime, March2014);
    EXPECT_EQ(raised.names, Names{"list"});
}

TEST_F(MailTest, GetMailsByBoxNewestFirst) {
    struct Case {
        std::uint8_t kind;
        std::vector<std::uint32_t> expected;
    } cases[] = {{0, {7, 6, 5}}, {1, {7, 5}}, {2, {6}}, {3, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(ids(mail->getMails(c.kind)), c.expected);
    }
}

TEST_F(MailTest, TheDetailStoresTextAndAttachmentsAndASecondOneReplacesThem) {
    view(6);
    // The reference stays usable across the second detail below, because that changes the held
    // mail instead of putting a new one in its place.
    entities::MailInfo& gift = held(6);
    EXPECT_TRUE(gift.read);
    EXPECT_EQ(gift.text, "For you");
    ASSERT_EQ(gift.dropAttachments.size(), 2u);
    ASSERT_NE(gift.dropAttachments[0].tpl, nullptr);
    EXPECT_EQ(gift.dropAttachments[0].tpl->tplid, 2001u);
    EXPECT_EQ(gift.dropAttachments[0].count, 2u);
    EXPECT_EQ(gift.dropAttachments[1].tpl, nullptr) << "an unknown template";
    ASSERT_EQ(gift.itemAttachments.size(), 1u);
    EXPECT_EQ(gift.itemAttachments[0]->uid, 40u);

    // A mail whose text is empty is fetched on each view.
    deliver(R"({"message": "mail_detail", "id": 6, "drops": [[2002, 1]], "items": [{"tplid": 2001, "uid": 41, "count": 1}]})");
    // The lists are replaced, not extended: two drops become one, and item 41 takes the place of
    // item 40.
    EXPECT_EQ(gift.dropAttachments.size(), 1u);
    ASSERT_EQ(gift.itemAttachments.size(), 1u);
    EXPECT_EQ(gift.itemAttachments[0]->uid, 41u);
    EXPECT_EQ(raised.names, (Names{"detail:6", "detail:6"}));
}

TEST_F(MailTest, TheDetailStopsAtAnAttachmentItCannotRead) {
    // Item 2 has an unknown template, which ends the reading, so item 3 is left out although its
    // own template is known. An unknown drop template is milder: that record is kept with a null
    // template.
    deliver(R"({"message": "mail_detail", "id": 5, "text": "t",
                "items": [{"tplid": 1001, "uid": 1}, {"tplid": 999999, "uid": 2}, {"tplid": 1001, "uid": 3}]})");
    ASSERT_EQ(held(5).itemAttachments.size(), 1u);
    EXPECT_EQ(held(5).itemAttachments[0]->uid, 1u);
    EXPECT_TRUE(support::logged("mail 5: an attachment could not be read, the rest is left out"));
    // A detail for a mail that is not held still raises its event, but no mail is created for it.
    deliver(R"({"message": "mail_detail", "id": 99, "text": "ignored"})");
    EXPECT_EQ(raised.names, (Names{"detail:5", "detail:99"}));
    EXPECT_EQ(mail->mails.count(99), 0u);
}

TEST_F(MailTest, TakingAndDeletingFollowTheResults) {
    view(6);
    // A result other than 0 changes nothing in the mail. The second message names no result, which
    // arrives as 0 and empties both attachment lists.
    deliver(R"({"message": "mail_draw_result", "id": 6, "result": 1})");
    EXPECT_EQ(held(6).dropAttachments.size(), 2u) << "a refused take keeps the attachments";
    deliver(R"({"message": "mail_draw_result", "id": 6})");
    EXPECT_TRUE(held(6).dropAttachments.empty());
    EXPECT_TRUE(held(6).itemAttachments.empty());
    EXPECT_EQ(held(6).attachmentFlag, 1) << "the flag stays";

    // Mail 6 still has its attachment flag: only 5 and 7 are deleted, each by its own request.
    const std::vector<std::string> sent = server.deliver("");
    mail->mailAllDelete();
    // Each deletion takes effect when its own answer arrives, so the test waits until 3 - 2 = 1
    // mail is left.
    ASSERT_TRUE(server.runUntil([&] { return mail->mails.size() == 1; }));
    EXPECT_EQ(mail->mails.count(6), 1u);

    // A refused deletion keeps the mail but still raises the event with its result.
    deliver(R"({"message": "mail_delete_result", "id": 6, "result": 2})");
    EXPECT_EQ(mail->mails.count(6), 1u);
    EXPECT_EQ(raised.names, (Names{"detail:6", "draw:6:1", "draw:6:0", "delete:0", "delete:0", "delete:2"}));
}
