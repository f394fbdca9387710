/*
 * Keeps the character's quests by id and the list of reward quest offers, both filled from server
 * packets. Quest updates are merged into the map, while an offer list replaces the previous one. A
 * quest seen for the first time may ask gNovice for a feature guide. The first update also marks
 * the list as loaded, which lets the tutorial step be reconciled with the quests. The requests
 * only send; their effect shows up with a later packet.
 */
#include "dal/Quest.h"

#include "client/PacketIn.h"
#include "dal/FrontServer.h"
#include "dal/Novice.h"
#include "dal/Request.h"
#include "engine/Log.h"
#include "entities/QuestTpl.h"
#include "entities/TemplateLoader.h"

namespace dal {

Quest* gQuest = nullptr;

namespace {

enum Opcode : std::uint16_t {
    SC_QUEST_UPDATE = 900,
    CS_QUEST_DRAW = 901,
    CS_REWARD_QUEST_LIST = 902,
    SC_REWARD_QUEST_LIST = 903,
    CS_REWARD_QUEST_REFRESH = 904,
    CS_REWARD_QUEST_RECEIVE = 905,
    CS_QUEST_DROP = 906,
    CS_REWARD_QUEST_FINISH = 907,
    CS_FIGHT_HUNTER = 910,
};

// The quests whose appearance starts a feature guide; checkNeedNovice reads it the other way.
struct GuideQuest {
    WeakNoviceType guide;
    std::uint32_t questId;
};
// Each quest and each guide appears once, so the first match is the only one in both lookup
// directions. A new guide needs a row here, and LastQuestGuide must not lie below it.
constexpr GuideQuest GuideQuests[] = {
    {WEAK_NOVICE_ARMY_UPGRADE, 1008}, {WEAK_NOVICE_QUEST_ICON, 1007}, {WEAK_NOVICE_STRENGTH_WEAPON, 1012},
    {WEAK_NOVICE_ARENA_OPEN, 1023},   {WEAK_NOVICE_INLAY, 1503},      {WEAK_NOVICE_WAREHOUSE_OPEN, 1026},
    {WEAK_NOVICE_STONE_MAKE, 1505},   {WEAK_NOVICE_WASH, 1507},       {WEAK_NOVICE_STORY_SWEEP, 1209},
    {WEAK_NOVICE_EQUIP_MAKE, 1021},   {WEAK_NOVICE_FRIENDS, 1016},    {WEAK_NOVICE_MERCENARY, 1300},
    {WEAK_NOVICE_SWORDSMAN, 1028},
};
// checkNeedNovice answers false above this value without searching the table.
constexpr WeakNoviceType LastQuestGuide = WEAK_NOVICE_SWORDSMAN;

const GuideQuest* guideOfQuest(std::uint32_t questId) {
    for (const GuideQuest& entry : GuideQuests)
        if (entry.questId == questId) return &entry;
    return nullptr;
}

const GuideQuest* questOfGuide(WeakNoviceType guide) {
    for (const GuideQuest& entry : GuideQuests)
        if (entry.guide == guide) return &entry;
    return nullptr;
}

// Guides that wait for more than their quest.
bool guideMayStart(WeakNoviceType guide) {
    // Reads gNovice without a test; checkWeakNovice makes sure it exists before calling. Novice
    // raises this guide itself when the tutorial ends.
    if (guide == WEAK_NOVICE_QUEST_ICON) return gNovice->step == entities::FORCE_NOVICE_DONE;
    if (guide == WEAK_NOVICE_FRIENDS) return gNovice->checkWeakNovice(WEAK_NOVICE_FRIENDS_OPEN);
    return true;
}

}  // namespace

Quest::Quest() { gQuest = this; }

Quest::~Quest() { gQuest = nullptr; }

bool Quest::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_QUEST_UPDATE, shared::bind(&Quest::handleQuestUpdate, this));
    session->registerHandler(SC_REWARD_QUEST_LIST, shared::bind(&Quest::handleRewardQuestlisUpdate, this));
    return true;
}

void Quest::draw(std::uint32_t questId) { sendRequest<std::uint32_t>(CS_QUEST_DRAW, questId); }

void Quest::csGetQuestList() { sendRequest(CS_REWARD_QUEST_LIST); }

void Quest::csrefreshQuest(bool byPlayer) { sendRequest<std::uint8_t>(CS_REWARD_QUEST_REFRESH, byPlayer ? 1 : 0); }

void Quest::csreceiveQuest(std::uint8_t index) { sendRequest<std::uint8_t>(CS_REWARD_QUEST_RECEIVE, index); }

void Quest::dropQuest(std::uint32_t questId) { sendRequest<std::uint32_t>(CS_QUEST_DROP, questId); }

void Quest::csFinishQuest(std::uint32_t questId) { sendRequest<std::uint32_t>(CS_REWARD_QUEST_FINISH, questId); }

void Quest::csFightHunter(std::uint32_t questId) { sendRequest<std::uint32_t>(CS_FIGHT_HUNTER, questId); }

// Closed quests stay in the map but are hidden here, so callers treat closed and never listed
// alike. Keeping them also means that a later update of the same id does not count as a new quest.
const entities::QuestInfo* Quest::findQuestById(std::uint32_t questId) const {
    auto found = quests.find(questId);
    if (found == quests.end() || found->second->closed) return nullptr;
    return found->second.get();
}

