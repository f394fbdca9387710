#include "ui/weaknovice/FunctionOpen.h"

#include "engine/Log.h"

namespace ui::weaknovice {

FunctionOpen* FunctionOpen::create(FunctionOpenType kind) { return engine::createAutoreleased<FunctionOpen>(kind); }

bool FunctionOpen::init(FunctionOpenType newKind) {
    if (!engine::Layer::init()) return false;
    kind = newKind;
    return true;
}

void FunctionOpen::show(scene::main::MainMenuLayer*) {
    engine::log("FunctionOpen::show(%d)", static_cast<int>(kind));
    finishEvent.trigger();
}

}  // namespace ui::weaknovice
