// Every golden reply of the devserver's modules (devserver/seeds.py) cut at every length, fed to a
// session that holds the first session's state, then fed whole. A cut body must change nothing
// and free what it read (the sanitizer suite runs this with leak detection); the whole body after
// it must leave the state the whole body gives alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "dal/Arena.h"
#include "dal/Army.h"
#include "dal/Bag.h"
#include "dal/Buff.h"
#include "dal/Character.h"
#include "dal/CombatReport.h"
#include "dal/FrontServer.h"
#include "dal/Game.h"
#include "dal/Guild.h"
#include "dal/Horoscope.h"
#include "dal/MagicalEgg.h"
#include "dal/Mail.h"
#include "dal/Map.h"
#include "dal/Maze.h"
#include "dal/MysteryShop.h"
#include "dal/Nature.h"
#include "dal/Quest.h"
#include "dal/Range.h"
#include "dal/Rivalry.h"
#include "dal/Slave.h"
#include "dal/Spell.h"
#include "dal/Story.h"
#include "dal/Subject.h"
#include "dal/Workshop.h"
#include "engine/MessageBox.h"
#include "entities/GameCreaturePlayerInfo.h"
#include "entities/GameInfo.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "entities/MapSettlementInfo.h"
#include "entities/MapUnitBoxInfo.h"
#include "support/ReplyFeed.h"
#include "support/TableSet.h"
#include "testing/EngineFixture.h"

namespace {

// The guild seeds' own member.
constexpr std::uint32_t OwnUid = 7;

// One reply to replay: the seed file it came from, its opcode and its body without the four bytes
// of opcode and length.
struct Golden {
    std::string name;
    std::uint16_t opcode = 0;
    std::vector<std::uint8_t> body;
};

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty vector, and
// so no records.
std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The records of a seed file: a u16 opcode, a u16 body length and the body each.
std::vector<Golden> recordsOf(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::vector<Golden> found;
    // Runs only while a full four-byte head is left, which also keeps both wordAt reads inside the
    // buffer; one to three stray bytes at the end are ignored.
    for (std::size_t at = 0; at + 4 <= bytes.size();) {
        // A length that runs past the file is cut to what is left: in a file of 9 bytes a first
        // record claiming 8 body bytes gets 5, and the next offset, 9, ends the loop.
        const std::size_t size = std::min<std::size_t>(support::wordAt(&bytes[at + 2]), bytes.size() - at - 4);
        found.push_back({name, support::wordAt(&bytes[at]), {bytes.begin() + long(at + 4), bytes.begin() + long(at + 4 + size)}});
        at += 4 + size;
    }
    return found;
}

// The message a seed file holds: its name past the index.
std::string messageOf(const Golden& record) { return record.name.substr(record.name.find('_') + 1); }

// Replies that act on what earlier replies of their module made: the session holds those first.
struct Scene {
    // Both members hold names without the index, as messageOf returns them: "map_unit" for a file
    // named "12_map_unit".
    std::string reply;
    std::vector<std::string> before;
};
// A reply may name itself, as game_start does: knownSession feeds only records sorted before the
// reply, so a later game_start gets the earlier ones first and the first gets none.
const std::vector<Scene> Scenes = {
    {"map_box_content", {"map_enter", "map_unit"}},
    {"game_start", {"game_start"}},
};

// The seed files seeds.py writes: one record each, besides "all" and "first_session".
class GoldenReplies {
public:
    // The process id in the name keeps test processes that run at the same time out of each
    // other's seed files.
    GoldenReplies() : dir_(std::filesystem::temp_directory_path() / ("short_reply_" + std::to_string(::getpid()))) {
        const std::string command = "python3 " GAME_SOURCE_DIR "/devserver/seeds.py " + dir_.string();
        // A constructor cannot use the ASSERT macros, so the outcome is kept here and SetUp checks
        // it.
        written_ = std::system(command.c_str()) == 0;
    }
    // Runs with the fixture that owns this object, so the seeds are written again for each test.
    ~GoldenReplies() { std::filesystem::remove_all(dir_); }

