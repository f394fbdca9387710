#pragma once

#include "engine/Layer.h"
#include "shared/AutoObserver.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace scene::welcome {

class AreaListPanel;
class RecentlyList;

// The area chooser: the recent areas above a scrolled grid of all; modal while visible.
class SelectAreaWindow : public engine::Layer {
public:
    static SelectAreaWindow* create();
    // The newest window, which an area item hides once chosen.
    static SelectAreaWindow* current() { return newest; }
    ~SelectAreaWindow() override;

    bool init() override;
    void registerTouchHandler() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void uiUpdate();
    void onCloseClick(engine::Object* sender);

    AreaListPanel* getPanel() const { return panel; }
    RecentlyList* getRecentlyList() const { return recently; }
    engine::Label* getLoadingLabel() const { return loadingLabel; }

private:
    static SelectAreaWindow* newest;

    RecentlyList* recently = nullptr;
    AreaListPanel* panel = nullptr;
    engine::ScrollView* scroll = nullptr;
    engine::Label* loadingLabel = nullptr;
    shared::AutoObserver observer;
};

}  // namespace scene::welcome
