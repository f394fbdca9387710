/*
 * Tests the tutorial state in dal::gNovice: one current step, which runs up to 22 for done, and
 * 120 guide flags. Both change through local completions, which may send a request, through the
 * server's replies, and through the quest list, which can move the step on or back. Tests set the
 * step directly or deliver a message, then compare the step, the events raised and the requests
 * that deliver returns. Many are tables run against one shared object, so each round sets its own
 * step and clears what it counts.
 */
#include "dal/Novice.h"

#include <algorithm>
#include <string>
#include <vector>

#include "SentRequest.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"
#include "dal/Character.h"
#include "dal/Guild.h"
#include "dal/Quest.h"
#include "engine/Log.h"
#include "testing/JavaHandlers.h"

using dal::WeakNoviceType;

namespace {

// Counts the events and keeps guide numbers in order. SetUp does not attach onFirstJoin; the guild
// test does that itself.
struct NoviceEvents {
    void onStep() { ++steps; }
    void onGuide(WeakNoviceType n) { guides.push_back(n); }
    void onFlags() { ++flagReplies; }
    void onFirstJoin() { ++firstJoins; }
    int steps = 0, flagReplies = 0, firstJoins = 0;
    std::vector<WeakNoviceType> guides;
};

class NoviceTest : public support::ServiceFixture {
protected:
    void SetUp() override {
        support::ServiceFixture::SetUp();
        novice = dal::gNovice;
        ASSERT_NE(novice, nullptr);
        novice->stepEvent.attach(shared::bind(&NoviceEvents::onStep, &events));
        novice->weakNoviceEvent.attach(shared::bind(&NoviceEvents::onGuide, &events));
        novice->flagsEvent.attach(shared::bind(&NoviceEvents::onFlags, &events));
        // Taken last, so that calls made into Java while logging in are left out of what the tests
        // compare.
        javaCallsAtLogin = engine::testing::javaCalls().size();
    }
    // The calls into the Java side since the test began.
    std::vector<engine::JavaBridge::Call> javaCalls() const {
        const auto calls = engine::testing::javaCalls();
        // Relies on the recorded calls only growing during a test; if they were cleared, the start
        // would lie past the end.
        return {calls.begin() + static_cast<std::ptrdiff_t>(javaCallsAtLogin), calls.end()};
    }
    std::vector<std::string> javaMethods() const {
        std::vector<std::string> methods;
        for (const auto& call : javaCalls()) methods.push_back(call.method);
        return methods;
    }
    // Writes the field directly, so no event is raised and no request is sent by the setup itself.
    void atStep(int step) { novice->step = static_cast<std::uint32_t>(step); }
    // Returns the requests the client sent in response; without an argument the list is empty,
    // which makes every quest read as gone.
    std::vector<std::string> receiveQuestList(const std::string& quests = "") {
        return deliver(R"({"message": "quests", "quests": [)" + quests + "]}");
    }

    dal::Novice* novice = nullptr;
    NoviceEvents events;
    std::size_t javaCallsAtLogin = 0;
};

}  // namespace

// The rows run in order on one object: the first moves step 0 to 1, which the second then names as
// the step it expects. The body carries the step reached, not the one completed. Guide numbers are
// 16 bits as well, so 26 is 1A00 and 91 is 5B00.
TEST_F(NoviceTest, RequestsMatchTheirGoldenBytes) {
    support::expectGoldenRequests(server, {
        {"step 0 completed and sent", [&] { novice->completeCurrentStep(true, false); }, 1201, "0100"},
        {"step 1 of the expected overload", [&] { novice->completeCurrentStep(entities::ForceNoviceType(1), true, true); },
         1201, "0200"},
        {"story guide flag", [&] { novice->completeWeakNovice(dal::WEAK_NOVICE_STORY_OPEN); }, 1203, "1A00"},
        {"marker 91", [&] { novice->completeWeakNovice(dal::WEAK_NOVICE_PURCHASED); }, 1203, "5B00"},
    });
}

TEST_F(NoviceTest, LocalAndUnsentCompletionsSendNothing) {
    // False as the first argument keeps the completion local: the step becomes 1 and the event is
    // raised, with no request.
    novice->completeCurrentStep(false, true);
    novice->completeCurrentStep(entities::ForceNoviceType(0), true, true);  // no longer step 0
    novice->completeWeakNovice(dal::WEAK_NOVICE_NONE);
    novice->completeWeakNovice(dal::WEAK_NOVICE_UNSENT);
    // Delivering nothing is the way to collect the requests sent so far.
    EXPECT_EQ(deliver(""), std::vector<std::string>{});
    EXPECT_EQ(novice->step, 1u);
    EXPECT_EQ(events.steps, 1);
    EXPECT_FALSE(novice->checkWeakNovice(dal::WEAK_NOVICE_NONE));
}

