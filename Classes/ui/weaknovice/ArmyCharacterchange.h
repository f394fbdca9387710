#pragma once

#include "ui/weaknovice/WeakNoviceBase.h"

namespace ui::weaknovice {

// Guide 13: a hole over the army window's nature panel; a touch inside it ends the guide.
class ArmyCharacterchange : public WeakNoviceBase {
public:
    static ArmyCharacterchange* create();
    // Takes the army window; shows above it on the running scene.
    void show(engine::Node* window) override;

private:
    void onClick(bool inside);
};

}  // namespace ui::weaknovice
