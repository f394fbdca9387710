/*
 * Holds the tutorial step and the guide flags, takes both from the server and reports progress
 * back. The step moves forward through completeCurrentStep, which can send the new step and wake
 * the listeners. Some steps depend on quests, so they are checked against gQuest, and only once
 * its list has loaded. ajustForceNovice does this once at start: from init if the list is already
 * there, otherwise when Quest applies its first list. The flags are independent of the step and
 * are set one by one as guides finish.
 */
#include "dal/Novice.h"

#include <string>

#include "AdSDKInterface.h"
#include "FBInterface.h"
#include "client/PacketIn.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Guild.h"
#include "dal/Quest.h"
#include "dal/Request.h"
#include "engine/Log.h"
#include "entities/QuestInfo.h"

namespace dal {

Novice* gNovice = nullptr;

namespace {

enum Opcode : std::uint16_t {
    SC_GUIDE_STEP_UPDATE = 1200,
    CS_GUIDE_STEP_COMPLETE = 1201,
    SC_GUIDE_FLAG_UPDATE = 1202,
    CS_GUIDE_FLAG_COMPLETE = 1203,
};

constexpr std::uint16_t FlagBytes = Novice::FlagCount / 8;
// Steps completed with a request, and steps completed locally, as bits over the step number.
constexpr std::uint32_t SentStepMask = 1749156;  // 2, 5, 7, 12, 13, 15, 17, 19, 20
constexpr std::uint32_t LocalStepMask = 329;     // 0, 3, 6, 8
// Also guards the shift in inStepMask: a step of 32 or more would shift a 32-bit mask by its full
// width, which is undefined.
constexpr std::uint32_t LastCheckedStep = 20;
// Levels past which the server's step or flags no longer hold.
constexpr std::uint16_t TutorialSkipLevel = 15;
constexpr std::uint16_t StoryGuideSkipLevel = 20;
// Quests 1005 and 1006 count as gone only above this level. Up to it, their absence does not
// complete steps 17 and 20.
constexpr std::uint16_t QuestStepMinLevel = 5;

std::uint16_t characterLevel() { return gCharacter ? gCharacter->selfInfo.level : 0; }

const entities::QuestInfo* listedQuest(std::uint32_t questId) {
    return gQuest ? gQuest->findQuestById(questId) : nullptr;
}

// For step 5 the sent mask shifted right by 5 ends in a 1, so the step is in it; for step 6 it
// ends in a 0.
bool inStepMask(std::uint32_t mask, std::uint32_t step) { return (mask >> step) & 1u; }

}  // namespace

Novice::Novice() {
    ENGINE_ASSERT(gNovice == nullptr, "");
    gNovice = this;
}

Novice::~Novice() { gNovice = nullptr; }

bool Novice::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_GUIDE_STEP_UPDATE, shared::bind(&Novice::handleGuideStepUpdate, this));
    session->registerHandler(SC_GUIDE_FLAG_UPDATE, shared::bind(&Novice::handleGuideFlagUpdate, this));
    if (questListHeld()) {
        ajustForceNovice();
    } else {
        // Without the list every quest would look gone and steps would complete wrongly.
        // Quest::onQuestListApplied makes the call later.
        adjustPending = true;
    }
    return true;
}

bool Novice::questListHeld() const { return gQuest && gQuest->questListLoaded; }

bool Novice::checkWeakNovice(WeakNoviceType n) const {
    if (n >= FlagCount) return true;
    return flags.test(n);
}

void Novice::completeWeakNovice(WeakNoviceType n) {
    // Both values lie below FlagCount, so the range test alone would let them through.
    if (n == WEAK_NOVICE_UNSENT || n == WEAK_NOVICE_NONE) return;
    if (n >= FlagCount) {
        engine::log("weaknovice type %u is out of range, not completed", static_cast<unsigned>(n));
        return;
    }
    // The flag is set before the request goes out, so checkWeakNovice answers true at once without
    // waiting for the server.
    flags.set(n);
    engine::log(">>>>>>>>> finish weaknovice type:%u", static_cast<unsigned>(n));
    sendRequest<std::uint16_t>(CS_GUIDE_FLAG_COMPLETE, static_cast<std::uint16_t>(n));
}

void Novice::completeCurrentStep(bool send, bool notify) {
    if (step < entities::FORCE_NOVICE_DONE) ++step;
    // Sends the step now reached, not the one just finished: completing step 12 sends 13.
    if (send) sendRequest<std::uint16_t>(CS_GUIDE_STEP_COMPLETE, static_cast<std::uint16_t>(step));
    if (step == entities::FORCE_NOVICE_DONE) {
        // The quest icon guide is held back until the tutorial is over, so it is asked for here in
        // case its quest was listed earlier.
        weakNoviceEvent.trigger(WEAK_NOVICE_QUEST_ICON);
        AdSDKInstance()->appsflyerEvent("tutorial_completed", "");
    }
    if (notify) stepEvent.trigger();
}