    bool written() const { return written_; }
    std::vector<Golden> firstSession() const { return recordsOf("first_session", fileBytes(dir_ / "first_session")); }
    std::vector<Golden> replies() const {
        std::vector<Golden> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            // These two files gather many records, which would otherwise be fed a second time or
            // under a name that is no message.
            if (name == "all" || name == "first_session") continue;
            for (Golden& record : recordsOf(name, fileBytes(entry.path()))) found.push_back(std::move(record));
        }
        // Directory order is unspecified. knownSession depends on this sort, since it stops at the
        // first name that is not below the reply's own.
        std::sort(found.begin(), found.end(), [](const Golden& a, const Golden& b) { return a.name < b.name; });
        return found;
    }

private:
    std::filesystem::path dir_;
    bool written_ = false;
};

// Like the state functions after it, writes a module's data as text so that two sessions can be
// compared as strings. It needs a live session, because the global is dereferenced unchecked.
// Values are written and addresses are not, since addresses differ between two equal sessions.
void guildState(std::ostream& out) {
    const dal::Guild& guild = *dal::gGuild;
    out << "guild members";
    for (const auto& member : guild.members)
        out << ' ' << member->uid << ':' << member->nickname << ':' << member->todayDonate << ':'
            << member->totalContribution << ':' << member->stateTime;
    // The two sorted views hold plain pointers to members. Their order is part of the state, and
    // reading through them touches the members, so the sanitizer can catch one that was freed.
    out << " today";
    for (const auto* member : guild.membersByToday) out << ' ' << member->uid;
    out << " total";
    for (const auto* member : guild.membersByTotal) out << ' ' << member->uid;
    // Lists are given by their sizes here; the stamps beside them reveal a reply that marked a
    // list as updated without filling it.
    out << " ranks " << guild.allRanks.size() << '/' << guild.playerRanks.size() << '/' << guild.guildRanks.size()
        << '/' << guild.historyItems.size() << " stamps " << guild.allRankStamp << '/' << guild.playerRankStamp << '/'
        << guild.guildRankStamp << '/' << guild.historyStamp << '\n';
    // The int{} casts make byte-sized counters print as numbers, where a stream would write a
    // character.
    out << "guild " << guild.guildInfo.guildId << ':' << guild.guildInfo.name << ':' << guild.guildInfo.owed
        << " self " << int{guild.blessingsLeft} << ':' << int{guild.spellLevels[5]} << ':' << guild.pendingRewardCount
        << ':' << guild.rejoinTime << " blessing " << guild.blessingResult << ':' << guild.pendingRewardTplid << ':'
        << guild.blessingCount << ':' << guild.blessingRewards.size() << " battle " << guild.m_storyState << ':'
        << guild.signedUp << guild.m_isStart << ':' << guild.inspireCount << " found " << guild.searchResults.size() << ':'
        << (guild.searchedGuild ? guild.searchedGuild->name : "-") << " invited " << guild.invitations.size();
    for (const auto& story : guild.guildStories) out << " story " << story->id << ':' << story->text1;
    for (const auto& item : guild.verifyItems) out << " verify " << item->uid << ':' << item->applyTime;
    out << '\n';
}

// Tiers and drawn rewards are nested lists; their sizes show one that was filled only partly.
void subjectState(std::ostream& out) {
    const dal::Subject& subject = *dal::gSubject;
    out << "subjects " << subject.subjectStamp;
    for (const auto& tpl : subject.subjects) out << ' ' << tpl.id << ':' << tpl.name << ':' << tpl.tiers.size();
    out << " bulletins " << subject.bulletins.size() << " progress";
    for (const auto& record : subject.progress)
        out << ' ' << record.subjectId << ':' << record.value << ':' << record.drawn.size();
    out << '\n';
}

void rangeState(std::ostream& out) {
    const dal::Range& range = *dal::gRange;
    out << "range " << range.stamps[0] << '/' << range.stamps[1] << '/' << range.stamps[2] << " rows "
        << range.levelRows.size() << '/' << range.scoreRows.size() << '/' << range.guildRows.size() << '\n';
}

