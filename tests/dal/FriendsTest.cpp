/*
 * Checks the friends service: friend, application and recommendation lists, chat channels, recent
 * partners, world player slots and energy gifts. The fixture logs in with a scripted start state,
 * then attaches a recorder whose list of names shows which events were raised and in what order.
 * deliver() hands server messages to the service, after which the tests read its lists directly;
 * where the service itself sends a request, the test runs the server until the answer arrives.
 * Many tests build up state step by step within one session, so their steps and table rows cannot
 * be reordered freely.
 */
#include "dal/Friends.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Guild.h"
#include "engine/Scene.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"
#include "support/UiResources.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/vip/VipWindow.h"

namespace {

using Names = std::vector<std::string>;
using Uids = std::vector<std::uint32_t>;

// What the service raises, in order: "friends", "applies", "recommends", "world_players",
// "chat:<type>", "counts", "last", "energy", "deleted:<result>", "notice:<text>".
struct Raised {
    void onFriends() { names.push_back("friends"); }
    void onApplies() { names.push_back("applies"); }
    void onRecommends() { names.push_back("recommends"); }
    void onWorldPlayers() { names.push_back("world_players"); }
    void onCounts() { names.push_back("counts"); }
    void onLast() { names.push_back("last"); }
    void onEnergy() { names.push_back("energy"); }
    void onChat(entities::ChatType type) { names.push_back("chat:" + std::to_string(type)); }
    void onDeleted(std::uint8_t result) { names.push_back("deleted:" + std::to_string(result)); }
    void onNotice(std::string text) { names.push_back("notice:" + text); }
    // The callbacks keep a pointer to this object, so it has to stay at its address while events
    // can still be raised. FriendsTest meets this by holding it as a member.
    void attach(dal::Friends& friends) {
        friends.friendsUpdateEvent.attach(shared::bind(&Raised::onFriends, this));
        friends.applyUpdateEvent.attach(shared::bind(&Raised::onApplies, this));
        friends.recommendUpdateEvent.attach(shared::bind(&Raised::onRecommends, this));
        friends.worldPlayerUpdateEvent.attach(shared::bind(&Raised::onWorldPlayers, this));
        friends.chatEvent.attach(shared::bind(&Raised::onChat, this));
        friends.msgCountEvent.attach(shared::bind(&Raised::onCounts, this));
        friends.lastChatEvent.attach(shared::bind(&Raised::onLast, this));
        friends.energyUpdateEvent.attach(shared::bind(&Raised::onEnergy, this));
        friends.friendDeleteEvent.attach(shared::bind(&Raised::onDeleted, this));
        friends.noticeEvent.attach(shared::bind(&Raised::onNotice, this));
    }
    std::vector<std::string> names;
};

// n messages made by one maker, comma separated, for deliver().
template <class Make>
std::string repeated(int n, Make make) {
    std::string messages;
    // Numbers run from 1 to n, so make(1) is the oldest message and make(n) the newest. Expected
    // texts such as l2 or p2 count from there.
    for (int i = 1; i <= n; ++i) messages += (i > 1 ? ", " : "") + make(i);
    return messages;
}

// The text goes into the JSON as it stands, so it must not contain quotes or backslashes. The
// nickname is made from the uid, so uid 40 speaks as p40.
std::string chatLine(int type, std::uint32_t uid, const std::string& text) {
    return R"({"message": "chat", "type": )" + std::to_string(type) + R"(, "uid": )" + std::to_string(uid) +
           R"(, "nickname": "p)" + std::to_string(uid) + R"(", "text": ")" + text + R"("})";
}

std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    for (const ui::TipText::Shown& shown : ui::TipText::shownRecord()) texts.push_back(shown.text);
    return texts;
}

std::string localized(const char* key) { return GameUtils::getLocalizedString(key); }

