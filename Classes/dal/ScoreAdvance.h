#pragma once

#include <cstdint>
#include <vector>

#include "dal/ComponentBase.h"
#include "dal/ScoreAdvanceEntry.h"
#include "shared/AutoObserver.h"
#include "shared/Event.h"

namespace dal {

// How far each way of growing stronger is used, as a percentage of the target for the
// character's level; recomputed from the bag, technologies, horoscopes, guild spells and stamp.
class ScoreAdvance : public ComponentBase {
public:
    enum Kind : std::uint32_t {
        KIND_STRENGTHEN = 0,
        KIND_EQUIP = 1,
        KIND_TECH = 2,
        KIND_GEM = 3,
        KIND_GUILD = 4,
        KIND_STAR = 5,
        KIND_REFINE = 6,
        KIND_STAMP = 7,
    };

    ScoreAdvance();
    ~ScoreAdvance() override;
    bool init() override;

    // The entries the character's level shows, weakest first.
    std::vector<const ScoreAdvanceEntry*> advanceEntries() const;
    void UpdateEntries();

    shared::Event<void()> entriesEvent;

    std::uint32_t lastScore = 0;
    std::vector<ScoreAdvanceEntry> entries;

private:
    void onLoginReady();
    void onCharacterUpdate();
    void onTechnologyUpdate();
    void onStampUpdate();
    void onHoroscopeBagUpdate();
    // The watched changes recompute once the character is ready.
    void updateWhenReady();

    shared::AutoObserver observer;
};

extern ScoreAdvance* gScoreAdvance;

}  // namespace dal
