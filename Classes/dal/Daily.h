#pragma once

#include <cstdint>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/QuestTpl.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace dal {

// Today's daily activities and the reward tiers already drawn. The entries are the service's own
// copies of the store's daily tasks, so the store stays as it was read.
class Daily : public ComponentBase {
public:
    // The completion key of an entry not finished yet.
    static constexpr std::uint32_t Unfinished = 4294967295u;

    Daily();
    ~Daily() override;
    bool init() override;

    // Draws the next tier; nothing when there is none.
    void DailyActiveReward();
    // The next tier to draw, or the highest drawn when all are; 0 when there is neither.
    std::uint16_t getScores() const;
    // The points of the finished activities; wraps past 65535.
    std::uint16_t getCurrScore() const;
    // Whether every tier is drawn (the highest drawn is the highest tier).
    bool getMaxScore() const;
    // Whether the next tier can be drawn now.
    bool getReceive() const;

    shared::Event<void()> activeUpdateEvent;
    shared::Event<void()> rewardUpdateEvent;
    shared::Event<void()> activeResetEvent;
    std::vector<std::uint16_t> drawnScores;
    // Unfinished first, then finished by quest id, highest first, once progress arrived.
    std::vector<entities::DailyTpl> entries;

private:
    std::uint16_t highestDrawn() const;
    void handleDailyActiveQuestUpdate(client::PacketIn& packet);
    void handleDailyActiveRewardUpdate(client::PacketIn& packet);
    void handleDailyActiveReset(client::PacketIn& packet);
    void initData();
};

extern Daily* gDaily;

}  // namespace dal
