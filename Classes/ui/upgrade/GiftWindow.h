#pragma once

#include <cstdint>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace ui {
class LayoutBox;
}

namespace ui::upgrade {

class GiftMessage;

// The next five-level gift of the profession: claimed with take when due, else next closes; a
// claim reply replaces the window with the following gift's.
class GiftWindow : public BaseWindow {
public:
    // A claim unanswered this long gives the take button back.
    static constexpr float kClaimReplySeconds = 10;

    static GiftWindow* open(GiftMessage* message);
    ~GiftWindow() override;

    virtual bool initWithMessage(GiftMessage* message);
    void onExit() override;
    void onMenuClick(engine::Object* sender);
    void showNextLevelGift();

    Button* getTakeButton() const { return takeButton; }
    Button* getNextButton() const { return nextButton; }
    LayoutBox* getGrid() const { return grid; }
    engine::Sprite* getCaption() const { return caption; }
    bool isLastGift() const { return lastGift != 0; }

private:
    void addCaption(bool due, std::uint16_t giftLevel);
    void addGrid(std::uint16_t giftLevel);
    void addButtons(bool due);
    void onClaimTimeout(float);
    // Ends the chain's message, once, and lets the tutorial go on.
    void endChain();

    std::uint8_t lastGift = 0;
    LayoutBox* grid = nullptr;
    engine::Sprite* caption = nullptr;
    Button* takeButton = nullptr;
    Button* nextButton = nullptr;
    GiftMessage* message = nullptr;
    bool replyHandlerAttached = false;
    bool handedOn = false;
    bool ended = false;
    shared::AutoObserver observer;
};

}  // namespace ui::upgrade
