/*
 * Declares the window that ties the offer list to its refresh controls. State is small: one flag
 * for a request that is out, one for the automatic refresh already sent, and the end time that
 * flag belongs to. The widgets are made in init, and the public refresh methods rely on them, so
 * they must not be called earlier.
 */
#pragma once

#include <cstdint>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"
#include "ui/TipBoxState.h"

namespace engine {
class CharMapLabel;
class Label;
class Object;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
class Scale9Button;
}  // namespace ui

namespace ui::quest {

class RewardQuestListPanel;

// The bounty hall: today's offers, the accepts left, and free, paid and timed refreshes.
class RewardQuestWindow : public BaseWindow {
public:
    // Diamonds the player must have before the paid refresh asks for confirmation.
    static constexpr std::uint64_t kRefreshPrice = 10;

    static void open();
    static RewardQuestWindow* create();
    bool init() override;
    void onEnter() override;

    void refreshQuest();
    void layoutUI();
    void updateRefreshTime(float seconds);
    void refreshQuestActive(bool byPlayer);
    void onConfirmRefresh(TipBoxState state);
    void onCdListUpdate();
    void onMenuClick(engine::Object* sender);

    RewardQuestListPanel* getOffers() const { return offers; }
    engine::Label* getAcceptsLabel() const { return acceptsLabel; }
    engine::Label* getCountdown() const { return countdownLabel; }
    Scale9Button* getFreeButton() const { return freeButton; }
    Scale9Button* getPaidButton() const { return paidButton; }
    engine::CharMapLabel* getFreeCounter() const { return freeCounter; }
    Button* getHelpButton() const { return helpButton; }

private:
    void showAccepts();
    void showFreeCounter();

    RewardQuestListPanel* offers = nullptr;
    engine::Label* acceptsLabel = nullptr;
    engine::Label* diamondLabel = nullptr;
    engine::Label* boundDiamondLabel = nullptr;
    engine::Sprite* countdownSprite = nullptr;
    engine::Label* countdownLabel = nullptr;
    Scale9Button* freeButton = nullptr;
    engine::CharMapLabel* freeCounter = nullptr;
    Scale9Button* paidButton = nullptr;
    Button* helpButton = nullptr;
    // True from sending a refresh until refreshQuest runs; meanwhile no second request goes out
    // and the countdown is not updated.
    bool refreshPending = false;
    // Keeps the automatic refresh to one per end time.
    bool autoRefreshSent = false;
    // The countdown the automatic refresh was sent for; only a new one allows the next.
    std::int64_t refreshEndTime = 0;
    // Ties the data events and the tip box answer to the window's lifetime.
    shared::AutoObserver observer;
};

}  // namespace ui::quest
