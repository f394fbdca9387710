#include "ui/weaknovice/WeakNoviceMessage.h"

#include "engine/Log.h"

namespace ui::weaknovice {

WeakNoviceMessage* WeakNoviceMessage::create(dal::WeakNoviceType type) { return engine::createAutoreleased<WeakNoviceMessage>(type); }

bool WeakNoviceMessage::init(dal::WeakNoviceType type) {
    contextMask = 1;
    this->type = type;
    return true;
}

void WeakNoviceMessage::onExecute() {
    engine::log("popup: feature guide %u", static_cast<unsigned>(type));
    finish();
}

}  // namespace ui::weaknovice
