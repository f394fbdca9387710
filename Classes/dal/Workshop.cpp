/*
 * Sends the workshop's requests, passes their results on and works out which recipes the bag's
 * materials allow. initMakeRuls files the recipes by group and sub-group, calculateCanMake fills
 * count lists of the same shape, and getMakeItems and getCanMake read the two by the same indexes.
 * The order is therefore init, initMakeRuls, then calculateCanMake, which has to be called again
 * after the bag or the level changes. Replies take another path: the handlers raise resultEvent
 * with the opcode, and the two wash replies update washInfo before that.
 */
#include "dal/Workshop.h"

#include <algorithm>
#include <array>
#include <limits>

#include "client/PacketIn.h"
#include "dal/Bag.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "engine/Log.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"

namespace dal {

Workshop* gWorkshop = nullptr;

namespace {

enum Opcode : std::uint16_t {
    CS_STRENGTH = 950,
    SC_STRENGTH = 951,
    CS_INLAY = 952,
    SC_INLAY = 953,
    CS_OPEN_HOLE = 954,
    SC_OPEN_HOLE = 955,
    CS_REMOVE_INLAY = 956,
    SC_REMOVE_INLAY = 957,
    CS_WASH_INFO = 958,
    CS_WASH = 959,
    SC_WASH_ATTRIBUTE = 960,
    CS_REPLACE_WASH = 961,
    SC_REPLACE_WASH = 962,
    CS_PRODUCT = 963,
    SC_PRODUCT = 964,
    CS_CHANGE_GEMSTONE = 965,
    SC_CHANGE_GEMSTONE = 966,
};

constexpr std::size_t MakeSubGroups = 6;
constexpr std::size_t GemSubGroups = 8;
constexpr std::size_t TokenSubGroups = 4;
// init sizes the lists with these four numbers, and placeRule leaves out an equipment recipe whose
// sub-group lies beyond them.
constexpr std::size_t UpgradeSubGroups = 4;
// The highest sub-group the window's equipment tabs were made for.
constexpr std::uint16_t EquipSubGroupMax = 5;

// Equipment of this quality is filed under the upgrades, any other under the make group.
constexpr std::int32_t UpgradeQuality = 5;
// Equipment of this type is kept off the strength, inlay and wash tabs.
constexpr std::int32_t MedalEquipType = 7;
// Gem types 1 to 8 and the sub-group each is shown in.
constexpr std::array<std::uint8_t, 8> GemSubGroupOfType = {0, 1, 2, 3, 5, 4, 7, 6};
// Compared with a token's param1; tokenKind gives 0 for an item that is no token, which matches
// none of these.
constexpr std::int32_t TokenMaterial = 1;
constexpr std::int32_t TokenScroll = 2;
constexpr std::int32_t TokenHoleOpener = 4;
// The ten scrolls from this id up have a tab of their own.
constexpr std::uint32_t FirstHighScroll = 2060801;
// The range runs from 2060801 to 2060810.
constexpr std::uint32_t HighScrollCount = 10;
// Token sub-groups locked until the character passes these levels.
constexpr std::uint16_t TokenSubGroup1MaxLockedLevel = 29;
// The limit itself is still locked: at level 49 sub-group 2 is closed, at 50 it opens.
constexpr std::uint16_t TokenSubGroup2MaxLockedLevel = 49;

constexpr std::uint8_t TabStrength = 0;
constexpr std::uint8_t TabInlay = 2;
constexpr std::uint8_t TabWash = 3;
constexpr std::uint8_t TabGemstone = 4;

std::int32_t tokenKind(const entities::ItemTpl& tpl) {
    const entities::ItemPropTokenTpl* token = tpl.toItemPropTokenTpl();
    return token ? token->param1 : 0;
}

bool isWorkshopEquip(const entities::ItemTpl& tpl) {
    const entities::ItemEquipTpl* equip = tpl.toItemEquipTpl();
    return equip && equip->equipType != MedalEquipType;
}

bool suitsTab(const entities::ItemTpl& tpl, std::uint8_t tab) {
    const bool gem = tpl.toItemPropGemstoneTpl() != nullptr;
    switch (tab) {
        case TabStrength: return isWorkshopEquip(tpl) || tokenKind(tpl) == TokenMaterial;
        case TabInlay: return isWorkshopEquip(tpl) || gem || tokenKind(tpl) == TokenHoleOpener;
        case TabWash: return isWorkshopEquip(tpl);
        case TabGemstone: return gem;
        // Tab 1 has no case above, so like an unknown number it lists no items.
        default: return false;
    }
}

// Gives the counts the shape of the rules and sets them to zero, so an index valid in one is valid
// in the other and no count from an earlier run survives.
void sizeLike(Workshop::CountGroup& counts, const Workshop::RuleGroup& rules) {
    counts.resize(rules.size());
    for (std::size_t i = 0; i < rules.size(); ++i) counts[i].assign(rules[i].size(), 0);
}

// Counts recipes, not pieces: {0, 3, 7} gives 2.
std::uint16_t countMakeable(const std::vector<std::uint16_t>& counts) {
    return static_cast<std::uint16_t>(std::count_if(counts.begin(), counts.end(), [](auto n) { return n != 0; }));
}

}  // namespace

Workshop::Workshop() { gWorkshop = this; }

Workshop::~Workshop() { gWorkshop = nullptr; }

bool Workshop::init() {
    // The sub-groups exist from here on, so getMakeItems and getCanMake accept them before
    // initMakeRuls has run and find them empty.
    makeRules.resize(MakeSubGroups);
    gemRules.resize(GemSubGroups);
    tokenRules.resize(TokenSubGroups);
    upgradeRules.resize(UpgradeSubGroups);
    makeCounts.resize(MakeSubGroups);
    gemCounts.resize(GemSubGroups);
    tokenCounts.resize(TokenSubGroups);
    upgradeCounts.resize(UpgradeSubGroups);
    // The wash handlers dereference washInfo, so it is made before they are registered.
    washInfo = std::make_unique<WashInfo>();
    FrontServer* session = FrontServer::getInstance();
    // One bound call per opcode, each the session's own.
    const auto result = [this] { return shared::bind(&Workshop::handleResult, this); };
    session->registerHandler(SC_STRENGTH, result());
    session->registerHandler(SC_CHANGE_GEMSTONE, result());
    session->registerHandler(SC_PRODUCT, result());
    session->registerHandler(SC_WASH_ATTRIBUTE, shared::bind(&Workshop::handleWashAttribute, this));
    session->registerHandler(SC_REPLACE_WASH, shared::bind(&Workshop::handleReplace, this));
    session->registerHandler(SC_OPEN_HOLE, result());
    session->registerHandler(SC_INLAY, result());
    session->registerHandler(SC_REMOVE_INLAY, result());
    return true;
}

void Workshop::strength(std::uint64_t equipId, std::uint64_t secondId) { sendRequest(CS_STRENGTH, equipId, secondId); }

void Workshop::inlay(std::uint64_t equipId, std::uint64_t gemId, std::uint8_t hole) {
    sendRequest(CS_INLAY, equipId, gemId, hole);
}

void Workshop::openHole(std::uint64_t equipId, std::uint8_t hole) { sendRequest(CS_OPEN_HOLE, equipId, hole); }

void Workshop::removeInlay(std::uint64_t equipId, std::uint8_t hole) { sendRequest(CS_REMOVE_INLAY, equipId, hole); }

void Workshop::getLoatWashInfo(std::uint64_t equipId) { sendRequest(CS_WASH_INFO, equipId); }

void Workshop::wash(std::uint64_t equipId, std::uint8_t lockMask) { sendRequest(CS_WASH, equipId, lockMask); }

void Workshop::replaceWashInfo(std::uint64_t equipId) { sendRequest(CS_REPLACE_WASH, equipId); }

void Workshop::product(std::uint32_t recipeId, std::uint16_t count) { sendRequest(CS_PRODUCT, recipeId, count); }

void Workshop::changeGemstone(std::uint64_t gemId, std::uint32_t target) {
    sendRequest(CS_CHANGE_GEMSTONE, gemId, target);
}

// A status byte of 1 is success and any other value is passed on as failure. Six replies share
// this handler, so listeners need the opcode to tell which request was answered.
void Workshop::handleResult(client::PacketIn& packet) { resultEvent.trigger(packet.opcode(), packet.ReadByte() == 1); }

void Workshop::handleReplace(client::PacketIn& packet) {
    const bool done = packet.ReadByte() == 1;
    // The attributes go whether or not the replacement succeeded, and before the event, so
    // listeners already see an empty list; itemId stays.
    washInfo->attributes.clear();
    resultEvent.trigger(packet.opcode(), done);
}

void Workshop::handleWashAttribute(client::PacketIn& packet) {
    // Filled as a local and moved in after the last read, so washInfo does not show a half-read
    // reply.
    WashInfo received;
    received.itemId = packet.Read<std::uint64_t>();
    // The size is that of an entry in the packet, 2 + 4 = 6 bytes, not that of WashAttribute,
    // which stores the type in 32 bits.
    received.attributes.resize(packet.ReadCount(sizeof(std::uint16_t) + sizeof(std::uint32_t)));
    for (WashAttribute& attribute : received.attributes) {
        attribute.type = packet.ReadUShort();
        attribute.value = packet.ReadUInt();
    }
    *washInfo = std::move(received);
    resultEvent.trigger(SC_WASH_ATTRIBUTE, true);
}

void Workshop::initMakeRuls() {
    // placeRule appends, so a second run would list each recipe twice. It also filters by
    // profession, so the character's data must be in place before this first call.
    if (rulesReady) return;
    rulesReady = true;
    for (const auto& [target, recipe] : entities::gTemplate->makeRules()) {
        const entities::ItemTpl* product = entities::gTemplate->findItemTpl(target);
        if (!product) {
            engine::log("workshop: recipe %u makes an item without a template, skipped", target);
            continue;
        }
        placeRule(*recipe, *product);
    }
    // Sized after the sorting, so each recipe has a count to read, 0 until calculateCanMake runs.
    sizeLike(makeCounts, makeRules);
    sizeLike(gemCounts, gemRules);
    sizeLike(tokenCounts, tokenRules);
    sizeLike(upgradeCounts, upgradeRules);
}

void Workshop::placeRule(const entities::MakeRuleTpl& recipe, const entities::ItemTpl& product) {
    if (const entities::ItemEquipTpl* equip = product.toItemEquipTpl()) {
        const auto profession = static_cast<std::uint32_t>(gCharacter->selfInfo.profession);
        // Professions are bit flags: a needProfession of 5 admits professions 1 and 4 but not 2.
        if ((equip->needProfession & profession) == 0) return;
        const std::uint16_t tens = equip->needLevel / 10;
        const bool upgrade = equip->quality == UpgradeQuality;
        RuleGroup& rules = upgrade ? upgradeRules : makeRules;
        // Level 57 has 5 tens, which gives sub-group 3 when made and 1 when upgraded. A level
        // below 20, or below 40 for an upgrade, goes negative and the cast turns it into a large
        // number, which the range checks below catch.
        const auto subGroup = static_cast<std::uint16_t>(tens - (upgrade ? 4 : 2));
        ENGINE_ASSERT(subGroup <= EquipSubGroupMax, upgrade ? "equip upgrade over index!" : "equip make over index!");
        // The assert's limit is wider than the four upgrade lists, so this test is what guards the
        // index: an upgrade of level 80 gives 4 and is not listed.
        if (subGroup < rules.size()) rules[subGroup].push_back(&recipe);
    } else if (const entities::ItemPropGemstoneTpl* gem = product.toItemPropGemstoneTpl()) {
        // Checked before the table is read, so that type - 1 stays within 0 to 7; type 5 reads
        // entry 4 and goes to sub-group 5.
        if (gem->gemType < 1 || gem->gemType > static_cast<std::int32_t>(GemSubGroupOfType.size())) {
            engine::log("workshop: recipe %u makes a gem of type %d, skipped", recipe.target, gem->gemType);
            return;
        }
        gemRules[GemSubGroupOfType[gem->gemType - 1]].push_back(&recipe);
    } else if (tokenKind(product) == TokenMaterial) {
        tokenRules[0].push_back(&recipe);
    } else if (tokenKind(product) == TokenScroll) {
        // One unsigned comparison tests both ends, as an id below the first wraps to a huge
        // number: 2060805 gives 4 and is high, 2060800 gives 4294967295 and is not.
        const bool high = recipe.target - FirstHighScroll < HighScrollCount;
        tokenRules[high ? 2 : 1].push_back(&recipe);
    }
}

void Workshop::calculateCanMake() {
    const std::uint16_t level = gCharacter->selfInfo.level;
    // Relies on the groups being numbered 0 to 3 without a gap; rules and counts are fetched by
    // the same number and so belong together.
    for (std::uint8_t group = GROUP_MAKE; group <= GROUP_UPGRADE; ++group) {
        const RuleGroup& rules = rulesOf(*this, group);
        CountGroup& counts = countsOf(*this, group);
        sizeLike(counts, rules);
        for (std::size_t sub = 0; sub < rules.size(); ++sub) {
            const bool locked = group == GROUP_TOKEN && ((sub == 1 && level <= TokenSubGroup1MaxLockedLevel) ||
                                                         (sub == 2 && level <= TokenSubGroup2MaxLockedLevel));
            // The counts were zeroed above, so a skipped sub-group reads as nothing to make even
            // when the materials are there.
            if (locked) continue;
            for (std::size_t i = 0; i < rules[sub].size(); ++i) counts[sub][i] = getCanMakeCount(*rules[sub][i]);
        }
    }
}

const std::vector<const entities::MakeRuleTpl*>& Workshop::getMakeItems(std::uint8_t group,
                                                                        std::uint8_t subGroup) const {
    // at() throws std::out_of_range for a missing sub-group, while an unknown group falls through
    // to the upgrades.
    return rulesOf(*this, group).at(subGroup);
}

// Answers from the last calculateCanMake, not from the bag as it is now. subGroup is tested first,
// so with -1 there the index is ignored. With the counts {{0, 2}, {5}}, (-1, -1) gives 2 recipes,
// (0, -1) gives 1 recipe and (0, 1) gives the count 2.
std::uint16_t Workshop::getCanMake(std::uint8_t group, std::int8_t subGroup, std::int8_t index) const {
    const CountGroup& counts = countsOf(*this, group);
    if (subGroup == -1) {
        std::uint16_t total = 0;
        for (const auto& sub : counts) total = static_cast<std::uint16_t>(total + countMakeable(sub));
        return total;
    }
    // Any other negative number becomes a huge index in the cast, so at() throws.
    const std::vector<std::uint16_t>& sub = counts.at(static_cast<std::size_t>(subGroup));
    return index == -1 ? countMakeable(sub) : sub.at(static_cast<std::size_t>(index));
}

std::uint16_t Workshop::getCanMakeCount(const entities::MakeRuleTpl& recipe) const {
    // A material needed 0 times is a note of the recipe, not a limit.
    std::uint32_t fewest = std::numeric_limits<std::uint32_t>::max();
    // Stays false when no material has a count; the result is then 0 instead of the starting
    // maximum.
    bool limited = false;
    for (const entities::MakeRuleMaterialTpl& material : recipe.materials) {
        // This also keeps a zero divisor out of the division below.
        if (material.count == 0) continue;
        // The scarcest material decides: 7 pieces at 2 each allow 3, 10 pieces at 5 each allow 2,
        // so the result is 2.
        fewest = std::min(fewest, gBag->getBagItemCountByTplId(material.tplid) / material.count);
        limited = true;
    }
    if (!limited) return 0;
    // Capped before the cast, which would otherwise turn 70000 into 4464.
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(fewest, std::numeric_limits<std::uint16_t>::max()));
}

std::vector<entities::ItemInfo*> Workshop::getSortItemsByType(std::uint8_t tab) const {
    std::vector<entities::ItemInfo*> items;
    // LastBagGrid is itself a bag grid, hence <=; a grid without an item holds null and is
    // skipped.
    for (int grid = 0; grid <= Bag::LastBagGrid; ++grid) {
        entities::ItemInfo* item = gBag->grids[grid];
        if (item && suitsTab(*item->tpl, tab)) items.push_back(item);
    }
    // The sort is stable, so items with equal indexes stay in grid order. The list holds the bag's
    // own pointers and owns nothing.
    std::stable_sort(items.begin(), items.end(), [](const entities::ItemInfo* a, const entities::ItemInfo* b) {
        return a->getWorkshopSortIndex() > b->getWorkshopSortIndex();
    });
    return items;
}

}  // namespace dal