// Writes the text and both attachment counts besides the title, so a mail whose content arrived
// only in part shows up.
void mailState(std::ostream& out) {
    out << "mails";
    for (const auto& [id, mail] : dal::gMail->mails)
        out << ' ' << id << ':' << mail->title << ':' << mail->read << ':' << mail->text << ':'
            << mail->dropAttachments.size() << ':' << mail->itemAttachments.size();
    out << '\n';
}

void mapState(std::ostream& out) {
    const dal::Map& map = *dal::gMap;
    out << "map units";
    for (const auto& [id, unit] : map.units) {
        out << ' ' << id;
        // toBox gives null for other kinds of unit. For a box, the flag and the count together
        // tell a box known to be empty from one not yet opened up: "10" against "00".
        if (const entities::MapUnitBoxInfo* box = unit->toBox()) out << ':' << box->contentsKnown << box->contents.size();
    }
    out << " pending " << map.pendingPlayers.size();
    // The settlement may be absent; the word is then left out, so its mere appearance changes the
    // text.
    if (const auto* settlement = map.settlement)
        out << " settlement " << int{settlement->grade} << ':' << settlement->experience << ':' << settlement->otherBonus;
    out << '\n';
}

// Stands in for the template pointer, which says nothing in a text comparison; 0 means that there
// is no template.
std::uint32_t tplidOf(const entities::ItemTpl* tpl) { return tpl ? tpl->tplid : 0; }

void characterState(std::ostream& out) {
    const dal::Character& character = *dal::gCharacter;
    const entities::PlayerPublicInfo& self = character.selfInfo;
    out << "self " << self.uid << ':' << self.nickname << ':' << self.level << ':' << self.vipActive << ':'
        << self.guildId << ':' << self.guildName << ':' << self.stampLevel << ':' << self.stampExperience << " energy "
        << character.energy << " wallet " << character.wallet.gold << ':' << character.wallet.boundDiamonds
        << " property " << self.property.value1 << ':' << self.property.value6 << '\n';
    out << "bag";
    // Empty bag places are null and skipped. The grid number is written with each item, so a moved
    // item still shows.
    for (const entities::ItemInfo* item : dal::gBag->grids)
        if (item) out << ' ' << item->grid << ':' << item->uid << ':' << tplidOf(item->tpl);
    out << '\n';
}

void eventState(std::ostream& out) {
    out << "reports";
    for (const auto& [kind, line] : dal::gCombatReport->reports) out << ' ' << int{kind} << ':' << line;
    const dal::MagicalEgg& egg = *dal::gMagicalEgg;
    out << "\negg " << egg.eggs.size() << ':' << egg.pool.size() << ':' << egg.gained.size() << ':' << egg.endTime1
        << ':' << int{egg.lastState} << " last " << egg.lastPrizes.size() << " lucky";
    for (const auto& lucky : egg.lucky) out << ' ' << lucky.name << ':' << tplidOf(lucky.tpl);
    const dal::MysteryShop& shop = *dal::gMysteryShop;
    out << "\nshop " << shop.items.size() << ':' << shop.buyLeft << ':' << shop.points << " lucky";
    for (const auto& player : shop.luckyPlayers) out << ' ' << player->playerId << ':' << player->nickname;
    const dal::Slave& slave = *dal::gSlave;
    out << "\nslave " << slave.ownState.identity << ':' << int{slave.ownState.catchesLeft} << ':'
        << slave.ownState.experienceToday << ':' << slave.ownState.master.uid << " cages";
    for (const auto& cage : slave.cages) out << ' ' << int{cage->cageIndex} << ':' << int{cage->state} << ':' << cage->slave.uid;
    out << " catch " << slave.catchUid << ':' << int{slave.catchResult} << ':' << slave.catchOtherName << '\n';
    const dal::Game& game = *dal::gGame;
    // There may be no game yet; -1 marks that.
    out << "game " << (game.gameInfo ? int(game.gameInfo->gameType) : -1) << ':' << game.autoFight << ':'
        << game.startCount << " bar";
    if (const auto* player = game.selfPlayer)
        for (const auto& slot : player->spellBar) out << ' ' << (slot.spell ? 1 : 0) << ':' << slot.firstValue;
    out << '\n';
}

