/*
 * Reads the XML tables into keyed tables, grids and lists, and answers lookups from them. parse
 * runs the readers in a fixed order, because later records keep raw pointers into earlier tables:
 * drops point to items, maps to navmeshes, stories to chapters and maps, spells to command sets.
 * For each table TableFile opens the document, the xml helpers read the fields, and insertFirst,
 * gridSlot or a push_back stores the record. Finders that return a record hand out a pointer the
 * store still owns, or null without a match, so such pointers end with destroyInstance.
 */
#include "entities/TemplateLoader.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include <tinyxml2.h>

#include "engine/Log.h"
#include "entities/TableFile.h"
#include "entities/XmlRead.h"
#include "entities/spell/CommandReader.h"
#include "navmesh/MapDataReader.h"

namespace entities {

// Owns the single store; null until getInstance first runs and again after destroyInstance.
TemplateLoader* gTemplate = nullptr;

namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

// Largest type or level index a table grows to; protects against a broken number in a file.
constexpr uint32_t kMaxIndex = 0xFFFF;

// First record with a key wins; a later one is freed.
template <typename K, typename T>
T* insertFirst(TemplateLoader::Table<K, T>& table, K key, std::unique_ptr<T> record) {
    // try_emplace leaves the record unmoved when the key exists, so it dies with the parameter.
    // The result is the stored record, or null for a duplicate, which parseHoroscope uses to keep
    // duplicates off its market list.
    auto [it, inserted] = table.try_emplace(key, std::move(record));
    return inserted ? it->second.get() : nullptr;
}

// The slot of a [type][level] table, grown as needed; null for an index out of range.
template <typename T>
std::unique_ptr<T>* gridSlot(TemplateLoader::LevelGrid<T>& grid, int32_t type, uint32_t level) {
    // 65535 is the highest index accepted for either part, so a broken row cannot make one resize
    // ask for more than 65536 entries.
    if (type < 0 || static_cast<uint32_t>(type) > kMaxIndex || level > kMaxIndex) {
        engine::log("bad table index type=%d level=%u", type, level);
        return nullptr;
    }
    if (grid.size() <= static_cast<size_t>(type)) {
        grid.resize(static_cast<size_t>(type) + 1);
    }
    auto& levels = grid[static_cast<size_t>(type)];
    // Only the row of this type gets level slots. On an empty grid, type 3 with level 5 gives four
    // rows: row 3 holds six null slots and rows 0 to 2 stay empty.
    if (levels.size() <= level) {
        levels.resize(level + 1);
    }
    // This address holds only until the row or grid grows again, so callers fill the slot at once.
    // Records already stored stay where they are, because growing moves just their unique_ptr.
    return &levels[level];
}

// Looks up without growing the grid. A type or level past the end and a gap left by gridSlot all
// give null, so callers need a single check.
template <typename T>
const T* gridFind(const TemplateLoader::LevelGrid<T>& grid, uint32_t type, uint16_t level) {
    if (type >= grid.size() || level >= grid[type].size()) {
        return nullptr;
    }
    return grid[type][level].get();
}

// K is deduced from the table and from the key, so both types must match exactly. That is why
// findSkill casts its 8-bit role id for a table keyed by uint16_t.
template <typename K, typename T>
const T* tableFind(const TemplateLoader::Table<K, T>& table, K key) {
    auto it = table.find(key);
    return it == table.end() ? nullptr : it->second.get();
}

// Fields shared by the building and technology rows.
template <typename T>
void readCityLevel(T& record, const XMLElement& row, int32_t type, uint16_t level) {
    // Type and level come from the caller, so the record carries the same numbers that chose its
    // slot.
    record.type = type;
    record.level = level;
    record.cost = xml::u32(row, "cost");
    record.time = xml::u32(row, "time");
    record.value = xml::i32(row, "value");
    record.description = xml::text(row, "description");
}

// Fills a building or technology grid with one record per type and level. A repeated pair reuses
// the record in its slot and overwrites the fields, so the last row wins here, unlike in
// insertFirst.
template <typename T>
void readCityTable(TemplateLoader::LevelGrid<T>& grid, const XMLElement& root, const char* element,
                   const char* typeAttribute) {
    xml::eachChild(root, element, [&](const XMLElement& row) {
        const int32_t type = xml::i32(row, typeAttribute);
        const uint16_t level = xml::u16(row, "level");
        std::unique_ptr<T>* slot = gridSlot(grid, type, level);
        // gridSlot has already logged the index; returning ends the callback for this row alone.
        if (slot == nullptr) {
            return;
        }
        if (*slot == nullptr) {
            *slot = std::make_unique<T>();
        }
        readCityLevel(**slot, row, type, level);
    });
}

// Turns the "row" children of a list into attribute and value pairs. A null list gives an empty
// vector, so callers pass the result of FirstChildElement without testing it.
std::vector<ItemAttribute> readAttributeRows(const XMLElement* list) {
    std::vector<ItemAttribute> attributes;
    if (list != nullptr) {
        xml::eachChild(*list, "row", [&](const XMLElement& row) {
            attributes.push_back({xml::u32(row, "attr"), xml::i32(row, "value")});
        });
    }
    return attributes;
}

// A suit bonus list keeps only the first row.
std::vector<ItemAttribute> readSuitBonus(const XMLElement& suit, const char* name) {
    std::vector<ItemAttribute> bonus = readAttributeRows(suit.FirstChildElement(name));
    // The size test matters for an empty list: resize(1) on it would add a default row and so
    // invent a bonus.
    if (bonus.size() > 1) {
        bonus.resize(1);
    }
    return bonus;
}

// Builds the text key shared by readAttributeStar and findAttributeStar; both must use it or
// lookups miss. Section 1, type 2, value 30 gives "1_2_30". The underscores keep 1 and 12 apart
// from 11 and 2.
std::string attributeStarKey(uint32_t section, uint32_t type, uint16_t value) {
    // The longest key is two ten-digit numbers, a five-digit one and two underscores: 27
    // characters plus the terminator.
    char key[40];
    std::snprintf(key, sizeof key, "%u_%u_%u", section, type, static_cast<unsigned>(value));
    return key;
}

// Sets a flag for each listed day and clears none. The list 1, 3, 7 sets entries 1, 3 and 0;
// numbers outside 0 to 7 are ignored.
void readOpenDays(ActiveTpl& active, const std::string& days) {
    for (int32_t day : xml::intList(days)) {
        if (day >= 0 && day <= 6) {
            active.openDays[static_cast<size_t>(day)] = true;
        } else if (day == 7) {
            // 7 is accepted as a second number for day 0, as openDays is indexed from 0 to 6.
            active.openDays[0] = true;
        }
    }
}

// Takes opening and closing hour as a pair. With any other number of values both fields keep the
// defaults of ActiveTpl, so a lone opening hour has no effect.
void readOpenHours(ActiveTpl& active, const std::string& hours) {
    const std::vector<int32_t> values = xml::intList(hours);
    if (values.size() == 2) {
        active.openHour = static_cast<uint16_t>(values[0]);
        active.closeHour = static_cast<uint16_t>(values[1]);
    }
}

// One entry of the load order in runReaders: the reader to call and how its failure is handled.
struct Step {
    bool (TemplateLoader::*reader)();
    const char* failure;
    // When true, a failure ends the whole load and makes parse return false. When false, the
    // failure is logged and the next reader runs.
    bool mandatory;
};

}  // namespace

// Creates the store on first use but reads no table itself; parse has to run before the finders
// have anything to return.
TemplateLoader* TemplateLoader::getInstance() {
    if (gTemplate == nullptr) {
        gTemplate = new TemplateLoader();
    }
    return gTemplate;
}

// Frees the records along with the store, so pointers got from the finders must be dropped first.
// Clearing the global lets a later getInstance build a new store, which needs its own parse,
// instead of handing out the freed one.
void TemplateLoader::destroyInstance() {
    delete gTemplate;
    gTemplate = nullptr;
}

