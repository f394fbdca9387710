#pragma once

#include "ui/BigWindow.h"
#include "ui/army/ArmyTabs.h"

namespace ui::army {

class BarrackPanel;
class FormationPanel;
class MercenaryPanel;

// The army types, their formation and the hired friends, one tab each.
class ArmyWindow : public BigWindow {
public:
    static constexpr unsigned kGuideLevel = 40;

    // Nothing but the download window while a type-7 or type-8 army stands in the formation
    // without its asset pack.
    static void open(ArmyTabs tab);
    static ArmyWindow* create(ArmyTabs tab);
    virtual bool initWithTab(ArmyTabs tab);

    bool onBeforeSelectTab(int tab) override;
    void onEnter() override;
    void novice(float dt);

    BarrackPanel* barrackPanel = nullptr;
    FormationPanel* formationPanel = nullptr;
    MercenaryPanel* mercenaryPanel = nullptr;
    bool tabLocked = false;
};

}  // namespace ui::army
