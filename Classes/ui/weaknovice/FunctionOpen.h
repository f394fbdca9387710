#pragma once

#include "engine/Layer.h"
#include "shared/Event.h"
#include "ui/weaknovice/FunctionOpenType.h"

namespace scene::main {
class MainMenuLayer;
}

namespace ui::weaknovice {

// Least form of the "new function" card: showing it logs and ends it at once.
class FunctionOpen : public engine::Layer {
public:
    static FunctionOpen* create(FunctionOpenType kind);
    using engine::Layer::init;
    bool init(FunctionOpenType kind);
    void show(scene::main::MainMenuLayer* menu);

    // Fired once when the card (and its chained guide) has ended.
    shared::Event<void()> finishEvent;
    FunctionOpenType getKind() const { return kind; }

private:
    FunctionOpenType kind = FUNCTION_OPEN_HOROSCOPE;
};

}  // namespace ui::weaknovice