// Loads the tables at most once per store. A later call logs and repeats the first result, so a
// failed load is not tried again; that takes destroyInstance and a new store.
bool TemplateLoader::parse() {
    if (parsed_) {
        engine::log("template store already parsed");
        return parseResult_;
    }
    // Set before the readers run, so a failure also counts as parsed. A second run would append to
    // lists such as mazeShop_ and actives_ again.
    parsed_ = true;
    parseResult_ = runReaders();
    return parseResult_;
}

// Runs 26 mandatory readers, then six optional ones. parseItem must precede the readers that use
// readDrops or itemOrNull, parseMonster must precede parseMap, parseMap must precede parseStory,
// and parseSpellCommand must precede parseSpell. A reader moved ahead of its source would still
// return true, but with null pointers or missing records, so a wrong order does not show up as a
// failure.
bool TemplateLoader::runReaders() {
    static const std::array<Step, 32> steps{{
        {&TemplateLoader::parseLevel, "parse level template fail!", true},
        {&TemplateLoader::parseBuilding, "parse building template fail!", true},
        {&TemplateLoader::parseTechnology, "parse technology template fail!", true},
        {&TemplateLoader::parseItem, "parse item template fail!", true},
        {&TemplateLoader::parseMonster, "parse monster template fail!", true},
        {&TemplateLoader::parseMap, "parse map template fail!", true},
        {&TemplateLoader::parseStory, "parse story template fail!", true},
        {&TemplateLoader::parseQuest, "parse quest template fail!", true},
        {&TemplateLoader::parseArmy, "parse army template fail!", true},
        {&TemplateLoader::parseSpellCommand, "parse spell command template fail!", true},
        {&TemplateLoader::parseSkill, "parse skill template fail!", true},
        {&TemplateLoader::parseSpell, "parse spell template fail!", true},
        {&TemplateLoader::parseWorkshop, "parse workshop template fail!", true},
        {&TemplateLoader::parseDrama, "parse drama template fail!", true},
        {&TemplateLoader::parseMazeReward, "parse mazeReward template fail!", true},
        {&TemplateLoader::parseHoroscopeLevel, "parse horoscopelevel template fail!", true},
        {&TemplateLoader::parseHoroscope, "parse horoscope template fail!", true},
        {&TemplateLoader::parseMazeShop, "parse mazeshop template fail!", true},
        {&TemplateLoader::parseRankShop, "parse rankshop template fail!", true},
        {&TemplateLoader::parseRankLevel, "parse ranklevel template fail!", true},
        {&TemplateLoader::parseGuild, "parse guild template fail", true},
        {&TemplateLoader::parseActive, "parse active template fail!", true},
        {&TemplateLoader::parseSign, "parse sign template fail!", true},
        {&TemplateLoader::parseLevelGift, "parse level gift template fail!", true},
        {&TemplateLoader::parseVip, "parse vip template fail!", true},
        {&TemplateLoader::parseStamp, "parse stamp template fail!", true},
        {&TemplateLoader::parseDailyActive, "parse dailyactive template fail!", false},
        {&TemplateLoader::parseNatures, "parse natures template fail!", false},
        {&TemplateLoader::parseScoreAdvances, "parse scoreadvance template fail!", false},
        {&TemplateLoader::parseMysteryShopItems, "parse mysteryshop template fail!", false},
        {&TemplateLoader::parseFbShare, "parse fbshare template fail!", false},
        {&TemplateLoader::parseMisc, "parse misc template fail!", false},
    }};
    for (const Step& step : steps) {
        if (!(this->*step.reader)()) {
            engine::log("%s", step.failure);
            // Tables filled before a mandatory failure keep their records, while the readers after
            // it do not run. An optional failure leaves only its own table empty.
            if (step.mandatory) {
                return false;
            }
        }
    }
    return true;
}

// ---- Finders ----

const ItemTpl* TemplateLoader::findItemTpl(uint32_t tplid) const { return tableFind(itemTpls_, tplid); }

// Resolves the item ids met in other tables during loading. It sees only what parseItem has
// stored, and the callers decide whether null drops the row or is kept in the record.
const ItemTpl* TemplateLoader::itemOrNull(uint32_t tplid) const { return findItemTpl(tplid); }

// Walks the item table, since gemstones are stored by tplid and not by type and level. Items that
// are not gemstones convert to null and are passed over; the first match is returned.
const ItemPropGemstoneTpl* TemplateLoader::findGemstoneTpl(uint8_t gemType, uint16_t gemLevel) const {
    for (const auto& [tplid, tpl] : itemTpls_) {
        const ItemPropGemstoneTpl* gem = tpl->toItemPropGemstoneTpl();
        if (gem != nullptr && gem->gemType == gemType && gem->gemLevel == gemLevel) {
            return gem;
        }
    }
    return nullptr;
}

// Looks the star up by the exact value, with no rounding to a near one. A combination without an
// entry gives 0, so 0 cannot be told from a stored star of 0.
uint8_t TemplateLoader::findAttributeStar(AttributeSectionType section, AttributeType type,
                                          uint16_t value) const {
    auto it = attributeStars_.find(attributeStarKey(section, type, value));
    return it == attributeStars_.end() ? 0 : static_cast<uint8_t>(it->second.star);
}

const QuestTpl* TemplateLoader::findQuest(uint32_t questId) const { return tableFind(quests_, questId); }

const StoryTpl* TemplateLoader::findStory(uint16_t storyId) const { return tableFind(stories_, storyId); }

// The type is a direct index into the list. Null means a type past the end or a gap left when
// readArmy grew the list.
const ArmyTpl* TemplateLoader::findArmy(ArmyType type) const {
    return type < armies_.size() ? armies_[type].get() : nullptr;
}

// The level is an index into the army's own list, so level 2 is its third entry. The result points
// inside that vector and would break if the vector were resized.
const ArmyLevelTpl* TemplateLoader::findArmyLevel(ArmyType type, uint16_t level) const {
    const ArmyTpl* army = findArmy(type);
    if (army == nullptr || level >= army->levels.size()) {
        return nullptr;
    }
    return &army->levels[level];
}

const ArmyNatureTpl* TemplateLoader::findArmyNature(ArmyNatureType type, uint16_t level) const {
    return gridFind(armyNatures_, type, level);
}

const SpellBaseTpl* TemplateLoader::findSpellBase(uint16_t spellId) const { return tableFind(spells_, spellId); }

// The spell table mixes SpellTpl records with plain SpellBaseTpl ones. The cast gives null for a
// plain record as well as for an unknown id; use findSpellBase when either kind will do.
const SpellTpl* TemplateLoader::findSpell(uint16_t spellId) const {
    return dynamic_cast<const SpellTpl*>(findSpellBase(spellId));
}

// Scans the mixed table, because it is keyed by spell id and not by group and level. Plain base
// spells fail the cast and are skipped.
const SpellTpl* TemplateLoader::findSpell(uint32_t groupId, uint32_t level) const {
    for (const auto& [id, base] : spells_) {
        const auto* spell = dynamic_cast<const SpellTpl*>(base.get());
        if (spell != nullptr && static_cast<uint32_t>(spell->level) == level &&
            static_cast<uint32_t>(spell->groupId) == groupId) {
            return spell;
        }
    }
    return nullptr;
}

const SpellCommandSetTpl* TemplateLoader::findSpellCommandSet(uint16_t spellId) const {
    return tableFind(spellCommandSets_, spellId);
}

const SkillTpl* TemplateLoader::findSkill(uint8_t roleId) const {
    return tableFind(skillGrids_, static_cast<uint16_t>(roleId));
}

const SkillTpl* TemplateLoader::findNature(uint8_t roleId) const {
    return tableFind(naturalSkills_, static_cast<uint16_t>(roleId));
}

