#pragma once

#include <bitset>
#include <cstdint>

#include "dal/ComponentBase.h"

namespace dal {

// The tutorial service: the one-shot feature-guide flags of the character.
class Novice : public ComponentBase {
public:
    static constexpr int kFlagCount = 128;

    Novice();
    ~Novice() override;
    bool init() override { return true; }

    // Whether the flag is completed; flags out of range read as completed.
    bool checkWeakNovice(int flag) const;
    void completeWeakNovice(int flag);

    std::uint32_t step = 0;  // the forced tutorial step; 22 when it is over

private:
    std::bitset<kFlagCount> completed;
};

extern Novice* gNovice;

}  // namespace dal
