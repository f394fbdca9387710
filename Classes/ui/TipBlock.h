#pragma once

#include "engine/Layer.h"

namespace ui {

// The busy blocker: one full-screen layer that swallows every touch while the game waits.
class TipBlock : public engine::Layer {
public:
    // Nothing when a blocker exists already; otherwise adds one to the running scene.
    static void show(float autoCloseSeconds, float maskOpacity);
    // Removes the blocker shown now, if any.
    static void close();
    static bool isShown() { return gTipBlock != nullptr; }

    TipBlock();
    ~TipBlock() override;

private:
    static TipBlock* gTipBlock;
};

}  // namespace ui
