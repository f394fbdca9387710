#pragma once

#include <cstddef>
#include <vector>

#include "engine/Action.h"
#include "entities/GameActionRemoveHpInfo.h"

namespace scene::game {

class Creature;

// Applies the hits of one damage action on its creature, spread over 0.45 s a hit.
class DamageAction : public engine::IntervalAction {
public:
    static constexpr float SectionTime = 0.45f;

    static DamageAction* create(const std::vector<entities::GameActionRemoveHpInfo::Section>& sections);
    void update(float t) override;

private:
    std::vector<entities::GameActionRemoveHpInfo::Section> sections_;
    std::size_t next_ = 0;
};

}  // namespace scene::game
