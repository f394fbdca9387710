/*
 * Merges a newly applied duration into the turns a buff already holds.
 */
#include "entities/GameBuffInfo.h"

#include <algorithm>

namespace entities {

bool GameBuffInfo::stacks(GameBuffType type) { return type == 7 || type == 9 || type == 14; }

void GameBuffInfo::addStack(int8_t newTurns, bool* isNew) {
    if (isNew != nullptr) {
        *isNew = false;
    }
    if (!stacks(type)) {
        turns[0] = std::max(turns[0], newTurns);
        activeStacks = 1;
        return;
    }
    int8_t& weakest = *std::min_element(turns.begin(), turns.end());  // the first of equals
    // With turns {3,0,0,0,0}, adding 2 fills the second stack and raises activeStacks to 2; with
    // no empty stack, the count stays.
    if (weakest < newTurns) {
        if (weakest == 0) {
            ++activeStacks;
        }
        weakest = newTurns;
    }
}

}  // namespace entities
