/*
 * Declares a panel node that is built for one uid and reports back to its owner through a single
 * callback taking a byte code. InteractiveWindow creates it first and hands over the callback
 * afterwards, so the callback is still empty while the panel is being built. The widgets are kept
 * as plain pointers that start out null and can be read through getters. The on... methods take
 * server-style result bytes or a tip box state, and the observer member belongs to the object so
 * that bindings can be tied to it.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/Node.h"
#include "entities/Enums.h"
#include "entities/GameEnums.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "ui/TipBoxState.h"

namespace engine {
class CharMapLabel;
class ColorLayer;
class Label;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
class Scale9Button;
}  // namespace ui

namespace ui::slave {

// The interaction tab: six interactions (three for VIP players), the day's count, the cool-down
// cover, and resist and ransom for a slave or release for a master.
class InteractPanle : public engine::Node {
public:
    using RequestHandler = shared::function<void(unsigned char)>;
    // Sizes the interaction button array, so it is also the exclusive upper bound for
    // getInteractionButton.
    static constexpr std::size_t kInteractionCount = 6;

    static InteractPanle* create(unsigned int uid);

    using engine::Node::init;
    virtual bool initWithPanle(unsigned int uid);
    // Takes the handler by value and moves it into the member, so a second call replaces the first
    // handler instead of adding to it.
    void setClickHandler(RequestHandler handler) { requestHandler = std::move(handler); }
    void onEnter() override;
    void onExit() override;

    void onRefresh();
    void updateCooldown(float dt);
    void onMenuClick(engine::Object* sender);
    void onSlaveInteractive(std::uint8_t result, entities::CurrencyType currency, std::uint32_t amount);
    void onSlaveResist(std::uint8_t result);
    void onSlaveRansom(std::uint8_t result);
    void onSlaveRelease(std::uint8_t result);

    bool isMasterView() const { return masterView; }
    // The index is not checked: it must be below kInteractionCount, so 0 to 5. The result is null
    // until that slot has been filled.
    Button* getInteractionButton(std::size_t index) const { return interactionButtons[index]; }
    Scale9Button* getResistButton() const { return resistButton; }
    Scale9Button* getRansomButton() const { return ransomButton; }
    Button* getReleaseButton() const { return releaseButton; }
    Button* getAvatarButton() const { return avatarButton; }
    engine::Label* getCountLabel() const { return countLabel; }
    engine::Sprite* getVipCaption() const { return vipCaption; }
    engine::Label* getResistCounter() const { return resistCounter; }
    // Has its own range, 0 to 2, because rewardLabels holds three entries and not
    // kInteractionCount; the index is not checked here either.
    engine::Label* getRewardLabel(std::size_t index) const { return rewardLabels[index]; }
    engine::ColorLayer* getCover() const { return cover; }
    engine::CharMapLabel* getCoverCountdown() const { return coverCountdown; }

private:
    void initWithHead();
    void initWithRelation();
    void initWithLayer();
    void initWithCover();
    void request(unsigned char code);
    void setInteractionsEnabled(bool enabled);
    bool cooldownRunning();
    void interactVip(std::uint32_t type);
    void onFreed(TipBoxState state);
    void onVipConfirmed(TipBoxState state);
    void onResistBought(TipBoxState state);
    void onRansomConfirmed(TipBoxState state);
    void onReleaseConfirmed(TipBoxState state);
    void showFreed();

    unsigned int uid = 0;
    bool masterView = false;
    std::uint16_t rewardLevel = 0;
    std::uint32_t vipInteraction = 0;
    // The empty braces set each slot to null, which lets a caller tell an unfilled slot from a
    // built button.
    std::array<Button*, kInteractionCount> interactionButtons{};
    Scale9Button* resistButton = nullptr;
    Scale9Button* ransomButton = nullptr;
    Button* releaseButton = nullptr;
    Button* avatarButton = nullptr;
    engine::Label* countLabel = nullptr;
    engine::Sprite* vipCaption = nullptr;
    engine::Label* resistCounter = nullptr;
    std::array<engine::Label*, 3> rewardLabels{};
    engine::ColorLayer* cover = nullptr;
    engine::Sprite* coverCaption = nullptr;
    engine::CharMapLabel* coverCountdown = nullptr;
    RequestHandler requestHandler;
    shared::AutoObserver observer;
};

}  // namespace ui::slave
