/*
 * Drives the guild service with scripted server messages and checks three things: the state it
 * keeps, the events it raises and the bytes of the requests it sends. The fixture writes a small
 * guild table, starts the service and attaches one recorder to its guild events, so a test can
 * compare the events as a list of short strings in order. The recorder and the service live
 * through a whole test, so a later step sees what earlier steps left unless the test clears the
 * names or resets the state. Several case tables rely on that and must run in the order given.
 */
#include "dal/Guild.h"

#include <string>
#include <vector>

#include "SentRequest.h"
#include "dal/Character.h"
#include "dal/Novice.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"

namespace {

using Names = std::vector<std::string>;

// What the service raises, by name and argument, in order.
struct Raised {
    void onFirstJoin() { names.push_back("firstJoin"); }
    // std::to_string takes the 8-bit result as an integer, so a result of 3 is recorded as
    // "create:3" and not as a character.
    void onCreate(std::uint8_t result) { names.push_back("create:" + std::to_string(result)); }
    void onQuit(std::uint8_t result) { names.push_back("quit:" + std::to_string(result)); }
    void onDissolve() { names.push_back("dissolve"); }
    void onSearch() { names.push_back("search"); }
    // The guild is read without a null check, so this event has to carry a real record.
    void onSearchById(const entities::GuildItem* guild) { names.push_back("searchById:" + std::to_string(guild->guildId)); }
    void onInviteList() { names.push_back("inviteList"); }
    void onMemberState() { names.push_back("memberState"); }
    void onContribution(std::uint32_t value) { names.push_back("contribution:" + std::to_string(value)); }
    void onMemberList() { names.push_back("memberList"); }
    void onDonate(std::uint8_t result) { names.push_back("donate:" + std::to_string(result)); }
    void onStory() { names.push_back("story"); }
    void onVerifyList() { names.push_back("verifyList"); }
    void onBlessing(std::uint8_t result) { names.push_back("blessing:" + std::to_string(result)); }
    void onSelfInfo() { names.push_back("selfInfo"); }
    void onSpell() { names.push_back("spell"); }
    void onReward(std::uint32_t tplid) { names.push_back("reward:" + std::to_string(tplid)); }
    void onStoryState() { names.push_back("storyState"); }
    void onSignup(std::uint8_t result) { names.push_back("signup:" + std::to_string(result)); }
    // The rank type is recorded by its number: GUILD_STORY_RANK_PERSONAL gives "rank:2".
    void onRank(entities::GuildStoryRankType type) { names.push_back("rank:" + std::to_string(type)); }
    void onHistory() { names.push_back("history"); }
    void onGameOver(std::uint16_t value) { names.push_back("gameOver:" + std::to_string(value)); }
    // Grows through a whole test. A test that checks only its last step clears it first.
    Names names;
};

// The guild spell "might" (kind 6) at levels 1, 9 and 10 and "guard" (kind 7) at level 1; goods
// for shop levels 1 to 4.
constexpr const char* GuildTable = R"(<guild><levels>
    <level id="601" level="1" type="6" name="Might 1"/>
    <level id="609" level="9" type="6" name="Might 9"/>
    <level id="610" level="10" type="6" name="Might 10"/>
    <level id="701" level="1" type="7" name="Guard 1"/>
  </levels><markets>
    <market id="1" tpl_id="2001" need_level="1" consume="30"/>
    <market id="2" tpl_id="2001" need_level="2" consume="40"/>
    <market id="3" tpl_id="2001" need_level="3" consume="50"/>
    <market id="4" tpl_id="2001" need_level="4" consume="60"/>
  </markets><blessings/></guild>)";

// A member of the list reply, offline since `stateTime` (0: online now).
std::string member(std::uint32_t uid, int duty, std::uint64_t stateTime, std::uint32_t today = 0, std::uint32_t total = 0) {
    // Builds one JSON object by hand. The nickname is "m" and the uid, so uid 3 is "m3"; a caller
    // that gives no donations gets 0 for both.
    return R"({"uid": )" + std::to_string(uid) + R"(, "nickname": "m)" + std::to_string(uid) + R"(", "duty": )" +
           std::to_string(duty) + R"(, "state_time": )" + std::to_string(stateTime) + R"(, "today": )" +
           std::to_string(today) + R"(, "total": )" + std::to_string(total) + "}";
}

// Reduces a list of pointers to records to their uids, so that a failed comparison prints the
// order of the ids and not addresses.
template <class Rows>
std::vector<std::uint32_t> uids(const Rows& rows) {
    std::vector<std::uint32_t> out;
    for (const auto& row : rows) out.push_back(row->uid);
    return out;
}

}  // namespace

