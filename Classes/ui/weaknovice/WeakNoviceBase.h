#pragma once

#include <cstdint>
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
namespace scene::main {
class MainMenuLayer;
}
namespace ui {
class BigWindow;
class TabItem;
}  // namespace ui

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

    // The running scene's main city, or null.
    static scene::MainScene* runningMainScene();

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
    // The middle of the node's content on the screen: where a control drawn around its position is.
    static engine::Point worldCentre(const engine::Node* node);
    // The node or a parent still runs an action: where it stands on the screen is not yet final.
    static bool isMoving(const engine::Node* node);
    static engine::Size screenSize();
    static engine::Point screenCentre();
    // Moves the guide onto the running scene at its origin, above every window.
    void lift();
    // Replaces the mask by one whose clear rectangle has its lower-left corner at (world).
    HighlightMask* newMask(float width, float height, const engine::Point& at, bool corners, int z = 0,
                           int priority = -128);
    void removeMask();
    // A new mask whose clear rectangle, the node's size times scale, lies on the node's origin
    // (its lower-left corner there) or is centred on its middle.
    HighlightMask* newMaskOn(const engine::Node* node, float scale, int priority = -128);
    HighlightMask* newMaskCentredOn(const engine::Node* node, float scale, int priority = -128);
    // The running main scene's menu layer, or null.
    static scene::main::MainMenuLayer* cityMenu();
    // Adds effect/guide/<name>.animate.plist of each name to the animation cache.
    static void addGuideAnimations(std::initializer_list<const char*> names);
    // Hole on the main menu's item (unscaled; the tool bars unfolded first when asked), ring
    // "around0" at its centre, and the arrow at its origin plus (ax width + dx, ay height + dy).
    // Null, and the guide ended, without the item.
    engine::Node* pointMenuItem(scene::main::MainMenuLayer::Item item, const engine::Point& factor,
                                const engine::Point& extra, float rotation, bool unfold = false);
    // At the window's scale: hole on its tab item, ring "around4" at the tab's centre and an arrow
    // pointing up from arrowDy (scaled) below it. Null, and the guide ended, without that tab.
    ui::TabItem* pointTabItem(ui::BigWindow* window, unsigned index, float arrowDy);
    // Attaches the handler to the window's tab event, once per window.
    void attachTabEvent(ui::BigWindow* window, const shared::function<void(int)>& handler);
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
    std::uint32_t tabWindowId = 0;
    bool lifting = false;
    bool holdingQueue = false;
};

}  // namespace ui::weaknovice
