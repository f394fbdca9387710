/*
 * Plays a list of hits on the target creature as one timed action, each update applying at most
 * one hit. With three sections it lasts 1.35 s, and the hits fall due once t passes 0, 1/3 and
 * 2/3.
 */
#include "scene/game/DamageAction.h"

#include "scene/game/Creature.h"

namespace scene::game {

DamageAction* DamageAction::create(const std::vector<entities::GameActionRemoveHpInfo::Section>& sections) {
    auto* action = new DamageAction();
    action->sections_ = sections;
    action->setDuration(SectionTime * static_cast<float>(sections.size()));
    return engine::autoreleased(action);
}

void DamageAction::update(float t) {
    if (next_ >= sections_.size()) return;
    if (t <= static_cast<float>(next_) / static_cast<float>(sections_.size())) return;
    auto* creature = dynamic_cast<Creature*>(getTarget());
    const auto& hit = sections_[next_++];
    if (creature) creature->removeHp(hit.hpLost, hit.shownAmount, static_cast<entities::DamageType>(hit.damageType), true);
}

}  // namespace scene::game