// The player (uid 1001) is in guild 7.
class GuildTest : public support::ServiceFixture {
protected:
    // Guild 7 is the player's own guild in the tests below, which is why their messages use that
    // id for it.
    std::string character() const override { return R"({"guild_id": 7})"; }
    void SetUp() override {
        // The table has to be on disk before the base SetUp runs, and the global service is read
        // only after it.
        tables.write("tpl/guild.xml", GuildTable);
        support::ServiceFixture::SetUp();
        guild = dal::gGuild;
        // A fatal failure here ends SetUp before the null pointer is used below, and googletest
        // then skips the test body.
        ASSERT_NE(guild, nullptr);
        // Each handler is bound to the address of the recorder in this fixture, so the recorder
        // must stay where it is for as long as the service can raise events.
        guild->guildFirstJoinEvent.attach(shared::bind(&Raised::onFirstJoin, &raised));
        guild->guildCreateEvent.attach(shared::bind(&Raised::onCreate, &raised));
        guild->guildQuitEvent.attach(shared::bind(&Raised::onQuit, &raised));
        guild->guildDissolveEvent.attach(shared::bind(&Raised::onDissolve, &raised));
        guild->guildSearchEvent.attach(shared::bind(&Raised::onSearch, &raised));
        guild->guildSearchByIdEvent.attach(shared::bind(&Raised::onSearchById, &raised));
        guild->guildInviteListEvent.attach(shared::bind(&Raised::onInviteList, &raised));
        guild->guildMemberStateEvent.attach(shared::bind(&Raised::onMemberState, &raised));
        guild->guildContributionEvent.attach(shared::bind(&Raised::onContribution, &raised));
        guild->guildMemberListEvent.attach(shared::bind(&Raised::onMemberList, &raised));
        guild->guildDonateEvent.attach(shared::bind(&Raised::onDonate, &raised));
        guild->guildStoryEvent.attach(shared::bind(&Raised::onStory, &raised));
        guild->guildVerifyListEvent.attach(shared::bind(&Raised::onVerifyList, &raised));
        guild->guildBlessingEvent.attach(shared::bind(&Raised::onBlessing, &raised));
        guild->guildSelfInfoEvent.attach(shared::bind(&Raised::onSelfInfo, &raised));
        guild->guildSpellEvent.attach(shared::bind(&Raised::onSpell, &raised));
        guild->guildBlessingRewardEvent.attach(shared::bind(&Raised::onReward, &raised));
        guild->guildStoryStateEvent.attach(shared::bind(&Raised::onStoryState, &raised));
        guild->guildStorySignupEvent.attach(shared::bind(&Raised::onSignup, &raised));
        guild->guildStoryRankEvent.attach(shared::bind(&Raised::onRank, &raised));
        guild->guildStoryHistoryEvent.attach(shared::bind(&Raised::onHistory, &raised));
        guild->guildStoryGameOverEvent.attach(shared::bind(&Raised::onGameOver, &raised));
    }

    // Borrowed from the global in SetUp; the tests never delete it.
    dal::Guild* guild = nullptr;
    Raised raised;
};

TEST_F(GuildTest, TheFirstJoinGuideIsCompletedOnceInAGuild) {
    struct Case {
        const char* name;
        std::uint32_t guildId;
        // The total recorded since the test began, not the number for this case: the names are not
        // cleared between cases, so the third case still expects 1 although it raises nothing new.
        int joins;
        std::vector<std::string> sent;
    } cases[] = {
        {"no guild", 0, 0, {}},
        {"joined", 12, 1, {sent(1203, "5100")}},
        {"already completed", 12, 1, {}},
    };
    // The order matters. The second case completes the guide, and the third shows that the same
    // guild id then neither raises the event nor sends request 1203 again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        guild->guildInfo.guildId = c.guildId;
        guild->checkIsFirstJoinGuild();
        EXPECT_EQ(raised.names.size(), static_cast<std::size_t>(c.joins));
        // No message is delivered here; the call is made for its return value, the requests that
        // the check above has sent.
        EXPECT_EQ(deliver(""), c.sent);
    }
    EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_GUILD_FIRST_JOIN));
}

