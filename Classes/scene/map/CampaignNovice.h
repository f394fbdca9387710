#pragma once

#include "engine/Node.h"

namespace scene::main {
class MainMenuLayer;
}

namespace scene::map {

class Stage;

// The first campaign's tutorial on the tutorial map; an empty node until its steps are built.
class CampaignNovice : public engine::Node {
public:
    static CampaignNovice* create(Stage& stage, main::MainMenuLayer& menu);
};

}  // namespace scene::map
