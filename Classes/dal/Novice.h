#pragma once

#include <bitset>
#include <cstdint>

#include "dal/ComponentBase.h"
#include "dal/WeakNoviceType.h"
#include "entities/Enums.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}
namespace engine {
class Node;
}

namespace dal {

// The tutorial service: the forced tutorial's step and the one-shot feature-guide flags the
// server keeps for the character.
class Novice : public ComponentBase {
public:
    static constexpr int FlagCount = 120;

    Novice();
    ~Novice() override;
    bool init() override;

    // Whether flag n is set; a number outside the flags reads as set.
    bool checkWeakNovice(WeakNoviceType n) const;
    // Sets flag n and tells the server; never for 99 and 100, nor outside the flags.
    void completeWeakNovice(WeakNoviceType n);
    void completeCurrentStep(bool send, bool notify);
    // The same, only while the current step is the expected one.
    void completeCurrentStep(entities::ForceNoviceType expected, bool send, bool notify);
    // Completes the steps that end with a quest draw, once the quest list is held.
    void checkComplete(bool notify);
    // Completes the steps whose quest is gone from the list.
    void checkNoviceTaskComplete();
    // Reconciles the step with the quests it waits for.
    void ajustForceNovice();

    shared::Event<void()> stepEvent;
    shared::Event<void(WeakNoviceType)> weakNoviceEvent;
    // Guide start: raised by the feature-guide popup when it runs.
    shared::Event<void()> weakNoviceShowEvent;
    // Guide target: a window offers the node a running guide should point at, or null.
    shared::Event<void(engine::Node*)> tipBoxNoviceEvent;
    shared::Event<void()> flagsEvent;
    // Tip target: the item and skill tips report the button a guide should point at.
    shared::Event<void(engine::Node*)> tipNoviceEvent;

    std::uint32_t step = 0;  // an entities::ForceNoviceType; FORCE_NOVICE_DONE when over
    bool adjustPending = false;
    std::bitset<FlagCount> flags;
    WeakNoviceType runningWeakNovice = WEAK_NOVICE_NONE;
    bool flagsLoaded = false;
    // While set the tutorial controllers take no step; every quest list clears it.
    bool waitingQuestUpdate = true;
    // While set the tips answer through tipNoviceEvent; every guide's finish clears it.
    bool guideTargetFlag = false;

private:
    void handleGuideStepUpdate(client::PacketIn& packet);
    void handleGuideFlagUpdate(client::PacketIn& packet);
    void readFlags(client::PacketIn& packet);
    // Completes the step when its quest is gone; a listed unfinished one sets the step back.
    void adjustToQuest(std::uint32_t questId);
    bool questListHeld() const;
};

extern Novice* gNovice;

}  // namespace dal
