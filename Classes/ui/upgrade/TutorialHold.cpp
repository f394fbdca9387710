/*
 * Clears the waiting flag before it raises the step event, so listeners already find the hold
 * gone.
 */
#include "ui/upgrade/TutorialHold.h"

#include "dal/Novice.h"

namespace ui::upgrade {

namespace {

constexpr std::uint32_t kLastHeldStep = 21;

}  // namespace

void releaseTutorialHold() {
    if (!dal::gNovice || dal::gNovice->step > kLastHeldStep) return;
    dal::gNovice->waitingQuestUpdate = false;
    dal::gNovice->stepEvent.trigger();
}

}  // namespace ui::upgrade