void horoscopeState(std::ostream& out) {
    const dal::Horoscope& horoscope = *dal::gHoroscope;
    out << "horoscope free " << int{horoscope.freeBagSlots} << " bag";
    // The key goes out beside the stone, so the same stone under another position counts as a
    // change.
    for (const auto& [position, stone] : horoscope.bag)
        out << ' ' << position << ':' << int{stone->level} << ':' << stone->experience;
    out << " pool";
    for (const auto& [key, stone] : horoscope.pool) out << ' ' << key << ':' << stone->value;
    out << '\n';
}

// Gathers the modules that need only a line or so each. The sweep results may be null and are left
// out then, while both mazes and the wash info are read unchecked and must exist as soon as the
// session does.
void listState(std::ostream& out) {
    out << "buffs";
    for (const auto& buff : dal::gBuff->buffs) out << ' ' << int{buff.type} << ':' << buff.value;
    const dal::Spell& spell = *dal::gSpell;
    out << " spells " << spell.doubleEnabled << ':' << int{spell.currentSet} << ':' << spell.skillPoints << ':'
        << spell.learnedSkills.size() << ':' << spell.nextSkills.size() << " reward quests "
        << dal::gQuest->rewardQuests.size() << '\n';
    const dal::Arena& arena = *dal::gArena;
    out << "arena " << arena.ranking << ':' << arena.rewardValues[3] << ':' << arena.rewardTime << " logs "
        << arena.fightLogs.size() << " top " << arena.topList.size() << " opponents " << arena.opponents.size() << ':'
        << int{arena.opponentTotal} << '\n';
    for (const entities::MazeInfo* maze : {dal::gMaze->maze1, dal::gMaze->maze2})
        out << "maze " << maze->ranking << ':' << maze->bestFloor << ':' << maze->currentFloor << ':' << maze->experience
            << ':' << maze->drops.size() << '\n';
    if (const auto* sweep = dal::gMaze->sweepResult) out << "maze sweep " << sweep->value1 << ':' << sweep->floors.size() << '\n';
    const dal::Story& story = *dal::gStory;
    if (const auto* sweep = story.sweepResult) out << "story sweep " << sweep->storyId << ':' << sweep->runs.size() << '\n';
    out << "actives " << story.serverTime << ':' << story.actives.size() << '\n';
    const dal::Army& army = *dal::gArmy;
    out << "armies";
    for (const auto& held : army.armies) out << ' ' << int(held.type) << ':' << held.level;
    out << " nature " << army.natureLevel << ':' << army.natureExp << " natures " << dal::gNature->natureLevel << ':'
        << dal::gNature->naturePoints;
    for (const auto& [group, item] : dal::gNature->items) out << ' ' << item->learned << item->raisable << item->level;
    out << " inspires " << dal::gRivalry->inspires.size() << " wash " << dal::gWorkshop->washInfo->attributes.size()
        << '\n';
}

// The whole comparison rests on this text: a field that no part writes can change unnoticed. A new
// module needs a function of the same signature in the list below; the order does not matter, as
// both sides of a comparison use the same one.
std::string sessionState() {
    std::ostringstream out;
    for (auto* part : {&guildState, &subjectState, &rangeState, &mailState, &mapState, &horoscopeState, &listState,
                       &characterState, &eventState})
        part(out);
    return out.str();
}

class ShortReplyTest : public ::testing::Test {
protected:
    // A failed assertion here skips the test body, so no reply is fed without seeds or tables.
    void SetUp() override {
        ASSERT_TRUE(golden.written()) << "seeds.py failed";
        ASSERT_TRUE(tables.parse());
        firstSession = golden.firstSession();
    }
    // The session goes before the fixture's members do, so the templates its items point to and
    // the engine are still there while it is torn down.
    void TearDown() override { dal::FrontServer::destroyInstance(); }

