#include "ui/guild/warehouse/WarehouseWindow.h"

#include <string>

namespace ui::guild {

PlainFeatureWindow* WarehouseWindow::open() { return openKind(WINDOW_GUILD_WAREHOUSE, std::string("WarehouseWindow::open()")); }

}  // namespace ui::guild
