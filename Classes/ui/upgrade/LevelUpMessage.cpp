#include "ui/upgrade/LevelUpMessage.h"

#include "ui/upgrade/LevelUpWindow.h"

namespace ui::upgrade {

LevelUpMessage* LevelUpMessage::create(std::uint16_t level) {
    auto* message = new LevelUpMessage();
    message->level = level;
    message->contextMask = 3;
    message->autorelease();
    return message;
}

void LevelUpMessage::onExecute() { LevelUpWindow::open(this); }

}  // namespace ui::upgrade