    // A fresh session holding the first session's state, with the guild seeds' member as its own,
    // and the scene the reply needs.
    dal::FrontServer& knownSession(const Golden& reply, const std::vector<Golden>& replies) {
        // FrontServer is a single instance, so without this the state of the previous cut would
        // leak into the next. It also ends the life of the reference returned by the call before.
        dal::FrontServer::destroyInstance();
        dal::FrontServer& session = *dal::FrontServer::getInstance();
        for (const Golden& record : firstSession)
            support::dispatchReply(session, record.opcode, record.body.data(), record.body.size());
        // Set after the replay, so that no uid from the first session overwrites it, and before
        // the scene and the tested reply, which should already find the guild member as the
        // player.
        dal::gCharacter->selfInfo.uid = OwnUid;
        const auto scene = std::find_if(Scenes.begin(), Scenes.end(), [&](const Scene& held) { return held.reply == messageOf(reply); });
        if (scene != Scenes.end()) {
            for (const Golden& record : replies) {
                // The replies are sorted by name, so everything from here on is the tested reply
                // itself or comes later.
                if (record.name >= reply.name) break;
                if (std::find(scene->before.begin(), scene->before.end(), messageOf(record)) != scene->before.end())
                    support::dispatchReply(session, record.opcode, record.body.data(), record.body.size());
            }
        }
        // Removes boxes raised by the replay or the scene; refusedAsShort must see only those of
        // the reply under test.
        engine::clearShownMessageBoxes();
        return session;
    }

    // Members are destroyed in reverse order, so the engine, declared first, outlives the tables
    // and the seeds.
    engine::testing::EngineFixture engine;
    support::TableSet tables;
    GoldenReplies golden;
    std::vector<Golden> firstSession;
};

// Whether the session's dispatch refused the last reply as one that stops short.
bool refusedAsShort() {
    // Goes by the message text, so a box shown for some other reason does not count as a refusal.
    for (const engine::ShownMessageBox& box : engine::shownMessageBoxes())
        if (box.text.find("no more data") != std::string::npos) return true;
    return false;
}

// Each cut gets its own session: a reply with a body of 6 bytes takes one for the reference and
// six more for cuts 0 to 5.
TEST_F(ShortReplyTest, ACutReplyChangesNothingAndTheWholeOneAfterItActsAsAlone) {
    const std::vector<Golden> replies = golden.replies();
    ASSERT_FALSE(replies.empty());
    for (const Golden& reply : replies) {
        SCOPED_TRACE(reply.name + " opcode " + std::to_string(reply.opcode));
        // A pointer, because each knownSession call destroys the session it refers to and it must
        // be set again.
        dal::FrontServer* session = &knownSession(reply, replies);
        support::dispatchReply(*session, reply.opcode, reply.body.data(), reply.body.size());
        // The reference for this reply: what the whole body leaves behind when nothing was cut
        // before it.
        const std::string whole = sessionState();
        // Starts at 0, an empty body, and stops one byte short of the whole.
        for (std::size_t cut = 0; cut < reply.body.size(); ++cut) {
            SCOPED_TRACE("cut at " + std::to_string(cut));
            session = &knownSession(reply, replies);
            // Taken after the scene was replayed, so only the cut reply can account for a
            // difference.
            const std::string before = sessionState();
            support::dispatchReply(*session, reply.opcode, reply.body.data(), cut);
            // A handler that reads less than the full body may accept a long enough cut and change
            // the state rightly, so only a refused one has to leave it untouched.
            if (refusedAsShort()) {
                EXPECT_EQ(sessionState(), before) << "the cut reply changed the state";
            }
            // Fed to the same session after the cut, refused or not: leftovers such as doubled
            // list entries would make the text differ from the reference.
            support::dispatchReply(*session, reply.opcode, reply.body.data(), reply.body.size());
            EXPECT_EQ(sessionState(), whole);
        }
    }
}

}  // namespace
