#pragma once

#include <vector>

#include "engine/Layer.h"
#include "ui/DirectionType.h"

namespace engine {
class NineSlice;
}

namespace ui {

// The info bubble: a frame holding a description, placed beside the node it describes on the
// first side where it fits; a touch outside closes it and goes on to what lies below.
class TipInfo : public engine::Layer {
public:
    static constexpr int kTag = 5201984;

    // Replaces the bubble shown; nothing without a running scene.
    static void show(engine::Node* target, engine::Node* content, bool closeButton, bool closeOnInsideTouch);

    bool initWithInfo(engine::Node* target, engine::Node* content, bool closeButton, bool closeOnInsideTouch);
    void onCloseClick(engine::Object* sender);

    engine::Point getTargetMiddlePositon() const;
    engine::Point getTipPositonByDirection(const engine::Point& middle, DirectionType direction) const;
    engine::Point getTipAdjustPositon();

    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    engine::NineSlice* getFrame() const { return frame; }
    const std::vector<int>& getDirections() const { return directions; }

private:
    bool fitsOnScreen(const engine::Point& centre) const;

    bool closeOnInsideTouch = false;
    engine::NineSlice* frame = nullptr;
    engine::Node* content = nullptr;
    engine::Node* target = nullptr;
    std::vector<int> directions;
};

}  // namespace ui
