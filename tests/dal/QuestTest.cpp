/*
 * Tests dal::gQuest, which keeps the player's quests and a separate list of bounty offers, and its
 * ties to the tutorial in dal::gNovice. Quest lists arrive through receiveQuests and update the
 * stored quests by id; a bounty list replaces the earlier one. The recorder listens to both
 * services and writes their events into one sequence, so the tests can check that the tutorial is
 * adjusted between the update and the ready event. Guides are recorded apart, and depend on the
 * quest, the tutorial step and the flags already set.
 */
#include "dal/Quest.h"

#include <algorithm>
#include <string>
#include <vector>

#include "SentRequest.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"
#include "dal/Novice.h"
#include "engine/Log.h"
#include "entities/QuestTpl.h"

using dal::WeakNoviceType;

namespace {

// What the quest and tutorial services raise, in one order.
struct QuestEvents {
    void onUpdate() { order.push_back("update"); }
    void onDone(std::uint32_t id) { order.push_back("done " + std::to_string(id)); }
    void onRewardList() { order.push_back("rewards"); }
    void onReady() { order.push_back("ready"); }
    void onStep() { order.push_back("step"); }
    // Kept out of order, so that a guide started by a quest does not disturb the event sequences
    // compared.
    void onGuide(WeakNoviceType n) { guides.push_back(n); }
    std::vector<std::string> order;
    std::vector<WeakNoviceType> guides;
};

// Reads the id through tpl, so each quest passed in must have a template.
std::vector<std::uint32_t> ids(const std::vector<const entities::QuestInfo*>& quests) {
    std::vector<std::uint32_t> result;
    for (const entities::QuestInfo* quest : quests) result.push_back(quest->tpl->questId);
    return result;
}

// Attaches to the quest service and to gNovice with the same recorder, which is what makes the
// order between the two visible.
class QuestTest : public support::ServiceFixture {
protected:
    void SetUp() override {
        support::ServiceFixture::SetUp();
        quest = dal::gQuest;
        ASSERT_NE(quest, nullptr);
        quest->questUpdateEvent.attach(shared::bind(&QuestEvents::onUpdate, &events));
        quest->questDoneEvent.attach(shared::bind(&QuestEvents::onDone, &events));
        quest->rewardListEvent.attach(shared::bind(&QuestEvents::onRewardList, &events));
        quest->questListReadyEvent.attach(shared::bind(&QuestEvents::onReady, &events));
        dal::gNovice->stepEvent.attach(shared::bind(&QuestEvents::onStep, &events));
        dal::gNovice->weakNoviceEvent.attach(shared::bind(&QuestEvents::onGuide, &events));
    }
    void receiveQuests(const std::string& quests) {
        deliver(R"({"message": "quests", "quests": [)" + quests + "]}");
    }

    dal::Quest* quest = nullptr;
    QuestEvents events;
};

}  // namespace

// Ids are four bytes, low byte first: 1002 is 0x03EA and goes out as EA030000. The widths differ
// between requests: receive sends its index as one byte, finish sends four.
TEST_F(QuestTest, RequestsMatchTheirGoldenBytes) {
    support::expectGoldenRequests(server, {
        {"draw", [&] { quest->draw(1002); }, 901, "EA030000"},
        {"reward list", [&] { quest->csGetQuestList(); }, 902, ""},
        {"refresh asked by the player", [&] { quest->csrefreshQuest(true); }, 904, "01"},
        {"refresh when its cooldown ran out", [&] { quest->csrefreshQuest(false); }, 904, "00"},
        {"receive", [&] { quest->csreceiveQuest(2); }, 905, "02"},
        {"drop", [&] { quest->dropQuest(1003); }, 906, "EB030000"},
        {"finish at once", [&] { quest->csFinishQuest(3); }, 907, "03000000"},
        {"fight the hunter", [&] { quest->csFightHunter(0x01020304); }, 910, "04030201"},
    });
}

TEST_F(QuestTest, TheFirstListRaisesUpdateThenAdjustsTheTutorialThenListReadyOnce) {
    // Set before the list arrives, because the first list adjusts whatever step it finds.
    dal::gNovice->step = 5;
    receiveQuests(R"({"id": 1003, "progress": 2, "target": 2}, {"id": 1004, "closed": 1},
        {"id": 4242, "progress": 1, "target": 1})");
    // quest 1002 is absent, so step 5 is completed by the adjustment
    EXPECT_EQ(events.order, (std::vector<std::string>{"done 1003", "update", "step", "ready"}));
    // 4242 stands at 1 of 1 but raises no "done", as a quest without a template is dropped.
    EXPECT_TRUE(quest->questListLoaded);
    EXPECT_FALSE(dal::gNovice->waitingQuestUpdate);
    EXPECT_TRUE(support::logged("bad quest data from server, can not find template"));
    EXPECT_EQ(quest->quests.size(), 2u);  // 4242 has no template

    // Later lists: every one clears the hold flag and repeats done quests; no adjustment, no ready.
    for (int i = 0; i < 2; ++i) {
        events.order.clear();
        // The first list cleared the flag, so it is set by hand to show that each later list
        // clears it too.
        dal::gNovice->waitingQuestUpdate = true;
        // 1002 is still absent, so a second adjustment would complete step 5 again and show up as
        // "step".
        dal::gNovice->step = 5;
        receiveQuests(R"({"id": 1003, "progress": 2, "target": 2})");
        EXPECT_EQ(events.order, (std::vector<std::string>{"done 1003", "update"}));
        EXPECT_FALSE(dal::gNovice->waitingQuestUpdate);
        EXPECT_EQ(dal::gNovice->step, 5u);
    }
}