TEST_F(GuildTest, EveryGuildRequestMatchesItsBytes) {
    // Numbers go out with the low byte first: 0x01020304 becomes 04030201, and 500 (0x01F4)
    // becomes F4010000. A text is preceded by its length in two bytes, so "Owls" is 0400 and four
    // letters, and a mail is two such texts in a row. The explicit std::string and std::uint32_t
    // arguments pick between the two guildSearch overloads, which send different requests, 1704
    // and 1717.
    support::expectGoldenRequests(server, {
        {"guildApply", [&] { guild->guildApply(0x01020304); }, 1700, "04030201"},
        {"guildCreate", [&] { guild->guildCreate("Owls"); }, 1702, "0400 4F776C73"},
        {"guildSearch by text", [&] { guild->guildSearch(std::string("ow")); }, 1704, "0200 6F77"},
        {"guildSearch by id", [&] { guild->guildSearch(std::uint32_t{7}); }, 1717, "07000000"},
        {"guildInvite", [&] { guild->guildInvite(7, 1); }, 1707, "07000000 01"},
        {"guildCancelApply", [&] { guild->guildCancelApply(9); }, 1709, "09000000"},
        {"guildPlacardChange", [&] { guild->guildPlacardChange("Hi all"); }, 1713, "0600 486920616C6C"},
        {"guildQuit", [&] { guild->guildQuit(2); }, 1715, "02"},
        {"guildDonate", [&] { guild->guildDonate(entities::CurrencyType{3}, 500); }, 1723, "03 F4010000"},
        {"guildUpgradeBuilding", [&] { guild->guildUpgradeBuilding(entities::GuildUpgrade{2}); }, 1725, "02"},
        {"guildBuy", [&] { guild->guildBuy(2, 3); }, 1726, "02000000 03000000"},
        {"guildLearnSpell", [&] { guild->guildLearnSpell(entities::GuildUpgrade{6}); }, 1730, "06"},
        {"guildVerify", [&] { guild->guildVerify(0x0A0B, 0); }, 1732, "0B0A0000 00"},
        {"guildTransfer", [&] { guild->guildTransfer("Ann"); }, 1735, "0300 416E6E"},
        {"guildRename", [&] { guild->guildRename("Owls"); }, 1737, "0400 4F776C73"},
        {"guildMail", [&] { guild->guildMail("Dues", "Pay now"); }, 1739, "0400 44756573 0700 506179206E6F77"},
        {"guildDutyChange", [&] { guild->guildDutyChange(1002, 1); }, 1741, "EA030000 01"},
        {"guildFire", [&] { guild->guildFire(1002); }, 1743, "EA030000"},
        {"guildBagTidy", [&] { guild->guildBagTidy(); }, 1746, ""},
        {"guildBlessing", [&] { guild->guildBlessing(); }, 1747, ""},
        {"guildGainBlessingReward", [&] { guild->guildGainBlessingReward(); }, 1749, ""},
        {"guildOneKeyBlessing", [&] { guild->guildOneKeyBlessing(); }, 1750, ""},
    });
}

TEST_F(GuildTest, TheOwnMemberRecordComesFirstAndTheOthersInMemberOrder) {
    // Own record offline and a plain member; 2 chairman offline; 3 plain member online; 4 and 5
    // officers offline, 5 the later.
    deliver(R"({"message": "guild_members", "members": [)" + member(2, 0, 100, 5, 50) + "," + member(1001, 3, 50, 9, 10) +
            "," + member(3, 3, 0, 1, 70) + "," + member(4, 2, 200) + "," + member(5, 2, 300, 7, 20) + "]}");
    // After the own record the online member 3 precedes everyone offline, even the chairman. The
    // offline ones follow by duty, lowest number first, and the two officers by state time, latest
    // first: 5 (300) before 4 (200).
    EXPECT_EQ(uids(guild->members), (std::vector<std::uint32_t>{1001, 3, 2, 5, 4}));
    // By today's donation: 9, 7, 5, 1, 0. The own record leads here because of its 9, not because
    // it is the player's.
    EXPECT_EQ(uids(guild->membersByToday), (std::vector<std::uint32_t>{1001, 5, 2, 3, 4}));
    // By total donation: 70, 50, 20, 10, 0. The own record gets no special place and comes fourth.
    EXPECT_EQ(uids(guild->membersByTotal), (std::vector<std::uint32_t>{3, 2, 5, 1001, 4}));
    ASSERT_NE(guild->getGuildMember(3), nullptr);
    EXPECT_TRUE(guild->getGuildMember(3)->online);
    // The message gave 0 as the state time, which stands for online; the record holds the current
    // time instead.
    EXPECT_EQ(guild->getGuildMember(3)->stateTime, static_cast<std::uint64_t>(Now)) << "online: the state time is now";
    EXPECT_EQ(guild->getGuildMember(99), nullptr);
    // A single list message raises five events, in this order.
    EXPECT_EQ(raised.names, (Names{"memberState", "contribution:0", "memberList", "inviteList", "donate:0"}));

    // The own record already exists: this list sorts it with the others, the state reply puts it back.
    deliver(R"({"message": "guild_members", "members": [)" + member(1001, 3, 40) + R"(], "removed": [4, 77]})");
    // The second list is merged into the first: 2, 3 and 5 stay although it does not name them, 4
    // is removed, and the unknown uid 77 is ignored. The own record, an offline plain member, now
    // sorts last.
    EXPECT_EQ(uids(guild->members), (std::vector<std::uint32_t>{3, 2, 5, 1001}));
    // The new own record carries no donations, so its total falls from 10 to 0 and it stays last.
    EXPECT_EQ(uids(guild->membersByTotal), (std::vector<std::uint32_t>{3, 2, 5, 1001}));
    deliver(R"({"message": "guild_member_state", "uid": 2, "online": 1})");
    // Member 2 is now online and, with the lower duty number, passes 3. Member 5 is still offline
    // and stays behind both, and the own record is back in front.
    EXPECT_EQ(uids(guild->members), (std::vector<std::uint32_t>{1001, 2, 3, 5}));

    raised.names.clear();
    deliver(R"({"message": "guild_reset_today_donate"})");
    for (const auto& one : guild->members) EXPECT_EQ(one->todayDonate, 0u) << one->uid;
    // The reset of today's donations is announced as a donation with result 0 and raises no other
    // event recorded here.
    EXPECT_EQ(raised.names, Names{"donate:0"});
}

