#pragma once

#include "ui/WindowsType.h"
#include "ui/weaknovice/WeakHandle.h"
#include "ui/weaknovice/WeakNoviceBase.h"

namespace ui {
class BaseWindow;
}
namespace ui::friends {
class FriendWindow;
}

namespace ui::weaknovice {

// Guide 20: the main menu's friend button, the friend window's add tab, then its add-all button.
class NoviceFriend : public WeakNoviceBase {
public:
    static constexpr float StepDelay = 0.05f;
    static constexpr unsigned AddTab = 5;

    static NoviceFriend* create();
    void show(engine::Node* node) override;

private:
    void pointFriendMenu();
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    void pointAddTab(float dt);
    void onTabChange(int tab);
    void pointAllAddBtn();
    void onClick(bool inside);

    WeakHandle<ui::friends::FriendWindow> friendWindow;
};

}  // namespace ui::weaknovice
