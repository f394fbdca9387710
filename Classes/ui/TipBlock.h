#pragma once

#include "engine/Layer.h"

namespace ui {

// The busy blocker: one full-screen layer with a turning icon that swallows every touch while the
// game waits.
class TipBlock : public engine::Layer {
public:
    // Nothing but a log line when a blocker exists already; otherwise adds one to the running
    // scene. Auto-close 0 stays until close.
    static void show(float autoCloseSeconds, float maskOpacity);
    // Removes the blocker shown now, if any.
    static void close();
    static bool isShown() { return gTipBlock != nullptr; }
    static TipBlock* current() { return gTipBlock; }

    TipBlock();
    ~TipBlock() override;

    using engine::Layer::init;
    bool init(float autoCloseSeconds, float maskOpacity);
    void autoClose(float seconds);
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

private:
    static TipBlock* gTipBlock;
};

}  // namespace ui
