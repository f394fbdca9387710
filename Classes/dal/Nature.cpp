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
        if (nature->needProfession != gCharacter->selfInfo.profession || items.count(group)) continue;
        items[group] = std::make_unique<NatureItem>(
            NatureItem{++index, static_cast<std::uint16_t>(nature->natureId), group, 0, nature->needNatureLevel});
    }
    treeBuilt = true;
}

void Nature::handleNatureSpellUpdate(client::PacketIn& packet) {
    if (!treeBuilt) initWithData();
    natureLevel = packet.ReadUShort();
    naturePoints = packet.ReadUShort();
    for (auto& [group, item] : items) {
        item->learned = item->raisable = false;
        item->level = item->nextNatureId = 0;
    }
    readNatures(packet, markLearned);
    readNatures(packet, markRaisable);
    natureUpdateEvent.trigger();
}

void Nature::readNatures(client::PacketIn& packet, void (*mark)(NatureItem&, std::uint16_t, std::uint16_t)) {
    // The whole u16 count: a count read modulo 256 would take ids for the rest of the reply.
    const std::uint16_t count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint16_t id = packet.ReadUShort();
        const entities::NatureTpl* nature = entities::gTemplate->findNatureTpl(id);
        if (!nature) continue;
        if (NatureItem* item = findNatureItem(static_cast<std::uint32_t>(nature->groupId))) mark(*item, id, nature->level);
    }
}

}  // namespace dal
