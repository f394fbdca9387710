#pragma once

#include "engine/Node.h"
#include "shared/AutoObserver.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace scene::game {

// The damage rate of arena and guild fights, in red over a plate; a rate of 0 shows nothing.
class UIGlobalDamageRate : public engine::Node {
public:
    static UIGlobalDamageRate* create();
    bool init() override;

    void uiUpdate();

    engine::Sprite* getBackground() const { return background_; }
    engine::Label* getLabel() const { return label_; }

private:
    void updateDamageRateLabel(unsigned rate);

    engine::Sprite* background_ = nullptr;
    engine::Label* label_ = nullptr;
    shared::AutoObserver observer_;
};

}  // namespace scene::game
