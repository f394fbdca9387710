#pragma once

#include <array>

#include "engine/Layer.h"
#include "engine/ScrollViewDelegate.h"
#include "entities/Enums.h"
#include "shared/AutoObserver.h"

namespace engine {
class Sprite;
}

namespace ui::army {

class ArmyStrip;
class AvatarItem;
namespace formation {
class ArmyItem;
}

// Tab 1 of the army window: army types dragged from the list onto the places beside the hero,
// between them, or back onto the list. It shows the formation only as the server reports it.
class FormationPanel : public engine::Layer, public engine::ScrollViewDelegate {
public:
    // Drag tags: where the drag started.
    static constexpr int kFromList = 0;
    static constexpr int kFromFormation = 1;

    static FormationPanel* create();
    bool init() override;

    void setBtnEnable(bool enabled);
    // Null past the list's end.
    engine::Node* getItemByIndex(unsigned char index) const;
    void uiUpdate();

    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

    AvatarItem* getPlacedAvatar() const { return placedAvatar; }
    AvatarItem* getDragAvatar() const { return dragAvatar; }
    ArmyStrip* getStrip() const { return strip; }
    // 0 and 1 the left place, 2 the hero, 3 and 4 the right place.
    engine::Sprite* getMarker(size_t index) const { return markers[index]; }
    bool isIdle() const { return idle; }

private:
    engine::Node* createItem(entities::ArmyType type);
    void startDrag(int tag, entities::ArmyType type, engine::Touch* touch);
    void endDrag();
    void checkDragging() const;

    std::array<engine::Sprite*, 5> markers{};
    AvatarItem* placedAvatar = nullptr;
    AvatarItem* dragAvatar = nullptr;
    ArmyStrip* strip = nullptr;
    bool idle = true;
    bool placedWasVisible = false;
    shared::AutoObserver observer;
};

}  // namespace ui::army
