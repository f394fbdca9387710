#pragma once

#include "engine/Node.h"
#include "shared/AutoObserver.h"

namespace ui::bag {

class BagWindow;

// Forced tutorial step 10 inside the bag: points at the first cell (the weapon), and once the
// weapon is worn (or there is nothing to wear) completes the step and points at the close button.
class BagNovice : public engine::Node {
public:
    static constexpr float StartDelay = 0.1f;

    static BagNovice* create(BagWindow& window);
    ~BagNovice() override;
    using engine::Node::init;
    bool init(BagWindow& window);
    void onEnter() override;

    void novice(float dt);
    void onBagUpdate();
    void onClose();

private:
    shared::AutoObserver autoObserver;
    BagWindow* window = nullptr;
};

}  // namespace ui::bag
