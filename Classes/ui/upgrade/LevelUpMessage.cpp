#include "ui/upgrade/LevelUpMessage.h"

#include "engine/Log.h"

namespace ui::upgrade {

LevelUpMessage* LevelUpMessage::create(std::uint16_t level) { return engine::createAutoreleased<LevelUpMessage>(level); }

bool LevelUpMessage::init(std::uint16_t level) {
    contextMask = 3;
    this->level = level;
    return true;
}

void LevelUpMessage::onExecute() {
    engine::log("popup: level up to %u", static_cast<unsigned>(level));
    finish();
}

}  // namespace ui::upgrade
