#pragma once

#include <cstdint>

#include "ui/weaknovice/WeakHandle.h"
#include "ui/weaknovice/WeakNoviceBase.h"

namespace ui {
class TipBox;
}
namespace ui::story {
class StorySweepWindow;
}

namespace ui::weaknovice {

// Guide 14: from the quest tracker through a story stage's sweep, its start and its speed-up,
// following the nodes the story screens and the message box offer, and the sweep results.
class NoviceStorySweep : public WeakNoviceBase {
public:
    // Below this much energy no sweep can run.
    static constexpr unsigned MinEnergy = 10;
    static constexpr std::uint8_t ConfirmStep = 3;

    static NoviceStorySweep* create();
    void show(engine::Node* node) override;

    std::uint8_t getStep() const { return step; }

private:
    void pointTarget(engine::Node* node);
    void pointSweep(engine::Node* node);
    void pointStartSweep(engine::Node* node);
    void pointConfirm(engine::Node* node);
    void onSweep();
    void pointAccelerate(ui::story::StorySweepWindow* window);
    void onAccelerate(bool inside);
    void pointFinish();
    void onClick(bool inside);
    // The confirm box went: unconfirmed, the guide points at the speed-up again.
    void watchBox(float dt);

    std::uint8_t step = 0;
    WeakHandle<ui::story::StorySweepWindow> sweepWindow;
    WeakHandle<ui::TipBox> box;
    bool sweepAttached = false;
};

}  // namespace ui::weaknovice
