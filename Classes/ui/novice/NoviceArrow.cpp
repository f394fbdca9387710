#include "ui/novice/NoviceArrow.h"

#include "engine/Log.h"

namespace ui::novice {

NoviceArrow* NoviceArrow::create() { return engine::createAutoreleased<NoviceArrow>(); }

void NoviceArrow::startAnimation() { engine::log("novice arrow at (%.0f, %.0f)", getPositionX(), getPositionY()); }

}  // namespace ui::novice
