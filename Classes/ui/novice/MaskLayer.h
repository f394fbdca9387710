#pragma once

#include <cstdint>
#include <string>

#include "engine/Layer.h"
#include "engine/Types.h"
#include "shared/function.h"
#include "ui/novice/CircleEffect.h"

namespace engine {
class Sprite;
}

namespace ui::novice {

class NoviceArrow;

// The forced tutorial's pointer: an arrow and a ring over one target, and a touch filter that
// lets only touches on the ring through. One instance for the process, moved between scenes; it
// draws no dimming of its own.
class MaskLayer : public engine::Layer {
public:
    // Half the side of the square around the ring's centre that lets touches through.
    static constexpr float PassHalfSide = 58;
    static constexpr int TouchPriority = -128;

    static MaskLayer* getInstance();
    static MaskLayer* sharedMaskLayer() { return getInstance(); }
    // Takes the layer out of its parent, then drops the instance.
    static void destroyInstance();
    ~MaskLayer() override;

    bool init() override;

    // Points the arrow and the ring; both points are in the container's coordinates (the running
    // scene when it is null). With follow the pair keeps to the target's origin each frame.
    void show(engine::Node* target, const char* text, std::uint8_t direction, CircleEffect effect,
              const engine::Point& ring, const engine::Point& arrow, bool swallow, bool follow,
              engine::Node* container = nullptr);
    void showWithContainer(engine::Node* container, engine::Node* target, const char* text, std::uint8_t direction,
                           CircleEffect effect, const engine::Point& ring, const engine::Point& arrow, bool swallow,
                           bool follow);
    // No arrow, no ring: every touch is swallowed until the next reset.
    void showMask(engine::Node* container);
    void resetMask();
    // Fired by a touch inside the ring's square; add it after show, which drops it.
    void addCallback(const shared::function<void()>& callback);

    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void update(float dt) override;

    // Shown: in a container or a scene.
    bool isShown() const { return getParent() != nullptr; }
    // A bare mask: swallowing with neither arrow nor ring.
    bool isBare() const;
    bool isSwallowing() const { return swallow; }
    bool isFollowing() const { return follow; }
    // The followed node while it lives, else null.
    engine::Node* getTarget() const;
    // The key of the step shown last, for logs and checks.
    const std::string& getText() const { return text; }
    NoviceArrow* getArrow() const { return arrow; }
    engine::Sprite* getRing() const { return ring; }

    // Set after show: every touch is claimed, the ring's square too.
    bool blockAllTouches = false;

private:
    MaskLayer() = default;

    void setCircleVisible(CircleEffect effect);
    void attachTo(engine::Node* container);
    bool insideRing(const engine::Point& world) const;
    void fireCallback();

    NoviceArrow* arrow = nullptr;
    engine::Sprite* ring = nullptr;
    engine::Point offset;
    std::uint32_t targetId = 0;
    std::string text;
    bool follow = false;
    bool swallow = false;
    shared::function<void()> callback;
    // Counts resets and new callbacks, so a fired callback knows whether it was replaced.
    std::uint32_t callbackGeneration = 0;
};

}  // namespace ui::novice
