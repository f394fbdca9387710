#include "scene/game/UISettlement.h"

namespace scene::game {

UISettlement* UISettlement::create(bool win, const std::vector<entities::DropItem>& drops) {
    return engine::createAutoreleased<UISettlement>(win, drops);
}

bool UISettlement::init(bool win, const std::vector<entities::DropItem>& drops) {
    if (!engine::Layer::init()) return false;
    win_ = win;
    drops_ = drops;
    return true;
}

}  // namespace scene::game
