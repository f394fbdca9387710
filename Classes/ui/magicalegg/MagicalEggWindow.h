#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/ScrollViewDelegate.h"
#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"
#include "ui/TipBoxState.h"
#include "ui/magicalegg/GoodsType.h"

namespace engine {
class Label;
class NineSlice;
class ScrollView;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
class LayoutBox;
class Scale9Button;
class ScrollBar;
}  // namespace ui

namespace ui::magicalegg {

class LuckyLayer;
class RewardLayer;

// The egg lottery: its countdown, the featured prizes, the smash buttons, the last prizes and the
// lucky feed.
class MagicalEggWindow : public BigWindow, public engine::ScrollViewDelegate {
public:
    static constexpr std::uint32_t kHammer = 2010200;
    static constexpr std::uint32_t kDiamondsPerHammer = 20;
    static constexpr std::size_t kFeatured = 6;
    // The toast of a smash's prizes is cut to this many bytes.
    static constexpr std::size_t kToastBytes = 1024;

    // Null when the resource gate opened the download window instead.
    static MagicalEggWindow* open();
    static MagicalEggWindow* create();
    ~MagicalEggWindow() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    void onMenuClick(engine::Object* sender);
    void onConfirm(TipBoxState state);
    void onResult(std::uint8_t result);
    void onRefresh();
    void onPlayEffect();
    void onShowReward();
    void onShowEgg();
    void onReward();
    void onLucky();
    void onEnabled();
    void onShowItems();
    void updateServerCdTime(float dt);
    // Ticks the countdown from now, drawn at once.
    void startCountdown();

    // The toast text of the last smash's prizes.
    static std::string rewardText();
    // Open when the opening time is unset or reached, and an end time is set.
    static bool isRunning();
    // The egg's nine-slice panel of that size, added to the parent.
    static engine::NineSlice* addPanel(engine::Node* parent, const engine::Size& size, const engine::Point& at);

    Button* getSmashButton(std::size_t index) const { return smashButtons[index]; }
    Scale9Button* getPoolButton() const { return poolButton; }
    Button* getStoreButton() const { return storeButton; }
    engine::Label* getHammerCount() const { return hammerCount; }
    engine::Label* getCaption() const { return caption; }
    engine::Label* getCountdown() const { return countdown; }
    engine::Label* getCountLine() const { return countLine; }
    LayoutBox* getFeaturedBox() const { return featuredBox; }
    engine::Sprite* getEgg() const { return egg; }
    engine::Sprite* getEffect() const { return effect; }
    RewardLayer* getRewardLayer() const { return rewardLayer; }
    LuckyLayer* getLuckyLayer() const { return luckyLayer; }

private:
    void buildEgg();
    void buildButtons(const engine::Point& eggCentre, float barBottom);
    void buildBrowserButtons();
    void buildRightPanel();
    engine::ScrollView* addScrollView(engine::Node* content, float height, const engine::Point& at, ScrollBar** bar);
    void smash(std::uint8_t eggs, std::uint32_t hammers);
    void leaveFor(GoodsType type);
    void setSmashEnabled(bool enabled);
    static void showContent(engine::ScrollView* view, engine::Node* content, ScrollBar* bar);

    std::array<Button*, 3> smashButtons{};
    Scale9Button* poolButton = nullptr;
    Button* storeButton = nullptr;
    engine::Label* hammerCount = nullptr;
    engine::Label* caption = nullptr;
    engine::Label* countdown = nullptr;
    engine::Label* countLine = nullptr;
    LayoutBox* featuredBox = nullptr;
    engine::Sprite* eggBackground = nullptr;
    engine::Sprite* egg = nullptr;
    engine::Sprite* effect = nullptr;
    RewardLayer* rewardLayer = nullptr;
    LuckyLayer* luckyLayer = nullptr;
    engine::ScrollView* rewardView = nullptr;
    engine::ScrollView* luckyView = nullptr;
    ScrollBar* rewardBar = nullptr;
    ScrollBar* luckyBar = nullptr;
    std::uint8_t pendingEggs = 0;
    shared::AutoObserver observer;
};

}  // namespace ui::magicalegg