// Three friends arrive after the login: ann (7, level 30, online), bo (8, level 40, online) and
// cy (9, level 60, offline); two applications, 11 and 12, are waiting. The player is uid 1001.
class FriendsTest : public support::ServiceFixture {
protected:
    // Uid 7 is both a friend and a recommended player, which gives checkRecommendFriend an entry
    // to clear. A friend without a state counts as offline, as cy does.
    std::string startState() const override {
        return R"({"friends": [
            {"uid": 7, "nickname": "ann", "level": 30, "state": 1, "guild_name": "Oak", "value": 77},
            {"uid": 8, "nickname": "bo", "level": 40, "state": 1, "vip": 1, "vip_level": 3},
            {"uid": 9, "nickname": "cy", "level": 60, "profession": 2, "gender": 2}],
            "applies": [{"uid": 11, "nickname": "dee", "level": 5}, {"uid": 12, "nickname": "eve"}],
            "recommends": [{"uid": 21, "nickname": "r1"}, {"uid": 7, "nickname": "ann"}, {"uid": 23, "nickname": "r3"}]})";
    }
    void SetUp() override {
        support::ServiceFixture::SetUp();
        friends = dal::gFriends;
        ASSERT_NE(friends, nullptr);
        // Attached after the login, so the lists that arrive with it leave nothing in names.
        raised.attach(*friends);
        ui::TipText::clearShownRecord();
    }
    Uids friendUids() const {
        Uids uids;
        for (const auto* one : friends->friends) uids.push_back(one->publicInfo.uid);
        return uids;
    }
    Uids applyUids() const {
        Uids uids;
        for (const auto* one : friends->applies) uids.push_back(one->uid);
        return uids;
    }
    Uids worldUids() const {
        Uids uids;
        for (const auto* one : friends->worldPlayers) uids.push_back(one->publicInfo.uid);
        return uids;
    }
    // Searches the list on each call, so a test need not hold a reference over a message that
    // reorders or removes friends.
    entities::FriendInfo& mate(std::uint32_t uid) {
        entities::FriendInfo* found = nullptr;
        for (auto* one : friends->friends)
            if (one->publicInfo.uid == uid) found = one;
        EXPECT_NE(found, nullptr) << uid;
        return *found;
    }

    dal::Friends* friends = nullptr;
    Raised raised;
};

}  // namespace

TEST_F(FriendsTest, EveryRequestMatchesItsBytes) {
    // The rows share one session, and some depend on earlier ones: the history is asked for once,
    // so the second call sends nothing. Numbers are little-endian, as 0x01020304 going out as
    // 04030201 shows. In a private line braces get a slash in front, so the 4 bytes of a{b{ become
    // 6: 61 2F 7B 62 2F 7B.
    support::expectGoldenRequests(server, {
        {"sendChat to the world", [&] { friends->sendChat(entities::CHAT_WORLD, "hi", 0, ""); }, 1000, "01 0200 6869"},
        {"sendChat to a partner with a brace",
         [&] { friends->sendChat(entities::CHAT_PRIVATE, "a{b{", 7, "ann"); }, 1000,
         "03 07000000 0300 616E6E 0600 612F7B622F7B"},
        {"getHistoryChat", [&] { friends->getHistoryChat(); }, 1002, "01"},
        {"getHistoryChat a second time", [&] { friends->getHistoryChat(); }, support::NoRequest, ""},
        {"setFriendBan ban", [&] { friends->setFriendBan(7, true); }, 1012, "07000000"},
        {"setFriendBan unban", [&] { friends->setFriendBan(0x01020304, false); }, 1013, "04030201"},
        {"deleteFriend", [&] { friends->deleteFriend(9); }, 1014, "09000000"},
        {"applyAddFriend", [&] { friends->applyAddFriend("dan", 31); }, 1015, "0300 64616E"},
        {"applyAddFriend by name only", [&] { friends->applyAddFriend("x", 0); }, 1015, "0100 78"},
        {"operateApply accept", [&] { friends->operateApply(11, true); }, 1018, "0B000000"},
        {"operateApply refuse", [&] { friends->operateApply(12, false); }, 1019, "0C000000"},
        {"getRecommendFriend", [&] { friends->getRecommendFriend(); }, 1020, ""},
        {"sendEnergy to a friend", [&] { friends->sendEnergy(8); }, 1022, "08000000"},
        {"acceptEnergy from a friend", [&] { friends->acceptEnergy(7); }, 1024, "07000000"},
        {"sendEnergy to a stranger", [&] { friends->sendEnergy(99); }, support::NoRequest, ""},
        {"acceptEnergy from a stranger", [&] { friends->acceptEnergy(99); }, support::NoRequest, ""},
    });
    // The uid given to applyAddFriend is not part of the request, which holds only the name; it is
    // kept in appliedIds. The uid 0 of the second call is not kept.
    EXPECT_EQ(friends->appliedIds, Uids{31});
    EXPECT_TRUE(friends->applies.empty()) << "both applications were answered";
    const std::vector<std::string> shown = shownTexts();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), localized("friend_last_send_energy_3")), 2)
        << "each refused energy request";
}

