#pragma once

#include "ui/weaknovice/ArmyGuideBase.h"

namespace ui::weaknovice {

// Forced step 18, chained by the army card: the army button, the formation tab, a drag into the
// formation, then the close button. Its end fires the finish event without finish().
class NoviceArmy : public ArmyGuideBase {
public:
    static constexpr unsigned FormationTab = 1;

    static NoviceArmy* create();
    void show(engine::Node* node) override;

    bool isFormationDone() const { return formationDone; }

protected:
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window) override;
    void onTabChange(int tab) override;
    void onFormation() override;

private:
    void pointDescription(float dt);
    void onClick(bool inside);
    void noviceDrag(bool inside);
    void end();

    bool formationDone = false;
};

}  // namespace ui::weaknovice
