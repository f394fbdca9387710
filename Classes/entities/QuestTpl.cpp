/*
 * Totals one kind of reward over a quest's lines: matching counts of 50 and 30 give 80, no match
 * gives 0.
 */
#include "entities/QuestTpl.h"

#include "entities/ItemTpl.h"

namespace entities {

namespace {
constexpr uint32_t kGuildContributionTplid = 6;
}

int QuestTpl::getGuildDonateReward() const {
    int sum = 0;
    for (const DropItem& drop : rewards) {
        if (drop.tpl != nullptr && drop.tpl->tplid == kGuildContributionTplid) {
            sum += static_cast<int>(drop.count);
        }
    }
    return sum;
}

}  // namespace entities
