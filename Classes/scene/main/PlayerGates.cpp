/*
 * Answers each query afresh from the global services, so nothing is cached here and a null service
 * gives a fixed fallback.
 */
#include "scene/main/PlayerGates.h"

#include "dal/Character.h"
#include "dal/Novice.h"
#include "entities/Enums.h"

namespace scene::main {

std::uint16_t PlayerGates::level() { return dal::gCharacter ? dal::gCharacter->selfInfo.level : 0; }

std::uint32_t PlayerGates::tutorialStep() {
    return dal::gNovice ? dal::gNovice->step : entities::FORCE_NOVICE_DONE;
}

bool PlayerGates::guideSet(int guide) {
    // The sign is tested before the cast, so a negative guide never reaches the service.
    return guide >= 0 && dal::gNovice && dal::gNovice->checkWeakNovice(static_cast<dal::WeakNoviceType>(guide));
}

}  // namespace scene::main
