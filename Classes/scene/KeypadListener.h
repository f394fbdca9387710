#pragma once

#include "engine/KeypadDispatcher.h"
#include "engine/Object.h"
#include "ui/TipBoxState.h"

namespace scene {

// The device's back key: asks once, on top of everything, whether to leave the game.
class KeypadListener : public engine::Object, public engine::KeypadDelegate {
public:
    void keyBackClicked() override;
    void keyMenuClicked() override {}

    // Ends the application when the player confirmed.
    static void confirmExit(ui::TipBoxState state);
};

}  // namespace scene