TEST_F(FriendsTest, APrivateLineIsKeptUnescapedAndItsPartnerBecomesRecent) {
    // The slash is added for sending only; the local copy keeps the text as typed, with the
    // player's own uid 1001 as sender.
    friends->sendChat(entities::CHAT_PRIVATE, "a{b", 7, "ann");
    const std::vector<entities::ChatInfo*>* lines = friends->getChats(entities::CHAT_PRIVATE, 7);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->size(), 1u);
    const entities::ChatInfo& copy = *lines->front();
    EXPECT_EQ(copy.message, "a{b");
    EXPECT_EQ(copy.senderUid, 1001u);
    EXPECT_EQ(copy.receiverUid, 7u);
    EXPECT_EQ(copy.receiverNickname, "ann");
    EXPECT_EQ(copy.receiveTime, static_cast<std::uint32_t>(Now));
    // Writing to ann is enough to make her a recent partner; no answer from her is needed. The
    // state 1 matches her entry in the friend list.
    ASSERT_EQ(friends->recentChatPlayers.size(), 1u);
    EXPECT_EQ(friends->recentChatPlayers[0]->publicInfo.nickname, "ann");
    EXPECT_EQ(friends->recentChatPlayers[0]->state, 1);
    EXPECT_EQ(raised.names, (Names{"chat:3", "counts"}));
    EXPECT_TRUE(friends->lastChats.empty()) << "private lines have no last-chat copy";
}

TEST_F(FriendsTest, FriendsAreOrderedOnlineFirstThenByLevelThenByUid) {
    // Being online outweighs level: cy has level 60 but is offline, and so comes after ann with
    // 30.
    EXPECT_EQ(friendUids(), (Uids{8, 7, 9}));
    EXPECT_EQ(mate(7).publicInfo.guildName, "Oak");
    EXPECT_TRUE(mate(8).publicInfo.vipActive);
    EXPECT_EQ(mate(8).publicInfo.vipLevel, 3);
    EXPECT_EQ(mate(9).publicInfo.gender, 2);

    // 5 and 6 share ann's level; 6 is offline at level 60 like cy; 9 leaves, 99 was never there.
    deliver(R"({"message": "friend_update", "friends": [
                {"uid": 6, "nickname": "f6", "level": 60}, {"uid": 5, "nickname": "f5", "level": 30, "state": 1}],
                "removed": [9, 99]})");
    // 5 and 7 are both online at level 30, so the lower uid goes first. 6 has the highest level
    // but is offline and ends last.
    EXPECT_EQ(friendUids(), (Uids{8, 5, 7, 6}));
    deliver(R"({"message": "friend_state", "uid": 6, "state": 1}, {"message": "friend_state", "uid": 8, "state": 0},
               {"message": "friend_state", "uid": 404, "state": 1})");
    // 6 comes online and its level 60 takes it to the top, while 8 drops to the end. The unknown
    // uid 404 adds no entry.
    EXPECT_EQ(friendUids(), (Uids{6, 5, 7, 8}));
    EXPECT_EQ(mate(8).state, 0);
}

TEST_F(FriendsTest, TheBanByteIsStoredAndFollowsBanAndUnban) {
    EXPECT_FALSE(mate(7).banned);
    friends->setFriendBan(7, true);
    ASSERT_TRUE(server.runUntil([&] { return mate(7).banned; })) << "the devserver answers with the friend banned";
    friends->setFriendBan(7, false);
    ASSERT_TRUE(server.runUntil([&] { return !mate(7).banned; }));
    EXPECT_EQ(mate(7).publicInfo.nickname, "ann");
}