// Looks for one entry in the role's skill grid and then in its natural skills, so the grid wins
// when both hold the id. A role with neither list gives null.
const SkillItemTpl* TemplateLoader::findSkill(uint8_t roleId, uint16_t id) const {
    for (const SkillTpl* list : {findSkill(roleId), findNature(roleId)}) {
        if (list != nullptr) {
            if (const SkillItemTpl* entry = tableFind(list->entries, id)) {
                return entry;
            }
        }
    }
    return nullptr;
}

const HoroscopeTpl* TemplateLoader::findHoroscopeTpl(uint16_t tplid) const { return tableFind(horoscopes_, tplid); }

// The level rows are kept as a plain list, so this compares each in turn. If a quality and level
// pair is repeated, the row read first is returned.
const HoroscopeLevelTpl* TemplateLoader::findHoroscopeLevel(HoroscopeQualityType quality, uint16_t level) const {
    for (const auto& row : horoscopeLevels_) {
        if (static_cast<uint32_t>(row->quality) == quality && row->level == level) {
            return row.get();
        }
    }
    return nullptr;
}

const NatureTpl* TemplateLoader::findNatureTpl(uint16_t natureId) const { return tableFind(natures_, natureId); }

// Natures are keyed by their own id, so finding one by group and level takes a scan. Compare
// findNatureTpl with a single id, which is a direct lookup.
const NatureTpl* TemplateLoader::findNatureTpl(uint16_t groupId, uint16_t level) const {
    for (const auto& [id, nature] : natures_) {
        if (nature->groupId == groupId && nature->level == level) {
            return nature.get();
        }
    }
    return nullptr;
}

// Counts the stored records of the group, one per nature id. A duplicate id refused by insertFirst
// does not add to the count.
uint8_t TemplateLoader::getNatureCountByGroup(uint32_t groupId) const {
    uint8_t count = 0;
    for (const auto& [id, nature] : natures_) {
        if (static_cast<uint32_t>(nature->groupId) == groupId) {
            ++count;
        }
    }
    return count;
}

const GuildLevelTpl* TemplateLoader::findGuildLevelTpl(uint32_t id) const { return tableFind(guildLevels_, id); }

// Scans for the pair of level and upgrade type, as the table is keyed by row id. The level alone
// is not enough, since rows of several types can share it.
const GuildLevelTpl* TemplateLoader::findGuildLevelTpl(uint8_t level, GuildUpgrade type) const {
    for (const auto& [id, row] : guildLevels_) {
        if (row->level == level && static_cast<uint32_t>(row->type) == type) {
            return row.get();
        }
    }
    return nullptr;
}

const VipLotteryTpl* TemplateLoader::findLottery(uint32_t id) const { return tableFind(lotteries_, id); }

const VipLevelTpl* TemplateLoader::findVipLevel(uint16_t vipLevel) const { return tableFind(vipLevels_, vipLevel); }

const TechnologyTpl* TemplateLoader::findTechnologyTpl(TechnologyType type, uint16_t level) const {
    return gridFind(technologies_, type, level);
}

const BuildingTpl* TemplateLoader::findBuildingTpl(BuildingType type, uint16_t level) const {
    return gridFind(buildings_, type, level);
}

// Levels count from 0 in the order of the rows, as parseStamp numbers them, so 0 gives the first
// row.
const StampTpl* TemplateLoader::getStampTplByLel(uint16_t stampLevel) const {
    return tableFind(stampLevels_, stampLevel);
}

const RankLevelTpl* TemplateLoader::findRankLevelTpl(uint16_t rankLevel) const {
    return tableFind(rankLevels_, rankLevel);
}

// Returns a new vector on each call, also when nothing fits. The caller must delete the vector but
// not the goods in it, which stay with the store.
std::vector<const MazeGoodsInfo*>* TemplateLoader::fetchMazeShopItemWithProfession(uint8_t professionMask) const {
    auto* goods = new std::vector<const MazeGoodsInfo*>();
    for (const auto& item : mazeShop_) {
        // needProfession is a set of bits, and one shared bit is enough. A value of 6 fits mask 2
        // (6 & 2 = 2) but not mask 1 (6 & 1 = 0), and 0 fits no mask.
        if ((static_cast<uint8_t>(item->needProfession) & professionMask) != 0) {
            goods->push_back(item.get());
        }
    }
    return goods;
}

// Type 0 has a table of its own and the other types share the second one. The split must stay the
// same as in parseMazeReward.
const MazeDropItemList* TemplateLoader::fetchDropInfoInLevel(uint8_t mazeType, uint8_t level) const {
    return tableFind(mazeType == 0 ? mazeRewards_ : otherMazeRewards_, static_cast<uint16_t>(level));
}

const MysteryShopItem* TemplateLoader::findMysteryShopItemTpl(uint32_t tplid) const {
    return tableFind(mysteryShop_, tplid);
}

const FbShareInfo* TemplateLoader::findFbShare(uint32_t id) const { return tableFind(fbShares_, id); }

// An unknown name gives 0, the same as a stored 0. parseBuilding is what fills
// "market_open_level".
int TemplateLoader::findFunctionOpen(const std::string& name) const {
    auto it = functionOpens_.find(name);
    return it == functionOpens_.end() ? 0 : it->second;
}

// ---- Shared row readers ----

std::vector<DropItem> TemplateLoader::readDrops(const XMLElement* drops) const {
    std::vector<DropItem> items;
    // A missing element means no drops, so callers can pass an optional child straight in.
    if (drops == nullptr) {
        return items;
    }
    xml::eachChild(*drops, "item", [&](const XMLElement& item) {
        const ItemTpl* tpl = itemOrNull(xml::u32(item, "tplid"));
        // Items without a template are left out silently, so the drops returned here have a usable
        // item pointer. The list may therefore be shorter than the XML one.
        if (tpl != nullptr) {
            items.push_back({tpl, xml::u32(item, "count"), xml::i32(item, "need_profession")});
        }
    });
    return items;
}

// ---- City tables ----

bool TemplateLoader::parseLevel() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/level.xml")) {
        return false;
    }
    xml::eachChild(*doc.RootElement(), "level", [&](const XMLElement& row) {
        uint32_t level = 0;
        // Level 0 has to go because the index below is level - 1, which would wrap around. The
        // upper limit bounds the resize.
        if (!xml::unsignedText(row, level) || level == 0 || level > kMaxIndex) {
            return;
        }
        // Only a level past the current end is stored. A first row for level 3 gives 1, 1 and its
        // need_exp; a later row for level 2 then falls inside the table and is passed over. Rows
        // therefore have to come in rising order, and levels skipped between them hold 1.
        if (level - 1 >= levelExp_.size()) {
            levelExp_.resize(level, 1);
            levelExp_[level - 1] = xml::u32(row, "need_exp");
        }
    });
    return true;
}

bool TemplateLoader::parseBuilding() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/buildings.xml")) {
        return false;
    }
    const XMLElement& root = *doc.RootElement();
    // This value sits on the root element of the building table and not in a building row, so it
    // is read apart from the grid.
    functionOpens_["market_open_level"] = xml::i32(root, "market_open_level");
    readCityTable(buildings_, root, "building", "type");
    return true;
}

bool TemplateLoader::parseTechnology() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/technologies.xml")) {
        return false;
    }
    // The technology rows name their type "tech_id" where the building rows use "type"; the
    // remaining fields are shared.
    readCityTable(technologies_, *doc.RootElement(), "tech", "tech_id");
    return true;
}

// ---- Items ----

bool TemplateLoader::parseItem() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/item.xml")) {
        return false;
    }
    const XMLElement& root = *doc.RootElement();
    // Suits are read first, because readItem looks its suit up in the finished suit table. Read
    // the other way round, equipment would get a null suit.
    xml::eachChild(root, "suit", [&](const XMLElement& e) { readSuit(e); });
    xml::eachChild(root, "item", [&](const XMLElement& e) { readItem(e); });
    xml::eachChild(root, "attr", [&](const XMLElement& e) { readAttributeStar(e); });
    return true;
}

