#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "dal/ComponentBase.h"
#include "dal/WeakNoviceType.h"
#include "entities/Enums.h"
#include "entities/QuestInfo.h"
#include "entities/RewardQuestInfo.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace dal {

// The character's quests with their progress, and the bounty list of reward quests.
class Quest : public ComponentBase {
public:
    Quest();
    ~Quest() override;
    bool init() override;

    // Takes the reward of a finished quest.
    void draw(std::uint32_t questId);
    // Asks for the reward quest list.
    void csGetQuestList();
    // True when the player asked for the refresh, false when its cooldown ran out.
    void csrefreshQuest(bool byPlayer);
    void csreceiveQuest(std::uint8_t index);
    void dropQuest(std::uint32_t questId);
    // Finishes a reward quest at once.
    void csFinishQuest(std::uint32_t questId);
    void csFightHunter(std::uint32_t questId);

    // Null when absent or closed.
    const entities::QuestInfo* findQuestById(std::uint32_t questId) const;
    // The open quests of that type, in ascending quest id.
    std::vector<const entities::QuestInfo*> fetchQuestByType(entities::QuestType type) const;
    std::vector<entities::RewardQuestInfo*> getQuestList() const;
    // Refreshes the offer's done flag; null beyond the list.
    entities::RewardQuestInfo* getRewardQuestInfoWithIdx(std::uint8_t index);
    entities::RewardQuestInfo* getRewardQuestInfoWithID(std::uint32_t tplid) const;
    // Whether the quest that starts guide n is listed and unfinished.
    bool checkNeedNovice(WeakNoviceType n) const;
    // Asks for the guide a newly listed quest starts, unless its flag is set.
    void checkWeakNovice(std::uint32_t questId);

    shared::Event<void()> questUpdateEvent;
    shared::Event<void(std::uint32_t)> questDoneEvent;
    shared::Event<void()> rewardListEvent;
    shared::Event<void()> questListReadyEvent;

    std::map<std::uint32_t, std::unique_ptr<entities::QuestInfo>> quests;
    std::vector<std::unique_ptr<entities::RewardQuestInfo>> rewardQuests;
    bool questListLoaded = false;

private:
    void handleQuestUpdate(client::PacketIn& packet);
    void handleRewardQuestlisUpdate(client::PacketIn& packet);
    void readQuest(client::PacketIn& packet);
    void onQuestListApplied();
};

extern Quest* gQuest;

}  // namespace dal
