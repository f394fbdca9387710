#pragma once

#include <array>
#include <cstdint>

#include "engine/Layer.h"
#include "entities/Enums.h"
#include "shared/AutoObserver.h"

namespace engine {
class Sprite;
}

namespace ui {
class Button;
class LayoutBox;
class Tabs;
}  // namespace ui

namespace ui::army {

namespace mercenary {
class ItemSlot;
class ItemsPanel;
}  // namespace mercenary

// Tab 2 of the army window: friends dragged from the list onto the six battle places, between
// places, or off them onto the list to dismiss them. It shows the places as the server reports them.
class MercenaryPanel : public engine::Layer {
public:
    static constexpr int kFromPlace = 0;
    static constexpr int kFromList = 1;
    static constexpr int kPlaceCount = 6;

    static MercenaryPanel* create();
    bool init() override;

    void showHelp();
    bool selectTab(int tab);
    virtual bool onBeforeSelectTab(int tab);
    void setTabVisible(unsigned index, bool visible);
    void uiUpdate();

    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

    // Null for a grid that is none of the six places.
    mercenary::ItemSlot* findPlace(std::uint32_t grid) const;
    mercenary::ItemsPanel* getList(size_t index) const { return lists[index]; }
    mercenary::ItemSlot* getDragSlot() const { return dragSlot; }
    engine::Sprite* getRightBackground() const { return rightBackground; }
    Button* getHelpButton() const { return helpButton; }
    Tabs* getTabs() const { return tabs; }
    bool isIdle() const { return idle; }

private:
    void buildLeft();
    void buildRight();
    void onHelpClick(engine::Object* sender);
    void startDrag(int tag, mercenary::ItemSlot* source);
    void dropOnPlace(mercenary::ItemSlot* place, std::uint32_t uid);
    void dropNewFriend(mercenary::ItemSlot* place, std::uint32_t uid, std::uint32_t held);
    void endDrag();
    void checkDragging() const;

    engine::Sprite* leftBackground = nullptr;
    LayoutBox* placeBox = nullptr;
    std::array<mercenary::ItemSlot*, kPlaceCount> places{};
    mercenary::ItemSlot* dragSlot = nullptr;
    engine::Sprite* rightBackground = nullptr;
    Button* helpButton = nullptr;
    Tabs* tabs = nullptr;
    std::array<mercenary::ItemsPanel*, 2> lists{};
    bool idle = true;
    shared::AutoObserver observer;
};

}  // namespace ui::army