TEST_F(FriendsTest, AFriendComingOnlineIsToldInTheWorldChannel) {
    raised.names.clear();
    deliver(R"({"message": "friend_state", "uid": 9, "state": 1})");
    EXPECT_EQ(friendUids(), (Uids{9, 8, 7}));
    ASSERT_EQ(friends->worldChats.size(), 1u);
    const entities::ChatInfo& line = *friends->worldChats[0];
    // The line is stored with type CHAT_MESSAGE but raised as chat:1, the world channel, and it is
    // raised before the list update. It does not set hasNewChat, unlike lines written by players.
    EXPECT_EQ(line.chatType, entities::CHAT_MESSAGE);
    EXPECT_EQ(line.message, "Your friend cy is online.");
    ASSERT_EQ(friends->lastChats.size(), 1u);
    EXPECT_EQ(friends->lastChats[0]->message, line.message);
    EXPECT_EQ(raised.names, (Names{"chat:1", "friends"}));
    EXPECT_FALSE(friends->hasNewChat);

    // A nickname with conversions of its own is only text; the line keeps its byte bound.
    deliver(R"({"message": "friend_update", "friends": [{"uid": 9, "nickname": "%s%n", "level": 60}]},
               {"message": "friend_state", "uid": 9, "state": 1})");
    EXPECT_EQ(friends->worldChats.back()->message, "Your friend %s%n is online.");
    // Leaving out the state makes 9 offline again, so the next friend_state is a real change. The
    // whole line would take 12 + 300 + 11 = 323 bytes, of which 255 are kept.
    deliver(R"({"message": "friend_update", "friends": [{"uid": 9, "nickname": ")" + std::string(300, 'n') +
            R"(", "level": 60}]}, {"message": "friend_state", "uid": 9, "state": 1})");
    EXPECT_EQ(friends->worldChats.back()->message.size(), 255u);
}

TEST_F(FriendsTest, ApplicationsKeepTheNewestTwenty) {
    EXPECT_EQ(applyUids(), (Uids{11, 12}));
    // 16 more make 18; then 5 arrive, one of them (12) again: it moves to the end.
    deliver(R"({"message": "apply_update", "applies": [)" +
            repeated(16, [](int i) { return R"({"uid": )" + std::to_string(100 + i) + "}"; }) + "]}");
    ASSERT_EQ(friends->applies.size(), 18u);
    // Moving 12 instead of adding it makes 18 + 5 - 1 = 22 entries, so two have to go to get down
    // to 20.
    deliver(R"({"message": "apply_update", "applies": [{"uid": 201}, {"uid": 202}, {"uid": 12}, {"uid": 203},
                {"uid": 204}]})");
    Uids expected;
    for (std::uint32_t uid = 102; uid <= 116; ++uid) expected.push_back(uid);
    for (std::uint32_t uid : {201, 202, 12, 203, 204}) expected.push_back(uid);
    EXPECT_EQ(applyUids(), expected) << "the two oldest, 11 and 101, go";
    EXPECT_EQ(raised.names, (Names{"applies", "applies"}));
}

