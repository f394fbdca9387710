#pragma once

#include <initializer_list>
#include <span>

#include "dal/WeakNoviceType.h"
#include "engine/Layer.h"
#include "engine/Types.h"
#include "scene/main/MainMenuLayer.h"
#include "shared/AutoObserver.h"
#include "shared/Event.h"
#include "ui/weaknovice/DirectionType.h"

namespace engine {
class Sprite;
}
namespace scene {
class MainScene;
}

namespace ui::weaknovice {

class HighlightMask;
class WeakNoviceGuider;

// One run of a guide bubble: a localized key, its colour, whether it starts a new line, its pad.
struct BubbleRun {
    const char* key;
    engine::Rgb colour;
    bool newLine;
    signed char pad;
};

constexpr BubbleRun white(const char* key, bool newLine = false, signed char pad = -1) {
    return BubbleRun{key, engine::Rgb{255, 255, 255}, newLine, pad};
}
constexpr BubbleRun red(const char* key, bool newLine = false, signed char pad = -1) {
    return BubbleRun{key, engine::Rgb{255, 0, 0}, newLine, pad};
}
constexpr BubbleRun yellow(const char* key, bool newLine = false, signed char pad = -1) {
    return BubbleRun{key, engine::Rgb{255, 255, 0}, newLine, pad};
}
constexpr BubbleRun green(const char* key, bool newLine = false, signed char pad = -1) {
    return BubbleRun{key, engine::Rgb{0, 255, 0}, newLine, pad};
}
constexpr BubbleRun blue(const char* key, bool newLine = false, signed char pad = -1) {
    return BubbleRun{key, engine::Rgb{0, 0, 255}, newLine, pad};
}
constexpr BubbleRun magenta(const char* key, bool newLine = false, signed char pad = -1) {
    return BubbleRun{key, engine::Rgb{255, 0, 255}, newLine, pad};
}

// The layer every feature guide and forced lesson derives from: show closes the feature windows,
// adds the guide and records its flag; finish ends it once. It carries the drawing aids the
// guides share (mask, bubble, arrow, ring) as children.
class WeakNoviceBase : public engine::Layer {
public:
    static constexpr float FrameSeconds = 0.15f;

    ~WeakNoviceBase() override;

    // Adds the guide to node, or to the running scene when null.
    virtual void show(engine::Node* node);
    virtual void finish();
    // True when the quest tied to the guide's type is done or gone.
    bool isQuestFinish() const;

    void onExit() override;

    // Fired once by finish.
    shared::Event<void()> finishEvent;
    // Fired when the guide leaves the scene without finish (it never will then).
    shared::Event<void()> leftEvent;

    dal::WeakNoviceType getType() const { return type; }
    bool isFinished() const { return finished; }
    bool isHoldingQueue() const { return holdingQueue; }
    float getScaleFactor() const { return scaleFactor; }
    HighlightMask* getMask() const { return mask; }
    WeakNoviceGuider* getGuider() const { return guider; }
    engine::Sprite* getArrow() const { return arrow; }
    engine::Sprite* getRing() const { return ring; }

protected:
    WeakNoviceBase() = default;

    static engine::Point worldOrigin(const engine::Node* node);
    static engine::Size screenSize();
    static engine::Point screenCentre();
    // The running scene's main city, or null.
    static scene::MainScene* runningMainScene();
    // The hole on a main-menu item of the running city, the ring "around0" at its centre and the
    // arrow above its origin by heightFactor item heights plus extra; null, with nothing placed,
    // without that item.
    engine::Node* pointMenuItem(scene::main::MainMenuLayer::Item item, bool unfold, float heightFactor, float extra,
                                float rotation);
    // Moves the guide onto the running scene at its origin, above every window.
    void lift();
    // Replaces the mask by one whose clear rectangle has its lower-left corner at (world).
    HighlightMask* newMask(float width, float height, const engine::Point& at, bool corners, int z = 0,
                           int priority = -128);
    void removeMask();
    // The arrow, made on first use (z-order 1), at a rotation in degrees; shown.
    engine::Sprite* placeArrow(const engine::Point& at, float rotation);
    void hideArrow();
    // Replaces the ring by one playing effect/guide/<name>.
    engine::Sprite* placeRing(const char* name, const engine::Point& at, float scale);
    void removeRing();
    // The bubble, made on first use (z-order 1): cleaned, moved and written.
    WeakNoviceGuider* writeBubble(const engine::Point& at, std::span<const BubbleRun> runs, DirectionType direction);
    WeakNoviceGuider* writeBubble(const engine::Point& at, std::initializer_list<BubbleRun> runs,
                                  DirectionType direction) {
        return writeBubble(at, std::span<const BubbleRun>(runs.begin(), runs.size()), direction);
    }
    // No other popup starts until releaseQueue, or until the guide leaves the scene unended.
    void holdQueue();
    void releaseQueue();
    // The guide left the scene without finish: frees what holds others up.
    virtual void onLeftUnended();


    WeakNoviceGuider* guider = nullptr;
    HighlightMask* mask = nullptr;
    engine::Sprite* arrow = nullptr;
    engine::Sprite* ring = nullptr;
    shared::AutoObserver observer;
    dal::WeakNoviceType type = dal::WEAK_NOVICE_NONE;
    bool finished = false;
    float scaleFactor = 1.0f;

private:
    bool lifting = false;
    bool holdingQueue = false;
};

}  // namespace ui::weaknovice
