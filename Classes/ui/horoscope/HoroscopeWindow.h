#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
}

namespace ui {
class Button;
class ClickableNode;
class LayoutBox;
}  // namespace ui

namespace ui::horoscope {

class StarFortuneItem;

// Star divination: five sources of which the current stage's divines, an area of up to 24 results
// to pick into the star bag, sell or merge, and the ways to the star bag and the score exchange.
class HoroscopeWindow : public BigWindow {
public:
    static constexpr std::uint8_t kNoAction = 255;
    static constexpr std::uint8_t kOneKeyTag = 10;
    static constexpr std::uint8_t kMergeTag = 11;
    static constexpr std::uint8_t kPickAllTag = 12;
    static constexpr std::uint8_t kSellAllTag = 13;
    static constexpr std::uint8_t kStarBagTag = 14;
    static constexpr std::uint8_t kExchangeTag = 15;
    static constexpr unsigned kSources = 5;
    static constexpr size_t kAreaSize = 24;

    static HoroscopeWindow* create();
    static void open();
    ~HoroscopeWindow() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Whether the star guide may ask for a pick: results, a free place and one pickable star.
    bool checkCanPickup() const;
    ClickableNode* getPickupBtn() const { return pickupButton; }

    Button* getSourceButton(unsigned stage) const { return stage < sources.size() ? sources[stage] : nullptr; }
    ClickableNode* getButtonByTag(int tag) const;
    const std::map<std::uint16_t, StarFortuneItem*>& getAreaItems() const { return areaItems; }
    engine::Label* getFreeLabel() const { return freeLabel; }
    engine::Label* getPointsLabel() const { return pointsLabel; }
    engine::Label* getGoldLabel() const { return goldLabel; }
    engine::Label* getFreeItemLabel() const { return freeItemLabel; }
    std::uint8_t getLastAction() const { return lastAction; }

private:
    void initMiddleUI();
    void addHeader();
    void addSources();
    void addActionRow();
    void moveHighlight();
    void onHoroscopePropUpdate();
    void onHoroscopeUpdate();
    void onPick(std::uint8_t result, std::uint16_t key);
    void onSell(std::uint8_t result, std::uint16_t key);
    void onBagUpdate();
    void onMenuHandler(engine::Object* sender);
    void onClickStart(engine::Object* sender);
    void onVipConfirm(TipBoxState state);
    void onFusionConfirm(TipBoxState state);
    void announceLastStar();
    void armSharePrompt();
    bool HoroscopeIsDo() const;
    void divine(std::uint8_t tag);
    void divineAll();
    void pickFilter();
    void sellFilter();
    void fusionFilter();
    // Stars the service no longer lists leave with the animation; the rest come back enabled.
    // Only the answered star: another tapped one still waits for its own answer.
    void settlePending(std::uint16_t key, bool picked);
    void removeAreaItem(engine::Node* item);
    void layoutArea();

    LayoutBox* area = nullptr;
    std::map<std::uint16_t, StarFortuneItem*> areaItems;
    std::vector<StarFortuneItem*> pending;
    std::vector<Button*> sources;
    engine::Sprite* highlight = nullptr;
    ClickableNode* pickupButton = nullptr;
    std::vector<ClickableNode*> buttons;
    engine::Label* freeLabel = nullptr;
    engine::Label* pointsLabel = nullptr;
    engine::Label* goldLabel = nullptr;
    engine::Label* freeItemLabel = nullptr;
    std::uint8_t lastAction = kNoAction;
    std::uint8_t lastStage = 0;
    std::uint8_t shareArmed = 0;
    shared::AutoObserver observer;
};

}  // namespace ui::horoscope
