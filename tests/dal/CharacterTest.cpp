/*
 * Runs the character service over a connected session and checks what server messages do to the
 * stored character and which events they raise. Most tests attach handlers of one Events recorder,
 * push messages, run frames until the recorder or a shown message box proves that they were
 * handled, and then compare state. The guild test also depends on marks set on the character
 * before an update, since these decide which event a changed guild id raises. The VIP tests call
 * the service directly and move the test clock, because the end of a period is noticed by a timer
 * and not by a message.
 */
#include "dal/Character.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ConnectedSession.h"
#include "dal/Bag.h"
#include "dal/Vip.h"
#include "engine/Clock.h"
#include "engine/MessageBox.h"
#include "engine/Settings.h"
#include "entities/ItemInfo.h"
#include "testing/TestClock.h"

namespace {

// Counts what the character service raises.
struct Events {
    void onInfo() { ++info; }
    void onLevel(std::uint16_t v) { levels.push_back(v); }
    void onEnergy(std::uint16_t v) { energies.push_back(v); }
    void onFame(std::uint32_t v) { fames.push_back(v); }
    void onStamp() { ++stamps; }
    void onJoin(std::uint32_t id, std::uint8_t) { joins.push_back(id); }
    void onLeave(std::uint32_t) { ++leaves; }
    void onDismiss() { ++dismisses; }
    void onKick(dal::Character::RC_kick reason) { kicks.push_back(reason); }
    void onDisconnect() { ++disconnects; }
    void onNickname(unsigned char result) { nicknameResults.push_back(result); }
    void onNicknameListener(std::uint8_t result) { listenerResults.push_back(result); }
    void onVipUpdate() { ++vipUpdates; }
    int info = 0, stamps = 0, leaves = 0, dismisses = 0, disconnects = 0, vipUpdates = 0;
    std::vector<std::uint16_t> levels, energies;
    std::vector<std::uint32_t> fames, joins;
    std::vector<dal::Character::RC_kick> kicks;
    std::vector<unsigned char> nicknameResults;
    std::vector<std::uint8_t> listenerResults;
};

class CharacterTest : public ConnectedSession {
protected:
    void SetUp() override {
        ConnectedSession::SetUp();
        character = dal::gCharacter;
        ASSERT_NE(character, nullptr);
    }
    // Pushes messages and runs frames until the server wrote them and the client read them.
    void receive(const std::string& messages, const std::function<bool()>& done) {
        server.push(messages);
        // An ASSERT in a helper leaves only the helper, so after a timeout the calling test goes
        // on with its own checks.
        ASSERT_TRUE(server.runUntil(done));
    }
    // The text is spliced in right behind the message name, so it has to be empty or begin with a
    // comma.
    void fullUpdate(const std::string& fields) {
        // Waiting for a count above the earlier one, not for an exact number, keeps this usable
        // several times in one test, although every call attaches the listener again.
        const int before = events.info;
        character->infoUpdateEvent.attach(shared::bind(&Events::onInfo, &events));
        receive(R"({"message": "character")" + fields + "}", [&] { return events.info > before; });
    }

    dal::Character* character = nullptr;
    Events events;
};

}  // namespace

