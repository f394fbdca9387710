#include "scene/map/SecondCampaign.h"

#include "engine/Log.h"

namespace scene::map {

SecondCampaign* SecondCampaign::create(Stage& /*stage*/) {
    engine::log("SecondCampaign::create()");
    return engine::createAutoreleased<SecondCampaign>();
}

}  // namespace scene::map
