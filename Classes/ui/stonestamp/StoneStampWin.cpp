#include "ui/stonestamp/StoneStampWin.h"

#include "engine/Log.h"

namespace ui::stonestamp {

void StoneStampWin::open() { engine::log("stamp window: open"); }

}  // namespace ui::stonestamp
