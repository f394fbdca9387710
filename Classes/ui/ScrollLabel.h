#pragma once

#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/ScrollViewDelegate.h"
#include "shared/function.h"

namespace engine {
class CharMapLabel;
class ScrollView;
class Sprite;
}  // namespace engine

namespace ui {

enum ScrollNumberType {
    SCROLL_NUMBER_RANGE = 0,   // 1 to the maximum
    SCROLL_NUMBER_PRESET = 1,  // scrollLabelPresetValues
};

// The preset quantities, with two empty slots at each end.
extern const std::string scrollLabelPresetValues;

// A horizontal number wheel: numbers in 107-point slots dragged under a selection frame; released,
// the wheel settles on the nearest slot once its offset has stopped changing.
class ScrollLabel : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static constexpr float kSlotWidth = 107;
    static constexpr int kTouchPriority = -128;
    static constexpr float kPollSeconds = 0.1f;
    static constexpr float kSnapSeconds = 0.5f;

    // A maximum of 0 means 20.
    static ScrollLabel* create(ScrollNumberType type, unsigned maxValue);
    static ScrollLabel* create(ScrollNumberType type);

    bool init() override;
    // Jumps to the value's slot (values below 1 count as 1); nothing before a first selection.
    void setPublicNodePos(float value);
    // The selected number, 0 when none is.
    int getValue() const;
    void clean();

    const std::vector<std::string>& getValues() const { return values; }
    const std::vector<engine::CharMapLabel*>& getValueLabels() const { return valueLabels; }
    engine::ScrollView* getScrollView() const { return scrollView; }
    engine::Node* getContainer() const { return container; }
    engine::CharMapLabel* getSelectedLabel() const { return selectedLabel; }

    void onExit() override;
    void registerTouchHandler() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    // Called whenever a label is found under the frame.
    shared::function<void()> updateHandler;

private:
    void fillValues();
    void addValueLabels(float height);
    // Scales the label under the frame up and selects it.
    void getLayerByPostion();
    void pollSettled(float dt);
    void setNodePos();
    // The list index of a text, or -1.
    int indexOf(const std::string& text) const;

    unsigned maxValue = 20;
    engine::Node* container = nullptr;
    engine::Sprite* selectionFrame = nullptr;
    ScrollNumberType numberType = SCROLL_NUMBER_RANGE;
    std::vector<std::string> values;
    std::vector<engine::CharMapLabel*> valueLabels;
    float lastOffset = 0;
    float pollOffset = 0;
    bool moving = false;
    engine::CharMapLabel* selectedLabel = nullptr;
    engine::ScrollView* scrollView = nullptr;
};

}  // namespace ui
