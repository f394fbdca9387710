// Mail, maze, server event and guild battle ranking records: what they own, their defaults,
// the ranking rows' down-casts and their reading from XML rows.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include <tinyxml2.h>

#include "LogLines.h"
#include "entities/GuildStoryAllRankItem.h"
#include "entities/GuildStoryGuildRankItem.h"
#include "entities/GuildStoryPersonalHistoryItem.h"
#include "entities/GuildStoryPersonalRankItem.h"
#include "entities/MailInfo.h"
#include "entities/MazeInfo.h"
#include "entities/MazeSweepResultInfo.h"
#include "entities/SubjectTpl.h"

using namespace entities;

namespace {

// Builds the concrete row for a kind and hands its ownership to the caller. A value outside the
// four kinds gives null, and the callers here use the result without a check, so pass them only
// the four listed kinds.
std::unique_ptr<GuildStoryRankInfo> makeRow(GuildStoryRankType type) {
    switch (type) {
        case GUILD_STORY_RANK_GUILD: return std::make_unique<GuildStoryGuildRankItem>();
        case GUILD_STORY_RANK_PERSONAL: return std::make_unique<GuildStoryPersonalRankItem>();
        case GUILD_STORY_RANK_ALL: return std::make_unique<GuildStoryAllRankItem>();
        case GUILD_STORY_RANK_HISTORY: return std::make_unique<GuildStoryPersonalHistoryItem>();
    }
    return nullptr;
}

// Every field of a row in one line, so that a table can state a whole row.
std::string describe(const GuildStoryRankInfo& row) {
    std::ostringstream out;
    // A down-cast gives null unless the row is of its own kind, so one branch at most runs and the
    // order of the tests does not matter. The order of the fields does: the expected strings in
    // the tables below are written against it.
    if (const auto* g = row.toGuildStoryGuildRankItem()) {
        out << g->guildId << "|" << g->guildName << "|" << g->guildLevel << "|" << g->guildBuild;
    } else if (const auto* p = row.toGuildStoryPersonalRankItem()) {
        // The profession is a byte-sized number; without the cast to int the stream would print it
        // as a character.
        out << p->uid << "|" << p->nickname << "|" << int(p->profession) << "|" << p->vipLevel << "|" << p->kills;
    } else if (const auto* a = row.toGuildStoryAllRankItem()) {
        out << a->guildId << "|" << a->guildName << "|" << a->nickname << "|" << a->uid << "|" << a->vipLevel << "|"
            << a->kills;
    } else if (const auto* h = row.toGuildStoryPersonalHistoryItem()) {
        out << h->win << "|" << h->uid << "|" << h->nickname << "|" << h->fightGuild << "|" << h->fightGuildName << "|"
            << h->fightNickname << "|" << h->fightUid;
    }
    return out.str();
}

// Parses one element, lets a fresh row of the given kind read it and returns the row as text. The
// XML is checked with EXPECT because the ASSERT macros return without a value and do not compile
// in a function that returns one.
std::string readRow(GuildStoryRankType type, const std::string& xml) {
    tinyxml2::XMLDocument doc;
    EXPECT_EQ(doc.Parse(xml.c_str()), tinyxml2::XML_SUCCESS) << xml;
    std::unique_ptr<GuildStoryRankInfo> row = makeRow(type);
    row->readFromXml(*doc.RootElement());
    return describe(*row);
}

TEST(GuildStoryRankInfo, DownCastsFollowTheKind) {
    const GuildStoryRankType types[] = {GUILD_STORY_RANK_GUILD, GUILD_STORY_RANK_PERSONAL, GUILD_STORY_RANK_ALL,
                                        GUILD_STORY_RANK_HISTORY};
    for (GuildStoryRankType type : types) {
        SCOPED_TRACE(type);
        std::unique_ptr<GuildStoryRankInfo> row = makeRow(type);
        // The const reference makes the compiler choose the const overloads, which are separate
        // functions and need their own check.
        const GuildStoryRankInfo& constRow = *row;
        EXPECT_EQ(row->kind, type);
        const void* casts[] = {row->toGuildStoryGuildRankItem(), row->toGuildStoryPersonalRankItem(),
                               row->toGuildStoryAllRankItem(), row->toGuildStoryPersonalHistoryItem()};
        const void* constCasts[] = {constRow.toGuildStoryGuildRankItem(), constRow.toGuildStoryPersonalRankItem(),
                                    constRow.toGuildStoryAllRankItem(), constRow.toGuildStoryPersonalHistoryItem()};
        // The arrays above list the casts in kind order, so the cast for a kind sits at kind - 1.
        // This relies on the enumerators having the values 1 to 4: for the personal row, type 2,
        // only casts[1] may be set.
        for (uint32_t kind = 1; kind <= 4; ++kind) {
            // Comparing as untyped pointers asks for more than non-null: the cast has to return
            // the very address of the row.
            const void* expected = kind == type ? static_cast<const void*>(row.get()) : nullptr;
            EXPECT_EQ(casts[kind - 1], expected) << "cast " << kind;
            EXPECT_EQ(constCasts[kind - 1], expected) << "const cast " << kind;
        }
    }
}

TEST(GuildStoryRankInfo, NewRowsAreEmpty) {
    // Written in the field order of describe(): "0||0|0" is guild id 0, an empty name, level 0 and
    // build 0. Two bars in a row stand for an empty text.
    const std::string expected[] = {"0||0|0", "0||0|0|0", "0|||0|0|0", "0|0||0|||0"};
    for (uint32_t type = 1; type <= 4; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(describe(*makeRow(GuildStoryRankType(type))), expected[type - 1]);
    }
}

// One XML row with the text that describe() must give for it after reading.
struct RowCase {
    const char* name;
    GuildStoryRankType type;
    const char* xml;
    const char* fields;
    const char* log;  // null: nothing may be logged
};

TEST(GuildStoryRankInfo, ReadFromXmlRow) {
    // An absent attribute leaves the default and logs nothing. An unusable one also leaves the
    // default but logs a line, and the rest of the row is still read: uid="12ab" gives 0, not 12,
    // while kills="3" beside it arrives. The limits follow the field width: kills takes 65535 and
    // refuses 65536. Cutting 65536 down to 16 bits would give 0 too, so the log line is what tells
    // a refused value from a truncated one.
    const RowCase cases[] = {
        {"guild row", GUILD_STORY_RANK_GUILD,
         R"(<row guild_id="4000000001" guild_name="Iron Hand" guild_level="12" guild_build="90210"/>)",
         "4000000001|Iron Hand|12|90210", nullptr},
        {"personal row", GUILD_STORY_RANK_PERSONAL,
         R"(<row uid="77" nickname="Ann" profession="4" vip_level="9" kills="65535"/>)", "77|Ann|4|9|65535", nullptr},
        {"all-members row", GUILD_STORY_RANK_ALL,
         R"(<row guild_id="3" guild_name="Fog" nickname="Bo" uid="88" vip_level="1" kills="20"/>)",
         "3|Fog|Bo|88|1|20", nullptr},
        {"history row", GUILD_STORY_RANK_HISTORY,
         R"(<row win="true" uid="5" nickname="Cy" fight_guild="6" fight_guildname="Ash" fight_nickname="Di")"
         R"( fight_uid="7"/>)",
         "1|5|Cy|6|Ash|Di|7", nullptr},
        {"history row with a numeric win", GUILD_STORY_RANK_HISTORY, R"(<row win="0" uid="5"/>)", "0|5||0|||0",
         nullptr},
        {"attributes missing", GUILD_STORY_RANK_GUILD, R"(<row guild_name="Lone"/>)", "0|Lone|0|0", nullptr},
        {"history without win", GUILD_STORY_RANK_HISTORY, R"(<row nickname="Ed"/>)", "0|0|Ed|0|||0", nullptr},
        {"no attributes at all", GUILD_STORY_RANK_ALL, "<row/>", "0|||0|0|0", nullptr},
        {"number with letters", GUILD_STORY_RANK_PERSONAL, R"(<row uid="12ab" nickname="Fay" kills="3"/>)",
         "0|Fay|0|0|3", R"(bad value uid="12ab" in <row> at line 1)"},
        {"negative number", GUILD_STORY_RANK_GUILD, R"(<row guild_id="-1" guild_level="2"/>)", "0||2|0",
         R"(bad value guild_id="-1" in <row> at line 1)"},
        {"16-bit field overflows", GUILD_STORY_RANK_ALL, R"(<row uid="9" kills="65536"/>)", "0|||9|0|0",
         R"(bad value kills="65536" in <row> at line 1)"},
        {"32-bit field overflows", GUILD_STORY_RANK_HISTORY, R"(<row fight_uid="4294967296" uid="1"/>)",
         "0|1||0|||0", R"(bad value fight_uid="4294967296" in <row> at line 1)"},
        {"empty number", GUILD_STORY_RANK_GUILD, R"(<row guild_build=""/>)", "0||0|0",
         R"(bad value guild_build="" in <row> at line 1)"},
        {"profession beyond a byte", GUILD_STORY_RANK_PERSONAL, R"(<row profession="256"/>)", "0||0|0|0",
         R"(bad value profession="256" in <row> at line 1)"},
        {"win is no flag", GUILD_STORY_RANK_HISTORY, R"(<row win="maybe" uid="2"/>)", "0|2||0|||0",
         R"(bad value win="maybe" in <row> at line 1)"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture is shared between cases; a line left by the previous row would break the
        // comparison of the whole log below.
        engine::logcapture::clear();
        EXPECT_EQ(readRow(c.type, c.xml), c.fields);
        if (c.log == nullptr) {
            EXPECT_TRUE(engine::logcapture::lines().empty());
        } else {
            // Comparing the complete list also fails on a second line, so a bad value has to be
            // reported exactly once.
            EXPECT_EQ(engine::logcapture::lines(), std::vector<std::string>{c.log});
        }
    }
}

TEST(GuildStoryRankInfo, RowsDieThroughTheirBase) {
    // Mixed kinds freed through the base pointer: a missing virtual destructor leaks their texts.
    std::vector<std::unique_ptr<GuildStoryRankInfo>> rows;
    for (uint32_t type = 1; type <= 4; ++type) {
        rows.push_back(makeRow(GuildStoryRankType(type)));
        // 64 characters are more than common string implementations keep inside the object, so
        // each text takes heap memory that a leak checker can see. The types 1 to 4 give the
        // letters 'b' to 'e'.
        const std::string name(64, char('a' + type));
        tinyxml2::XMLDocument doc;
        doc.Parse(("<row guild_name=\"" + name + "\" nickname=\"" + name + "\" fight_nickname=\"" + name + "\"/>")
                      .c_str());
        rows.back()->readFromXml(*doc.RootElement());
    }
    // Index 2 holds type 3, whose letter is 'a' + 3 = 'd'. The check shows that the row really
    // took the long text before it is freed.
    EXPECT_EQ(rows[2]->toGuildStoryAllRankItem()->nickname, std::string(64, 'd'));
    rows.clear();
}

TEST(MazeInfo, StartsOutsideWithEmptyLists) {
    for (MazeType type : {MAZE_TYPE_1, MAZE_TYPE_2}) {
        const MazeInfo maze(type);
        EXPECT_EQ(maze.mazeType, type);
        // A maze that has not been entered is marked by 0xFFFF and not by 0, which is where
        // bestFloor starts. The next check pins the number behind the constant.
        EXPECT_EQ(maze.currentFloor, MazeInfo::NOT_INSIDE);
        EXPECT_EQ(maze.currentFloor, 0xFFFF);
        EXPECT_EQ(maze.bestFloor, 0);
        EXPECT_EQ(maze.experience, 0u);
        EXPECT_EQ(maze.rankStamp, 0);
        EXPECT_TRUE(maze.drops.empty());
        EXPECT_TRUE(maze.ranks.empty());
    }
}

TEST(ServiceRecords, ListsDieWithTheirRecord) {
    // Each record is filled the way its service fills it and then dropped; the leak checker of the
    // sanitizer build reports anything a record fails to free.
    auto mail = std::make_unique<MailInfo>();
    mail->title = std::string(100, 't');
    // No reward template is needed to test ownership, so the pointer is null. The braces stop
    // after the count, which leaves needProfession at the default of 7 checked below.
    mail->dropAttachments.push_back({nullptr, 3});
    auto equip = std::make_unique<ItemEquipInfo>();
    // The slots belong to the derived equipment record, while the mail holds its items through a
    // common base pointer. They are freed only if destruction reaches the derived class.
    equip->gemSlots.resize(3);
    mail->itemAttachments.push_back(std::move(equip));
    mail->itemAttachments.push_back(std::make_unique<ItemPropInfo>());
    EXPECT_EQ(mail->dropAttachments[0].needProfession, 7);
    mail.reset();

    auto maze = std::make_unique<MazeInfo>(MAZE_TYPE_2);
    maze->drops.push_back({nullptr, 5});
    maze->ranks.push_back({1, 300, std::string(80, 'n'), 12});
    maze.reset();

    auto sweep = std::make_unique<MazeSweepResultInfo>();
    // Filling only the last of four floors tests a list nested in a list: dropping the result has
    // to free the drops inside floor 3 as well.
    sweep->floors.resize(4);
    sweep->floors[3].drops.push_back({nullptr, 2});
    sweep.reset();

    auto subject = std::make_unique<SubjectTpl>();
    subject->name = std::string(90, 's');
    subject->fourthText = std::string(90, 'f');
    // A tier is a threshold number followed by its own list of drops, so the subject owns two
    // levels of lists besides its texts.
    subject->tiers.push_back({10, {{nullptr, 1}, {nullptr, 2}}});
    subject->tiers.push_back({20, {{nullptr, 4}}});
    EXPECT_EQ(subject->tiers[1].drops[0].needProfession, 7);
    subject.reset();
}

TEST(ServiceRecords, Defaults) {
    // Nothing is assigned to the records, and const keeps it so: the checks see what construction
    // alone leaves behind.
    const MailInfo mail;
    EXPECT_EQ(mail.id, 0u);
    EXPECT_FALSE(mail.read);
    EXPECT_EQ(mail.sendTime, 0u);
    EXPECT_TRUE(mail.text.empty());
    EXPECT_TRUE(mail.dropAttachments.empty());
    EXPECT_TRUE(mail.itemAttachments.empty());
    EXPECT_EQ(mail.attachmentFlag, 0);

    const SubjectTpl subject;
    EXPECT_EQ(subject.id, 0u);
    EXPECT_EQ(subject.startTime, 0);
    EXPECT_EQ(subject.endTime, 0);
    EXPECT_TRUE(subject.name.empty());
    EXPECT_TRUE(subject.tiers.empty());
}

}  // namespace