std::vector<const entities::QuestInfo*> Quest::fetchQuestByType(entities::QuestType type) const {
    std::vector<const entities::QuestInfo*> result;
    for (const auto& [id, quest] : quests)
        if (!quest->closed && static_cast<entities::QuestType>(quest->tpl->type) == type) result.push_back(quest.get());
    return result;
}

// The pointers belong to rewardQuests and last until the next offer list arrives. The done flags
// are returned as last computed, without a refresh.
std::vector<entities::RewardQuestInfo*> Quest::getQuestList() const {
    std::vector<entities::RewardQuestInfo*> result;
    for (const auto& offer : rewardQuests) result.push_back(offer.get());
    return result;
}

entities::RewardQuestInfo* Quest::getRewardQuestInfoWithIdx(std::uint8_t index) {
    if (index >= rewardQuests.size()) return nullptr;
    entities::RewardQuestInfo* offer = rewardQuests[index].get();
    // An offer whose quest the tables lack is never done.
    const entities::QuestInfo* quest = offer->tpl ? findQuestById(offer->tpl->questId) : nullptr;
    // Progress lives in the quest map, not in the offer, so the flag is worked out at each call.
    // An offer whose quest is not listed, or is closed, reads as not done.
    offer->done = quest && quest->reachedTarget();
    return offer;
}

entities::RewardQuestInfo* Quest::getRewardQuestInfoWithID(std::uint32_t tplid) const {
    for (const auto& offer : rewardQuests)
        if (offer->tpl && offer->tpl->questId == tplid) return offer.get();
    return nullptr;
}

// A guide without a table row gives false, as does a quest that is absent, closed or already at
// its target.
bool Quest::checkNeedNovice(WeakNoviceType n) const {
    if (n > LastQuestGuide) return false;
    const GuideQuest* entry = questOfGuide(n);
    const entities::QuestInfo* quest = entry ? findQuestById(entry->questId) : nullptr;
    return quest && !quest->reachedTarget();
}

// Does nothing without a Novice service. The flag is tested last, after the table and the extra
// conditions, and the event only asks for the guide: the flag itself is left unset.
void Quest::checkWeakNovice(std::uint32_t questId) {
    const GuideQuest* entry = guideOfQuest(questId);
    if (!entry || !gNovice || !guideMayStart(entry->guide)) return;
    if (!gNovice->checkWeakNovice(entry->guide)) gNovice->weakNoviceEvent.trigger(entry->guide);
}

void Quest::handleQuestUpdate(client::PacketIn& packet) {
    const std::uint16_t count = packet.ReadUShort();
    // Quests the packet does not mention keep their state, so an update may carry just the changed
    // ones.
    for (std::uint16_t i = 0; i < count; ++i) readQuest(packet);
    // Cleared before the event, so that tutorial listeners reacting to it are no longer held back.
    if (gNovice) gNovice->waitingQuestUpdate = false;
    questUpdateEvent.trigger();
    // Only the first update gets here, even when it lists no quests.
    if (!questListLoaded) onQuestListApplied();
}

void Quest::readQuest(client::PacketIn& packet) {
    // All four fields are read before the template is looked up. Skipping a bad quest earlier
    // would leave the next one starting in the middle of this record.
    const std::uint32_t questId = packet.ReadUInt();
    const std::uint16_t progress = packet.ReadUShort();
    const std::uint16_t target = packet.ReadUShort();
    const bool closed = packet.ReadByte() == 1;
    const entities::QuestTpl* tpl = entities::TemplateLoader::getInstance()->findQuest(questId);
    if (!tpl) {
        engine::log("bad quest data from server, can not find template");
        return;
    }
    auto& quest = quests[questId];
    // operator[] creates an empty pointer for an unknown id, so null means the quest is new. This
    // has to be noted before the object is made.
    const bool added = !quest;
    if (added) quest = std::make_unique<entities::QuestInfo>();
    *quest = {tpl, progress, target, closed};
    // Comes after the fields are filled, because listeners may look the quest up during the event.
    if (added) checkWeakNovice(questId);
    // Fires with each update that lists an open quest at its target, not just when the target is
    // first reached, so listeners must cope with repeats.
    if (!closed && quest->reachedTarget()) questDoneEvent.trigger(questId);
}

void Quest::onQuestListApplied() {
    // Set first, because adjusting the step can raise stepEvent, and Novice's quest checks return
    // early while this is false. questListReadyEvent comes last, when the step has settled.
    questListLoaded = true;
    if (gNovice) gNovice->ajustForceNovice();
    questListReadyEvent.trigger();
}

void Quest::handleRewardQuestlisUpdate(client::PacketIn& packet) {
    // The new list is built apart and moved in whole. Offer pointers handed out earlier end with
    // the old list.
    std::vector<std::unique_ptr<entities::RewardQuestInfo>> listed;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        const std::uint32_t tplid = packet.ReadUInt();
        const std::uint8_t state = packet.ReadByte();
        const std::uint8_t quality = packet.ReadByte();
        // An offer with an unknown id is kept with a null template, so indexes still match the
        // positions the server sent. The packet has state before quality, the struct quality
        // before state.
        listed.push_back(std::make_unique<entities::RewardQuestInfo>(
            entities::RewardQuestInfo{entities::TemplateLoader::getInstance()->findQuest(tplid), quality, state, false}));
    }
    rewardQuests = std::move(listed);
    rewardListEvent.trigger();
}

}  // namespace dal
