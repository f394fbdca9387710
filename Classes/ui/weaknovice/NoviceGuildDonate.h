#pragma once

#include <cstdint>

#include "ui/weaknovice/WeakHandle.h"
#include "ui/weaknovice/WeakNoviceBase.h"

namespace ui::guild {
class GuildInfoWindow;
}

namespace ui::weaknovice {

// Guide 21, shown by the guild home window: four texts that touches walk through, then the home
// tab's donate button. It ends with the home under it.
class NoviceGuildDonate : public WeakNoviceBase {
public:
    static constexpr std::uint8_t TextSteps = 3;
    static constexpr std::uint8_t ButtonStep = 4;

    static NoviceGuildDonate* create();
    bool init() override;
    // The node must be the guild home window; the guide lies on the running scene above it.
    void show(engine::Node* node) override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    std::uint8_t getStep() const { return step; }

protected:
    void onLeftUnended() override;

private:
    void nextStep();
    void pointDonate(engine::Node* button);
    void onClick(bool inside);
    void watchHome(float dt);
    // The home tab's donate button; null (and the guide ended) once the home is gone.
    engine::Node* donateButton();

    std::uint8_t step = 0;
    WeakHandle<engine::Node> target;
    WeakHandle<ui::guild::GuildInfoWindow> home;
};

}  // namespace ui::weaknovice
