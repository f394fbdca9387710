/*
 * Declares the layer that holds the worn and bagged stars, with the place numbers and drag limits
 * its gesture code relies on. The window holding it sets the back action and can switch the guide
 * mode on. Place numbers are the common key: they index the items, the bag data and the move
 * requests. The touch callbacks share touched, startPosition and dragging during one gesture,
 * while mergeFrom and mergeOnto carry a proposed merge over to the answer of its confirm box.
 */
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "ui/QvLayer.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
}


namespace ui {
class Button;
}

namespace ui::horoscope {

class StarFortuneItem;

// Eight worn places around the portrait and sixteen bag places; stars are dragged between them
// to wear, take off, move and merge.
class StarFortuneLayer : public QvLayer {
public:
    using BackAction = shared::function<void(std::uint8_t)>;
    static constexpr std::uint16_t kWornPlaces = 8;
    static constexpr std::uint16_t kFirstBagPlace = 10;
    // Places 10 to 25 make sixteen; 8 and 9 belong to neither range and have no item.
    static constexpr std::uint16_t kLastBagPlace = 25;
    static constexpr float kDragDistance = 35;
    // A drop that hits no place counts as taking off or putting on only at or left of this x.
    static constexpr float kTakeOffX = -50;

    static StarFortuneLayer* create();
    ~StarFortuneLayer() override;

    bool init() override;
    void onEnter() override;

    void setBackAction(const BackAction& action) { backAction = action; }
    // Null for a number without an item, such as 8 or 9.
    StarFortuneItem* getItemByIndex(std::uint8_t place) const;
    engine::Label* getPowerLabel() const { return powerLabel; }
    Button* getMergeButton() const { return mergeButton; }
    Button* getHoroscopeButton() const { return horoscopeButton; }
    // While on, a star dropped on an empty bag place goes back instead of moving.
    void setGuide(bool on) { guide = on; }

    void initWithData();

    bool checkTouchEnabled(engine::Touch* touch) override;
    void qvTouchesBegan(const engine::Point& point) override;
    void qvTouchesMoved(const engine::Point& point) override;
    void qvTouchesEnded(const engine::Point& point) override;
    void qvTapGesture(const engine::Point& point) override;
    void qvLongTapGesture(const engine::Point& point) override;
    void qvDoubleTapGesture(const engine::Point& point) override;

private:
    void onMenuHandler(engine::Object* sender);
    StarFortuneItem* itemForPoint(const engine::Point& point, bool openOnly, const StarFortuneItem* except) const;
    engine::Point homeOf(std::uint16_t place) const;
    void dropOn(StarFortuneItem* target, const engine::Point& point);
    void dropOnNothing(const engine::Point& point);
    void returnTouched();
    bool placed(std::uint16_t place) const;
    bool sharesWornAttribute(std::uint16_t place) const;
    // The first open empty place of the range, or -1.
    int firstFreePlace(std::uint16_t first, std::uint16_t last) const;
    void twoStarFusionFilter(StarFortuneItem* dragged, StarFortuneItem* target);
    void onTwoStarConfirm(TipBoxState state);
    void fusionFilter();
    void onBagFusionConfirm(TipBoxState state);

    BackAction backAction;
    // Where the touched star stood when the gesture began, not where the finger was.
    engine::Point startPosition;
    // Keyed by place; the pointers are not owning, as the items are children of the layer.
    std::map<std::uint16_t, StarFortuneItem*> items;
    std::vector<engine::Point> wornPositions;
    Button* mergeButton = nullptr;
    Button* horoscopeButton = nullptr;
    engine::Label* powerLabel = nullptr;
    StarFortuneItem* touched = nullptr;
    StarFortuneItem* dropTarget = nullptr;
    std::uint16_t mergeFrom = 0;
    std::uint16_t mergeOnto = 0;
    bool dragging = false;
    bool guide = false;
    shared::AutoObserver observer;
};

}  // namespace ui::horoscope
