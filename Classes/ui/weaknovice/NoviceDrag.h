#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

namespace engine {
class Sprite;
}

namespace ui::weaknovice {

// A hand that presses at one point, drags to another and lets go, over and over until stopped.
class NoviceDrag : public engine::Node {
public:
    static constexpr float PressDelay = 0.3f;
    static constexpr float DragSeconds = 1.0f;

    static NoviceDrag* create();
    bool init() override;

    // Both points in world coordinates.
    void play(const engine::Point& start, const engine::Point& end);
    void stop();

    bool isPlaying() const { return playing; }
    // Where the hand presses and lets go, in world coordinates.
    engine::Point getStart() const { return convertToWorldSpace(startPoint); }
    engine::Point getEnd() const { return convertToWorldSpace(endPoint); }
    engine::Node* getHand() const { return hand; }
    engine::Sprite* getOpenHand() const { return openHand; }
    engine::Sprite* getPressHand() const { return pressHand; }
    engine::Sprite* getPressPoint() const { return pressPoint; }
    engine::Sprite* getReleaseEffect() const { return releaseEffect; }

private:
    void run();
    void press();
    void moveEnd();

    bool playing = false;
    engine::Node* hand = nullptr;
    engine::Sprite* pressPoint = nullptr;
    engine::Sprite* releaseEffect = nullptr;
    engine::Sprite* openHand = nullptr;
    engine::Sprite* pressHand = nullptr;
    engine::Point startPoint;
    engine::Point endPoint;
};

}  // namespace ui::weaknovice