TEST_F(FriendsTest, ChatChannelsKeepTheirLimits) {
    struct Case {
        const char* name;
        int type;
        int lines;
        std::size_t kept;
        std::vector<entities::ChatInfo*>* list;
    };
    std::vector<Case> cases = {
        {"guild", 4, 52, 51, nullptr},
        {"world", 1, 51, 50, &friends->worldChats},
    };
    cases[0].list = &friends->guildChats;
    // The guild channel keeps one line more than the world: 52 lines leave 51 and 51 leave 50, so
    // the first line kept is l2 in both. The guild goes first so that the three newest lines
    // checked below are those of the world.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deliver(repeated(c.lines, [&](int i) { return chatLine(c.type, 500, "l" + std::to_string(i)); }));
        ASSERT_EQ(c.list->size(), c.kept);
        EXPECT_EQ(c.list->back()->message, "l" + std::to_string(c.lines));
        EXPECT_EQ(c.list->front()->message, "l" + std::to_string(c.lines - c.kept + 1)) << "the oldest went";
    }
    // The counter counts lines received, not lines kept, so it is 52 against 51 in the list.
    // Asking for the guild chat below returns the list and sets the counter to 0.
    EXPECT_EQ(friends->guildMsgCount, 52);
    EXPECT_TRUE(friends->hasNewChat);
    ASSERT_EQ(friends->lastChats.size(), 3u);
    EXPECT_EQ(friends->lastChats[0]->message, "l51");
    EXPECT_EQ(friends->lastChats[2]->message, "l49");
    EXPECT_EQ(friends->getChats(entities::CHAT_GUILD, 0)->size(), 51u);
    EXPECT_EQ(friends->guildMsgCount, 0);

    // Two partners: 7 writes 51 lines, 8 one; each list is kept apart.
    deliver(repeated(51, [](int i) { return chatLine(3, 7, "p" + std::to_string(i)); }) + ", " + chatLine(3, 8, "x"));
    // Uid 0 asks for the sum over the partners: 51 from 7 and 1 from 8 make 52. Unread counts are
    // not bound by the 50 lines kept, and reading the chat with 7 clears that partner's count.
    EXPECT_EQ(friends->getChatMsgCount(7), 51u);
    EXPECT_EQ(friends->getChatMsgCount(0), 52u);
    EXPECT_EQ(friends->getFriendMsgCount(true), 52u);
    const std::vector<entities::ChatInfo*>* lines = friends->getChats(entities::CHAT_PRIVATE, 7);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->size(), 50u);
    EXPECT_EQ(lines->front()->message, "p2");
    EXPECT_EQ(friends->getChatMsgCount(7), 0u);
    EXPECT_EQ(friends->privateChats.at(8).size(), 1u);
    // An unknown partner and the team channel give null, not an empty list, so callers have to
    // check before use.
    EXPECT_EQ(friends->getChats(entities::CHAT_PRIVATE, 404), nullptr);
    EXPECT_EQ(friends->getChats(entities::CHAT_TEAM, 0), nullptr);
    ASSERT_EQ(friends->recentChatPlayers.size(), 2u);
    EXPECT_EQ(friends->recentChatPlayers[0]->publicInfo.uid, 8u);
}

TEST_F(FriendsTest, WorldLinesFillTheWorldPlayerSlots) {
    // Empty slots are real entries with uid 0, not null pointers; there are five from the start.
    EXPECT_EQ(worldUids(), (Uids{0, 0, 0, 0, 0}));
    deliver(repeated(5, [](int i) { return chatLine(1, 40 + i, "w"); }) + ", " + chatLine(1, 1001, "mine"));
    EXPECT_EQ(worldUids(), (Uids{45, 44, 43, 42, 41})) << "the own line takes no slot";
    // 46 enters in front and pushes out 41, giving 46, 45, 44, 43, 42. Then 43, which already has
    // a slot, moves to the front instead of taking a second one.
    deliver(R"({"message": "world_player", "uid": 46, "nickname": "six", "level": 9, "vip": 1},
               {"message": "world_player", "uid": 43, "nickname": "again"},
               {"message": "world_player", "uid": 1001, "own": true})");
    EXPECT_EQ(worldUids(), (Uids{43, 46, 45, 44, 42}));
    const entities::FriendInfo& six = *friends->worldPlayers[1];
    EXPECT_EQ(six.publicInfo.nickname, "six");
    EXPECT_EQ(six.publicInfo.level, 9);
    EXPECT_TRUE(six.publicInfo.vipActive);
    EXPECT_EQ(six.state, 1);
}

