/*
 * Tests the client's handling of timed events, level gifts, the first-charge flag and bulletins
 * against a scripted server. The fixture logs in with the state from startState(); deliver() then
 * pushes further messages, which change the public fields of dal::gSubject and raise its events.
 * Raised notes the event names in order, so a test can check both the data and what was announced.
 * Requests are compared byte by byte, and a few tests let the server answer a real request
 * instead.
 */
#include "dal/Subject.h"

#include <string>
#include <vector>

#include "entities/ItemTpl.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/ServiceFixture.h"

namespace {

// What the service raises, in order.
struct Raised {
    void onBulletin() { names.push_back("bulletin"); }
    void onLevelGift() { names.push_back("levelGift"); }
    void onList() { names.push_back("list"); }
    void onProgress() { names.push_back("progress"); }
    void onNew() { names.push_back("new"); }
    void onFirstCharge() { names.push_back("firstCharge"); }
    std::vector<std::string> names;
};

using Names = std::vector<std::string>;

// Spliced unescaped into a JSON string by startState(), so it must contain no double quote or
// backslash.
constexpr const char* Bulletin =
    "<b><s><size>20</size><color_r>255</color_r><color_g>1</color_g><color_b>2</color_b><content>Hi</content></s></b>";

// The login brings the level gift of level 10, no first charge left and one bulletin.
class SubjectTest : public support::ServiceFixture {
protected:
    std::string startState() const override {
        return std::string(R"({"level_gift": 10, "first_charge": 0, "bulletins": [{"type": 2, "first": "News", "body": ")") +
               Bulletin + R"(", "third": "End"}]})";
    }
    void SetUp() override {
        // The base set-up comes first because it performs the login. The login's messages are
        // handled before the handlers below are attached, so they leave no names in raised.
        support::ServiceFixture::SetUp();
        subject = dal::gSubject;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test uses a null
        // subject.
        ASSERT_NE(subject, nullptr);
        subject->bulletinEvent.attach(shared::bind(&Raised::onBulletin, &raised));
        subject->levelGiftEvent.attach(shared::bind(&Raised::onLevelGift, &raised));
        subject->subjectListEvent.attach(shared::bind(&Raised::onList, &raised));
        subject->subjectProgressEvent.attach(shared::bind(&Raised::onProgress, &raised));
        subject->subjectNewEvent.attach(shared::bind(&Raised::onNew, &raised));
        subject->firstChargeEvent.attach(shared::bind(&Raised::onFirstCharge, &raised));
    }
    // Fetches the events, waits until the answer is handled and gives its size in bytes.
    std::string fetch() {
        subject->fetchSubject();
        std::string size = server.waitFor("SENT ");
        // Delivers no message of its own; it serves only to wait until the client has handled the
        // answer.
        deliver("");
        return size;
    }
    // One event (id 1) with tiers 10 and 20, held by the client.
    void holdTiers() {
        // Also raises "list" and leaves stamp 8 held. The tiers carry no drops, since the tests
        // using this look only at thresholds.
        deliver(R"({"message": "subject_list", "stamp": 8, "subjects": [{"id": 1, "tiers": [[10, []], [20, []]]}]})");
    }

    dal::Subject* subject = nullptr;
    Raised raised;
};

}  // namespace

TEST_F(SubjectTest, EveryRequestMatchesItsBytes) {
    // The rows give a name, the call, the opcode and the expected body in hex. Numbers travel as
    // four bytes, lowest first: 0x01020304 becomes 04030201 and tier 20 becomes 14000000. Before a
    // list has arrived the stamp sent is 0.
    support::expectGoldenRequests(server, {
        {"drawLevelGift", [&] { subject->drawLevelGift(); }, 1921, ""},
        {"fetchSubject before any list", [&] { subject->fetchSubject(); }, 1930, "00000000"},
        {"drawSubjectReward", [&] { subject->drawSubjectReward(0x01020304, 20); }, 1933, "04030201 14000000"},
    });
    // The stamp is kept even though the message brings no events. 70000 is 0x00011170, sent as 70
    // 11 01 00, so a stamp cut to 16 bits would show.
    deliver(R"({"message": "subject_list", "stamp": 70000})");
    support::expectGoldenRequests(server, {
        {"fetchSubject with a list held", [&] { subject->fetchSubject(); }, 1930, "70110100"},
    });
}

