#include "ui/combatreport/CombatReportWindow.h"

#include <string>

namespace ui::combatreport {

PlainFeatureWindow* CombatReportWindow::open() {
    return openKind(WINDOW_NONE, std::string("CombatReportWindow::open()"));
}

}  // namespace ui::combatreport