TEST_F(QuestTest, ClosedQuestsStayStoredButCountAsAbsent) {
    receiveQuests(R"({"id": 1005, "progress": 1, "target": 2}, {"id": 1002}, {"id": 1006, "closed": 1},
        {"id": 3, "progress": 0, "target": 1})");
    // Names two quests only, and 1002 and 3 are still found below: a list updates the quests it
    // names and does not remove the others.
    receiveQuests(R"({"id": 1005, "progress": 2, "target": 2, "closed": 1}, {"id": 1006, "closed": 2})");
    EXPECT_EQ(quest->findQuestById(1005), nullptr);
    ASSERT_EQ(quest->quests.count(1005), 1u);
    // A closed quest still takes over its new progress.
    EXPECT_EQ(quest->quests.at(1005)->progress, 2);
    ASSERT_NE(quest->findQuestById(1006), nullptr);  // only a byte of 1 closes
    EXPECT_EQ(ids(quest->fetchQuestByType(entities::QUEST_MAIN)), (std::vector<std::uint32_t>{1002, 1006}));
    EXPECT_EQ(ids(quest->fetchQuestByType(entities::QUEST_BOUNTY)), std::vector<std::uint32_t>{3});
    // a closed quest at its target is not done
    EXPECT_EQ(std::count(events.order.begin(), events.order.end(), "done 1005"), 0);
}

TEST_F(QuestTest, CheckNeedNoviceLooksGuidesUpInTheirQuestTable) {
    receiveQuests(R"({"id": 1008}, {"id": 1007}, {"id": 1012}, {"id": 1023}, {"id": 1503}, {"id": 1026},
        {"id": 1505}, {"id": 1507}, {"id": 1209}, {"id": 1021}, {"id": 1016}, {"id": 1300},
        {"id": 1028, "progress": 1, "target": 1}, {"id": 1002}, {"id": 1003}, {"id": 1004})");
    const std::vector<unsigned> needed = {0, 1, 3, 4, 7, 8, 9, 12, 14, 15, 20, 23};  // 27: 1028 is finished
    // Tries every number in the range, so a guide wrongly reported as needed fails just like one
    // left out.
    for (unsigned n = 0; n <= 30; ++n) {
        const bool expected = std::find(needed.begin(), needed.end(), n) != needed.end();
        EXPECT_EQ(quest->checkNeedNovice(WeakNoviceType(n)), expected) << n;
    }
    EXPECT_FALSE(quest->checkNeedNovice(dal::WEAK_NOVICE_NONE));
}

TEST_F(QuestTest, CheckWeakNoviceMapsQuestsToTheirGuides) {
    // The quest, the tutorial step, the guide flags already set, and the guides expected. Quest
    // 1007 needs the tutorial done, so 21 gives nothing and 22 the guide. 1008 stays silent once
    // flag 0 is set, while 1016 works the other way round and needs flag 19 first.
    struct Case {
        std::uint32_t questId;
        int step;
        std::vector<unsigned> flags;
        std::vector<WeakNoviceType> guides;
    } cases[] = {
        {1007, 21, {}, {}},
        {1007, 22, {}, {dal::WEAK_NOVICE_QUEST_ICON}},
        {1008, 0, {}, {dal::WEAK_NOVICE_ARMY_UPGRADE}},
        {1008, 0, {0}, {}},
        {1012, 0, {}, {dal::WEAK_NOVICE_STRENGTH_WEAPON}},
        {1016, 0, {}, {}},
        {1016, 0, {19}, {dal::WEAK_NOVICE_FRIENDS}},
        {1021, 0, {}, {dal::WEAK_NOVICE_EQUIP_MAKE}},
        {1023, 0, {}, {dal::WEAK_NOVICE_ARENA_OPEN}},
        {1026, 0, {}, {dal::WEAK_NOVICE_WAREHOUSE_OPEN}},
        {1028, 0, {}, {dal::WEAK_NOVICE_SWORDSMAN}},
        {1209, 0, {}, {dal::WEAK_NOVICE_STORY_SWEEP}},
        {1300, 0, {}, {dal::WEAK_NOVICE_MERCENARY}},
        {1503, 0, {}, {dal::WEAK_NOVICE_INLAY}},
        {1505, 0, {}, {dal::WEAK_NOVICE_STONE_MAKE}},
        {1507, 0, {}, {dal::WEAK_NOVICE_WASH}},
        {1002, 22, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.questId);
        dal::gNovice->step = c.step;
        // The rounds share one flag set; a flag left from an earlier row would silence a guide or
        // let one through.
        dal::gNovice->flags.reset();
        for (unsigned n : c.flags) dal::gNovice->flags.set(n);
        events.guides.clear();
        quest->checkWeakNovice(c.questId);
        EXPECT_EQ(events.guides, c.guides);
    }
}