TEST_F(FriendsTest, NoticesGoToTheChatAndTheBanner) {
    struct Case {
        int type;
        std::size_t lines;  // world lines afterwards
        std::uint32_t channel;  // of the new line; 0: none
        Names names;
    } cases[] = {
        {1, 1, entities::CHAT_SYSTEM, {"notice:n1", "chat:1"}},
        {2, 2, entities::CHAT_MESSAGE, {"chat:1"}},
        {3, 3, entities::CHAT_ANNOUNCE, {"chat:1"}},
        {4, 4, entities::CHAT_MESSAGE, {"chat:1"}},
        {5, 4, 0, {}},
        {6, 4, 0, {}},
        {7, 4, 0, {"notice:n7"}},
    };
    // Line counts add up over the cases. Type 1 goes to both places, banner first; 2, 3 and 4 go
    // only to the chat, 7 only to the banner, 5 and 6 nowhere. Whatever type is stored with the
    // line, the event names channel 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        raised.names.clear();
        deliver(R"({"message": "notice", "type": )" + std::to_string(c.type) + R"(, "text": "n)" +
                std::to_string(c.type) + R"("})");
        ASSERT_EQ(friends->worldChats.size(), c.lines);
        if (c.channel != 0) {
            EXPECT_EQ(friends->worldChats.back()->chatType, c.channel);
            EXPECT_EQ(friends->lastChats[0]->message, "n" + std::to_string(c.type));
        }
        EXPECT_EQ(raised.names, c.names);
    }
    EXPECT_FALSE(friends->hasNewChat);

    // Notices share the limit of 50 with the players' lines: 4 + 50 + 1 lines come in, and the
    // notice at the end pushes out an old one.
    deliver(repeated(50, [](int i) { return chatLine(1, 500, "l" + std::to_string(i)); }) +
            R"(, {"message": "notice", "type": 3, "text": "last"})");
    ASSERT_EQ(friends->worldChats.size(), 50u);
    EXPECT_EQ(friends->worldChats.back()->message, "last");
}

TEST_F(FriendsTest, ApplyResultsAreSkippedAsAskedAndThenShown) {
    // The first two results, 1 and 0, are swallowed without a tip and count the skip down to 0.
    // Results 3 and 9 then both give the same text.
    friends->applyResultSkip = 2;
    deliver(R"({"message": "apply_result", "result": 1}, {"message": "apply_result", "result": 0},
               {"message": "apply_result", "result": 3}, {"message": "apply_result", "result": 9})");
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{localized("apply_send"), localized("apply_send")}));
    EXPECT_EQ(friends->applyResultSkip, 0);

    ui::TipText::clearShownRecord();
    // VIP players get a plain tip when their list is full; without VIP the same result opens a
    // box, as the next test shows.
    dal::gCharacter->selfInfo.vipActive = true;
    deliver(R"({"message": "apply_result", "result": 2}, {"message": "apply_result", "result": 1})");
    EXPECT_EQ(shownTexts(),
              (std::vector<std::string>{localized("friend_reach_max_count_vip"), localized("friend_player_not_exist")}));
}

TEST_F(FriendsTest, AFullListWithoutVipAsksToBecomeVip) {
    // Stops the scene in its destructor, so that an ASSERT that leaves the test early does not
    // keep it running.
    struct RunningScene {
        ~RunningScene() { support::stopUiScene(); }
        engine::Scene* scene = support::startUiScene();
    } running;
    engine::Scene* scene = running.scene;
    engine::testing::setLenientResources(engine::Size(60, 60));  // the VIP window's art
    dal::gCharacter->selfInfo.vipActive = false;
    deliver(R"({"message": "apply_result", "result": 2})");
    std::vector<ui::TipBox*> boxes = engine::testing::findAll<ui::TipBox>(scene);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(shownTexts().empty());
    // Confirming must lead to exactly one VIP window. It need not be there at once, so the server
    // is run until it appears.
    boxes[0]->onMenuItemClick(boxes[0]->getConfirmButton());
    EXPECT_TRUE(server.runUntil([&] { return engine::testing::findAll<ui::vip::VipWindow>(scene).size() == 1; }));
}