TEST_F(SubjectTest, TheLoginPushesGiftFirstChargeAndBulletins) {
    // Nothing is delivered first: these values come from the login done in SetUp.
    EXPECT_EQ(subject->levelGift, 10);
    EXPECT_FALSE(subject->firstCharge);
    ASSERT_EQ(subject->bulletins.size(), 1u);
    const entities::BulletinInfo& bulletin = subject->bulletins[0];
    EXPECT_EQ(bulletin.bulletinType, 2u);
    EXPECT_EQ(bulletin.firstText, "News");
    EXPECT_EQ(bulletin.thirdText, "End");
    ASSERT_EQ(bulletin.segments.size(), 1u);
    EXPECT_EQ(bulletin.segments[0].content, "Hi");

    // The flag stays false here, yet the event is raised, which is why the final list holds
    // "firstCharge" twice.
    deliver(R"({"message": "first_charge", "flag": 2})");
    EXPECT_FALSE(subject->firstCharge) << "only 1 is true";
    deliver(R"({"message": "first_charge", "flag": 1})");
    EXPECT_TRUE(subject->firstCharge);
    deliver(R"({"message": "level_gift", "level": 15})");
    EXPECT_EQ(subject->levelGift, 15);
    deliver(R"({"message": "bulletins"})");
    EXPECT_TRUE(subject->bulletins.empty()) << "an empty reply empties the list silently";
    EXPECT_EQ(raised.names, (Names{"firstCharge", "firstCharge", "levelGift"}));
}

TEST_F(SubjectTest, TheListIsReadWholeAndARepeatedStampRaisesNothing) {
    fetch();
    ASSERT_EQ(subject->subjects.size(), 1u);
    // Stamp 3 and the single event are the server's own list, sent in answer to the fetch.
    EXPECT_EQ(subject->subjectStamp, 3u);
    EXPECT_EQ(raised.names, Names{"list"});

    // Stamp 9 differs from the held 3, so the list is read. The values are picked to expose
    // reading errors: 513 is 0x0201, with two different bytes, the start lies above the signed
    // 32-bit maximum of 2147483647, and the end is negative.
    deliver(R"({"message": "subject_list", "stamp": 9, "subjects": [{"id": 4, "name": "Hunt", "second": "b",
                "heading": "c", "value16": 513, "kind": 2, "start": 4102444800, "end": -1, "parameter": 30,
                "value32": 6, "fourth": "d", "tiers": [[10, [[2001, 1], [77, 9], [2002, 3]]], [20, []]]}]})");
    ASSERT_EQ(subject->subjects.size(), 1u);
    const entities::SubjectTpl& hunt = subject->subjects[0];
    EXPECT_EQ(hunt.id, 4u);
    EXPECT_EQ(hunt.name, "Hunt");
    EXPECT_EQ(hunt.heading, "c");
    EXPECT_EQ(hunt.value16, 513);
    EXPECT_EQ(hunt.progressKind, 2);
    EXPECT_EQ(hunt.startTime, 4102444800);
    EXPECT_EQ(hunt.endTime, -1);
    EXPECT_EQ(hunt.parameter, 30u);
    EXPECT_EQ(hunt.fourthText, "d");
    ASSERT_EQ(hunt.tiers.size(), 2u);
    ASSERT_EQ(hunt.tiers[0].drops.size(), 2u) << "a drop of an unknown template is left out";
    // Template 77 is unknown and was skipped, so the third drop sent, 2002, moves up to index 1.
    EXPECT_EQ(hunt.tiers[0].drops[1].tpl->tplid, 2002u);
    EXPECT_EQ(hunt.tiers[0].drops[1].needProfession, 7);

    // Both lists above raised "list"; clearing lets the next check see only the repeated stamp.
    raised.names.clear();
    // The message carries no events under the stamp already held. Had its body been applied, the
    // list would now be empty.
    deliver(R"({"message": "subject_list", "stamp": 9, "subjects": []})");
    EXPECT_EQ(subject->subjects.size(), 1u);
    EXPECT_TRUE(raised.names.empty());
}

