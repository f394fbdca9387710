#pragma once

#include "engine/Node.h"
#include "shared/LiveHandle.h"

namespace scene::map {

class Stage;

// The hint on the first ordinary map after the tutorial: the nearest monster gets the fight mark.
class SecondCampaign : public engine::Node {
public:
    static constexpr float kMarkDelay = 0.1f;

    static SecondCampaign* create(Stage& stage);
    using engine::Node::init;
    bool init(Stage& stage);
    void onEnter() override;

private:
    void markNearest(float dt);

    // A reload deletes the stage the guide was made for.
    shared::LiveHandle<Stage> stage_;
};

}  // namespace scene::map