// Mend: a guide number past the 120 flags reads as done and is neither set nor sent.
TEST_F(NoviceTest, AGuideNumberOutsideTheFlagsReadsAsDoneAndIsNotSent) {
    // 120 is the first number past the flags, 4000 one far beyond.
    for (unsigned n : {120u, 4000u}) {
        SCOPED_TRACE(n);
        engine::logcapture::clear();
        EXPECT_TRUE(novice->checkWeakNovice(WeakNoviceType(n)));
        novice->completeWeakNovice(WeakNoviceType(n));
        // One line for the check and the completion together.
        EXPECT_EQ(engine::logcapture::lines().size(), 1u);
        EXPECT_EQ(deliver(""), std::vector<std::string>{});
    }
    EXPECT_EQ(novice->flags.count(), 0u);
}

TEST_F(NoviceTest, TheStepReplyIsDoneForCharactersAboveLevel15) {
    // The level, the step the server sends and the step kept. Levels 15 and 16 lie on either side
    // of the limit: a sent 3 stays 3 at 15 and becomes 22, the done step, at 16.
    struct Case {
        int level, sent, stored;
    } cases[] = {{15, 3, 3}, {16, 3, 22}, {1, 21, 21}, {40, 0, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The level has to arrive first, because the step reply is judged against the level held
        // at that moment.
        deliver(levelMessage(c.level));
        deliver(R"({"message": "guide_step", "step": )" + std::to_string(c.sent) + "}");
        EXPECT_EQ(novice->step, static_cast<unsigned>(c.stored));
        EXPECT_TRUE(support::logged("handleGuideStepUpdate:" + std::to_string(c.stored)));
        // Levels 16 and 40 both log 22, so without clearing, the earlier line could satisfy the
        // later round.
        engine::logcapture::clear();
    }
}

TEST_F(NoviceTest, TheLastStepRaisesTheQuestIconGuideAndTheAnalyticsEventEachTime) {
    atStep(21);
    novice->completeCurrentStep(true, true);
    EXPECT_EQ(novice->step, entities::FORCE_NOVICE_DONE);
    // The step is already done and stays at 22, yet the request, the guide and the analytics call
    // are all repeated.
    novice->completeCurrentStep(true, false);
    EXPECT_EQ(novice->step, entities::FORCE_NOVICE_DONE);
    // 0x16 is 22, the done step, in both requests.
    EXPECT_EQ(deliver(""), (std::vector<std::string>{sent(1201, "1600"), sent(1201, "1600")}));
    EXPECT_EQ(events.guides, (std::vector<WeakNoviceType>{dal::WEAK_NOVICE_QUEST_ICON, dal::WEAK_NOVICE_QUEST_ICON}));
    EXPECT_EQ(events.steps, 1);
    const auto calls = javaCalls();
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& call : calls) {
        EXPECT_EQ(call.method, "appsflyer_event");
        EXPECT_EQ(call.args, (std::vector<engine::JavaValue>{"tutorial_completed", ""}));
    }
}

