/*
 * Tracks the daily tasks and the score rewards already drawn. The entries are copies of the
 * templates that progress packets fill in; finished ones add up to the current score, which is
 * compared with the next reward tier not yet drawn. A reset packet starts both lists over. The
 * score queries read the tiers from gTemplate, so the tables must be loaded before they are
 * called.
 */
#include "dal/Daily.h"

#include <algorithm>

#include "client/PacketIn.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"

namespace dal {

Daily* gDaily = nullptr;

namespace {

enum Opcode : std::uint16_t {
    SC_DAILY_ACTIVE_QUEST_UPDATE = 1460,
    SC_DAILY_ACTIVE_REWARD_UPDATE = 1461,
    CS_DAILY_ACTIVE_REWARD = 1462,
    SC_DAILY_ACTIVE_RESET = 1463,
};

// One entry takes 3 bytes in the packet, while alignment usually makes this struct 4. The handler
// therefore adds up the field sizes for ReadCount().
struct Progress {
    std::uint8_t questType = 0;
    std::uint16_t progress = 0;
};

}  // namespace

Daily::Daily() { gDaily = this; }

Daily::~Daily() { gDaily = nullptr; }

bool Daily::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_DAILY_ACTIVE_QUEST_UPDATE, shared::bind(&Daily::handleDailyActiveQuestUpdate, this));
    session->registerHandler(SC_DAILY_ACTIVE_REWARD_UPDATE, shared::bind(&Daily::handleDailyActiveRewardUpdate, this));
    session->registerHandler(SC_DAILY_ACTIVE_RESET, shared::bind(&Daily::handleDailyActiveReset, this));
    initData();
    return true;
}

void Daily::initData() {
    entries.clear();
    if (!entities::gTemplate) return;  // a session made before the tables were read has no tasks
    for (const auto& tpl : entities::gTemplate->dailyActives()) {
        entries.push_back(*tpl);
        entries.back().progress = 0;
        entries.back().completionKey = Unfinished;
    }
}

// The lowest tier above the highest drawn one. With tiers 30, 60 and 100, nothing drawn gives 30,
// a drawn 30 gives 60, and a drawn 100 stays at 100.
std::uint16_t Daily::getScores() const {
    const std::uint16_t highest = highestDrawn();
    const auto& tiers = entities::gTemplate->dailyRewards();
    auto next = tiers.upper_bound(highest);
    return next == tiers.end() ? highest : next->first;
}

std::uint16_t Daily::highestDrawn() const {
    return drawnScores.empty() ? 0 : *std::max_element(drawnScores.begin(), drawnScores.end());
}

std::uint16_t Daily::getCurrScore() const {
    std::uint16_t total = 0;
    for (const entities::DailyTpl& entry : entries)
        if (entry.progress >= entry.total) total = static_cast<std::uint16_t>(total + entry.score);
    return total;
}

bool Daily::getMaxScore() const {
    const auto& tiers = entities::gTemplate->dailyRewards();
    // Without tiers this is 0 and equals "nothing drawn", so the result is true and getReceive()
    // offers no reward.
    const std::uint16_t highestTier = tiers.empty() ? 0 : tiers.rbegin()->first;
    return highestDrawn() == highestTier;
}

// The second test is needed because getScores() falls back to the highest drawn tier at the end,
// which the current score may still reach.
bool Daily::getReceive() const { return getCurrScore() >= getScores() && !getMaxScore(); }

void Daily::DailyActiveReward() {
    const std::uint16_t score = getScores();
    if (score != 0) sendRequest(CS_DAILY_ACTIVE_REWARD, score);
}

void Daily::handleDailyActiveQuestUpdate(client::PacketIn& packet) {
    // Read whole first, so that a cut-off reply changes nothing.
    std::vector<Progress> received(packet.ReadCount(sizeof(std::uint8_t) + sizeof(std::uint16_t)));
    for (Progress& entry : received) {
        entry.questType = packet.ReadByte();
        entry.progress = packet.ReadUShort();
    }
    for (const Progress& update : received) {
        auto entry = std::find_if(entries.begin(), entries.end(),
                                  [&](const entities::DailyTpl& e) { return e.questType == update.questType; });
        // Quest types without a template are skipped.
        if (entry == entries.end()) continue;
        entry->progress = update.progress;
        if (entry->progress >= entry->total) entry->completionKey = entry->questId;
    }
    // Finished entries are ordered by descending quest id; the stable sort keeps entries with
    // equal keys in their previous order.
    std::stable_sort(entries.begin(), entries.end(), [](const entities::DailyTpl& a, const entities::DailyTpl& b) {
        return a.completionKey > b.completionKey;
    });
    activeUpdateEvent.trigger();
}

void Daily::handleDailyActiveRewardUpdate(client::PacketIn& packet) {
    const std::vector<std::uint16_t> received = packet.ReadList<std::uint16_t>();
    // Added to the list, not replacing it. Order and duplicates do not matter, as only the maximum
    // is used.
    drawnScores.insert(drawnScores.end(), received.begin(), received.end());
    rewardUpdateEvent.trigger();
}

void Daily::handleDailyActiveReset(client::PacketIn&) {
    // Rebuilding also restores the template order that the sorting changed.
    initData();
    drawnScores.clear();
    activeResetEvent.trigger();
}

}  // namespace dal