TEST_F(FriendsTest, EnergyCountsFlagsAndResults) {
    // A gift row holds the uid, the sent flag, the gift state and a third number. 99 is no friend,
    // and its row must not upset the others.
    deliver(R"({"message": "energy_list", "sends": 4, "accepts": 2, "gifts": [[7, 1, 1, 0], [8, 0, 2, 5], [99, 1, 1, 1]]})");
    EXPECT_EQ(friends->energySendCount, 4);
    EXPECT_EQ(friends->energyAcceptCount, 2);
    EXPECT_TRUE(mate(7).energySent);
    EXPECT_EQ(mate(7).energyGiftState, 1);
    EXPECT_EQ(mate(7).energyThird, 0);
    EXPECT_FALSE(mate(8).energySent);
    EXPECT_EQ(mate(8).energyThird, 5);
    EXPECT_EQ(raised.names, Names{"energy"});

    struct Case {
        std::string message;
        std::string shown;  // empty: nothing
    } cases[] = {
        {R"("energy_send_result", "result": 0)", "Energy sent. Gifts sent today: 4."},
        {R"("energy_send_result", "result": 1)", localized("friend_send_energy_err4")},
        {R"("energy_send_result", "result": 2)", localized("friend_send_energy_err2")},
        {R"("energy_send_result", "result": 3)", localized("friend_send_energy_err3")},
        {R"("energy_send_result", "result": 4)", localized("friend_send_energy_err1")},
        {R"("energy_send_result", "result": 5)", ""},
        {R"("energy_accept_result", "result": 0, "value": 6)", "You received 6 energy. Gifts accepted today: 2."},
        {R"("energy_accept_result", "result": 1)", localized("friend_send_energy_err4")},
        {R"("energy_accept_result", "result": 2)", localized("friend_accept_err1")},
        {R"("energy_accept_result", "result": 5)", localized("friend_accept_err4")},
        {R"("energy_accept_result", "result": 6)", ""},
    };
    // The totals 4 and 2 in the success texts are those of the energy list delivered above. Error
    // numbers do not follow the results: sending maps 1 to err4 and 4 to err1. Result 5 for
    // sending and 6 for accepting show nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ui::TipText::clearShownRecord();
        deliver(R"({"message": )" + c.message + "}");
        EXPECT_EQ(shownTexts(), c.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.shown});
    }
}

TEST_F(FriendsTest, RecommendedSlotsAndFriendsAmongThem) {
    friends->getRecommendFriend();
    ASSERT_TRUE(server.runUntil([&] { return !raised.names.empty(); }));
    // Three players were sent, but the list has five slots; unused ones have uid 0.
    EXPECT_EQ(friends->recommends.size(), 5u);
    EXPECT_EQ(friends->recommends[1]->nickname, "ann");
    EXPECT_EQ(friends->recommends[3]->uid, 0u);
    // Clears ann's slot in place without closing the gap. getRecommendsByIndex skips cleared
    // slots, so index 1 is uid 23 from slot 2 and index 2 finds nothing.
    friends->checkRecommendFriend();
    EXPECT_EQ(friends->recommends[1]->uid, 0u) << "ann is a friend by now";
    ASSERT_NE(friends->getRecommendsByIndex(1), nullptr);
    EXPECT_EQ(friends->getRecommendsByIndex(1)->uid, 23u);
    EXPECT_EQ(friends->getRecommendsByIndex(2), nullptr);

    // Six announced and sent: the sixth is not read, so the ping behind it still arrives.
    deliver(R"({"message": "recommends", "players": [)" +
            repeated(6, [](int i) { return R"({"uid": )" + std::to_string(60 + i) + "}"; }) + "]}");
    EXPECT_EQ(friends->recommends[4]->uid, 65u);
    EXPECT_EQ(friends->findFriendByName("bo"), &mate(8));
    EXPECT_EQ(friends->findFriendByName("Bo"), nullptr);
    EXPECT_EQ(friends->findFriendById(9), &mate(9).publicInfo);
}

TEST_F(FriendsTest, DeleteAndHistoryAnswers) {
    friends->deleteFriend(9);
    ASSERT_TRUE(server.runUntil([&] { return !raised.names.empty(); }));
    EXPECT_EQ(raised.names, Names{"deleted:0"});
    EXPECT_EQ(friendUids(), (Uids{8, 7, 9})) << "only a later friend update removes";
    raised.names.clear();
    friends->getHistoryChat();
    // The Welcome line raises two events: last for the copy in lastChats, then chat:5 for the line
    // itself. Waiting for both keeps the checks from running too early.
    ASSERT_TRUE(server.runUntil([&] { return raised.names.size() == 2; }));
    EXPECT_EQ(raised.names, (Names{"last", "chat:5"}));
    ASSERT_EQ(friends->lastChats.size(), 1u);
    EXPECT_EQ(friends->lastChats[0]->message, "Welcome");
    EXPECT_TRUE(friends->worldChats.empty()) << "a system line lives on only in its last-chat copy";
}

