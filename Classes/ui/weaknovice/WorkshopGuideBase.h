#pragma once

#include <cstdint>
#include <span>

#include "ui/WindowsType.h"
#include "ui/weaknovice/WeakHandle.h"
#include "ui/weaknovice/WeakNoviceBase.h"

namespace ui {
class BaseWindow;
}
namespace ui::workshop {
class WorkshopWindow;
}

namespace ui::weaknovice {

// What one workshop guide gives the opening the five of them share.
struct WorkshopOpening {
    dal::WeakNoviceType type;
    // Names under effect/guide/ whose animation files the opening loads.
    std::span<const char* const> animations;
    std::span<const BubbleRun> text;
    // The bubble at (screen width/2 - 100, screen height/2 - 100) instead of (360, screen height/2 - 100).
    bool centredBubble;
    // The menu's workshop button is made visible first.
    bool revealButton;
};

// The opening of the workshop guides: the main menu's workshop button, then, 0.05 s after the
// workshop window opened, the guide's first workshop step. Closing any window, or opening
// another one while no workshop is open, ends the guide. Handlers on the workshop's events are
// attached once, however often the window opens again.
class WorkshopGuideBase : public WeakNoviceBase {
public:
    static constexpr float StepDelay = 0.05f;
    static constexpr float RingScale = 0.7f;

    ui::workshop::WorkshopWindow* getWorkshopWindow() const;
    engine::Node* getTarget() const { return target.get(); }

protected:
    // The opening: ends at once when the flag is set or the quest is done or gone.
    void openWorkshop(engine::Node* node, const WorkshopOpening& opening);
    // Keeps the registry's workshop window; schedules the first step on an opening, else ends.
    virtual void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    // Called 0.05 s after each opening while the workshop window is open.
    virtual void pointWorkshopStep() = 0;

    void setTarget(engine::Node* node) { target.reset(node); }
    // Lifts the guide and takes the window's scale; false (finished) without the workshop window.
    bool enterWorkshop();
    // A new mask whose clear rectangle lies on the node (lower-left corner at its origin), its size
    // times scale.
    HighlightMask* maskOn(engine::Node* node, float scale, int priority = -128);
    // The same, centred on the node's origin (item slots and tip buttons draw centred).
    HighlightMask* maskCentredOn(engine::Node* node, float scale, int priority = -128);
    // The node's centre in world space, its size times scale.
    static engine::Point centreOf(engine::Node* node, float scale);
    // Target, mask, ring around4 and arrow (arrowDrop s below it) on the window's tab item; the
    // tab handler attached once per window. False (finished) when the tab bar has no such tab.
    bool pointTab(unsigned index, float arrowDrop);
    virtual void onTabChange(int tab);
    // The workshop service's reply handler, attached once.
    void attachWorkshopReply();
    virtual void onSeverCallback(std::uint16_t opcode, bool success);

private:
    bool pointWorkshopMenu(const WorkshopOpening& opening);
    void runWorkshopStep(float dt);

    WeakHandle<ui::workshop::WorkshopWindow> window;
    WeakHandle<engine::Node> target;
    // The window whose tab event the guide listens to.
    std::uint32_t tabWindowId = 0;
    bool replyAttached = false;
};

}  // namespace ui::weaknovice
