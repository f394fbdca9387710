#pragma once

#include <bitset>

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

private:
    std::bitset<kFlagCount> completed;
};

extern Novice* gNovice;

}  // namespace dal
