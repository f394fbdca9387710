#pragma once

#include "shared/AutoObserver.h"
#include "ui/TipBox.h"
#include "ui/story/BaseDropWindow.h"

namespace entities {
struct StoryTpl;
}

namespace ui {
class Button;
}

namespace ui::story {

// The stage popup of a chapter marker: level, cost, today's runs (and hell purchases), drops, and
// the attack and sweep buttons.
class StoryDropWindow : public BaseDropWindow {
public:
    static constexpr float kNoviceDelay = 0.05f;
    static constexpr int kHellBuyPrice = 165;

    static StoryDropWindow* open(const entities::StoryTpl& story);
    static StoryDropWindow* createWithStoryTpl(const entities::StoryTpl& story);
    // Energy of one run by mode.
    static std::uint16_t energyCost(std::int32_t mode);
    // Hell purchases left today, never below 0; -1 for the modes without purchases.
    static int buysLeft(const entities::StoryTpl& story);

    using BaseDropWindow::init;
    virtual bool initWithStoryTpl(const entities::StoryTpl& story);
    void onEnter() override;

    void onMenuItemClick(engine::Object* sender);
    void onBuyClick(engine::Object* sender);
    void onConfirmBuyClick(TipBoxState state);
    void confirmAttack(TipBoxState state);
    void onLimitChange();
    void checkNovice(float dt);

    Button* getAttackItem() const { return attackItem; }
    Button* getSweepItem() const { return sweepItem; }
    Button* getBuyButton() const { return buyButton; }

private:
    void addButtons();
    void showBuyButton(int runsLeft, int buys);
    void sweep();
    void attack();
    // The first failed check's toast key, or null when the stage may be entered.
    const char* attackRefusal() const;
    void enter();
    TipBox::StateHandler confirmHandler();

    const entities::StoryTpl* storyTpl = nullptr;
    bool sweepShown = false;
    Button* attackItem = nullptr;
    Button* sweepItem = nullptr;
    Button* buyButton = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::story
