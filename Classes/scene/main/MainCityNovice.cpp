#include "scene/main/MainCityNovice.h"

namespace scene::main {

MainCityNovice* MainCityNovice::create(MainCityLayer* /*city*/, MainMenuLayer* /*menu*/) {
    auto* node = new MainCityNovice();
    node->init();
    node->autorelease();
    return node;
}

}  // namespace scene::main