// Stores one suit with up to one bonus each for the lists "attr_2", "attr_3" and "attr_4". The
// members are kept as bare item ids, because the items are not loaded yet at this point.
void TemplateLoader::readSuit(const XMLElement& element) {
    auto suit = std::make_unique<SuitTpl>();
    suit->id = xml::u32(element, "id");
    suit->name = xml::text(element, "name");
    suit->bonus2 = readSuitBonus(element, "attr_2");
    suit->bonus3 = readSuitBonus(element, "attr_3");
    suit->bonus4 = readSuitBonus(element, "attr_4");
    for (int32_t member : xml::intList(xml::text(element, "children"))) {
        suit->members.push_back(static_cast<uint32_t>(member));
    }
    // The key is copied before the call because the record is moved in that same call. C++ does
    // not fix the order of arguments, so suit->id there could read through a null pointer. The
    // other readers copy their key for the same reason.
    const uint32_t id = suit->id;
    insertFirst(suits_, id, std::move(suit));
}

// Builds equipment from an "equip" child or a property item from a "prop" child. "equip" is tested
// first and wins when both are present.
void TemplateLoader::readItem(const XMLElement& element) {
    std::unique_ptr<ItemTpl> tpl;
    if (const XMLElement* equip = element.FirstChildElement("equip")) {
        auto equipTpl = std::make_unique<ItemEquipTpl>();
        equipTpl->kind = 1;
        equipTpl->equipType = xml::i32(*equip, "equip_type");
        equipTpl->needLevel = xml::u16(*equip, "need_level");
        equipTpl->needProfession = xml::u32(*equip, "need_profession");
        equipTpl->maxStrength = xml::u8(*equip, "max_strength");
        equipTpl->param1 = xml::i32(*equip, "param1");
        equipTpl->param2 = xml::i32(*equip, "param2");
        equipTpl->param3 = xml::text(*equip, "param3");
        // Points into the suit table; null when no suit has this id.
        equipTpl->suit = tableFind(suits_, xml::u32(*equip, "suitid"));
        equipTpl->attributes = readAttributeRows(equip->FirstChildElement("attr"));
        tpl = std::move(equipTpl);
    } else if (const XMLElement* prop = element.FirstChildElement("prop")) {
        tpl.reset(ItemPropTpl::create(*prop));
    }
    // Reached with null when the element has neither child or when create gave nothing; the item
    // is then left out.
    if (tpl == nullptr) {
        return;
    }
    // Must run before the key is copied, since nothing above sets tplid on equipment.
    tpl->readCommon(element);
    const uint32_t tplid = tpl->tplid;
    insertFirst(itemTpls_, tplid, std::move(tpl));
}

// Stores the star of one section, type and value. The value is cut to 16 bits before the key is
// built, which matches the uint16_t that findAttributeStar takes.
void TemplateLoader::readAttributeStar(const XMLElement& element) {
    ItemAttributeStatTpl star;
    star.section = xml::i32(element, "section");
    star.type = xml::i32(element, "type");
    star.star = static_cast<int8_t>(xml::i32(element, "star"));
    star.value = static_cast<uint16_t>(xml::i32(element, "value"));
    // The first row with a key stays; a repeated one changes nothing.
    attributeStars_.try_emplace(attributeStarKey(static_cast<uint32_t>(star.section),
                                                 static_cast<uint32_t>(star.type), star.value),
                                star);
}

// ---- World: monsters, maps, stories, dramas and maze rewards ----

bool TemplateLoader::parseMonster() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/monster.xml")) {
        return false;
    }
    xml::eachChild(*doc.RootElement(), "monster", [&](const XMLElement& row) {
        auto monster = std::make_unique<MonsterTpl>();
        // readFromXml fills monsterId, so the key can only be copied after it.
        monster->readFromXml(row);
        const uint32_t id = monster->monsterId;
        insertFirst(monsters_, id, std::move(monster));
    });
    return true;
}

// Reads two kinds of rows from one file. The navmeshes go first, because readMap refuses a map
// whose mesh is not stored yet.
bool TemplateLoader::parseMap() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/map.xml")) {
        return false;
    }
    const XMLElement& root = *doc.RootElement();
    xml::eachChild(root, "navmesh", [&](const XMLElement& area) {
        // An area for which the reader returns null is skipped; the maps naming it are then
        // refused one by one in readMap.
        if (std::unique_ptr<navmesh::MapData> data = navmesh::MapDataReader::read(area)) {
            const std::string key = data->resKey;
            insertFirst(navMeshes_, key, std::move(data));
        }
    });
    xml::eachChild(root, "map", [&](const XMLElement& row) { readMap(row); });
    return true;
}

// Links a map to its navmesh by resKey. Several maps may name the same key and then share one
// mesh, which navMeshes_ owns.
void TemplateLoader::readMap(const XMLElement& row) {
    const std::string resKey = xml::text(row, "reskey");
    const navmesh::MapData* mesh = tableFind(navMeshes_, resKey);
    // Checked before the map is built, so a stored map has a mesh and its users need no null test
    // for it.
    if (mesh == nullptr) {
        engine::log("bad map data, can not find navmesh, when reskey=%s", resKey.c_str());
        return;
    }
    auto map = std::make_unique<MapTpl>();
    // The monster table is passed in to this step, so parseMonster has to be done by now.
    map->readFromXml(row, monsters_);
    map->mesh = mesh;
    const uint32_t id = map->mapId;
    insertFirst(maps_, id, std::move(map));
}

// Reads the chapters and stories from one file and the chapter display rules from a second. Both
// files are needed: if the second fails to load, the reader returns false although the stories are
// already stored.
bool TemplateLoader::parseStory() {
    XMLDocument stories;
    if (!TableFile::loadTpl(stories, "tpl/story.xml")) {
        engine::log("can not find tpl/story.xml");
        return false;
    }
    const XMLElement& root = *stories.RootElement();
    // The chapters come first, as each story looks up its chapter. Without this element the load
    // still goes on, but readStory then finds no chapter and leaves the stories out.
    if (const XMLElement* chapters = root.FirstChildElement("chapters")) {
        xml::eachChild(*chapters, "chapter", [&](const XMLElement& row) { readStoryChapter(row); });
    }
    if (const XMLElement* list = root.FirstChildElement("stories")) {
        xml::eachChild(*list, "story", [&](const XMLElement& row) { readStory(row); });
    }
    XMLDocument pages;
    if (!TableFile::loadConfig(pages, "config/chapterDisplayRules.xml", "rb")) {
        engine::log("can not find chapterDisplayRules.xml");
        return false;
    }
    xml::eachChild(*pages.RootElement(), "chapter", [&](const XMLElement& row) {
        auto page = std::make_unique<ChapterDisplayRuleTpl>();
        page->readFromXml(row);
        // Kept as a list with no key, so repeated chapters are all kept.
        chapterDisplayRules_.push_back(std::move(page));
    });
    return true;
}

// Stores a chapter with separate drops for its "normal" and "hero" children.
void TemplateLoader::readStoryChapter(const XMLElement& row) {
    auto chapter = std::make_unique<StoryChapterTpl>();
    chapter->chapterId = xml::u16(row, "chapter_id");
    chapter->preChapterId = xml::u16(row, "pre_chapter_id");
    chapter->name = xml::text(row, "name");
    chapter->levelMin = xml::u16(row, "level_min");
    chapter->levelMax = xml::u16(row, "level_max");
    // Steps down two levels, from the mode element to its "drops". If either is absent, readDrops
    // gets null and the list is empty.
    auto modeDrops = [&](const char* mode) {
        const XMLElement* element = row.FirstChildElement(mode);
        return readDrops(element == nullptr ? nullptr : element->FirstChildElement("drops"));
    };
    chapter->normalDrops = modeDrops("normal");
    chapter->heroDrops = modeDrops("hero");
    const uint16_t id = chapter->chapterId;
    insertFirst(storyChapters_, id, std::move(chapter));
}