TEST_F(GuildTest, TheEventLogIsNewestFirstWithItsLocalTimeText) {
    // Now is 18:00:00 on 1 January in the fixture's UTC+8; the day's start there is 08:00:00 UTC+8.
    deliver(R"({"message": "guild_story", "stories": [
        {"id": 1, "kind": 1, "text1": "Ann", "time": 1767225600},
        {"id": 2, "kind": 3, "text1": "upkeep paid", "time": 1767261600},
        {"id": 3, "kind": 5, "time": 1767261599}]})");
    ASSERT_EQ(guild->guildStories.size(), 3u);
    // The order follows the time, not the id: 18:00:00 is id 2, one second earlier is id 3, and
    // 08:00:00 is id 1. The text of each time ends in a line break.
    EXPECT_EQ(guild->guildStories[0]->id, 2u);
    EXPECT_EQ(guild->guildStories[0]->timeText, "01-01 18:00:00\n");
    EXPECT_EQ(guild->guildStories[1]->timeText, "01-01 17:59:59\n");
    EXPECT_EQ(guild->guildStories[2]->timeText, "01-01 08:00:00\n");
    // The entry of kind 3 is also written to the log, with its text1.
    EXPECT_TRUE(support::logged("guild maintenance: upkeep paid"));

    deliver(R"({"message": "guild_story", "stories": [{"id": 1, "kind": 1, "text1": "Bob", "time": 1767300000}]})");
    ASSERT_EQ(guild->guildStories.size(), 3u) << "a known id is updated in place";
    // The new time 1767300000 is later than 1767261600, so the updated entry moves from the last
    // place to the first. An update therefore has to sort the list again.
    EXPECT_EQ(guild->guildStories[0]->text1, "Bob");
    EXPECT_EQ(raised.names, (Names{"story", "story"}));
}

TEST_F(GuildTest, TheApplicationsAreNewestFirstAndRemovedByUid) {
    deliver(R"({"message": "guild_verify_list", "applications": [
        {"uid": 5, "nickname": "Cid", "level": 20, "time": 100}, {"uid": 6, "time": 300}, {"uid": 8, "time": 200}]})");
    deliver(R"({"message": "guild_verify_list", "applications": [{"uid": 5, "nickname": "Cy", "level": 21, "time": 400}], "removed": [8, 9]})");
    // The first message gives the order 6, 8, 5. The second raises the time of 5 from 100 to 400,
    // which puts it before 6 (300), and removes 8. The uid 9 is not in the list and is ignored.
    EXPECT_EQ(uids(guild->verifyItems), (std::vector<std::uint32_t>{5, 6}));
    EXPECT_EQ(guild->verifyItems[0]->nickname, "Cy");
    EXPECT_EQ(guild->verifyItems[0]->level, 21);
}

TEST_F(GuildTest, TheSpellsOnOfferStopAtLevelTen) {
    deliver(R"({"message": "guild_info", "id": 7, "name": "Owls", "spell_hall": 10})");
    // Drops the events of the guild message, so that the check below sees only those of the self
    // info.
    raised.names.clear();
    // The place in "spells" tells the kind, starting at 6: kind 6 is at level 10, kind 7 at level
    // 0 and kind 8 at level 4. A level of 0 puts nothing among the learned spells.
    deliver(R"({"message": "guild_self_info", "blessings": 3, "spells": [10, 0, 4], "reward_tplid": 2001,
                "reward_count": 2, "seconds": 60})");
    EXPECT_EQ(guild->blessingsLeft, 3);
    // The server sends the seconds that remain; the service keeps the moment they end.
    EXPECT_EQ(guild->rejoinTime, Now + 60);
    EXPECT_EQ(raised.names, (Names{"selfInfo", "spell", "reward:2001"}));
    ASSERT_EQ(guild->spellsLearned.size(), 1u) << "level 4 of kind 8 has no template";
    EXPECT_EQ(guild->spellsLearned[0]->level->id, 610u);

    const auto& offer = guild->getGuildSpells();
    // One offer for each kind that has a template. Kind 6 has no level after 10, so its level 10
    // is shown and cannot be learned. Kind 7 is at 0, so its level 1 is offered, within the spell
    // hall's level 10. Kind 8 has no template and gives no offer.
    ASSERT_EQ(offer.size(), 2u);
    EXPECT_EQ(offer[0]->level->id, 610u);
    EXPECT_FALSE(offer[0]->learnable) << "level 10 is the last";
    EXPECT_EQ(offer[1]->level->id, 701u);
    EXPECT_TRUE(offer[1]->learnable);

    // Kind 6 at level 8 makes level 9 the next one, template 609. It is offered even though the
    // hall is only at level 8, but marked as not learnable.
    deliver(R"({"message": "guild_self_info", "spells": [8]})");
    deliver(R"({"message": "guild_info", "id": 7, "spell_hall": 8})");
    // The list is asked for again after the two messages, before spellsOnOffer is read directly
    // below.
    ASSERT_FALSE(guild->getGuildSpells().empty());
    EXPECT_EQ(guild->spellsOnOffer[0]->level->id, 609u);
    EXPECT_FALSE(guild->spellsOnOffer[0]->learnable) << "the spell hall is below level 9";
}

