/*
 * Declares the tab as a layer that is also the delegate of its own description scroll view,
 * together with the table row describing a card. The widgets are held by the node tree once they
 * have been added to it, so the class deletes none of them, and the getters hand out the same
 * unowned pointers.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/ScrollViewDelegate.h"
#include "shared/AutoObserver.h"
#include "ui/TipBoxState.h"

namespace engine {
class CharMapLabel;
class Label;
class Object;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
class ProgressBar;
class ScrollBar;
}  // namespace ui

namespace ui::vip {

class VipItem;

// The VIP window's status tab: standing, remaining time, the weekly gift entry and the cards.
class VipBuys : public engine::Layer, public engine::ScrollViewDelegate {
public:
    // Row of the card table; months identifies it, and lines is how many numbered texts follow
    // titleKey.
    struct Card {
        std::uint8_t months;
        unsigned icon;
        std::uint32_t price;
        const char* titleKey;
        unsigned lines;
    };
    static const Card kCards[3];
    static constexpr std::uint8_t kOpenMode = 1;

    static VipBuys* create();
    static const Card* cardOf(std::uint8_t months);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onRefresh();
    void onCareItem(std::uint8_t months);
    void onMenuClick(engine::Object* sender);
    void onConfirmOpen(TipBoxState state);
    void onExperienceChanged(std::uint32_t experience);
    void onLevelChanged(std::uint16_t level);
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    engine::Label* getStatusLabel() const { return statusLabel; }
    engine::Label* getDayLabel() const { return dayLabel; }
    engine::Label* getRemainLabel() const { return remainLabel; }
    Button* getWeekButton() const { return weekButton; }
    Button* getOpenButton() const { return openButton; }
    Button* getFriendButton() const { return friendButton; }
    engine::Node* getWeekGlow() const { return weekGlow; }
    const std::vector<VipItem*>& getCards() const { return cards; }
    std::uint8_t getSelectedKind() const { return selectedKind; }
    engine::ScrollView* getDescription() const { return description; }
    engine::CharMapLabel* getExperienceLabel() const { return experienceLabel; }
    engine::CharMapLabel* getNeededLabel() const { return neededLabel; }

private:
    void layoutHead(engine::Sprite* head);
    void layoutCards();
    void layoutButtons();
    void layoutDescription();
    void refreshExperience();
    void refreshTime();
    void refreshWeekGlow();
    void startCountdown();
    // Scheduled each second by startCountdown, hence the float parameter, which the body ignores.
    void countdown(float dt);

    // This bar and the two number labels may be null, so each use tests them.
    ProgressBar* experienceBar = nullptr;
    engine::CharMapLabel* experienceLabel = nullptr;
    engine::CharMapLabel* neededLabel = nullptr;
    engine::Label* statusLabel = nullptr;
    engine::Label* dayLabel = nullptr;
    engine::Label* remainLabel = nullptr;
    Button* weekButton = nullptr;
    Button* openButton = nullptr;
    Button* friendButton = nullptr;
    // Holds the cards that could be made, in table order; it can be shorter than kCards.
    std::vector<VipItem*> cards;
    engine::ScrollView* description = nullptr;
    ScrollBar* scrollBar = nullptr;
    // Null whenever no glow is on weekButton; refreshWeekGlow is its only writer.
    engine::Node* weekGlow = nullptr;
    // Months of the chosen card, 0 until onEnter picks the first one.
    std::uint8_t selectedKind = 0;
    // Passed to each bind_observer call that ties a callback to this layer.
    shared::AutoObserver observer;
};

}  // namespace ui::vip