// A story naming a missing chapter or map is left out alone; the stories after it still load.
void TemplateLoader::readStory(const XMLElement& row) {
    auto story = std::make_unique<StoryTpl>();
    story->storyId = xml::u16(row, "story_id");
    // Chapter ids are 16 bits wide, like the table key, so no cast is needed here.
    story->chapter = tableFind(storyChapters_, xml::u16(row, "chapter_id"));
    if (story->chapter == nullptr) {
        engine::log("can not found chapter when parse story id=%u", static_cast<unsigned>(story->storyId));
        return;
    }
    // The map id is read as 16 bits and widened to the key type of maps_, so a story can refer to
    // map ids up to 65535.
    story->map = tableFind(maps_, static_cast<uint32_t>(xml::u16(row, "map_id")));
    if (story->map == nullptr) {
        engine::log("can not found map when parse story=%u", static_cast<unsigned>(story->storyId));
        return;
    }
    story->mode = xml::i32(row, "mode");
    story->name = xml::text(row, "name");
    story->levelMin = xml::u16(row, "level_min");
    story->levelMax = xml::u16(row, "level_max");
    story->drops = readDrops(row.FirstChildElement("drops"));
    // Comes after storyId is set, because setScript prints that id when it refuses a name. A
    // refused script leaves the story itself in the table.
    story->setScript(xml::optionalText(row, "script"));
    const uint16_t id = story->storyId;
    insertFirst(stories_, id, std::move(story));
}

bool TemplateLoader::parseDrama() {
    XMLDocument doc;
    if (!TableFile::loadConfig(doc, "config/drama.xml", "r")) {
        return false;
    }
    xml::eachChild(*doc.RootElement(), "drama", [&](const XMLElement& row) {
        auto drama = std::make_unique<DramaTpl>();
        drama->readFromXml(row);
        const uint32_t id = drama->dramaId;
        insertFirst(dramas_, id, std::move(drama));
    });
    return true;
}

// Sorts the drop lists by maze type into two tables, each keyed by level.
bool TemplateLoader::parseMazeReward() {
    XMLDocument doc;
    if (!TableFile::loadConfig(doc, "config/mazeReward.xml", "r")) {
        return false;
    }
    xml::eachChild(*doc.RootElement(), "maze", [&](const XMLElement& maze) {
        // Types other than 0 land in one table. If types 1 and 2 both have a level 5 list, the one
        // read first is kept and the other freed.
        Table<uint16_t, MazeDropItemList>& table = xml::u32(maze, "type") == 0 ? mazeRewards_ : otherMazeRewards_;
        xml::eachChild(maze, "drop", [&](const XMLElement& row) {
            auto rewards = std::make_unique<MazeDropItemList>();
            rewards->readFromXml(row);
            const uint16_t level = rewards->level;
            insertFirst(table, level, std::move(rewards));
        });
    });
    return true;
}

// ---- Fighters: armies, spell command sets, skills and spells ----

bool TemplateLoader::parseArmy() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/army.xml")) {
        return false;
    }
    const XMLElement& root = *doc.RootElement();
    xml::eachChild(root, "army", [&](const XMLElement& row) { readArmy(row); });
    if (const XMLElement* natures = root.FirstChildElement("natures")) {
        xml::eachChild(*natures, "nature", [&](const XMLElement& row) {
            // The slot is reused when a type and level pair repeats, so the later row overwrites
            // the fields instead of being dropped. A bad index has been logged by gridSlot and
            // skips the row.
            std::unique_ptr<ArmyNatureTpl>* slot = gridSlot(armyNatures_, xml::i32(row, "type"), xml::u16(row, "level"));
            if (slot == nullptr) {
                return;
            }
            if (*slot == nullptr) {
                *slot = std::make_unique<ArmyNatureTpl>();
            }
            (*slot)->type = xml::i32(row, "type");
            (*slot)->level = xml::u16(row, "level");
            (*slot)->value = xml::i32(row, "value");
            (*slot)->description = xml::text(row, "description");
        });
    }
    return true;
}

// An army type selects its slot; a slot already filled is read over.
void TemplateLoader::readArmy(const XMLElement& row) {
    const int32_t type = xml::i32(row, "type");
    // The same limit as in gridSlot, repeated because armies_ is a flat list with no level index;
    // the log line prints level 0 for that reason.
    if (type < 0 || static_cast<uint32_t>(type) > kMaxIndex) {
        engine::log("bad table index type=%d level=%u", type, 0u);
        return;
    }
    const size_t slot = static_cast<size_t>(type);
    // Growing leaves null slots for the types in between, which findArmy returns as null. Type 4
    // on an empty list makes five slots.
    if (armies_.size() <= slot) {
        armies_.resize(slot + 1);
    }
    if (armies_[slot] == nullptr) {
        armies_[slot] = std::make_unique<ArmyTpl>();
    }
    armies_[slot]->readFromXml(row);
}

// Reads the command list of each spell id. It has to run before parseSpell, which stores pointers
// to these sets.
bool TemplateLoader::parseSpellCommand() {
    XMLDocument doc;
    if (!TableFile::loadConfig(doc, "config/spellCommandSet.xml", "rb")) {
        return false;
    }
    xml::eachChild(*doc.RootElement(), "root", [&](const XMLElement& row) {
        const uint16_t spellId = static_cast<uint16_t>(xml::u32(row, "spell_id"));
        // Tested up front, not left to insertFirst, so that a duplicate is logged and its command
        // list is not read at all.
        if (spellCommandSets_.count(spellId) != 0) {
            engine::log("duplicate spell command set when spell_id=%u", static_cast<unsigned>(spellId));
            return;
        }
        auto set = std::make_unique<SpellCommandSetTpl>();
        set->spellId = spellId;
        spell::CommandReader::readList(row, set->commands);
        spellCommandSets_.emplace(spellId, std::move(set));
    });
    return true;
}

// Visits the "Role" elements twice and fills two tables keyed by role: the skill grid and the
// natural skills. The two passes share no records, and findSkill with an entry id searches both
// tables.
bool TemplateLoader::parseSkill() {
    XMLDocument doc;
    if (!TableFile::loadConfig(doc, "config/skill.xml", "rb")) {
        engine::log("can not find skill.xml");
        return false;
    }
    const XMLElement& root = *doc.RootElement();
    xml::eachFrom(root, "Role", [&](const XMLElement& role) {
        std::unique_ptr<SkillTpl> grid = SkillTpl::readGrid(role);
        const uint16_t roleId = grid->roleId;
        insertFirst(skillGrids_, roleId, std::move(grid));
    });
    xml::eachFrom(root, "Role", [&](const XMLElement& role) {
        std::unique_ptr<SkillTpl> natural = SkillTpl::readNatural(role);
        const uint16_t roleId = natural->roleId;
        insertFirst(naturalSkills_, roleId, std::move(natural));
    });
    return true;
}

// Puts two kinds of spells into one table. The "spell" rows go first, so when a "spell_base" row
// repeats an id, the learnable record stays. A spell without a command set is still stored, with a
// null commandSet.
bool TemplateLoader::parseSpell() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/spell.xml")) {
        engine::log("can not find tpl/spell.xml");
        return false;
    }
    const XMLElement& root = *doc.RootElement();
    xml::eachChild(root, "spell", [&](const XMLElement& row) {
        auto spell = std::make_unique<SpellTpl>();
        spell->readFromXml(row);
        // A learnable spell plays the animation of its group.
        spell->commandSet = findSpellCommandSet(static_cast<uint16_t>(spell->groupId));
        const uint16_t id = spell->spellId;
        // The template arguments are spelled out because T cannot be deduced: the table holds
        // SpellBaseTpl, while the pointer passed in holds the derived SpellTpl and is converted.
        insertFirst<uint16_t, SpellBaseTpl>(spells_, id, std::move(spell));
    });
    xml::eachChild(root, "spell_base", [&](const XMLElement& row) {
        auto spell = std::make_unique<SpellBaseTpl>();
        spell->readFromXml(row);
        // A base spell uses the command set of its own id, not of a group.
        spell->commandSet = findSpellCommandSet(spell->spellId);
        const uint16_t id = spell->spellId;
        insertFirst(spells_, id, std::move(spell));
    });
    return true;
}