TEST_F(GuildTest, TheGoodsAreTheServicesOwnCopiesWithTheirFlags) {
    deliver(R"({"message": "guild_info", "id": 7, "shop": 2})");
    const auto& goods = guild->getGuildMarkets();
    ASSERT_EQ(goods.size(), 3u) << "level 4 is left out";
    std::vector<std::uint32_t> flags;
    for (const auto& one : goods) flags.push_back(one.available);
    // With the shop at level 2 the goods for levels 1 and 2 are available, while those for level 3
    // are listed with the flag 0.
    EXPECT_EQ(flags, (std::vector<std::uint32_t>{1, 1, 0}));
    EXPECT_EQ(goods[2].id, 3u);
    // The template rows are shared, so a flag written into them would outlast this guild's shop
    // level. The flags may be set only on the copies.
    for (const auto& row : entities::TemplateLoader::getInstance()->guildMarket()) {
        EXPECT_EQ(row->available, 0u) << "the template store stays untouched, row " << row->id;
    }
}

TEST_F(GuildTest, TheSearchMarksGuildsThePlayerAppliedTo) {
    deliver(R"({"message": "guild_search_result", "guilds": [{"id": 7}, {"id": 8}]})");
    // Has two effects: the guild 7 already found by the search is marked with 1, and the
    // invitation keeps the server's flag 2 in its own "applied".
    deliver(R"({"message": "guild_invite_list", "guilds": [{"id": 7, "flag": 2, "name": "Owls"}]})");
    EXPECT_EQ(guild->searchResults[0]->applied, 1) << "the listed guild among the old results";
    EXPECT_EQ(guild->invitations[0]->applied, 2);
    // The new results replace the old ones and are checked against the stored list again: 8 is not
    // in it and gets 0, 7 is and gets 1.
    deliver(R"({"message": "guild_search_result", "guilds": [{"id": 8, "name": "Elk", "notice": "n"}, {"id": 7}]})");
    ASSERT_EQ(guild->searchResults.size(), 2u);
    EXPECT_EQ(guild->searchResults[0]->applied, 0);
    EXPECT_EQ(guild->searchResults[0]->notice, "n");
    EXPECT_EQ(guild->searchResults[1]->applied, 1);

    deliver(R"({"message": "guild_search_by_id", "id": 7, "name": "Owls", "member_count": 9})");
    ASSERT_NE(guild->searchedGuild, nullptr);
    // A search by id does not take the mark from the list, although guild 7 is in it.
    EXPECT_EQ(guild->searchedGuild->applied, 0);
    EXPECT_EQ(guild->searchedGuild->memberCount, 9);
    EXPECT_EQ(raised.names, (Names{"search", "inviteList", "search", "searchById:7"}));
}

TEST_F(GuildTest, CreationAndQuitMarksFollowOnlyASuccess) {
    struct Case {
        const char* message;
        bool quitting;
        // The first four are the marks expected on the character; the last is the service's own
        // flag after the message.
        bool created, quit, expelled, dismissed, quittingAfter;
        // Null means that no event may be raised.
        const char* raised;
    } cases[] = {
        {R"({"message": "guild_create_result", "result": 3})", false, false, false, false, false, false, "create:3"},
        {R"({"message": "guild_create_result"})", false, true, false, false, false, false, "create:0"},
        {R"({"message": "guild_quit_result", "result": 1})", true, false, false, false, false, false, "quit:1"},
        {R"({"message": "guild_quit_result"})", true, false, true, false, false, true, "quit:0"},
        {R"({"message": "guild_dismiss"})", true, false, false, true, false, true, nullptr},
        {R"({"message": "guild_dismiss"})", false, false, false, true, true, false, "dissolve"},
    };
    dal::Character* self = dal::gCharacter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The marks are kept on the character and a refusal leaves them alone, so without this a
        // mark from one case would show up in the next.
        self->guildCreatedMark = self->guildQuitMark = self->guildExpelledMark = self->guildDismissMark = false;
        guild->quitting = c.quitting;
        raised.names.clear();
        deliver(c.message);
        EXPECT_EQ(self->guildCreatedMark, c.created);
        EXPECT_EQ(self->guildQuitMark, c.quit);
        EXPECT_EQ(self->guildExpelledMark, c.expelled);
        EXPECT_EQ(self->guildDismissMark, c.dismissed);
        EXPECT_EQ(guild->quitting, c.quittingAfter);
        // The null is tested first because a std::string must not be built from a null pointer.
        EXPECT_EQ(raised.names, c.raised ? Names{c.raised} : Names{});
    }
}

