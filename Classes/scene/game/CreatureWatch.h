#pragma once

#include <memory>

#include "shared/AutoObserver.h"
#include "shared/Retainer.h"

namespace scene::game {

class Creature;

// A display's hold on a creature it does not own: the creature reads as null once it is
// destroyed, and the handlers bound with `binding` go quiet when the display watches another.
class CreatureWatch {
public:
    CreatureWatch();
    void watch(Creature* creature);
    void forget();
    // The creature while it lives, else null.
    Creature* get() const;
    // For handlers attached to the watched creature's events.
    const shared::AutoObserver& binding() const { return *binding_; }

private:
    Creature* creature_ = nullptr;
    shared::Retainer token_;
    std::unique_ptr<shared::AutoObserver> binding_;
};

}  // namespace scene::game
