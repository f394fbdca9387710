#pragma once

#include <cstdint>

#include "ui/weaknovice/ArmyGuideBase.h"

namespace ui::weaknovice {

// Guide 27: the army button, the swordsman, its upgrade up to level 10, the formation tab and a
// drag of the swordsman into the formation.
class NoviceSwordsman : public ArmyGuideBase {
public:
    static constexpr unsigned FormationTab = 1;
    static constexpr std::uint16_t LastGuidedLevel = 9;

    static NoviceSwordsman* create();
    void show(engine::Node* node) override;

protected:
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window) override;
    void onTabChange(int tab) override;
    void onFormation() override;
    void onUpgrade() override;

private:
    void pointSwordsman(float dt);
    void onArmySelect();
    void onLargeMask(bool inside);
    void pointFormationTab();
    static bool swordsmanToUpgrade();

    std::uint32_t panelId = 0;
};

}  // namespace ui::weaknovice