TEST_F(GuildTest, BlessingsKeepTheirRewards) {
    // No result is given, so it is 0. "detail" is what ends up in blessingResult, and the template
    // id is resolved to the template itself.
    deliver(R"({"message": "guild_blessing_result", "detail": 2, "tplid": 2001, "count": 3})");
    ASSERT_NE(guild->blessingTpl, nullptr);
    EXPECT_EQ(guild->blessingTpl->tplid, 2001u);
    EXPECT_EQ(guild->blessingResult, 2u);
    EXPECT_EQ(guild->pendingRewardCount, 3u);
    deliver(R"({"message": "guild_blessing_result", "result": 4})");
    EXPECT_EQ(guild->blessingCount, 3u) << "a refusal changes nothing";

    // Each pair is a template id and a count. An unknown id such as 77 still gets its entry, with
    // a null template, so code that walks the rewards has to check the pointer.
    deliver(R"({"message": "guild_one_key_blessing_result", "rewards": [[2001, 2], [77, 1]]})");
    ASSERT_EQ(guild->blessingRewards.size(), 2u);
    EXPECT_EQ(guild->blessingRewards[1]->tpl, nullptr) << "an unknown template";
    EXPECT_EQ(guild->blessingRewards[1]->count, 1u);
    deliver(R"({"message": "guild_one_key_blessing_result", "result": 1})");
    EXPECT_TRUE(guild->blessingRewards.empty()) << "cleared whatever the result";
    guild->clearBlessing();
    EXPECT_EQ(guild->blessingTpl, nullptr);
    // The refusals raise their events too, with their results, while clearBlessing raises none.
    EXPECT_EQ(raised.names, (Names{"blessing:0", "blessing:4", "blessing:0", "blessing:1"}));
}

TEST_F(GuildTest, TheRankFetchSendsTheStampOfItsType) {
    deliver(R"({"message": "guild_story_rank", "type": 1, "stamp": 11},
               {"message": "guild_story_rank", "type": 2, "stamp": 12},
               {"message": "guild_story_rank", "type": 3, "stamp": 13},
               {"message": "guild_story_rank", "type": 4, "stamp": 14})");
    // Each list has its own stamp, sent in four bytes before the type: 11 goes out as 0B000000
    // with type 01. The history sends 0 although its reply carried 14, and an unknown type also
    // sends 0.
    support::expectGoldenRequests(server, {
        {"guildStorySignup", [&] { guild->guildStorySignup(); }, 1757, ""},
        {"guildStoryInspire", [&] { guild->guildStoryInspire(); }, 1759, ""},
        {"guildStoryRankFetch of the guilds", [&] { guild->guildStoryRankFetch(entities::GUILD_STORY_RANK_GUILD); }, 1761, "0B000000 01"},
        {"guildStoryRankFetch of the own guild", [&] { guild->guildStoryRankFetch(entities::GUILD_STORY_RANK_PERSONAL); }, 1761, "0C000000 02"},
        {"guildStoryRankFetch of all players", [&] { guild->guildStoryRankFetch(entities::GUILD_STORY_RANK_ALL); }, 1761, "0D000000 03"},
        {"guildStoryRankFetch of the history", [&] { guild->guildStoryRankFetch(entities::GUILD_STORY_RANK_HISTORY); }, 1761, "00000000 04"},
        {"guildStoryRankFetch of an unknown list", [&] { guild->guildStoryRankFetch(entities::GuildStoryRankType{9}); }, 1761, "00000000 09"},
        {"guildStoryEnter", [&] { guild->guildStoryEnter(); }, 1763, ""},
        {"guildStoryExit", [&] { guild->guildStoryExit(); }, 1765, ""},
    });
}

TEST_F(GuildTest, TheCachedListShowsAtOnceWhenFetched) {
    // The event comes from the fetch call itself, so a listener can be called before
    // guildStoryRankFetch returns.
    guild->guildStoryRankFetch(entities::GUILD_STORY_RANK_HISTORY);
    EXPECT_EQ(raised.names, Names{"history"}) << "before any reply";
    guild->guildStoryRankFetch(entities::GUILD_STORY_RANK_PERSONAL);
    EXPECT_EQ(raised.names, (Names{"history", "rank:2"}));
    deliver("");
}

