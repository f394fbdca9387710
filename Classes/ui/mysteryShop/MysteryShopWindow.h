#pragma once

#include <cstdint>

#include "dal/MysteryShop.h"
#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine

namespace entities {
struct LuckyPlayerInfo;
}

namespace ui {
class Button;
}

namespace ui::mysteryShop {

class LeftPart;
class RightPart;

// The mystery shop: the rolled offer with its countdown and paid refresh, the catalogue tabs, the
// rare items and the lucky buyers.
class MysteryShopWindow : public BigWindow {
public:
    static constexpr unsigned kRefreshPrice = 35;

    // Null when the resource gate opened its download window instead.
    static MysteryShopWindow* open();
    static MysteryShopWindow* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onBeforeSelectTab(int index) override;
    void updateFreshTime(float dt);
    void clickFreshItems(engine::Object* sender);

    LeftPart* getLeftPart() const { return leftPart; }
    RightPart* getRightPart() const { return rightPart; }
    engine::Label* getBuyCountLabel() const { return buyCountLabel; }
    engine::Label* getScoreLabel() const { return scoreLabel; }
    engine::Label* getCountdownLabel() const { return countdownLabel; }
    Button* getRefreshButton() const { return refreshButton; }
    bool isRefreshInFlight() const { return refreshInFlight; }

private:
    void layoutLabels();
    void initDataHandler();
    void setOtherCountHandler();
    void handleLuckyInfoFresh(dal::LuckPlayerInfoFreshType type, entities::LuckyPlayerInfo* info);
    void buyItemResult(std::uint8_t result, std::uint32_t value);
    void refreshItemsResult(std::uint8_t result, std::uint32_t value);
    void onRefreshAnswer(TipBoxState state);
    // Sends the refresh unless one is in flight.
    void freshItemsActive();

    bool refreshInFlight = false;
    // The end time of cooldown 14 an automatic refresh was sent for: one per end time.
    std::int64_t autoRefreshedEnd = -1;
    shared::AutoObserver observer;
    engine::Sprite* scoreSprite = nullptr;
    LeftPart* leftPart = nullptr;
    RightPart* rightPart = nullptr;
    engine::Label* buyCountLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Sprite* timeSprite = nullptr;
    engine::Label* countdownLabel = nullptr;
    Button* refreshButton = nullptr;
};

}  // namespace ui::mysteryShop