TEST_F(CharacterTest, UpdatePacketsStoreTheirValueAndRaiseTheirEvent) {
    character->infoUpdateEvent.attach(shared::bind(&Events::onInfo, &events));
    character->levelUpEvent.attach(shared::bind(&Events::onLevel, &events));
    character->energyEvent.attach(shared::bind(&Events::onEnergy, &events));
    character->fameEvent.attach(shared::bind(&Events::onFame, &events));
    character->stampEvent.attach(shared::bind(&Events::onStamp, &events));
    // The stamp message is last in the batch, so its event means that the ones before it have been
    // handled too. Values such as 70000 and 65537 do not fit 16 bits and would show up a field
    // that is read too narrow.
    receive(R"({"message": "level", "level": 31}, {"message": "wallet", "gold": 7, "soul": 8, "crystal": 9,
              "diamonds": 10, "bound_diamonds": 11}, {"message": "energy", "energy": 42},
              {"message": "experience", "experience": 123456}, {"message": "rank_level", "rank_level": 4},
              {"message": "rank_experience", "rank_experience": 900}, {"message": "vip_level", "vip_level": 3},
              {"message": "vip_experience", "vip_experience": 70000}, {"message": "stamp", "stamp_level": 2,
              "stamp_experience": 65537})",
            [&] { return events.stamps == 1; });
    EXPECT_EQ(character->selfInfo.level, 31);
    EXPECT_EQ(events.levels, std::vector<std::uint16_t>{31});
    EXPECT_EQ(character->wallet.gold, 7u);
    EXPECT_EQ(character->wallet.boundDiamonds, 11u);
    EXPECT_EQ(character->energy, 42);
    EXPECT_EQ(events.energies, std::vector<std::uint16_t>{42});
    EXPECT_EQ(character->selfInfo.experience, 123456u);
    EXPECT_EQ(character->selfInfo.rankLevel, 4);
    EXPECT_EQ(character->selfInfo.rankExperience, 900u);
    // The fame event carries the rank experience, not the rank level.
    EXPECT_EQ(events.fames, std::vector<std::uint32_t>{900});
    EXPECT_EQ(character->selfInfo.vipLevel, 3);
    EXPECT_EQ(character->selfInfo.vipExperience, 70000u);
    EXPECT_EQ(character->selfInfo.stampLevel, 2);
    EXPECT_EQ(character->selfInfo.stampExperience, 65537u);
    // level, wallet, experience and rank level each tell the screens
    EXPECT_EQ(events.info, 4);
}

TEST_F(CharacterTest, TheGuildIdChangeOfAFullUpdateFollowsTheGuildMarks) {
    // Going from no guild to one is a join unless the created mark is set. Going from a guild to
    // none is a quit, a dissolution or, with neither mark, an expulsion that raises the leave
    // event. The dismiss mark raises its event even when the id stays 0, and a move from 55 to 56
    // raises none of the three. The storehouse is emptied on quitting and on expulsion, but kept
    // on dissolution.
    struct Case {
        const char* name;
        std::uint32_t before, after;
        bool created, quit, dismiss;
        int joins, leaves, dismisses;
        bool storehouseCleared;
    } cases[] = {
        {"joined", 0, 55, false, false, false, 1, 0, 0, false},
        {"created here", 0, 55, true, false, false, 0, 0, 0, false},
        {"quit here", 55, 0, false, true, false, 0, 0, 0, true},
        {"dissolved", 55, 0, false, false, true, 0, 0, 1, false},
        {"expelled", 55, 0, false, false, false, 0, 1, 0, true},
        {"dissolved before joining", 0, 0, false, false, true, 0, 0, 1, false},
        {"moved between guilds", 55, 56, false, false, false, 0, 0, 0, false},
    };
    character->guildJoinEvent.attach(shared::bind(&Events::onJoin, &events));
    character->guildLeaveEvent.attach(shared::bind(&Events::onLeave, &events));
    character->guildDismissEvent.attach(shared::bind(&Events::onDismiss, &events));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fullUpdate(R"(, "guild_id": )" + std::to_string(c.before));
        // Reaching the starting guild can raise events itself: the first case ends in guild 55 and
        // the second starts at 0, which looks like an expulsion. Those events must not count for
        // the case.
        events.joins.clear();
        events.leaves = events.dismisses = 0;
        delete dal::gBag->grids[200];  // left by a case that kept the storehouse
        // A new item is put in slot 200 for every case, so a null there afterwards means that the
        // update cleared the storehouse. The delete before it does nothing when the last case left
        // the slot null.
        dal::gBag->grids[200] = new entities::ItemPropInfo();
        character->guildCreatedMark = c.created;
        character->guildQuitMark = c.quit;
        character->guildDismissMark = c.dismiss;
        // Set in every case to show that it outlives an update unless the leave event is raised,
        // whereas the other three marks are cleared by each update.
        character->guildExpelledMark = true;
        fullUpdate(R"(, "guild_id": )" + std::to_string(c.after));
        EXPECT_EQ(character->selfInfo.guildId, c.after);
        EXPECT_EQ(static_cast<int>(events.joins.size()), c.joins);
        if (c.joins) {
            EXPECT_EQ(events.joins[0], c.after);
        }
        EXPECT_EQ(events.leaves, c.leaves);
        EXPECT_EQ(events.dismisses, c.dismisses);
        EXPECT_EQ(dal::gBag->grids[200] == nullptr, c.storehouseCleared);
        EXPECT_FALSE(character->guildCreatedMark || character->guildQuitMark || character->guildDismissMark);
        EXPECT_EQ(character->guildExpelledMark, !c.leaves);
    }
}

