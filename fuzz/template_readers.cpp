// Arbitrary bytes to the item, player and wallet packet readers, and arbitrary XML to the table
// readers. The first byte picks the target; for XML the second picks the table.
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/MemoryPool.h"
#include "client/PacketIn.h"
#include "client/RefMemoryChunk.h"
#include "engine/Files.h"
#include "entities/ItemInfo.h"
#include "entities/PlayerPrivateInfo.h"
#include "entities/PlayerPublicInfo.h"
#include "entities/TemplateLoader.h"
#include "support/FuzzRecords.h"
#include "support/PacketBytes.h"

namespace {

// The position of a path decides which selector byte reaches it: byte 40 gives 40 % 33 = 7, the
// chapter display rules. Inserting a path in the middle therefore changes what saved inputs test.
// The array size must match the list, as a larger one would leave null paths at its end, and paths
// may use only the two directories setUp() creates.
constexpr std::array<const char*, 33> kTables = {
    "tpl/level.xml", "tpl/buildings.xml", "tpl/technologies.xml", "tpl/item.xml", "tpl/monster.xml",
    "tpl/map.xml", "tpl/story.xml", "config/chapterDisplayRules.xml", "tpl/quest.xml", "tpl/army.xml",
    "config/spellCommandSet.xml", "config/skill.xml", "tpl/spell.xml", "tpl/make_rule.xml", "config/drama.xml",
    "config/mazeReward.xml", "tpl/horoscope_level.xml", "tpl/horoscope.xml", "tpl/maze_market.xml",
    "tpl/arena_market.xml", "tpl/rank.xml", "tpl/guild.xml", "tpl/actives.xml", "tpl/weekly_drops.xml",
    "tpl/level_gift.xml", "tpl/vip.xml", "tpl/stone_signet.xml", "tpl/daily_active_quest.xml", "tpl/nature.xml",
    "tpl/score_advance.xml", "tpl/mystery_market.xml", "tpl/fbshare.xml", "tpl/misc.xml",
};

// Items the packet readers can name: equipment, a medal, a gemstone and a prop.
const char* kItems = R"(<i>
<item tplid="1001" name="s" icon="s" description="d" quality="2" recycle_price="5"><equip equip_type="4" need_level="12" param3="w"/></item>
<item tplid="1007" name="m" icon="m" description="d" quality="4" recycle_price="0"><equip equip_type="7"/></item>
<item tplid="2001" name="g" icon="g" description="d" quality="2" recycle_price="1"><prop prop_type="1" param1="1" param2="1" param3="10"/></item>
<item tplid="2101" name="b" icon="b" description="d" quality="2" recycle_price="1"><prop prop_type="2" param2="3"/></item>
</i>)";
// The quality of 1 matches the one row of kHoroscopeLevels.
const char* kHoroscopes = R"(<h><horoscope tplid="2" name="h" icon="i" quality="1"/></h>)";
const char* kHoroscopeLevels = R"(<l><level level="1" quality="1" exp_need="9"/></l>)";

// Temporary directory with a trailing slash, so names can be appended directly. While it is empty,
// setUp() has not run yet.
std::string gRoot;
bool gStoreIsBase = false;  // whether the store holds the base set the packet readers need

// Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
// the content is on disk before a following reparse().
void writeFile(const std::string& name, const std::string& content) {
    std::ofstream(gRoot + name, std::ios::binary) << content;
}

// Gives rows to the three tables the packet readers look things up in; every other table gets an
// empty root element.
std::string baseContent(const std::string& table) {
    if (table == "tpl/item.xml") {
        return kItems;
    }
    if (table == "tpl/horoscope.xml") {
        return kHoroscopes;
    }
    return table == "tpl/horoscope_level.xml" ? kHoroscopeLevels : "<r/>";
}

// Destroys the loader first, so the parse starts from a new instance and not on top of the last
// run's tables. The result of parse() is ignored, because arbitrary XML may well be refused.
void reparse() {
    entities::TemplateLoader::destroyInstance();
    entities::TemplateLoader::getInstance()->parse();
    support::clearRunRecords();
}

void setUp() {
    // Must be a writable array, since mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/fuzz-tables-XXXXXX";
    gRoot = std::string(mkdtemp(pattern)) + "/";
    mkdir((gRoot + "tpl").c_str(), 0700);
    mkdir((gRoot + "config").c_str(), 0700);
    engine::Files::getInstance()->setResourceRoot(gRoot);
    for (const char* table : kTables) {
        writeFile(table, baseContent(table));
    }
}

// Parses the full set with one table replaced by the input. The base content goes back on disk
// right after the parse, so the next table run again has a single altered file. The store in
// memory still holds the input's rows, and the cleared flag tells fuzzPacket() to reload.
void fuzzTable(uint8_t which, const uint8_t* data, size_t size) {
    const char* table = kTables[which % kTables.size()];
    writeFile(table, std::string(reinterpret_cast<const char*>(data), size));
    reparse();
    writeFile(table, baseContent(table));
    gStoreIsBase = false;
}

template <typename Read>
void fuzzPacket(const uint8_t* data, size_t size, Read read) {
    // Reloads only after a table run or at the very start, which spares consecutive packet runs
    // the cost of parsing all tables.
    if (!gStoreIsBase) {
        reparse();
        gStoreIsBase = true;
    }
    client::MemoryPool pool(64, 16);
    client::PacketIn packet = support::packetFrom(pool, data, size);
    try {
        read(packet);
    } catch (const std::exception&) {
        // running out of data ends the read; what was read stays
    }
}

void readItems(client::PacketIn& packet) {
    // Reads items until the bytes run out. A null item does not end the loop, so each pass has to
    // consume bytes or throw. The unique pointers free the item and its copy when a later read
    // throws.
    while (packet.remaining() > 0) {
        std::unique_ptr<entities::ItemInfo> item(entities::ItemInfo::createFromPacket(packet));
        if (item != nullptr) {
            item->calculateRecyclePrice();
            item->getWorkshopSortIndex();
            std::unique_ptr<entities::ItemInfo> copy(item->clone());
            // The scores are asked of the clone, so equipment data the copy failed to carry over
            // would show here.
            if (const entities::ItemEquipInfo* equip = copy->toItemEquipInfo()) {
                equip->getScore();
                equip->getGemScore(0);
            }
        }
    }
}

// Each reader starts where the one before it stopped, so the order of these calls is the layout of
// the bytes. The two queries at the end run only when no read threw.
void readPlayer(client::PacketIn& packet) {
    entities::PlayerPublicInfo player;
    player.readBaseFromPacket(packet);
    player.property.readFromPacket(packet);
    player.readEquipListFromPacket(packet);
    player.readHoroscopeFromPacket(packet);
    player.getLevelUpExpNeed();
    player.getBodyName();
}

void readWallet(client::PacketIn& packet) {
    entities::PlayerPrivateInfo::Wallet wallet;
    wallet.readFromPacket(packet);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (gRoot.empty()) {
        setUp();
    }
    if (size < 2) {
        return 0;
    }
    // A table run needs a second selector byte, so its content starts at data + 2, while packets
    // start at data + 1. Bytes 4 and 36 select case 0 and table 36 % 33 = 3, the items.
    switch (data[0] % 4) {
        case 0: fuzzTable(data[1], data + 2, size - 2); break;
        case 1: fuzzPacket(data + 1, size - 1, readItems); break;
        case 2: fuzzPacket(data + 1, size - 1, readPlayer); break;
        default: fuzzPacket(data + 1, size - 1, readWallet); break;
    }
    return 0;
}
