/*
 * Copies a stage into the slot for its mode, so mode 3 lands in modes[2]; with a null template or
 * another mode only the minutes change.
 */
#include "entities/ActiveGroupInfo.h"

#include "entities/QuestTpl.h"

namespace entities {

void ActiveGroupInfo::AddToGroup(const ActiveInfo& stage) {
    minutesHigh = stage.minutesHigh;
    minutesLow = stage.minutesLow;
    const int32_t mode = stage.tpl == nullptr ? 0 : stage.tpl->mode;
    if (mode >= 1 && mode <= 3) {
        modes[static_cast<size_t>(mode - 1)] = stage;
    }
}

}  // namespace entities
