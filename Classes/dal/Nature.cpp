/*
 * Keeps one item per nature group of the character's profession and marks where the character
 * stands in it. The requests change nothing here; the update packet moves the state. Its handler
 * builds the tree on first use, clears the old marks, sets them again from two id lists and then
 * triggers natureUpdateEvent. Updates change the items in place, so pointers from findNatureItem
 * outlast them.
 */
#include "dal/Nature.h"

#include "client/PacketIn.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "entities/HoroscopeTpl.h"
#include "entities/TemplateLoader.h"

namespace dal {

Nature* gNature = nullptr;

namespace {

enum Opcode : std::uint16_t {
    CS_UPGRADE = 40,
    CS_ADD_POINT = 41,
    CS_REBUILD = 42,
    SC_NATURE_UPDATE = 43,
};

void markLearned(NatureItem& item, std::uint16_t id, std::uint16_t level) {
    item.learned = true;
    item.natureId = id;
    item.level = level;
}

// Needs no level, but keeps the parameter so that both mark functions fit the pointer type
// markNatures takes.
void markRaisable(NatureItem& item, std::uint16_t id, std::uint16_t) {
    item.raisable = true;
    item.nextNatureId = id;
}

}  // namespace

Nature::Nature() { gNature = this; }

Nature::~Nature() { gNature = nullptr; }

bool Nature::init() {
    FrontServer::getInstance()->registerHandler(SC_NATURE_UPDATE, shared::bind(&Nature::handleNatureSpellUpdate, this));
    return true;
}

void Nature::natureSpellUpgrade() { sendRequest(CS_UPGRADE); }

void Nature::natureSpellAddPoint(std::uint16_t id) { sendRequest(CS_ADD_POINT, id); }

void Nature::natureSpellRebuild() { sendRequest(CS_REBUILD); }

NatureItem* Nature::findNatureItem(std::uint32_t groupId) const {
    auto found = items.find(static_cast<std::uint16_t>(groupId));
    return found == items.end() ? nullptr : found->second.get();
}

void Nature::initWithData() {
    items[rootGroup] = std::make_unique<NatureItem>(NatureItem{0, rootNature, rootGroup, 0, 0, false, false, 0});
    std::uint16_t index = 0;
    for (const auto& [id, nature] : entities::gTemplate->natures()) {
        const auto group = static_cast<std::uint16_t>(nature->groupId);
        // The first nature met in a group creates its item and sets needLevel; later ones of the
        // same group are skipped. The profession must be known by now, because the tree is not
        // built again.
        if (nature->needProfession != gCharacter->selfInfo.profession || items.count(group)) continue;
        items[group] = std::make_unique<NatureItem>(
            NatureItem{++index, static_cast<std::uint16_t>(nature->natureId), group, 0, nature->needNatureLevel});
    }
    treeBuilt = true;
}

void Nature::handleNatureSpellUpdate(client::PacketIn& packet) {
    const std::uint16_t level = packet.ReadUShort();
    const std::uint16_t points = packet.ReadUShort();
    const std::vector<std::uint16_t> learned = packet.ReadList<std::uint16_t>();
    const std::vector<std::uint16_t> raisable = packet.ReadList<std::uint16_t>();
    if (!treeBuilt) initWithData();
    natureLevel = level;
    naturePoints = points;
    for (auto& [group, item] : items) {
        // An update replaces the marks instead of adding to them: a group in neither list falls
        // back to level 0, unlearned and not raisable.
        item->learned = item->raisable = false;
        item->level = item->nextNatureId = 0;
    }
    // A group can be in both lists, learned at one id and raisable to another. The two marks write
    // different fields, so neither undoes the other.
    markNatures(learned, markLearned);
    markNatures(raisable, markRaisable);
    natureUpdateEvent.trigger();
}

void Nature::markNatures(const std::vector<std::uint16_t>& ids, void (*mark)(NatureItem&, std::uint16_t, std::uint16_t)) {
    for (std::uint16_t id : ids) {
        const entities::NatureTpl* nature = entities::gTemplate->findNatureTpl(id);
        if (!nature) continue;
        if (NatureItem* item = findNatureItem(static_cast<std::uint32_t>(nature->groupId))) mark(*item, id, nature->level);
    }
}

}  // namespace dal
