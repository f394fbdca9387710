/*
 * Holds the game's configuration records in one object and lets the rest of the program look them
 * up. Control runs from `getInstance` to `parse`, on to the private readers, and from some of them
 * to helpers that take a single XML element and add to the member containers. Those containers are
 * the state shared by the whole class: the loading half fills them, and the const finders and
 * accessors read them. They start out empty, so `parse` has to run before a lookup can succeed.
 * Most containers own their records, while callers receive plain pointers and references that
 * carry no ownership.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "entities/ArmyTpl.h"
#include "entities/BuildingTpl.h"
#include "entities/ChapterDisplayRuleTpl.h"
#include "entities/DramaTpl.h"
#include "entities/Enums.h"
#include "entities/HoroscopeTpl.h"
#include "entities/ItemTpl.h"
#include "entities/MakeRuleTpl.h"
#include "entities/MapTpl.h"
#include "entities/MazeDropItemList.h"
#include "entities/MonsterTpl.h"
#include "entities/QuestTpl.h"
#include "entities/SkillTpl.h"
#include "entities/SpellCommandSetTpl.h"
#include "entities/SpellTpl.h"
#include "entities/StoryTpl.h"
#include "navmesh/MapData.h"

namespace tinyxml2 {
// Forward declarations are enough here because the signatures below use elements only by reference
// or pointer. Code that calls into an element has to include the tinyxml2 header itself.
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace entities {

// The read-only store of every game table. `parse` fills it once; afterwards it hands out
// pointers that stay valid until destroyInstance, and nothing can change it.
class TemplateLoader {
public:
    // Iteration runs in ascending key order, not in the order of loading. The map owns each
    // record, so erasing or replacing an entry frees it and leaves earlier pointers to it
    // dangling.
    template <typename K, typename T>
    using Table = std::map<K, std::unique_ptr<T>>;
    // Keeps insertion order and has no key, so the container itself does not stop duplicates. When
    // the vector grows it moves the unique_ptrs and not the records, so record addresses stay the
    // same.
    template <typename T>
    using List = std::vector<std::unique_ptr<T>>;
    // Both indexes need a bounds check before the null test, since vector's operator[] checks
    // nothing. A row with a record at level 5 has at least six slots, 0 to 5, and the ones below
    // may be null.
    template <typename T>
    using LevelGrid = std::vector<std::vector<std::unique_ptr<T>>>;  // [type][level], empty slots null

    // The caller does not own the returned pointer; `destroyInstance` ends the object's life. The
    // constructor is private, so no outside code can make a second store.
    static TemplateLoader* getInstance();
    // Destroying the store frees its records along with the containers, so pointers from finders
    // and references from accessors must be dropped first.
    static void destroyInstance();

    // Reads every table; true when all mandatory tables were read. Runs once per store.
    bool parse();

    // Finders; null (or 0) when there is no such record.
    const ItemTpl* findItemTpl(uint32_t tplid) const;
    const ItemPropGemstoneTpl* findGemstoneTpl(uint8_t gemType, uint16_t gemLevel) const;
    // Gives a number rather than a record, so 0 is the only sign of a miss.
    uint8_t findAttributeStar(AttributeSectionType section, AttributeType type, uint16_t value) const;
    const QuestTpl* findQuest(uint32_t questId) const;
    const StoryTpl* findStory(uint16_t storyId) const;
    const ArmyTpl* findArmy(ArmyType type) const;
    const ArmyLevelTpl* findArmyLevel(ArmyType type, uint16_t level) const;
    const ArmyNatureTpl* findArmyNature(ArmyNatureType type, uint16_t level) const;
    const SpellBaseTpl* findSpellBase(uint16_t spellId) const;
    const SpellTpl* findSpell(uint16_t spellId) const;
    // The argument count picks the overload: one number is a spell id, two are a group and a
    // level. No table here holds SpellTpl directly; `spells_` stores SpellBaseTpl.
    const SpellTpl* findSpell(uint32_t groupId, uint32_t level) const;
    const SpellCommandSetTpl* findSpellCommandSet(uint16_t spellId) const;
    // The parameter is 8 bits wide and a larger integer is cut on the way in: 300 arrives as 44.
    // Check the range before calling.
    const SkillTpl* findSkill(uint8_t roleId) const;
    // Returns a SkillTpl chosen by role, unlike `findNatureTpl`, which returns a NatureTpl chosen
    // by nature id or by group and level.
    const SkillTpl* findNature(uint8_t roleId) const;
    const SkillItemTpl* findSkill(uint8_t roleId, uint16_t id) const;
    const HoroscopeTpl* findHoroscopeTpl(uint16_t tplid) const;
    const HoroscopeLevelTpl* findHoroscopeLevel(HoroscopeQualityType quality, uint16_t level) const;
    const NatureTpl* findNatureTpl(uint16_t natureId) const;
    const NatureTpl* findNatureTpl(uint16_t groupId, uint16_t level) const;
    // The group is 32 bits here but 16 in `findNatureTpl`, where 65537 would arrive as 1. The
    // count comes back in 8 bits, so it cannot express more than 255.
    uint8_t getNatureCountByGroup(uint32_t groupId) const;
    const GuildLevelTpl* findGuildLevelTpl(uint32_t id) const;
    const GuildLevelTpl* findGuildLevelTpl(uint8_t level, GuildUpgrade type) const;
    const VipLotteryTpl* findLottery(uint32_t id) const;
    const VipLevelTpl* findVipLevel(uint16_t vipLevel) const;
    const TechnologyTpl* findTechnologyTpl(TechnologyType type, uint16_t level) const;
    const BuildingTpl* findBuildingTpl(BuildingType type, uint16_t level) const;
    const StampTpl* getStampTplByLel(uint16_t stampLevel) const;
    const RankLevelTpl* findRankLevelTpl(uint16_t rankLevel) const;
    // A new vector owned by the caller.
    std::vector<const MazeGoodsInfo*>* fetchMazeShopItemWithProfession(uint8_t professionMask) const;
    // The result stays the property of the store and must not be deleted, unlike the vector
    // returned by the function above.
    const MazeDropItemList* fetchDropInfoInLevel(uint8_t mazeType, uint8_t level) const;
    const MysteryShopItem* findMysteryShopItemTpl(uint32_t tplid) const;
    const FbShareInfo* findFbShare(uint32_t id) const;
    // A stored 0 looks the same as a missing name. Where the difference matters, search
    // `functionOpens()` directly.
    int findFunctionOpen(const std::string& name) const;

    // The tables, read-only.
    const LevelGrid<BuildingTpl>& buildings() const { return buildings_; }
    // Bind the result to a const reference. Containers of unique_ptr cannot be copied, so a plain
    // `auto` variable would not compile.
    const LevelGrid<TechnologyTpl>& technologies() const { return technologies_; }
    const std::vector<uint32_t>& levelExp() const { return levelExp_; }
    const Table<uint32_t, SuitTpl>& suits() const { return suits_; }
    const Table<uint32_t, ItemTpl>& itemTpls() const { return itemTpls_; }
    const std::map<std::string, ItemAttributeStatTpl>& attributeStars() const { return attributeStars_; }
    const List<ChapterDisplayRuleTpl>& chapterDisplayRules() const { return chapterDisplayRules_; }
    const Table<uint32_t, QuestTpl>& quests() const { return quests_; }
    const List<DailyTpl>& dailyActives() const { return dailyActives_; }
    const Table<uint16_t, RewardTpl>& dailyRewards() const { return dailyRewards_; }
    const List<ArmyTpl>& armies() const { return armies_; }
    const Table<uint32_t, MonsterTpl>& monsters() const { return monsters_; }
    const LevelGrid<ArmyNatureTpl>& armyNatures() const { return armyNatures_; }
    const Table<std::string, navmesh::MapData>& navMeshes() const { return navMeshes_; }
    const Table<uint32_t, MapTpl>& maps() const { return maps_; }
    const Table<uint16_t, StoryChapterTpl>& storyChapters() const { return storyChapters_; }
    const Table<uint16_t, StoryTpl>& stories() const { return stories_; }
    const Table<uint16_t, SkillTpl>& skillGrids() const { return skillGrids_; }
    const Table<uint16_t, SkillTpl>& naturalSkills() const { return naturalSkills_; }
    const Table<uint16_t, SpellBaseTpl>& spells() const { return spells_; }
    const Table<uint16_t, SpellCommandSetTpl>& spellCommandSets() const { return spellCommandSets_; }
    const Table<uint32_t, MakeRuleTpl>& makeRules() const { return makeRules_; }
    const Table<uint32_t, DramaTpl>& dramas() const { return dramas_; }
    const Table<uint16_t, HoroscopeTpl>& horoscopes() const { return horoscopes_; }
    const std::vector<const HoroscopeTpl*>& horoscopeMarket() const { return horoscopeMarket_; }
    const List<HoroscopeLevelTpl>& horoscopeLevels() const { return horoscopeLevels_; }
    const List<MazeGoodsInfo>& mazeShop() const { return mazeShop_; }
    const List<RankGoodsTpl>& rankShop() const { return rankShop_; }
    const Table<uint16_t, RankLevelTpl>& rankLevels() const { return rankLevels_; }
    const Table<uint16_t, MazeDropItemList>& mazeRewards() const { return mazeRewards_; }
    const Table<uint16_t, MazeDropItemList>& otherMazeRewards() const { return otherMazeRewards_; }
    const Table<uint32_t, GuildLevelTpl>& guildLevels() const { return guildLevels_; }
    const Table<uint32_t, GuildBlessingTpl>& guildBlessings() const { return guildBlessings_; }
    const List<GuildMarketTpl>& guildMarket() const { return guildMarket_; }
    const List<ActiveTpl>& actives() const { return actives_; }
    const Table<uint8_t, SignDropInfo>& signDrops() const { return signDrops_; }
    const Table<uint8_t, SignDropInfo>& signDropsSecond() const { return signDropsSecond_; }
    const Table<uint16_t, LevelGiftInfo>& levelGifts() const { return levelGifts_; }
    const Table<uint16_t, VipLevelTpl>& vipLevels() const { return vipLevels_; }
    const Table<uint32_t, VipLotteryTpl>& lotteries() const { return lotteries_; }
    const Table<uint16_t, StampTpl>& stampLevels() const { return stampLevels_; }
    const Table<uint16_t, NatureTpl>& natures() const { return natures_; }
    const Table<uint16_t, NatureLevelTpl>& natureLevels() const { return natureLevels_; }
    const Table<uint16_t, ScoreAdvanceTpl>& scoreAdvances() const { return scoreAdvances_; }
    const Table<uint32_t, MysteryShopItem>& mysteryShop() const { return mysteryShop_; }
    const Table<uint32_t, FbShareInfo>& fbShares() const { return fbShares_; }
    const std::map<std::string, int>& functionOpens() const { return functionOpens_; }
    // No finder covers these numbers. Use `find` on the map: operator[] is not available on a
    // const map, and `at` throws when the key is absent.
    const std::map<uint16_t, uint32_t>& miscValues() const { return miscValues_; }

private:
    // The unique_ptr members need complete record types wherever the constructor or destructor is
    // generated, so the entity headers are included instead of forward declaring the records.
    TemplateLoader() = default;
    // Deleting the copy constructor also keeps the compiler from supplying a move constructor, so
    // the store stays at one address.
    TemplateLoader(const TemplateLoader&) = delete;
    TemplateLoader& operator=(const TemplateLoader&) = delete;

    using Reader = bool (TemplateLoader::*)();
    // The parse functions below all match `Reader`: non-static, no arguments, bool result. That
    // lets them sit in one list and be called through `this`; a new one has to keep the same
    // shape.
    bool runReaders();

    bool parseLevel();
    bool parseBuilding();
    bool parseTechnology();
    bool parseItem();
    bool parseMonster();
    bool parseMap();
    bool parseStory();
    bool parseQuest();
    bool parseArmy();
    bool parseSpellCommand();
    bool parseSkill();
    bool parseSpell();
    bool parseWorkshop();
    bool parseDrama();
    bool parseMazeReward();
    bool parseHoroscopeLevel();
    bool parseHoroscope();
    bool parseMazeShop();
    bool parseRankShop();
    bool parseRankLevel();
    bool parseGuild();
    bool parseActive();
    bool parseSign();
    bool parseLevelGift();
    bool parseVip();
    bool parseStamp();
    bool parseDailyActive();
    bool parseNatures();
    bool parseScoreAdvances();
    bool parseMysteryShopItems();
    bool parseFbShare();
    bool parseMisc();

    // These helpers take a reference, so the caller must have ruled out a null element first. They
    // return nothing and so cannot report a bad record by result. Text from an element belongs to
    // its XMLDocument, so anything a record keeps must be copied before the document goes away.
    void readSuit(const tinyxml2::XMLElement& suit);
    void readItem(const tinyxml2::XMLElement& item);
    void readAttributeStar(const tinyxml2::XMLElement& attr);
    void readVipLevel(const tinyxml2::XMLElement& level);
    void readVipLottery(const tinyxml2::XMLElement& lottery);
    void readActive(const tinyxml2::XMLElement& active);
    void readNature(const tinyxml2::XMLElement& nature);
    void readMap(const tinyxml2::XMLElement& map);
    void readStoryChapter(const tinyxml2::XMLElement& chapter);
    void readStory(const tinyxml2::XMLElement& story);
    void readArmy(const tinyxml2::XMLElement& army);
    // The "item" children of a drops element; items without a template are left out.
    std::vector<DropItem> readDrops(const tinyxml2::XMLElement* drops) const;
    // Null is a possible answer, so the result needs a test before it is followed.
    const ItemTpl* itemOrNull(uint32_t tplid) const;

    // Two flags are needed because there are three states: not run, failed and succeeded.
    // `parseResult_` says nothing while `parsed_` is false.
    bool parsed_ = false;
    bool parseResult_ = false;

    LevelGrid<BuildingTpl> buildings_;
    LevelGrid<TechnologyTpl> technologies_;
    std::vector<uint32_t> levelExp_;
    Table<uint32_t, SuitTpl> suits_;
    // Must be filled before `readDrops` is used, because that function leaves out items that have
    // no template. Called too early, it would give lists that are too short.
    Table<uint32_t, ItemTpl> itemTpls_;
    // Holds its records by value, unlike `Table`. A std::map does not move its nodes, so their
    // addresses survive later insertions.
    std::map<std::string, ItemAttributeStatTpl> attributeStars_;
    List<ChapterDisplayRuleTpl> chapterDisplayRules_;
    Table<uint32_t, QuestTpl> quests_;
    List<DailyTpl> dailyActives_;
    Table<uint16_t, RewardTpl> dailyRewards_;
    List<ArmyTpl> armies_;
    Table<uint32_t, MonsterTpl> monsters_;
    LevelGrid<ArmyNatureTpl> armyNatures_;
    // Keyed by text while `maps_` is keyed by number, so a map's key cannot be used to look up its
    // mesh.
    Table<std::string, navmesh::MapData> navMeshes_;
    Table<uint32_t, MapTpl> maps_;
    Table<uint16_t, StoryChapterTpl> storyChapters_;
    Table<uint16_t, StoryTpl> stories_;
    Table<uint16_t, SkillTpl> skillGrids_;
    Table<uint16_t, SkillTpl> naturalSkills_;
    Table<uint16_t, SpellBaseTpl> spells_;
    Table<uint16_t, SpellCommandSetTpl> spellCommandSets_;
    Table<uint32_t, MakeRuleTpl> makeRules_;
    Table<uint32_t, DramaTpl> dramas_;
    Table<uint16_t, HoroscopeTpl> horoscopes_;
    // These raw pointers own nothing. `horoscopes_` is the one member that owns HoroscopeTpl
    // records, so a record listed here must stay in that table.
    std::vector<const HoroscopeTpl*> horoscopeMarket_;
    List<HoroscopeLevelTpl> horoscopeLevels_;
    List<MazeGoodsInfo> mazeShop_;
    List<RankGoodsTpl> rankShop_;
    Table<uint16_t, RankLevelTpl> rankLevels_;
    Table<uint16_t, MazeDropItemList> mazeRewards_;
    // Separate from `mazeRewards_` though the types are identical, so the same key can exist in
    // both with different contents.
    Table<uint16_t, MazeDropItemList> otherMazeRewards_;
    Table<uint32_t, GuildLevelTpl> guildLevels_;
    Table<uint32_t, GuildBlessingTpl> guildBlessings_;
    List<GuildMarketTpl> guildMarket_;
    List<ActiveTpl> actives_;
    Table<uint8_t, SignDropInfo> signDrops_;
    Table<uint8_t, SignDropInfo> signDropsSecond_;
    Table<uint16_t, LevelGiftInfo> levelGifts_;
    Table<uint16_t, VipLevelTpl> vipLevels_;
    Table<uint32_t, VipLotteryTpl> lotteries_;
    Table<uint16_t, StampTpl> stampLevels_;
    Table<uint16_t, NatureTpl> natures_;
    Table<uint16_t, NatureLevelTpl> natureLevels_;
    Table<uint16_t, ScoreAdvanceTpl> scoreAdvances_;
    Table<uint32_t, MysteryShopItem> mysteryShop_;
    Table<uint32_t, FbShareInfo> fbShares_;
    // Names are compared exactly, so upper and lower case count as different keys.
    std::map<std::string, int> functionOpens_;
    std::map<uint16_t, uint32_t> miscValues_;
};

// Only a declaration; one source file has to define it. The pointer owns nothing, and an address
// copied from it dangles once the store is destroyed.
extern TemplateLoader* gTemplate;

}  // namespace entities