TEST_F(CharacterTest, TheVipEndIsWatchedOnlyForPeriodsEndingWithinThreeHours) {
    // A period is watched when it is above zero and below 10800 seconds, so 10799 gets a timer and
    // 10800 does not.
    struct Case {
        long long seconds;
        bool active, watched;
    } cases[] = {{7200, true, true}, {10799, true, true}, {1, true, true},
                 {10800, true, false}, {0, false, false}, {-30, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        dal::FrontServer::destroyInstance();  // a fresh character, no connection to pump
        dal::FrontServer::getInstance();
        Events vip;
        dal::gVip->vipUpdateEvent.attach(shared::bind(&Events::onVipUpdate, &vip));
        // The service is reached through the global because the fixture's character pointer was
        // taken from the instance destroyed above.
        dal::gCharacter->setVipExpireTime(c.seconds);
        EXPECT_EQ(dal::gCharacter->selfInfo.vipActive, c.active);
        // The end is plain addition even for a negative period, so -30 gives an end 30 seconds in
        // the past.
        EXPECT_EQ(dal::gCharacter->selfInfo.vipEndTime, engine::Clock::nowSeconds() + c.seconds);
        // Steps one second beyond the end, 7201 for a period of 7200. Negative periods are raised
        // to 0 first, since the clock should only move forward.
        engine::testing::TestClock::step(static_cast<float>(std::max(c.seconds, 0LL) + 1));
        EXPECT_EQ(vip.vipUpdates, c.watched ? 1 : 0);
        // The active flag is dropped by the timer alone: the period of 10800 seconds is still
        // marked active after 10801 have passed.
        EXPECT_EQ(dal::gCharacter->selfInfo.vipActive, c.active && !c.watched);
    }
}

// A period the server sends may be any 64-bit count: one past the clock's range ends at its end.
TEST_F(CharacterTest, AVipPeriodBeyondTheClockEndsAtItsLastSecond) {
    dal::gVip->vipUpdateEvent.attach(shared::bind(&Events::onVipUpdate, &events));
    character->setVipExpireTime(std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(character->selfInfo.vipActive);
    // Adding the current time to the largest 64-bit value would overflow, so the end is held at
    // that largest value.
    EXPECT_EQ(character->selfInfo.vipEndTime, std::numeric_limits<std::int64_t>::max());
    engine::testing::TestClock::step(1);
    EXPECT_EQ(events.vipUpdates, 0);
    EXPECT_TRUE(character->selfInfo.vipActive);
}

TEST_F(CharacterTest, TheVipCheckLeavesAPeriodThatWasExtendedMeanwhile) {
    dal::gVip->vipUpdateEvent.attach(shared::bind(&Events::onVipUpdate, &events));
    character->setVipExpireTime(3);
    character->setVipExpireTime(20000);  // too far for a new timer; the old one still fires
    // Four seconds pass the end of the first period. The timer then has to look at the present end
    // time, which is far ahead, and leave the state alone.
    engine::testing::TestClock::step(4);
    EXPECT_EQ(events.vipUpdates, 0);
    EXPECT_TRUE(character->selfInfo.vipActive);
}

TEST_F(CharacterTest, ANicknameResultAnswersItsRequestOnceAndListenersEveryTime) {
    character->setNicknameEvent.attach(shared::bind(&Events::onNicknameListener, &events));
    character->setNickname("Brannoc", shared::bind(&Events::onNickname, &events));
    EXPECT_EQ(character->pendingNickname, "Brannoc");
    // The name goes out as a two-byte length, low byte first, followed by its 7 characters. The
    // packet length counts 10 bytes besides the body: 9 + 10 = 19.
    EXPECT_EQ(server.waitFor("RECV "), "opcode=5 length=19 magic=DC6E reserved=0 extra=0 body=07004272616E6E6F63");
    // The server answered the set with 0 on its own; a second result reaches only the listener.
    receive(R"({"message": "nickname_result", "result": 2})", [&] { return events.listenerResults.size() == 2; });
    // The callback given to setNickname is used up by the first result, so the later 2 does not
    // reach it.
    EXPECT_EQ(events.nicknameResults, std::vector<unsigned char>{0});
    EXPECT_EQ(events.listenerResults, (std::vector<std::uint8_t>{0, 2}));
    character->checkNickname("Ab");
    EXPECT_EQ(server.waitFor("RECV "), "opcode=13 length=14 magic=DC6E reserved=0 extra=0 body=02004162");
    character->sendUpdataStamp(0x01020304);
    // The number is sent low byte first, so 0x01020304 becomes 04 03 02 01.
    EXPECT_EQ(server.waitFor("RECV "), "opcode=2501 length=14 magic=DC6E reserved=0 extra=0 body=04030201");
}

TEST_F(CharacterTest, AKickAndALostConnectionEachRaiseTheirEventOnce) {
    character->kickEvent.attach(shared::bind(&Events::onKick, &events));
    session->disconnectEvent.attach(shared::bind(&Events::onDisconnect, &events));
    receive(R"({"message": "kick", "reason": 2})", [&] { return !events.kicks.empty(); });
    server.command(R"({"cmd": "close"})");
    ASSERT_TRUE(server.runUntil([&] { return events.disconnects > 0; }));
    // The extra frames give a repeated event time to appear before the counts are compared.
    server.runFrames(20);
    EXPECT_EQ(events.kicks, std::vector<dal::Character::RC_kick>{dal::Character::RC_KICK_DOWNTIME});
    EXPECT_EQ(events.disconnects, 1);
}

TEST_F(CharacterTest, AFacebookBindingIsRememberedForTheNextStart) {
    engine::Settings* settings = engine::Settings::getInstance();
    // The flush count is taken as a difference, since earlier code may have flushed already. Both
    // values have to be saved by a single flush.
    const int flushes = settings->flushCount();
    character->onFbAccountBind("fb-777");
    EXPECT_EQ(character->loginUserName, "fb-777");
    EXPECT_EQ(character->loginSdkName, "fb");
    EXPECT_EQ(settings->getString("character.username"), "fb-777");
    EXPECT_EQ(settings->getString("character.sdk"), "fb");
    EXPECT_EQ(settings->flushCount(), flushes + 1);
}

TEST_F(CharacterTest, ACutOffFullUpdateIsReportedAndChangesNothing) {
    const std::uint32_t uid = character->selfInfo.uid;
    // If the uid were already 99, the final check could not tell a stored value from an untouched
    // one.
    ASSERT_NE(uid, 99u);
    // The body stops after the uid and one more byte, so reading fails partway. The uid was
    // readable by then, and its absence afterwards shows that values are not stored as they are
    // read.
    server.command(R"({"cmd": "send", "packets": [{"opcode": 20, "body": [["u32", 99], ["u8", 2]]}]})");
    ASSERT_TRUE(server.runUntil([] { return !engine::shownMessageBoxes().empty(); }));
    EXPECT_EQ(engine::shownMessageBoxes()[0].text,
              "catch an exception when handle packet, code=20, Packet::GetByte no more data");
    EXPECT_EQ(character->selfInfo.uid, uid);
}
