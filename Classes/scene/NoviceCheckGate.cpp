/*
 * Two questions keep a tutorial step check from acting too early or twice: waits() parks it on a
 * quest event, and running() reads what started() recorded.
 */
#include "scene/NoviceCheckGate.h"

#include "dal/Novice.h"
#include "dal/Quest.h"
#include "engine/Object.h"
#include "ui/drama/DramaLayer.h"

namespace scene {

bool NoviceCheckGate::waits(const shared::function<void()>& rerun) const {
    if (!dal::gQuest || !dal::gNovice) return true;
    if (!dal::gQuest->questListLoaded) {
        dal::gQuest->questListReadyEvent.once(rerun);
        return true;
    }
    if (!dal::gNovice->waitingQuestUpdate) return false;
    dal::gQuest->questUpdateEvent.once(rerun);
    return true;
}

// The node is looked up by id, so one that has died is not found and counts as finished.
bool NoviceCheckGate::running(std::uint32_t step) const {
    if (step != step_) return false;
    if (drama_ && ui::drama::DramaLayer::sharedDramaLayer()->isDialogueActive()) return true;
    return nodeId_ != 0 && engine::Object::liveObjectById(nodeId_) != nullptr;
}

void NoviceCheckGate::started(std::uint32_t step, const engine::Object* node, bool drama) {
    step_ = step;
    nodeId_ = node ? node->uniqueId() : 0;
    drama_ = drama;
}

}  // namespace scene
