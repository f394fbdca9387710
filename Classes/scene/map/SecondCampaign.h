#pragma once

#include "engine/Node.h"

namespace scene::map {

class Stage;

// The second campaign's tutorial; an empty node until its steps are built.
class SecondCampaign : public engine::Node {
public:
    static SecondCampaign* create(Stage& stage);
};

}  // namespace scene::map