TEST_F(FriendsTest, RecentPartnersKeepTheNewestTwentyWithTheirFriendsStates) {
    // New partners go in front without a limit: uids 300 to 320 and then 9 make 22. The cut to 20
    // comes with updateRecentChatPlayerState, where the oldest two, 300 and 301, go.
    deliver(repeated(21, [](int i) { return chatLine(3, 299 + i, "hi"); }) + ", " + chatLine(3, 9, "hi"));
    ASSERT_EQ(friends->recentChatPlayers.size(), 22u);
    friends->updateRecentChatPlayerState();
    Uids recent;
    for (const auto* one : friends->recentChatPlayers) recent.push_back(one->publicInfo.uid);
    Uids expected{9};
    for (std::uint32_t uid = 320; uid >= 302; --uid) expected.push_back(uid);
    EXPECT_EQ(recent, expected);
    EXPECT_EQ(friends->recentChatPlayers[0]->state, 0) << "cy is an offline friend";
    EXPECT_EQ(friends->recentChatPlayers[1]->state, 1);
    EXPECT_EQ(friends->getFriendMsgCount(false), 20u) << "the unread lines of the partners kept";
}

TEST_F(FriendsTest, TheTickerCopyOfAWorldLineIsTheConvertedText) {
    struct Case {
        const char* sent;
        const char* shown;
    } cases[] = {
        {"hi {nickname:Ann} there", "hi Ann there"},
        {"a /{b", "a {b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        // A nickname tag is shown as the bare name, and /{ turns back into a brace. lastChats must
        // hold this converted text and not the raw line sent.
        deliver(chatLine(1, 500, c.sent));
        ASSERT_FALSE(friends->lastChats.empty());
        EXPECT_EQ(friends->worldChats.back()->message, c.shown);
        EXPECT_EQ(friends->lastChats.front()->message, c.shown);
    }
}

// Guild mates: 50 offline, 51 online; 52 is an offline guild mate seen in the world channel.
TEST_F(FriendsTest, RecentPartnersTakeTheirStateFromFriendsThenGuildMatesThenWorldSlots) {
    deliver(R"({"message": "guild_members", "members": [{"uid": 50, "nickname": "g50", "state_time": 9, "level": 50},
               {"uid": 51, "nickname": "g51", "level": 51}, {"uid": 52, "nickname": "g52", "state_time": 9, "level": 52}]})");
    ASSERT_NE(dal::gGuild->getGuildMember(52), nullptr);
    deliver(chatLine(1, 52, "hi") + ", " + chatLine(1, 60, "hi"));
    // Partners are added in front, so the cases stand in reverse order of these uids. 52 is in the
    // guild and in a world slot: the expected level 52 and state 0 come from the guild, while a
    // world slot alone gives level 1 and online, as for 60.
    for (std::uint32_t uid : {9u, 50u, 51u, 52u, 60u, 99u}) friends->updateRecentChatPlayer(uid);
    struct Case {
        std::uint32_t uid;
        std::uint16_t level;
        std::int32_t state;
    } cases[] = {
        {60, 1, 1}, {52, 52, 0}, {51, 51, 1}, {50, 50, 0}, {9, 60, 0},
    };
    auto expectStates = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_EQ(friends->recentChatPlayers.size(), std::size(cases)) << "99 is nobody";
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const entities::FriendInfo& one = *friends->recentChatPlayers[i];
            SCOPED_TRACE(one.publicInfo.uid);
            EXPECT_EQ(one.publicInfo.uid, cases[i].uid);
            EXPECT_EQ(one.publicInfo.level, cases[i].level);
            EXPECT_EQ(one.state, cases[i].state);
        }
    };
    expectStates("as added");
    // No source here gives the state 7, so an entry left untouched by the refresh would show.
    for (entities::FriendInfo* one : friends->recentChatPlayers) one->state = 7;
    friends->updateRecentChatPlayerState();
    expectStates("refreshed");
}