TEST_F(QuestTest, OnlyANewlyListedQuestStartsItsGuide) {
    // 1016 is new here but its flag 19 is not set, so 1012 alone starts a guide.
    receiveQuests(R"({"id": 1016}, {"id": 1012})");
    EXPECT_EQ(events.guides, std::vector<WeakNoviceType>{dal::WEAK_NOVICE_STRENGTH_WEAPON});
    dal::gNovice->flags.set(dal::WEAK_NOVICE_FRIENDS_OPEN);
    receiveQuests(R"({"id": 1016, "progress": 1, "target": 3}, {"id": 1012})");
    EXPECT_EQ(events.guides.size(), 1u);  // 1016 came before flag 19 and is not new now
}

TEST_F(QuestTest, TheBountyListIsReadInItsByteOrderAndReplacedWhole) {
    receiveQuests(R"({"id": 1002, "progress": 1, "target": 1}, {"id": 1003, "progress": 0, "target": 1})");
    // template id 3, the other byte 7, then the quality 4; template 4242 does not exist
    deliver(R"({"opcode": 903, "body": [["hex", "0300 03000000 0704 92100000 0102 EA030000 0005"]]})");
    // The body opens with the count 0300, then six bytes per offer: a four-byte id, the state and
    // the quality. 03000000 07 04 is thus quest 3 with state 7 and quality 4, and 92100000 is
    // 4242.
    ASSERT_EQ(quest->rewardQuests.size(), 3u);
    const entities::RewardQuestInfo& first = *quest->rewardQuests[0];
    ASSERT_NE(first.tpl, nullptr);
    EXPECT_EQ(first.tpl->questId, 3u);
    EXPECT_EQ(first.state, 7);
    EXPECT_EQ(first.quality, 4u);
    // The offer keeps its place with a null tpl, so positions still match the list as sent.
    EXPECT_EQ(quest->rewardQuests[1]->tpl, nullptr);
    EXPECT_EQ(quest->rewardQuests[1]->quality, 2u);
    EXPECT_EQ(quest->getQuestList().size(), 3u);

    // the devserver's message encodes the same order
    deliver(R"({"message": "bounties", "bounties": [{"id": 1003, "state": 9, "quality": 5}]})");
    ASSERT_EQ(quest->rewardQuests.size(), 1u);
    EXPECT_EQ(quest->rewardQuests[0]->state, 9);
    EXPECT_EQ(quest->rewardQuests[0]->quality, 5u);
    EXPECT_EQ(std::count(events.order.begin(), events.order.end(), "rewards"), 2);
}

// Mend: an offer the tables lack is never done and matches no id, not even 0.
TEST_F(QuestTest, RewardLookupsRefreshDoneAndSkipOffersWithoutTemplate) {
    // 1002 is at its target and 1003 is not; the offers take their done value from these quests.
    receiveQuests(R"({"id": 1002, "progress": 1, "target": 1}, {"id": 1003, "progress": 0, "target": 1})");
    deliver(R"({"message": "bounties", "bounties": [{"id": 1002}, {"id": 4242}, {"id": 1003}, {"id": 0}]})");
    struct Case {
        std::uint8_t index;
        bool found, done;
    } cases[] = {{0, true, true}, {1, true, false}, {2, true, false}, {3, true, false}, {4, false, false}};
    // Positions 1 and 3 hold offers without a template, which are found but not done; 4 is one
    // past the end and gives null.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.index));
        entities::RewardQuestInfo* offer = quest->getRewardQuestInfoWithIdx(c.index);
        ASSERT_EQ(offer != nullptr, c.found);
        if (offer) {
            EXPECT_EQ(offer->done, c.done);
        }
    }
    ASSERT_NE(quest->getRewardQuestInfoWithID(1003), nullptr);
    // The lookup returns the stored offer itself, which stays owned by the list, and not a copy.
    EXPECT_EQ(quest->getRewardQuestInfoWithID(1003), quest->rewardQuests[2].get());
    EXPECT_EQ(quest->getRewardQuestInfoWithID(4242), nullptr);
    // An offer with id 0 is in the list, so this checks that a null tpl is not taken for id 0.
    EXPECT_EQ(quest->getRewardQuestInfoWithID(0), nullptr);
}
