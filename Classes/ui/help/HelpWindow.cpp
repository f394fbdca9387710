#include "ui/help/HelpWindow.h"

#include "engine/Log.h"

namespace ui::help {

void HelpWindow::open(HelpType type) { engine::log("help window: open %d", static_cast<int>(type)); }

}  // namespace ui::help