TEST_F(SubjectTest, TheServerSendsOnlyTheStampWhenTheClientsIsCurrent) {
    // The first fetch sends stamp 0 and gets the full list. The second sends the stamp just
    // received, so the answer holds no events, and the client must keep its list and raise
    // nothing.
    EXPECT_NE(fetch(), "14");
    raised.names.clear();
    EXPECT_EQ(fetch(), "14") << "the head and the stamp";
    EXPECT_EQ(subject->subjects.size(), 1u);
    EXPECT_TRUE(raised.names.empty());
}

TEST_F(SubjectTest, CanDrawRewardLooksForATierReachedAndNotDrawn) {
    holdTiers();
    // A tier can be drawn when the progress reaches it and its number is not in the drawn list.
    // With 25 and 20 drawn, tier 10 remains; with 15 and 10 drawn, only tier 20 is left and it is
    // out of reach.
    struct Case {
        const char* name;
        std::string record;  // the progress record of event 1, none when empty
        bool expected;
    } cases[] = {
        {"no record", "", false},
        {"25, tier 20 drawn", "[1, 25, [20]]", true},
        {"25, both drawn", "[1, 25, [10, 20]]", false},
        {"15, tier 10 drawn", "[1, 15, [10]]", false},
        {"15, nothing drawn", "[1, 15, []]", true},
        {"5, nothing drawn", "[1, 5, []]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The removal clears what the previous case left for event 1. A case with a record sends
        // it again without the removal, so it is surely held when the checks run.
        deliver(R"({"message": "subject_progress", "records": [)" + c.record + R"(], "removed": [1]})");
        if (!c.record.empty()) deliver(R"({"message": "subject_progress", "records": [)" + c.record + "]}");
        EXPECT_EQ(subject->canDrawReward(subject->subjects[0]), c.expected);
        // The flag covers the events held, and only event 1 is held, so it must agree with
        // canDrawReward().
        EXPECT_EQ(subject->hasReward, c.expected);
    }
}

TEST_F(SubjectTest, ProgressRecordsAreReplacedAddedAndRemoved) {
    // The test skips holdTiers() on purpose: progress is stored even for events whose definitions
    // are not held.
    deliver(R"({"message": "subject_progress", "records": [[1, 25, [20]], [2, 3, [1, 2]]]})");
    EXPECT_FALSE(subject->hasReward) << "no definitions held: the flag is left alone";
    deliver(R"({"message": "subject_progress", "records": [[2, 4, [7]]], "removed": [1]})");
    EXPECT_EQ(subject->findSubject(1), nullptr);
    ASSERT_NE(subject->findSubject(2), nullptr);
    EXPECT_EQ(subject->findSubject(2)->value, 4u);
    // The new record replaces the old one whole: 1 and 2 are gone from the drawn list rather than
    // joined by 7.
    EXPECT_EQ(subject->findSubject(2)->drawn, (std::vector<std::uint32_t>{7}));
    EXPECT_EQ(subject->progress.size(), 1u);

    deliver(R"({"message": "subject_new"})");
    // This message sets the flag by itself, with no definitions or tiers to compare against.
    EXPECT_TRUE(subject->hasReward);
    EXPECT_EQ(raised.names, (Names{"progress", "progress", "new"}));
}

TEST_F(SubjectTest, ADrawIsRecordedByTheServersProgress) {
    // The definitions must be held first, since the flag checked at the end is left alone without
    // them.
    holdTiers();
    subject->drawSubjectReward(1, 10);
    // No record for event 1 exists before the draw, so its appearance marks the arrival of the
    // server's answer.
    ASSERT_TRUE(server.runUntil([&] { return subject->findSubject(1) != nullptr; }));
    EXPECT_EQ(subject->findSubject(1)->drawn, (std::vector<std::uint32_t>{10}));
    EXPECT_TRUE(subject->hasReward) << "progress 25 still reaches tier 20";
}

TEST_F(SubjectTest, LevelGiftsAreFoundByTheirExactLevel) {
    ASSERT_NE(subject->getLevelGift(5), nullptr);
    EXPECT_FALSE(subject->getLevelGift(5)->rewards.empty());
    // No gift is defined for exactly 7, and the lookup does not fall back to the one for 5.
    EXPECT_EQ(subject->getLevelGift(7), nullptr);
    subject->drawLevelGift();
    // The level moves from the login's 10 to 15 only through the server's answer to the draw.
    ASSERT_TRUE(server.runUntil([&] { return subject->levelGift == 15; }));
}
