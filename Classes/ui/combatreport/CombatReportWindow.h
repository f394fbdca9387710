#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::combatreport {

// Least form: logs what it was opened with; the window itself is still to come.
class CombatReportWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::combatreport
