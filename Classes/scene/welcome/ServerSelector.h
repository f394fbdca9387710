#pragma once

#include "engine/Node.h"
#include "shared/AutoObserver.h"

namespace engine {
class Label;
}

namespace ui {
class Button;
}

namespace scene {

namespace welcome {
class SelectAreaWindow;
}

// The chosen area's name and state, with the button that opens the area window.
class ServerSelector : public engine::Node {
public:
    static ServerSelector* create();
    bool init() override;

    void uiUpdate();
    void showAreaListWin();
    void onSelectClick(engine::Object* sender);
    // The localized state of an area flag.
    static const char* flagText(int flag);

    welcome::SelectAreaWindow* getAreaWindow() const { return areaWindow; }
    engine::Label* getAreaLabel() const { return areaLabel; }
    ui::Button* getSelectButton() const { return selectButton; }

private:
    ui::Button* selectButton = nullptr;
    engine::Label* areaLabel = nullptr;
    welcome::SelectAreaWindow* areaWindow = nullptr;
    shared::AutoObserver observer;
};

}  // namespace scene
