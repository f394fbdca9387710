#pragma once

#include "engine/Layer.h"
#include "shared/function.h"
#include "ui/TipBoxState.h"

namespace engine {
class NineSlice;
}

namespace entities {
class ItemInfo;
}

namespace ui {

class Button;
class Scale9Button;

// The modal message box: a frame in the middle of the screen holding a content node, with a close
// button and one or two text buttons; it blocks every touch below it and reports the pressed
// button to its handler after it has gone.
class TipBox : public engine::Layer {
public:
    static constexpr int kTag = 5201995;
    static constexpr int kOnTopPriority = -10000;
    static constexpr int kPriority = -129;

    enum TipBoxType {
        TIPBOX_INFO = 0,
        TIPBOX_ALERT = 1,
        TIPBOX_CONFIRM = 2,
    };

    using StateHandler = shared::function<void(TipBoxState)>;

    // Texts are localized by the caller. Without a running scene nothing is shown.
    static void confirm(engine::Node* content, const StateHandler& handler, bool dim, float autoCloseSeconds, bool onTop);
    static void confirm(const char* text, const StateHandler& handler, bool dim, float autoCloseSeconds, bool onTop);
    static void alert(engine::Node* content, const StateHandler& handler, bool dim, float autoCloseSeconds, bool onTop);
    static void alert(const char* text, const StateHandler& handler, bool dim, float autoCloseSeconds, bool onTop);
    static void alert(const char* text, bool dim, float autoCloseSeconds, bool onTop);
    // No buttons: it ends by its time only.
    static void info(const char* text, bool dim, float autoCloseSeconds);

    static engine::Node* createLabel(const char* text);
    // The nine-slice of a frame of a loaded sheet with equal caps; null (logged) when missing.
    static engine::NineSlice* frameOf(const char* name, float cap);
    // The box's pop: the frame scales by 0.95 and back, that many times.
    static void popFrame(engine::Node* frame, int times);
    static engine::Node* createFinishCDTip(int cost);
    static engine::Node* createDiamondTip(const char* key, int amount);
    static engine::Node* createSellConfirmTip(const entities::ItemInfo& item, unsigned count);
    static engine::Node* createStarFusionRightTip(float width, const char* value, const char* name,
                                                  const engine::Rgb& colour);

    // False when the frame image does not load.
    bool initWithType(TipBoxType type, engine::Node* content, const StateHandler& handler, bool dim,
                      float autoCloseSeconds, bool onTop);
    void show();
    void onMenuItemClick(engine::Object* sender);
    void autoClose(float seconds);

    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    bool isOnTop() const { return onTop; }
    float getFrameScale() const { return frameScale; }
    engine::NineSlice* getFrame() const { return frame; }
    Button* getCloseButton() const { return closeButton; }
    Scale9Button* getConfirmButton() const { return confirmButton; }
    Scale9Button* getCancelButton() const { return cancelButton; }

private:
    static void open(TipBoxType type, engine::Node* content, const StateHandler& handler, bool dim,
                     float autoCloseSeconds, bool onTop);
    void addButtons(TipBoxType type);
    void raiseNoviceHook(float);
    void pop(int times);

    bool onTop = false;
    float frameScale = 0;
    engine::NineSlice* frame = nullptr;
    Button* closeButton = nullptr;
    Scale9Button* confirmButton = nullptr;
    Scale9Button* cancelButton = nullptr;
    StateHandler stateHandler;
};

}  // namespace ui
