#pragma once

#include <span>

#include "ui/WindowsType.h"
#include "ui/weaknovice/WeakHandle.h"
#include "ui/weaknovice/WeakNoviceBase.h"

namespace ui {
class BaseWindow;
class Button;
}  // namespace ui
namespace ui::help {
class HelperWindow;
}

namespace ui::weaknovice {

// The gold and soul guides: the menu's helper button, then the hub's purchase button, whose press
// ends the guide as it opens the purchase window.
class HelperGuideBase : public WeakNoviceBase {
public:
    static constexpr float StepDelay = 0.05f;

    void show(engine::Node* node) override;

    ui::help::HelperWindow* getHelperWindow() const;

protected:
    explicit HelperGuideBase(dal::WeakNoviceType guide);

    virtual ui::Button* purchaseButton(const ui::help::HelperWindow& window) const = 0;
    virtual std::span<const BubbleRun> menuRuns() const = 0;
    virtual std::span<const BubbleRun> hubRuns() const = 0;

private:
    void pointHelpMenu();
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    void pointPurchaseButton(float dt);
    void onClick(bool inside);

    WeakHandle<ui::help::HelperWindow> hub;
};

}  // namespace ui::weaknovice
