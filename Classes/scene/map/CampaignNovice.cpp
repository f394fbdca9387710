#include "scene/map/CampaignNovice.h"

#include "engine/Log.h"

namespace scene::map {

CampaignNovice* CampaignNovice::create(Stage& /*stage*/, main::MainMenuLayer& /*menu*/) {
    engine::log("CampaignNovice::create()");
    return engine::createAutoreleased<CampaignNovice>();
}

}  // namespace scene::map
