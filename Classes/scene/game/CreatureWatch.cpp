/*
 * Pairs a raw creature pointer with the creature's retained liveness token, so get hands the
 * pointer out only while that token reads alive. Watching another creature first drops the old
 * token and replaces the handler binding.
 */
#include "scene/game/CreatureWatch.h"

#include "scene/game/Creature.h"
#include "shared/Observer.h"

namespace scene::game {

CreatureWatch::CreatureWatch() : binding_(std::make_unique<shared::AutoObserver>()) {}

void CreatureWatch::watch(Creature* creature) {
    forget();
    creature_ = creature;
    token_ = shared::Retainer(creature ? creature->token() : nullptr);
}

void CreatureWatch::forget() {
    creature_ = nullptr;
    token_ = shared::Retainer();
    binding_ = std::make_unique<shared::AutoObserver>();
}

Creature* CreatureWatch::get() const {
    const auto* token = static_cast<shared::Observer*>(token_.get());
    return token && token->alive ? creature_ : nullptr;
}

}  // namespace scene::game