void Novice::completeCurrentStep(entities::ForceNoviceType expected, bool send, bool notify) {
    if (step == expected) completeCurrentStep(send, notify);
}

void Novice::checkComplete(bool notify) {
    if (!questListHeld() || step > LastCheckedStep) return;
    if (inStepMask(SentStepMask, step)) {
        completeCurrentStep(true, notify);
    } else if (inStepMask(LocalStepMask, step)) {
        completeCurrentStep(false, notify);
    }
}

// A questId of 0 means that nothing is waited for. At step 17 and level 5 nothing happens; at
// level 6, with quest 1005 missing or closed, the step becomes 18 and is sent.
void Novice::checkNoviceTaskComplete() {
    if (!questListHeld()) return;
    std::uint32_t questId = 0;
    switch (step) {
        case 12: questId = 1003; break;
        case 15: questId = 1004; break;
        case 17: questId = characterLevel() > QuestStepMinLevel ? 1005 : 0; break;
        case 20: questId = characterLevel() > QuestStepMinLevel ? 1006 : 0; break;
        default: break;
    }
    if (questId != 0 && !listedQuest(questId)) completeCurrentStep(true, true);
}

void Novice::ajustForceNovice() {
    adjustPending = false;
    switch (step) {
        case 5: adjustToQuest(1002); break;
        case 15: adjustToQuest(1004); break;
        case 17: adjustToQuest(1005); break;
        case 20: adjustToQuest(1006); break;
        case 18:
            // Step 18 follows quest 1005. If that is still listed at level 5 or below, the step
            // returns to 17.
            if (listedQuest(1005) && characterLevel() <= QuestStepMinLevel) --step;
            break;
        default: break;
    }
}

// A missing quest moves the step on and sends it, an unfinished one sets it back locally without a
// request, and one that reached its target leaves it. At step 5 with quest 1002 unfinished, the
// step becomes 4.
void Novice::adjustToQuest(std::uint32_t questId) {
    const entities::QuestInfo* quest = listedQuest(questId);
    if (!quest) {
        completeCurrentStep(true, true);
    } else if (!quest->reachedTarget()) {
        --step;
    }
}

void Novice::handleGuideStepUpdate(client::PacketIn& packet) {
    step = packet.ReadUShort();
    if (characterLevel() > TutorialSkipLevel) step = entities::FORCE_NOVICE_DONE;
    engine::log("handleGuideStepUpdate:%u", step);
}

void Novice::handleGuideFlagUpdate(client::PacketIn& packet) {
    readFlags(packet);
    // The flags must be read before this test, or an old value would decide whether the request is
    // sent.
    if (characterLevel() > StoryGuideSkipLevel && !checkWeakNovice(WEAK_NOVICE_STORY_OPEN))
        completeWeakNovice(WEAK_NOVICE_STORY_OPEN);
    // The flag makes the event a one-time matter: once the server returns it set, later logins
    // skip this block.
    if (!checkWeakNovice(WEAK_NOVICE_FB_ACTIVE) && gCharacter && gCharacter->loginSdkName == "fb") {
        completeWeakNovice(WEAK_NOVICE_FB_ACTIVE);
        FBInstance()->activeEvent();
    }
    std::string text;
    for (int n = 0; n < FlagCount; ++n) text += flags.test(n) ? '1' : '0';
    engine::log("weaknovice >>>>>>>>>>>>>>:%s", text.c_str());
    // Set before the event, so that listeners who test it see the flags as loaded.
    flagsLoaded = true;
    flagsEvent.trigger();
    if (gGuild) gGuild->checkIsFirstJoinGuild();
    if (checkWeakNovice(WEAK_NOVICE_FB_FIRST_PASS_HERO)) engine::log("weaknovice >>>>FB_FIRST_PASS_HERO");
}

void Novice::readFlags(client::PacketIn& packet) {
    const std::uint16_t count = packet.ReadUShort();
    ENGINE_ASSERT(count == FlagBytes, "");
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint8_t bits = packet.ReadByte();
        for (int j = 0; j < 8; ++j) {
            // The lowest bit of a byte comes first: bit 3 of byte 1 is flag 11. Bits past the last
            // flag are read but dropped.
            const std::size_t n = i * 8u + static_cast<std::size_t>(j);
            if (n < flags.size()) flags.set(n, (bits >> j) & 1u);
        }
    }
}

}  // namespace dal
