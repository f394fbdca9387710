#pragma once

#include <cstdint>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace entities {
struct CDListInfo;
}

namespace ui {
class Button;
}

namespace ui::impose {

// Collects the council's tax: a few collections a day, each followed by a cooldown that can be
// finished for diamonds; a collection is refused when the gold would reach the capacity.
class ImposeWindow : public BaseWindow {
public:
    static constexpr std::uint32_t kCapacityWithoutWarehouse = 150000;
    static constexpr int kOpenLevel = 14;

    static void open();
    static ImposeWindow* create();
    // (council level + warehouse level) x 1000, the level sum taken in 16 bits.
    static std::uint32_t imposeGoldYield();
    // The warehouse's value at its level, or 150000 without one.
    static std::uint32_t goldCapacity();

    bool init() override;
    void initPanel();
    void onMenuClick(engine::Object* sender);
    void uiUpdate();
    void cdUpdate();
    void timeUpdate(float dt);
    void confirmFinishCD(TipBoxState state);

    engine::Label* getYieldLabel() const { return yieldLabel; }
    engine::Label* getCountLabel() const { return countLabel; }
    engine::Label* getStateLabel() const { return stateLabel; }
    Button* getImposeButton() const { return imposeButton; }
    Button* getSpeedUpButton() const { return speedUpButton; }
    bool isCollectionPending() const { return collectionPending; }

private:
    static const entities::CDListInfo* taxEntry();
    void onImpose();
    void onSpeedUp();

    engine::Label* yieldLabel = nullptr;
    engine::Label* countLabel = nullptr;
    engine::Label* stateLabel = nullptr;
    Button* imposeButton = nullptr;
    Button* speedUpButton = nullptr;
    bool collectionPending = false;
    // Collections left when the pending one was asked for, -1 without a tax entry; the toast
    // waits for fewer.
    std::int32_t collectionsAtPress = 0;
    shared::AutoObserver observer;
};

}  // namespace ui::impose
