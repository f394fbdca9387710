#pragma once

#include <cstdint>

#include "StepWalk.h"

// The quest walk, a step every half second: the quest log (its first quest, another's detail, the
// daily tab), a quest's go that opens its building's window, then the bounty hall: an offer
// accepted and the offers refreshed (the server answers both), a picture a step.
class QuestWalk : public StepWalk {
public:
    // An answer that has not come by then ends the walk.
    static constexpr float kAnswerSeconds = 20;

    static QuestWalk* create();
    QuestWalk() : StepWalk("quests", kAnswerSeconds) {}

private:
    Beat takeStep(int index) override;
    const char* walked() const override { return "quests walked"; }
    bool openLog();
    bool showDetail();
    bool showDailyTab();
    bool goToQuest();
    bool afterGo();
    bool openHall();
    bool acceptOffer();
    bool afterAccepting();
    bool afterRefresh();

    std::uint32_t offerQuality_ = 0;
};
