#pragma once

#include "ui/weaknovice/ArmyGuideBase.h"

namespace ui::weaknovice {

// Guide 23: the army button, then the army window's mercenary tab.
class NoviceMercenary : public ArmyGuideBase {
public:
    static constexpr unsigned MercenaryTab = 2;

    static NoviceMercenary* create();
    void show(engine::Node* node) override;

protected:
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window) override;
    void onTabChange(int tab) override;

private:
    void pointMercenaryTab(float dt);
};

}  // namespace ui::weaknovice