// ---- Quests, sign-in, gifts, VIP and events ----

bool TemplateLoader::parseQuest() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/quest.xml")) {
        return false;
    }
    // The first quest with an id is kept. The rewards need the item table, so this reader comes
    // after parseItem.
    xml::eachFrom(*doc.RootElement(), "quest", [&](const XMLElement& row) {
        auto quest = std::make_unique<QuestTpl>();
        quest->questId = xml::u32(row, "quest_id");
        quest->name = xml::text(row, "name");
        quest->description = xml::text(row, "description");
        quest->type = xml::i32(row, "type");
        quest->condType = xml::i32(row, "cond_type");
        quest->count = xml::u32(row, "count");
        quest->param1 = xml::i32(row, "param1");
        quest->param2 = xml::i32(row, "param2");
        quest->param3 = xml::i32(row, "param3");
        quest->tracked = xml::flag(row, "track");
        quest->bountyTitle = xml::text(row, "bounty_title");
        quest->dailyExtra = xml::i32(row, "daily_extra");
        quest->rewards = readDrops(row.FirstChildElement("drops"));
        const uint32_t id = quest->questId;
        insertFirst(quests_, id, std::move(quest));
    });
    return true;
}

// Reads the daily quests into a list and the score rewards into a table keyed by score. Repeated
// quests are kept, but only the first reward for a score is.
bool TemplateLoader::parseDailyActive() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/daily_active_quest.xml")) {
        return false;
    }
    const XMLElement& root = *doc.RootElement();
    xml::eachChild(root, "quests", [&](const XMLElement& quests) {
        xml::eachChild(quests, "quest", [&](const XMLElement& row) {
            auto daily = std::make_unique<DailyTpl>();
            daily->questId = xml::u16(row, "quest_id");
            daily->questType = xml::u32(row, "quest_type");
            daily->total = xml::u16(row, "total");
            daily->score = xml::u16(row, "score");
            daily->explain = xml::text(row, "explain");
            dailyActives_.push_back(std::move(daily));
        });
    });
    xml::eachChild(root, "rewards", [&](const XMLElement& rewards) {
        xml::eachChild(rewards, "drops", [&](const XMLElement& drops) {
            auto reward = std::make_unique<RewardTpl>();
            reward->score = xml::u16(drops, "score");
            // The "drops" element itself holds the items along with the score, so it is passed
            // directly and not searched for a child.
            reward->rewards = readDrops(&drops);
            const uint16_t score = reward->score;
            insertFirst(dailyRewards_, score, std::move(reward));
        });
    });
    return true;
}

// Spreads the rows over two tables of seven days, using only their position. The rows carry no day
// number, so moving one in the file changes the day it belongs to.
bool TemplateLoader::parseSign() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/weekly_drops.xml")) {
        return false;
    }
    constexpr size_t kDays = 7;
    size_t index = 0;
    xml::eachChild(*doc.RootElement(), "drops", [&](const XMLElement& drops) {
        auto sign = std::make_unique<SignDropInfo>();
        // Days run from 1 to 7 and start again in the second table. Index 6 gives day 7; index 9
        // gives 9 % 7 + 1 = 3, day 3 of the second table.
        sign->day = static_cast<uint8_t>(index % kDays + 1);
        sign->rewards = readDrops(&drops);
        const uint8_t day = sign->day;
        // From index 14 on the days of the second table are taken, so insertFirst drops those
        // rows.
        insertFirst(index < kDays ? signDrops_ : signDropsSecond_, day, std::move(sign));
        ++index;
    });
    return true;
}

// Gives the rows their levels by position: the third row has index 2 and so level 15. Fewer than
// six rows are accepted.
bool TemplateLoader::parseLevelGift() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/level_gift.xml")) {
        return false;
    }
    constexpr std::array<uint16_t, 6> kGiftLevels{5, 10, 15, 20, 25, 30};
    size_t index = 0;
    // A plain loop, because the check inside must leave the whole reader; a return in an eachChild
    // callback would end only that callback.
    for (const XMLElement* drops = doc.RootElement()->FirstChildElement("drops"); drops != nullptr;
         drops = drops->NextSiblingElement("drops"), ++index) {
        // A seventh row has no level to go with it. As this reader is mandatory, the false ends
        // the whole load, though the six gifts already stored remain.
        if (index >= kGiftLevels.size()) {
            return false;
        }
        auto gift = std::make_unique<LevelGiftInfo>();
        gift->level = kGiftLevels[index];
        gift->rewards = readDrops(drops);
        const uint16_t level = gift->level;
        insertFirst(levelGifts_, level, std::move(gift));
    }
    return true;
}

// Reads the VIP levels and the lottery entries from their two sections. A section that is absent
// leaves its table empty without failing the load.
bool TemplateLoader::parseVip() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/vip.xml")) {
        return false;
    }
    const XMLElement& root = *doc.RootElement();
    xml::eachChild(root, "levels", [&](const XMLElement& levels) {
        xml::eachChild(levels, "level", [&](const XMLElement& e) { readVipLevel(e); });
    });
    xml::eachChild(root, "lotteries", [&](const XMLElement& lotteries) {
        xml::eachChild(lotteries, "lottery", [&](const XMLElement& e) { readVipLottery(e); });
    });
    return true;
}

void TemplateLoader::readVipLevel(const XMLElement& row) {
    auto vip = std::make_unique<VipLevelTpl>();
    vip->level = xml::u16(row, "level");
    vip->expNeed = xml::u32(row, "exp_need");
    vip->weeklyDropId = xml::u32(row, "weekly_dropid");
    // The tag is spelled this way in the lookup and must match the table; with another spelling
    // the privileges would stay empty with no message.
    if (const XMLElement* privileges = row.FirstChildElement("privilegies")) {
        xml::eachChild(*privileges, "row", [&](const XMLElement& priv) {
            vip->privileges.push_back({xml::u32(priv, "priv"), xml::u32(priv, "value")});
        });
    }
    // The items sit one level deeper than in most tables, in a "drops" element inside
    // "weekly_drops". weekly_dropid is stored separately and not used to find them.
    if (const XMLElement* weekly = row.FirstChildElement("weekly_drops")) {
        vip->weeklyRewards = readDrops(weekly->FirstChildElement("drops"));
    }
    const uint16_t level = vip->level;
    insertFirst(vipLevels_, level, std::move(vip));
}

void TemplateLoader::readVipLottery(const XMLElement& row) {
    const ItemTpl* item = itemOrNull(xml::u32(row, "item_tplid"));
    // An entry whose item has no template is left out, so a stored lottery has an item pointer.
    if (item == nullptr) {
        return;
    }
    auto lottery = std::make_unique<VipLotteryTpl>();
    lottery->id = xml::u32(row, "id");
    lottery->type = xml::u8(row, "type");
    lottery->item = item;
    lottery->itemCount = xml::u32(row, "item_count");
    const uint32_t id = lottery->id;
    insertFirst(lotteries_, id, std::move(lottery));
}

bool TemplateLoader::parseActive() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/actives.xml")) {
        return false;
    }
    xml::eachChild(*doc.RootElement(), "active", [&](const XMLElement& e) { readActive(e); });
    return true;
}

