#include "ui/weaknovice/NoviceGuildDonate.h"

#include "engine/Log.h"

namespace ui::weaknovice {

NoviceGuildDonate* NoviceGuildDonate::create() { return engine::createAutoreleased<NoviceGuildDonate>(); }

void NoviceGuildDonate::show(engine::Node*) { engine::log("guide 21 shown over the guild home, finished"); }

}  // namespace ui::weaknovice
