#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "scene/NoviceCheckGate.h"
#include "shared/AutoObserver.h"
#include "ui/weaknovice/FunctionOpenType.h"

namespace ui::weaknovice {
class WeakNoviceBase;
}

namespace scene::main {

class MainCityLayer;
class MainMenuLayer;

// The forced tutorial in the city: keeps the city and the menu behind the tutorial mask and, at
// each step, hands over to the guide that teaches it.
class MainCityNovice : public engine::Node {
public:
    static constexpr float kCheckDelay = 0.2f;

    static MainCityNovice* create(MainCityLayer* city, MainMenuLayer* menu);
    using engine::Node::init;
    bool init(MainCityLayer* city, MainMenuLayer* menu);
    void onEnter() override;
    void onExit() override;

    void checkNovice();
    // Points the forced-tutorial mask at the barrack, the city view held still; no step asks for it.
    void pointBarrackUpgrade();

private:
    void scheduledCheck(float dt);
    void onStepUpdate() { checkNovice(); }
    void onDramaCallback(signed char code);
    void onNextNovice();
    void catchUpStoryFight();
    // At 15, 17 and 20 a listed unfinished quest of the step sets it back one step; the step now.
    std::uint32_t realign(std::uint32_t step);
    void act(std::uint32_t step);
    // Frees the city for the step's guide: the mask reset, with enableMenu the menu too.
    void release(bool enableMenu);
    void showCard(std::uint32_t step, ui::weaknovice::FunctionOpenType kind);
    // Shows the guide on this node; its finish checks again.
    void showGuide(std::uint32_t step, ui::weaknovice::WeakNoviceBase* guide);
    void onGuideFinished();

    MainCityLayer* city_ = nullptr;
    MainMenuLayer* menu_ = nullptr;
    shared::AutoObserver observer_;
    NoviceCheckGate gate_;
};

}  // namespace scene::main