// Appends the event to a list without looking for a repeated active_id. The days and hours are
// optional texts, taken apart by readOpenDays and readOpenHours.
void TemplateLoader::readActive(const XMLElement& row) {
    auto active = std::make_unique<ActiveTpl>();
    active->activeId = xml::u16(row, "active_id");
    active->name = xml::text(row, "name");
    active->cost = xml::u16(row, "cost");
    active->mode = xml::i32(row, "mode");
    active->background = xml::text(row, "bg");
    active->icon = xml::text(row, "icon");
    active->times = xml::u16(row, "times");
    active->rewards = readDrops(row.FirstChildElement("drops"));
    readOpenDays(*active, xml::optionalText(row, "open_wday"));
    readOpenHours(*active, xml::optionalText(row, "open_hour"));
    actives_.push_back(std::move(active));
}

// ---- Workshop, stamps, misc ----

bool TemplateLoader::parseWorkshop() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/make_rule.xml")) {
        engine::log("can not find tpl/make_rule.xml");
        return false;
    }
    // Rules are keyed by the item they make, so a second rule for the same target is dropped.
    xml::eachFrom(*doc.RootElement(), "rule", [&](const XMLElement& row) {
        auto rule = std::make_unique<MakeRuleTpl>();
        rule->target = xml::u32(row, "target");
        rule->cost = xml::u32(row, "cost");
        if (const XMLElement* needs = row.FirstChildElement("needs")) {
            xml::eachFrom(*needs, "item", [&](const XMLElement& item) {
                // Materials keep the raw tplid and are not checked against the item table, so
                // whoever uses them must handle an id without a template.
                rule->materials.push_back({xml::u32(item, "tplid"), xml::u32(item, "count")});
            });
        }
        const uint32_t target = rule->target;
        insertFirst(makeRules_, target, std::move(rule));
    });
    return true;
}

// Numbers the stamp levels by row position, starting at 0, and marks the final one.
bool TemplateLoader::parseStamp() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/stone_signet.xml")) {
        return false;
    }
    StampTpl* lastRow = nullptr;
    xml::eachChild(*doc.RootElement(), "level", [&](const XMLElement& row) {
        // The key is 16 bits wide. With 65536 rows stored the next one would wrap to key 0, so
        // further rows are ignored.
        if (stampLevels_.size() > kMaxIndex) {
            return;
        }
        auto stamp = std::make_unique<StampTpl>();
        stamp->holyStoneNeed = xml::u32(row, "holy_stone_need");
        stamp->upgrade = xml::u16(row, "upgrade");
        // The current size is the next unused key: 0 for the first row, 1 for the second. The
        // insert therefore succeeds and lastRow moves on to the new record.
        lastRow = insertFirst(stampLevels_, static_cast<uint16_t>(stampLevels_.size()), std::move(stamp));
    });
    // Marked after the walk, when it is known which row is final. Without any rows there is
    // nothing to mark.
    if (lastRow != nullptr) {
        lastRow->last = true;
    }
    return true;
}

// Picks the stone transfer prices out of the general config rows and ignores the other names.
bool TemplateLoader::parseMisc() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/misc.xml")) {
        return false;
    }
    constexpr uint16_t kStoneTransferPrices = 8;
    xml::eachChild(*doc.RootElement(), "config", [&](const XMLElement& row) {
        const std::string name = xml::text(row, "name");
        // The number in the name becomes the key: "config_stone_transfer.cost_3" is stored under
        // 3. Only 1 to 8 are tried, and the first row for a number stays.
        for (uint16_t index = 1; index <= kStoneTransferPrices; ++index) {
            if (name == "config_stone_transfer.cost_" + std::to_string(index)) {
                miscValues_.try_emplace(index, xml::u32(row, "value"));
            }
        }
    });
    return true;
}

// ---- Horoscopes, shops, ranks, guild, natures, score advice, shares ----

bool TemplateLoader::parseHoroscopeLevel() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/horoscope_level.xml")) {
        engine::log("can not find tpl/horoscope_level.xml");
        return false;
    }
    xml::eachChild(*doc.RootElement(), "level", [&](const XMLElement& row) {
        auto level = std::make_unique<HoroscopeLevelTpl>();
        level->level = static_cast<uint16_t>(xml::i32(row, "level"));
        level->quality = xml::i32(row, "quality");
        level->expNeed = xml::i32(row, "exp_need");
        // A list and not a table, since a row is identified by quality and level together;
        // findHoroscopeLevel scans it.
        horoscopeLevels_.push_back(std::move(level));
    });
    return true;
}

// Stores the horoscopes by tplid and builds the sorted market list from the same records.
bool TemplateLoader::parseHoroscope() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/horoscope.xml")) {
        engine::log("can not find tpl/horoscope.xml");
        return false;
    }
    xml::eachChild(*doc.RootElement(), "horoscope", [&](const XMLElement& row) {
        auto tpl = std::make_unique<HoroscopeTpl>();
        tpl->tplid = static_cast<uint16_t>(xml::i32(row, "tplid"));
        tpl->name = xml::text(row, "name");
        tpl->icon = xml::text(row, "icon");
        tpl->quality = xml::i32(row, "quality");
        tpl->needProfession = xml::i32(row, "need_profession");
        tpl->marketSort = xml::i32(row, "market_sort");
        tpl->marketScore = xml::i32(row, "market_score");
        tpl->exp = xml::i32(row, "exp");
        tpl->recyclePrice = xml::i32(row, "recycle_price");
        tpl->attributes = readAttributeRows(row.FirstChildElement("attr"));
        const uint16_t tplid = tpl->tplid;
        const HoroscopeTpl* stored = insertFirst(horoscopes_, tplid, std::move(tpl));
        // A null means the tplid was already taken. Testing it keeps the freed duplicate out of
        // the market list, and a market score of 0 keeps a horoscope off the market.
        if (stored != nullptr && stored->marketScore != 0) {
            horoscopeMarket_.push_back(stored);
        }
    });
    // Sorts pointers only; the records stay in horoscopes_, which owns them. std::sort does not
    // keep the order of equal marketSort values.
    std::sort(horoscopeMarket_.begin(), horoscopeMarket_.end(),
              [](const HoroscopeTpl* a, const HoroscopeTpl* b) { return a->marketSort < b->marketSort; });
    return true;
}

bool TemplateLoader::parseMazeShop() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/maze_market.xml")) {
        engine::log("can not find tpl/maze_market.xml");
        return false;
    }
    xml::eachChild(*doc.RootElement(), "item", [&](const XMLElement& row) {
        auto goods = std::make_unique<MazeGoodsInfo>();
        // An unknown tplid leaves a null item, and the goods are still listed, so users of the
        // maze shop must test the pointer. parseRankShop leaves such rows out instead.
        goods->item = itemOrNull(xml::u32(row, "tplid"));
        goods->price = xml::i32(row, "price");
        goods->needStep = static_cast<uint16_t>(xml::i32(row, "need_step"));
        goods->mode = xml::i32(row, "mode");
        goods->needProfession = static_cast<int8_t>(xml::i32(row, "need_profession"));
        mazeShop_.push_back(std::move(goods));
    });
    return true;
}

bool TemplateLoader::parseRankShop() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/arena_market.xml")) {
        engine::log("can not find tpl/arena_market.xml");
        return false;
    }
    xml::eachChild(*doc.RootElement(), "item", [&](const XMLElement& row) {
        const uint32_t tplid = static_cast<uint32_t>(xml::i32(row, "tplid"));
        const ItemTpl* item = itemOrNull(tplid);
        // Skipping the row here means the goods in the rank shop have an item pointer.
        if (item == nullptr) {
            return;
        }
        auto goods = std::make_unique<RankGoodsTpl>();
        goods->tplid = tplid;
        goods->item = item;
        goods->price = static_cast<uint32_t>(xml::i32(row, "price"));
        goods->needRank = static_cast<uint16_t>(xml::i32(row, "need_rank"));
        goods->needProfession = static_cast<int8_t>(xml::i32(row, "need_profession"));
        goods->sort = static_cast<uint16_t>(xml::i32(row, "sort"));
        rankShop_.push_back(std::move(goods));
    });
    // Ascending by the sort number of the row; goods with equal numbers may come out in either
    // order.
    std::sort(rankShop_.begin(), rankShop_.end(), [](const auto& a, const auto& b) { return a->sort < b->sort; });
    return true;
}

