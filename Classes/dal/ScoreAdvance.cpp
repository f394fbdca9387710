/*
 * Rates how far the character has come in each way of growing stronger, as a percentage of the
 * template's target for the current level. UpdateEntries gathers the current values and the
 * targets into two arrays indexed by Kind, stores the percentages in entries and raises
 * entriesEvent. It runs at login and then on changes of score, technologies, stamp or horoscopes.
 * lastScore also serves as the ready flag: while it is 0, those later changes are ignored.
 */
#include "dal/ScoreAdvance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "dal/Bag.h"
#include "dal/Building.h"
#include "dal/Character.h"
#include "dal/Guild.h"
#include "dal/Horoscope.h"
#include "engine/Log.h"
#include "entities/HoroscopeTpl.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"

namespace dal {

ScoreAdvance* gScoreAdvance = nullptr;

namespace {

constexpr std::uint16_t FirstAdviceLevel = 23;
// Must match the number of Kind values, which index these arrays from 0 to 7. A new kind also
// needs a target, a current value and an entry.
constexpr std::size_t KindCount = 8;
using Values = std::array<std::int64_t, KindCount>;

// Equipment of need level 80 reads the band of level 70.
auto attributeBand(const entities::ItemEquipTpl& tpl) {
    // Integer division gives the band: level 65 reads band 6, while level 80 reads 7 instead of 8.
    return static_cast<entities::AttributeSectionType>(tpl.needLevel == 80 ? 7 : tpl.needLevel / 10);
}

void addEquipment(const entities::ItemEquipInfo& piece, Values& values) {
    const entities::ItemEquipTpl& tpl = piece.equipTpl();
    for (const entities::ItemAttribute& attribute : tpl.attributes) {
        const auto type = static_cast<entities::AttributeType>(attribute.type);
        // Scoring at strength 0 separates the piece's own worth from what strengthening adds. If
        // an attribute scores 100 at strength 0 and 130 at its present strength, equipment gains
        // 100 and strengthening 30.
        const int base = piece.calculateScore(type, attribute.value, 0);
        values[ScoreAdvance::KIND_EQUIP] += base;
        values[ScoreAdvance::KIND_STRENGTHEN] += piece.calculateScore(type, attribute.value, piece.strengthLevel) - base;
    }
    for (const entities::GemSlotInfo& slot : piece.gemSlots) {
        // A gem whose template is missing or is no gemstone counts nothing.
        const entities::ItemPropGemstoneTpl* gem = slot.gem ? slot.gem->toItemPropGemstoneTpl() : nullptr;
        if (gem) values[ScoreAdvance::KIND_GEM] += gem->gemLevel;
    }
    // These are the attributes of the piece itself, not those of its template read above; each
    // adds its star count.
    for (const entities::ItemAttribute& attribute : piece.attributes)
        values[ScoreAdvance::KIND_REFINE] += entities::gTemplate->findAttributeStar(
            attributeBand(tpl), static_cast<entities::AttributeType>(attribute.type), static_cast<std::uint16_t>(attribute.value));
}

Values currentValues() {
    // Starts at zero because addEquipment adds to the totals piece by piece.
    Values values{};
    for (const entities::ItemEquipInfo* piece : gBag->getEquipList()) addEquipment(*piece, values);
    for (const entities::TechnologyTpl* technology : gBuilding->technologies) values[ScoreAdvance::KIND_TECH] += technology->level;
    values[ScoreAdvance::KIND_GUILD] = std::accumulate(gGuild->spellLevels.begin(), gGuild->spellLevels.end(), 0);
    values[ScoreAdvance::KIND_STAR] = gHoroscope->getSum();
    values[ScoreAdvance::KIND_STAMP] = gCharacter->selfInfo.stampLevel;
    return values;
}

Values targets(const entities::ScoreAdvanceTpl& row) {
    // The order must follow Kind, since UpdateEntries pairs target and value by index; swapping
    // two columns would rate one kind against another's target.
    return {row.strengthen, row.equip, row.tech, row.gem, row.guild, row.star, row.refine, row.stamp};
}

// The quotient and product in single precision, the ceiling in double, as the windows show it.
// A missing target (0) is met by anything above 0.
std::uint32_t percentage(std::int64_t value, std::int64_t target) {
    if (target == 0) return value > 0 ? 100 : 0;
    // Rounding up shows any progress as at least 1: 1 of 300 gives 1. It also means 299 of 300
    // already shows 100. Values past the target, such as 250 of 200, are held at 100.
    const float share = static_cast<float>(value) / static_cast<float>(target) * 100.0f;
    return static_cast<std::uint32_t>(std::clamp(std::ceil(static_cast<double>(share)), 0.0, 100.0));
}

}  // namespace

ScoreAdvance::ScoreAdvance()
    : entries{{KIND_STRENGTHEN, 11}, {KIND_EQUIP, 15}, {KIND_TECH, 18}, {KIND_GEM, 23},
              {KIND_GUILD, 26},      {KIND_STAR, 30},  {KIND_REFINE, 35}, {KIND_STAMP, 45}} {
    ENGINE_ASSERT(gScoreAdvance == nullptr, "a second score advice service");
    gScoreAdvance = this;
}

ScoreAdvance::~ScoreAdvance() { gScoreAdvance = nullptr; }

bool ScoreAdvance::init() {
    // The character, building and horoscope services must exist by now, as their events are used
    // directly.
    gCharacter->loginReadyEvent.attach(shared::bind_observer(&ScoreAdvance::onLoginReady, this, observer));
    gCharacter->infoUpdateEvent.attach(shared::bind_observer(&ScoreAdvance::onCharacterUpdate, this, observer));
    gBuilding->technologyUpdateEvent.attach(shared::bind_observer(&ScoreAdvance::onTechnologyUpdate, this, observer));
    gCharacter->stampEvent.attach(shared::bind_observer(&ScoreAdvance::onStampUpdate, this, observer));
    gHoroscope->bagUpdateEvent.attach(shared::bind_observer(&ScoreAdvance::onHoroscopeBagUpdate, this, observer));
    return true;
}

std::vector<const ScoreAdvanceEntry*> ScoreAdvance::advanceEntries() const {
    std::vector<const ScoreAdvanceEntry*> shown;
    // The pointers refer into entries, so they hold only while that vector is not resized and this
    // service lives. Entries of equal percentage come in no fixed order.
    for (const ScoreAdvanceEntry& entry : entries)
        if (entry.level <= gCharacter->selfInfo.level) shown.push_back(&entry);
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->percentage < b->percentage; });
    return shown;
}

