#pragma once

#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"

namespace ui::combatreport {

class ReportList;

// The notices of fights that happened while the player was away; closes with the last one.
class CombatReportWindow : public BigWindow {
public:
    static CombatReportWindow* open();
    static CombatReportWindow* create();

    bool init() override;
    void onUpdate();

    ReportList* getList() const { return list; }

private:
    ReportList* list = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::combatreport