bool TemplateLoader::parseRankLevel() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/rank.xml")) {
        engine::log("can not find tpl/rank.xml");
        // A table that cannot be loaded is logged but counts as success, so the mandatory flag in
        // runReaders has no effect for it. findRankLevelTpl then returns null for each level.
        return true;
    }
    xml::eachChild(*doc.RootElement(), "level", [&](const XMLElement& row) {
        uint32_t number = 0;
        // A row without a readable level number has no key and is skipped.
        if (!xml::unsignedText(row, number)) {
            return;
        }
        auto rank = std::make_unique<RankLevelTpl>();
        rank->name = xml::text(row, "name");
        rank->expNeed = xml::i32(row, "need_exp");
        rank->level = static_cast<uint16_t>(number);
        const uint16_t level = rank->level;
        insertFirst(rankLevels_, level, std::move(rank));
    });
    return true;
}

// Reads three sections: upgrade levels keyed by row id, market goods as a list, and blessings
// keyed by id. The element names are nested, with each group tag holding rows of the singular tag.
bool TemplateLoader::parseGuild() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/guild.xml")) {
        engine::log("can not find tpl/guild.xml");
        return false;
    }
    const XMLElement& root = *doc.RootElement();
    xml::eachChild(root, "levels", [&](const XMLElement& levels) {
        xml::eachChild(levels, "level", [&](const XMLElement& row) {
            auto level = std::make_unique<GuildLevelTpl>();
            level->id = static_cast<uint32_t>(xml::i32(row, "id"));
            level->level = xml::u8(row, "level");
            level->type = xml::i32(row, "type");
            level->name = xml::text(row, "name");
            level->description = xml::text(row, "description");
            level->resKey = xml::text(row, "reskey");
            level->needBuilding = xml::u32(row, "need_building");
            level->consume = xml::i32(row, "consume");
            level->param1 = xml::i32(row, "param1");
            level->param2 = xml::u16(row, "param2");
            const uint32_t id = level->id;
            insertFirst(guildLevels_, id, std::move(level));
        });
    });
    xml::eachChild(root, "markets", [&](const XMLElement& markets) {
        xml::eachChild(markets, "market", [&](const XMLElement& row) {
            auto market = std::make_unique<GuildMarketTpl>();
            market->id = xml::u32(row, "id");
            market->tplid = xml::u32(row, "tpl_id");
            market->needLevel = xml::u8(row, "need_level");
            market->consume = xml::u32(row, "consume");
            // May be null for an unknown tpl_id. The goods are kept all the same, with the raw id
            // in tplid.
            market->item = itemOrNull(market->tplid);
            guildMarket_.push_back(std::move(market));
        });
    });
    xml::eachChild(root, "blessings", [&](const XMLElement& blessings) {
        xml::eachChild(blessings, "blessing", [&](const XMLElement& row) {
            auto blessing = std::make_unique<GuildBlessingTpl>();
            blessing->id = xml::u32(row, "id");
            blessing->probability = xml::u32(row, "probability");
            blessing->dropId = xml::i32(row, "drop_id");
            const uint32_t id = blessing->id;
            insertFirst(guildBlessings_, id, std::move(blessing));
        });
    });
    return true;
}

// Reads the natures and, from a separate section, the experience and gold needed for each nature
// level. The two tables are not linked by pointers.
bool TemplateLoader::parseNatures() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/nature.xml")) {
        return false;
    }
    const XMLElement& root = *doc.RootElement();
    xml::eachChild(root, "natures", [&](const XMLElement& natures) {
        xml::eachChild(natures, "nature", [&](const XMLElement& e) { readNature(e); });
    });
    xml::eachChild(root, "nature_levels", [&](const XMLElement& levels) {
        xml::eachChild(levels, "level", [&](const XMLElement& row) {
            auto level = std::make_unique<NatureLevelTpl>();
            level->level = xml::u16(row, "level");
            level->expNeed = xml::u64(row, "exp_need");
            level->goldNeed = xml::u64(row, "gold_need");
            const uint16_t key = level->level;
            insertFirst(natureLevels_, key, std::move(level));
        });
    });
    return true;
}

void TemplateLoader::readNature(const XMLElement& row) {
    auto nature = std::make_unique<NatureTpl>();
    nature->natureId = xml::i32(row, "nature_id");
    nature->groupId = xml::i32(row, "group_id");
    nature->name = xml::text(row, "name");
    nature->description = xml::text(row, "description");
    nature->level = static_cast<uint16_t>(xml::i32(row, "level"));
    nature->needProfession = xml::i32(row, "need_profession");
    nature->needNatureLevel = static_cast<uint16_t>(xml::i32(row, "need_nature_level"));
    // The id is held as a 32-bit number but keyed by 16 bits, which is the width findNatureTpl
    // takes.
    const auto key = static_cast<uint16_t>(nature->natureId);
    insertFirst(natures_, key, std::move(nature));
}

// Stores one row of scores per level, one number for each area. This reader is optional, so the
// table may be empty after a successful parse.
bool TemplateLoader::parseScoreAdvances() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/score_advance.xml")) {
        return false;
    }
    xml::eachChild(*doc.RootElement(), "level", [&](const XMLElement& row) {
        auto advance = std::make_unique<ScoreAdvanceTpl>();
        advance->level = xml::u16(row, "level");
        advance->equip = xml::i32(row, "equip");
        advance->strengthen = xml::i32(row, "strengthen");
        advance->tech = xml::i32(row, "tech");
        advance->gem = xml::i32(row, "gem");
        advance->star = xml::i32(row, "star");
        advance->guild = xml::i32(row, "guild");
        advance->refine = xml::i32(row, "refine");
        advance->stamp = xml::i32(row, "stamp");
        const uint16_t level = advance->level;
        insertFirst(scoreAdvances_, level, std::move(advance));
    });
    return true;
}

// Keyed by tplid, so a second offer of the same item is dropped even if its price or type differs.
bool TemplateLoader::parseMysteryShopItems() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/mystery_market.xml")) {
        return false;
    }
    xml::eachChild(*doc.RootElement(), "item", [&](const XMLElement& row) {
        auto item = std::make_unique<MysteryShopItem>();
        item->tplid = xml::u32(row, "tplid");
        // Stays null when the item has no template; the row is kept and can still be found by its
        // tplid.
        item->item = itemOrNull(item->tplid);
        item->type = static_cast<uint8_t>(xml::i32(row, "type"));
        item->priceDiamond = xml::i32(row, "price_diamond");
        item->priceScore = xml::i32(row, "price_score");
        item->lucky = xml::i32(row, "is_lucky") != 0;
        const uint32_t tplid = item->tplid;
        insertFirst(mysteryShop_, tplid, std::move(item));
    });
    return true;
}

bool TemplateLoader::parseFbShare() {
    XMLDocument doc;
    if (!TableFile::loadTpl(doc, "tpl/fbshare.xml")) {
        return false;
    }
    xml::eachChild(*doc.RootElement(), "share", [&](const XMLElement& row) {
        auto share = std::make_unique<FbShareInfo>();
        share->id = xml::u32(row, "id");
        share->name = xml::text(row, "name");
        share->caption = xml::text(row, "caption");
        share->description = xml::text(row, "description");
        share->link = xml::text(row, "link");
        share->picture = xml::text(row, "picture");
        share->tips = xml::text(row, "tips");
        // An empty tips text is reported here, before the record is stored, as the table is
        // expected to give one for each share.
        engine::assertion(!share->tips.empty(), "fbshar.xml tips:null", "TemplateLoader", "parseFbShare", __LINE__);
        const uint32_t id = share->id;
        insertFirst(fbShares_, id, std::move(share));
    });
    return true;
}

}  // namespace entities