void ScoreAdvance::UpdateEntries() {
    const entities::PlayerPublicInfo& self = gCharacter->selfInfo;
    // Below this level, or at a level without a template row, the stored percentages stay as they
    // were and no event is raised.
    if (self.level < FirstAdviceLevel) return;
    const auto& rows = entities::gTemplate->scoreAdvances();
    auto row = rows.find(self.level);
    if (row == rows.end()) return;
    const Values values = currentValues();
    const Values target = targets(*row->second);
    for (ScoreAdvanceEntry& entry : entries) {
        if (entry.level > self.level) continue;
        entry.percentage = percentage(values[entry.kind], target[entry.kind]);
        // Without a guild the rating is 0, even if spell levels are still held.
        if (entry.kind == KIND_GUILD && self.guildId == 0) entry.percentage = 0;
    }
    entriesEvent.trigger();
}

void ScoreAdvance::onLoginReady() {
    lastScore = gCharacter->selfInfo.property.score;
    UpdateEntries();
}

void ScoreAdvance::onCharacterUpdate() {
    const std::uint32_t score = gCharacter->selfInfo.property.score;
    // Character updates that leave the score unchanged are skipped, which spares walking all the
    // equipment again.
    if (lastScore == 0 || score == lastScore) return;
    lastScore = score;
    UpdateEntries();
}

void ScoreAdvance::onTechnologyUpdate() { updateWhenReady(); }

void ScoreAdvance::onStampUpdate() { updateWhenReady(); }

void ScoreAdvance::onHoroscopeBagUpdate() { updateWhenReady(); }

void ScoreAdvance::updateWhenReady() {
    // Unlike onCharacterUpdate, this does not compare scores: a new technology level, stamp or
    // horoscope recomputes even when the score is the same.
    if (lastScore != 0) UpdateEntries();
}

}  // namespace dal