TEST_F(GuildTest, ARankListWithStampZeroKeepsTheCachedStamp) {
    deliver(R"({"message": "guild_story_rank", "type": 2, "stamp": 12, "rows": [{"uid": 1}]})");
    raised.names.clear();
    deliver(R"({"message": "guild_story_rank", "type": 2, "stamp": 0, "rows": [
        {"uid": 5, "nickname": "Ann", "profession": 2, "vip_level": 3, "kills": 70000},
        {"uid": 1001, "nickname": "hero"}]})");
    // The rows are replaced, the row of uid 1 being gone, but a stamp of 0 does not overwrite the
    // 12.
    EXPECT_EQ(guild->playerRankStamp, 12u);
    ASSERT_EQ(guild->playerRanks.size(), 2u);
    EXPECT_EQ(guild->playerRanks[0]->nickname, "Ann");
    EXPECT_EQ(guild->playerRanks[0]->profession, 2);
    // Counts from 1, while getRankItem takes an index from 0: the own row is place 2 here and
    // index 1 in the next call.
    EXPECT_EQ(guild->getStoryGuildIdx(entities::GUILD_STORY_RANK_PERSONAL), 2);
    const entities::GuildStoryRankInfo* second = guild->getRankItem(entities::GUILD_STORY_RANK_PERSONAL, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->toGuildStoryPersonalRankItem()->uid, 1001u);
    // An index equal to the number of rows gives null, and so does a type without a list.
    EXPECT_EQ(guild->getRankItem(entities::GUILD_STORY_RANK_PERSONAL, 2), nullptr);
    EXPECT_EQ(guild->getRankItem(entities::GuildStoryRankType{5}, 0), nullptr);
    EXPECT_EQ(raised.names, Names{"rank:2"});
    support::expectGoldenRequests(server, {
        {"the next fetch sends the old stamp", [&] { guild->guildStoryRankFetch(entities::GUILD_STORY_RANK_PERSONAL); }, 1761, "0C000000 02"},
    });
}

TEST_F(GuildTest, EveryRankListReadsItsRows) {
    deliver(R"({"message": "guild_story_rank", "type": 1, "stamp": 3, "rows": [
                   {"guild_id": 8, "guild_name": "Elk"}, {"guild_id": 6}, {"guild_id": 7, "guild_level": 2, "guild_build": 500}]},
               {"message": "guild_story_rank", "type": 3, "stamp": 4, "rows": [{"uid": 1001, "guild_id": 7, "guild_name": "Owls"}]},
               {"message": "guild_story_rank", "type": 4, "rows": [{"win": "true", "fight_guild": 8, "fight_uid": 9}, {"uid": 3}]})");
    // The own row is found by the guild id in this list and by the uid in the list of all players,
    // where it is the first. The history has no own place and gives 0.
    EXPECT_EQ(guild->getStoryGuildIdx(entities::GUILD_STORY_RANK_GUILD), 3) << "the own guild as the third row";
    EXPECT_EQ(guild->guildRanks[2]->guildBuild, 500u);
    EXPECT_EQ(guild->guildRanks[0]->guildName, "Elk");
    EXPECT_EQ(guild->getStoryGuildIdx(entities::GUILD_STORY_RANK_ALL), 1);
    EXPECT_EQ(guild->getStoryGuildIdx(entities::GUILD_STORY_RANK_HISTORY), 0);
    ASSERT_EQ(guild->historyItems.size(), 2u);
    // "win" arrives as the text "true"; a row without it counts as lost.
    EXPECT_TRUE(guild->historyItems[0]->win);
    EXPECT_FALSE(guild->historyItems[1]->win);
    EXPECT_EQ(guild->historyItems[0]->fightUid, 9u);
    EXPECT_EQ(guild->guildRankStamp, 3u);
    EXPECT_EQ(guild->allRankStamp, 4u);
    // The history raises its own event in place of "rank:4".
    EXPECT_EQ(raised.names, (Names{"rank:1", "rank:3", "history"}));

    // With false as the second argument the three rows stay; leaving the guild empties the list.
    guild->cleanStoryItems(entities::GUILD_STORY_RANK_GUILD, false);
    EXPECT_EQ(guild->guildRanks.size(), 3u);
    guild->clearLeaveGuild();
    EXPECT_TRUE(guild->guildRanks.empty());
    EXPECT_EQ(guild->guildRankStamp, 3u) << "leaving keeps the stamps";
}

TEST_F(GuildTest, ARankListThatIsNoXmlLeavesItsListEmpty) {
    // The second message replaces the rows with a text whose closing tag lacks its end. The row of
    // the first message is not kept. Type 6 has no list, and its row does not land among the
    // guilds.
    deliver(R"({"message": "guild_story_rank", "type": 1, "rows": [{"guild_id": 8}]},
               {"message": "guild_story_rank", "type": 1, "xml": "<rank><row guild_id='8'/></rank"},
               {"message": "guild_story_rank", "type": 6, "stamp": 2, "rows": [{"guild_id": 8}]})");
    EXPECT_TRUE(guild->guildRanks.empty());
    EXPECT_TRUE(support::logged("guild battle list 1: the rows are no XML, the list stays empty"));
    // The event is raised for the broken and the unknown list as well, so a listener must expect
    // an empty one.
    EXPECT_EQ(raised.names, (Names{"rank:1", "rank:1", "rank:6"}));
}

