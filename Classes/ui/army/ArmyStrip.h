#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/ScrollViewDelegate.h"
#include "entities/Enums.h"
#include "shared/function.h"

namespace engine {
class ScrollView;
}

namespace ui {
class Button;
}

namespace ui::army {

// The paged row of the nine army types at the foot of the barrack and formation panels: it moves
// only by its two arrows, one type a step.
class ArmyStrip : public engine::Node, public engine::ScrollViewDelegate {
public:
    static constexpr int kTypeCount = 9;
    static constexpr float kStep = 115;
    static constexpr float kLastOffset = -345;

    using ItemFactory = shared::function<engine::Node*(entities::ArmyType)>;

    static ArmyStrip* create(const ItemFactory& factory);
    using engine::Node::init;
    bool init(const ItemFactory& factory);

    // The start offset for a character level, kept inside the arrows' range.
    static float initialOffset(unsigned level);
    void scrollForLevel(unsigned level);

    void onLeftClick(engine::Object* sender);
    void onRightClick(engine::Object* sender);
    void setArrowsEnabled(bool enabled);

    engine::Node* getContainer() const;
    engine::ScrollView* getScrollView() const { return scrollView; }
    Button* getLeftArrow() const { return leftArrow; }
    Button* getRightArrow() const { return rightArrow; }
    const std::vector<engine::Node*>& getItems() const { return items; }

private:
    Button* makeArrow(float rotation, float x, void (ArmyStrip::*click)(engine::Object*));
    void moveBy(float dx);

    engine::ScrollView* scrollView = nullptr;
    Button* leftArrow = nullptr;
    Button* rightArrow = nullptr;
    std::vector<engine::Node*> items;
};

}  // namespace ui::army