TEST_F(NoviceTest, CheckCompleteWaitsForTheQuestListThenCompletesTheDrawSteps) {
    atStep(5);
    // Without a quest list, an absent quest cannot be told from one not yet received, so nothing
    // is completed.
    novice->checkComplete(true);
    EXPECT_EQ(novice->step, 5u);  // no quest list yet
    receiveQuestList(R"({"id": 1002, "progress": 1, "target": 1})");
    // The step before and after, and the body expected; nullptr means that no request goes out.
    // Steps 0, 3 and 8 move on locally, while 2, 5 and 20 also send the new step, such as 21 as
    // 1500. Steps 4, 9 and 21 stay.
    struct Case {
        int step, after;
        const char* sent;
    } cases[] = {
        {3, 4, nullptr}, {4, 4, nullptr}, {5, 6, "0600"}, {0, 1, nullptr}, {8, 9, nullptr},
        {2, 3, "0300"},  {20, 21, "1500"}, {21, 21, nullptr}, {9, 9, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        atStep(c.step);
        events.steps = 0;
        novice->checkComplete(true);
        EXPECT_EQ(novice->step, static_cast<unsigned>(c.after));
        // The event follows a change of step, so rows that stay where they are must raise none.
        EXPECT_EQ(events.steps, c.after != c.step ? 1 : 0);
        EXPECT_EQ(deliver(""), c.sent ? std::vector<std::string>{sent(1201, c.sent)} : std::vector<std::string>{});
    }
}

TEST_F(NoviceTest, TheFlagsReplyUnpacks120BitsAndCompletesTheStoryAndFacebookFlags) {
    // Level 21 makes the reply complete flag 26, and the "fb" login makes it complete flag 90; the
    // next test shows that level 20 and another login do neither.
    deliver(levelMessage(21));
    dal::gCharacter->loginSdkName = "fb";
    engine::logcapture::clear();
    const auto completions = deliver(R"({"message": "guide_flags", "flags": [0, 9, 119]})");
    for (unsigned n : {0u, 9u, 119u, 26u, 90u}) EXPECT_TRUE(novice->checkWeakNovice(WeakNoviceType(n))) << n;
    // Flags 0, 9 and 119 from the reply plus 26 and 90, which the client added.
    EXPECT_EQ(novice->flags.count(), 5u);
    EXPECT_TRUE(novice->flagsLoaded);
    EXPECT_EQ(events.flagReplies, 1);
    EXPECT_EQ(completions, (std::vector<std::string>{sent(1203, "1A00"), sent(1203, "5A00")}));
    EXPECT_EQ(javaMethods(), std::vector<std::string>{"sdk_fbActiveEvent"});
    // The log writes flag n at position n, lowest first. 26 and 90 are in it, so the line is
    // written after they have been set.
    std::string text(dal::Novice::FlagCount, '0');
    for (int n : {0, 9, 26, 90, 119}) text[n] = '1';
    EXPECT_TRUE(support::logged("weaknovice >>>>>>>>>>>>>>:" + text));
    EXPECT_TRUE(engine::logcapture::assertionLines().empty());

    // A later reply replaces every flag; the two set ones are not completed again.
    EXPECT_EQ(deliver(R"({"message": "guide_flags", "flags": [26, 82, 90]})"), std::vector<std::string>{});
    // 0, 9 and 119 from the first reply are gone; nothing is merged.
    EXPECT_EQ(novice->flags.count(), 3u);
    EXPECT_FALSE(novice->checkWeakNovice(WeakNoviceType(0)));
    EXPECT_TRUE(support::logged("weaknovice >>>>FB_FIRST_PASS_HERO"));
    EXPECT_EQ(events.flagReplies, 2);
}

TEST_F(NoviceTest, FlagsAreLeftAloneBelowLevel21AndForOtherAccounts) {
    deliver(levelMessage(20));
    dal::gCharacter->loginSdkName = "gps";
    EXPECT_EQ(deliver(R"({"message": "guide_flags", "flags": [1]})"), std::vector<std::string>{});
    EXPECT_EQ(novice->flags.count(), 1u);
    EXPECT_EQ(javaMethods(), std::vector<std::string>{});
}

TEST_F(NoviceTest, AFlagCountOtherThan15IsAnAssertionAndTheBytesAreReadAsSent) {
    // 120 flags take 15 bytes. This first reply has the right length and sets flag 113, which lies
    // in the last byte, as the value to watch.
    deliver(R"({"message": "guide_flags", "flags": [26, 90, 113]})");
    // 14 bytes leave flags 112 to 119 as they were; 16 bytes carry bits past flag 119.
    deliver(R"({"message": "guide_flags", "count": 14, "flags": [5]})");
    EXPECT_TRUE(novice->checkWeakNovice(WeakNoviceType(113)));
    EXPECT_TRUE(novice->checkWeakNovice(WeakNoviceType(5)));
    // Flag 26 lies within the 14 bytes sent, so it is overwritten with 0.
    EXPECT_FALSE(novice->checkWeakNovice(WeakNoviceType(26)));
    deliver(R"({"message": "guide_flags", "count": 16, "flags": [7, 120, 127]})");
    // Flag 7 alone is left: 113 is cleared now that its byte is sent again, and 120 and 127 have
    // no place among the flags.
    EXPECT_EQ(novice->flags.count(), 1u);
    EXPECT_EQ(engine::logcapture::assertionLines().size(), 2u);
}

TEST_F(NoviceTest, TheFlagsReplyCompletesTheFirstGuildJoinOnce) {
    dal::gGuild->guildFirstJoinEvent.attach(shared::bind(&NoviceEvents::onFirstJoin, &events));
    deliver(R"({"message": "guide_flags", "flags": []})");
    EXPECT_EQ(events.firstJoins, 0);  // not in a guild
    dal::gGuild->guildInfo.guildId = 7;
    // 0x51 is 81, the guild flag. Flags 26 and 90 are sent as set, so neither of those completions
    // can mix with it.
    EXPECT_EQ(deliver(R"({"message": "guide_flags", "flags": [26, 90]})"), std::vector<std::string>{sent(1203, "5100")});
    EXPECT_EQ(events.firstJoins, 1);
    EXPECT_TRUE(novice->checkWeakNovice(dal::WEAK_NOVICE_GUILD_FIRST_JOIN));
}

TEST_F(NoviceTest, TheFirstQuestListAdjustsTheStepAndLaterOnesDoNot) {
    EXPECT_TRUE(novice->adjustPending);
    EXPECT_TRUE(novice->waitingQuestUpdate);
    atStep(5);
    // quest 1002 is gone: step 5 is completed
    EXPECT_EQ(receiveQuestList(), std::vector<std::string>{sent(1201, "0600")});
    EXPECT_FALSE(novice->adjustPending);
    EXPECT_EQ(novice->step, 6u);
    // Puts back the state in which the first list completed the step; the same empty list must now
    // leave it alone.
    atStep(5);
    EXPECT_EQ(receiveQuestList(), std::vector<std::string>{});
    EXPECT_EQ(novice->step, 5u);
}

TEST_F(NoviceTest, AjustForceNoviceFollowsTheQuestsTheStepWaitsFor) {
    // This first list uses up the automatic adjustment, so the rounds below see only their own
    // call of ajustForceNovice.
    receiveQuestList(R"({"id": 1002, "progress": 0, "target": 1}, {"id": 1004, "progress": 3, "target": 3},
        {"id": 1005, "progress": 0, "target": 2})");
    // Three outcomes: an unfinished quest takes the step back by one without a request (5 to 4), a
    // finished one leaves it, and one no longer listed completes the step and sends it (20 to 21).
    // For step 18 the level decides as well: 5 goes back to 17, 6 stays.
    struct Case {
        const char* name;
        int level, step, after;
        const char* sent;
    } cases[] = {
        {"1002 unfinished", 1, 5, 4, nullptr},
        {"1004 finished", 1, 15, 15, nullptr},
        {"1005 unfinished", 1, 17, 16, nullptr},
        {"1006 gone", 1, 20, 21, "1500"},
        {"1005 listed at level 5", 5, 18, 17, nullptr},
        {"1005 listed at level 6", 6, 18, 18, nullptr},
        {"no quest of its own", 1, 7, 7, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deliver(levelMessage(c.level));
        atStep(c.step);
        novice->ajustForceNovice();
        EXPECT_EQ(novice->step, static_cast<unsigned>(c.after));
        EXPECT_EQ(deliver(""), c.sent ? std::vector<std::string>{sent(1201, c.sent)} : std::vector<std::string>{});
    }
}

TEST_F(NoviceTest, CheckNoviceTaskCompleteCompletesStepsWhoseQuestIsGone) {
    atStep(12);
    novice->checkNoviceTaskComplete();
    EXPECT_EQ(novice->step, 12u);  // no quest list yet
    // Only 1004 is listed, so 1003, 1005 and 1006 count as gone. Whatever this list does to step
    // 12 is overwritten by atStep in each round.
    receiveQuestList(R"({"id": 1004, "progress": 0, "target": 1})");
    // Step 12 waits for quest 1003, 15 for 1004, 17 for 1005 and 20 for 1006. A quest that is gone
    // is not always enough: step 17 stays at level 5 and moves to 18 at level 6.
    struct Case {
        const char* name;
        int level, step, after;
    } cases[] = {
        {"1003 gone", 1, 12, 13},       {"1004 listed", 1, 15, 15},  {"1005 gone at level 5", 5, 17, 17},
        {"1005 gone at level 6", 6, 17, 18}, {"1006 gone at level 6", 6, 20, 21}, {"other step", 6, 13, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deliver(levelMessage(c.level));
        atStep(c.step);
        events.steps = 0;
        novice->checkNoviceTaskComplete();
        EXPECT_EQ(novice->step, static_cast<unsigned>(c.after));
        const bool completed = c.after != c.step;
        EXPECT_EQ(events.steps, completed ? 1 : 0);
        // A completion here sends exactly one request, and a step that stays sends none.
        EXPECT_EQ(deliver("").size(), completed ? 1u : 0u);
    }
}