TEST_F(GuildTest, TheBattleStateFollowsTheServer) {
    struct Case {
        const char* message;
        bool signedUp, started;
        std::uint16_t inspires;
        Names raised;
    } cases[] = {
        {R"({"message": "guild_story_inspire", "count": 3})", false, false, 3, {}},
        {R"({"message": "guild_story_state", "state": 2, "flag": 1})", true, false, 0, {"storyState"}},
        {R"({"message": "guild_story_signup_result", "result": 2})", true, false, 0, {"signup:2"}},
        {R"({"message": "guild_story_state", "state": 4, "flag": 1})", true, true, 0, {"storyState"}},
        {R"({"message": "guild_story_game_over", "value": 5})", false, false, 0, {"gameOver:5"}},
        {R"({"message": "guild_story_signup_result", "result": 1})", true, false, 0, {"signup:1"}},
        {R"({"message": "guild_story_state", "state": 3, "flag": 0})", false, false, 0, {"storyState"}},
        {R"({"message": "guild_story_signup_result", "result": 0})", true, false, 0, {"signup:0"}},
        {R"({"message": "guild_story_state", "state": 4, "flag": 1},
            {"message": "guild_story_signup_result", "result": 1},
            {"message": "guild_story_state", "state": 7})", false, false, 0, {"storyState", "signup:1", "storyState"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        raised.names.clear();
        deliver(c.message);
        EXPECT_EQ(guild->signedUp, c.signedUp);
        EXPECT_EQ(guild->m_isStart, c.started);
        EXPECT_EQ(guild->inspireCount, c.inspires);
        EXPECT_EQ(raised.names, c.raised);
    }
    // Left by the last message of the last row.
    EXPECT_EQ(guild->m_storyState, 7);
    EXPECT_TRUE(support::logged("================================================m_storyState=7,m_isStart= 0"));
}

TEST_F(GuildTest, TheDevserverAnswersTheRequestsWithoutAScript) {
    guild->guildUpgradeBuilding(entities::GuildUpgrade{2});
    guild->guildSearch(std::string("ow"));
    guild->guildStoryRankFetch(entities::GUILD_STORY_RANK_PERSONAL);
    guild->guildLearnSpell(entities::GuildUpgrade{6});
    guild->guildQuit(0);
    // The replies arrive while the server runs, so the test waits until the quit mark, the search
    // results, the rank rows and the guild id are all there. Checking earlier would read empty
    // lists.
    ASSERT_TRUE(server.runUntil([&] {
        return dal::gCharacter->guildQuitMark && !guild->searchResults.empty() && !guild->playerRanks.empty() &&
               guild->guildInfo.guildId == 7;
    }));
    EXPECT_EQ(guild->guildInfo.name, "Owls");
    EXPECT_EQ(guild->guildInfo.shopLevel, 2);
    ASSERT_EQ(guild->searchResults.size(), 1u);
    EXPECT_EQ(guild->searchResults[0]->guildId, 7u);
    ASSERT_EQ(guild->playerRanks.size(), 1u);
    EXPECT_EQ(guild->playerRankStamp, 5u);
        EXPECT_TRUE(support::logged("guidename:Owls"));
}

// The player quits guild 7; the guild ids that follow decide whether a later dissolution is his.
TEST_F(GuildTest, TheQuitIsOverOnceTheGuildIdLeavesTheGuildQuit) {
    struct Case {
        // Sent one after the other as the character's guild id once the quit has succeeded.
        std::vector<int> guildIds;
        bool quittingAfter;
    } cases[] = {
        {{0}, false},
        {{0, 8}, false},
        {{8}, false},
        {{7}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.guildIds));
        // Puts the player back into guild 7, since the case before may have left him in guild 8 or
        // in none.
        deliver(R"({"message": "character", "guild_id": 7})");
        raised.names.clear();
        guild->guildQuit(0);
        // The quit has to be confirmed before the new guild ids are sent, because only a
        // successful result sets the quitting flag.
        ASSERT_TRUE(server.runUntil([&] { return raised.names == Names{"quit:0"}; }));
        for (int id : c.guildIds) deliver(R"({"message": "character", "guild_id": )" + std::to_string(id) + "}");
        // Both 0 and another guild, such as 8 directly, end the quit. The id 7 again changes
        // nothing, and the flag stays.
        EXPECT_EQ(guild->quitting, c.quittingAfter);
        raised.names.clear();
        deliver(R"({"message": "guild_dismiss"})");
        // While the flag is set, the dismissal belongs to the player's own quit and is kept quiet;
        // once it is cleared, "dissolve" is raised.
        EXPECT_EQ(raised.names, c.quittingAfter ? Names{} : Names{"dissolve"});
        // The case with id 7 ends with the flag still set, so it is reset to keep the cases
        // independent.
        guild->quitting = false;
    }
}
