#include "dal/Novice.h"

namespace dal {

Novice* gNovice = nullptr;

Novice::Novice() { gNovice = this; }

Novice::~Novice() {
    if (gNovice == this) gNovice = nullptr;
}

bool Novice::checkWeakNovice(int flag) const {
    if (flag < 0 || flag >= kFlagCount) return true;
    return completed.test(flag);
}

void Novice::completeWeakNovice(int flag) {
    if (flag >= 0 && flag < kFlagCount) completed.set(flag);
}

}  // namespace dal
