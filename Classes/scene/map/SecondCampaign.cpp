/*
 * Puts the fight mark on the monster nearest to the player, once, shortly after the node enters.
 */
#include "scene/map/SecondCampaign.h"

#include "scene/map/Monster.h"
#include "scene/map/NoviceMark.h"
#include "scene/map/Stage.h"

namespace scene::map {

namespace {
constexpr float kMarkY = 80;
}

SecondCampaign* SecondCampaign::create(Stage& stage) { return engine::createAutoreleased<SecondCampaign>(stage); }

bool SecondCampaign::init(Stage& stage) {
    if (!engine::Node::init()) return false;
    stage_.reset(&stage, stage.getObserver());
    return true;
}

void SecondCampaign::onEnter() {
    engine::Node::onEnter();
    // The 0.1 s wait outlasts the 0.05 s after which Stage makes its units; earlier there would be
    // no monster to find.
    scheduleOnce(&SecondCampaign::markNearest, kMarkDelay);
}

void SecondCampaign::markNearest(float) {
    Stage* stage = stage_.get();
    if (!stage) return;
    if (Monster* monster = stage->findNearestMonster()) NoviceMark::add(monster, kMarkY);
}

}  // namespace scene::map
