/*
 * Declares a window that lets the player draw lottery prizes and shows them in two places, a ring
 * and a row. onRefresh rebuilds the ring lists, onLotteryClick sets the counters for one spin, and
 * timed steps move them on. pending links a request to the update that answers it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace ui {
class Button;
class LayoutBox;
}  // namespace ui

namespace ui::vip {

class TurnItem;

// The VIP lottery: a ring of prizes the server draws from, a highlight that runs around it to
// the prize drawn, and the row of the cycle's prizes.
class VipTurn : public BigWindow {
public:
    static constexpr std::uint32_t kTicketTplId = 102;
    // Draws in one cycle and cells in the drawn row; at this stage, or with this many results,
    // onRefresh turns the draw buttons off.
    static constexpr unsigned kCycleDraws = 8;
    static constexpr unsigned kLaps = 4;
    static constexpr float kIdleSeconds = 1.0f;
    // Wait before the closing step of a spin; earlier waits are this divided by the steps still to
    // go, such as 0.2 seconds with four left.
    static constexpr float kLastStepSeconds = 0.8f;
    enum Pending { PENDING_NONE = 0, PENDING_SINGLE = 1, PENDING_ALL = 2 };

    static VipTurn* open();
    static VipTurn* create();
    // Steps of a spin from position b to a on a ring of n prizes: three laps and the way on.
    static unsigned spinSteps(unsigned a, unsigned b, unsigned n);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void closeWindow(bool playSound) override;
    void onRefresh();
    void onLotteryFun();
    void onLotteryClick();
    void onMenuClick(engine::Object* sender);

    const std::vector<TurnItem*>& getRingCells() const { return ringCells; }
    const std::vector<TurnItem*>& getRunList() const { return runList; }
    const std::array<TurnItem*, kCycleDraws>& getDrawnCells() const { return drawnCells; }
    engine::Label* getLeftLabel() const { return leftLabel; }
    engine::Label* getCostLabel() const { return costLabel; }
    engine::Label* getTicketLabel() const { return ticketLabel; }
    Button* getDrawButton() const { return drawButton; }
    Button* getDrawAllButton() const { return drawAllButton; }
    unsigned getPosition() const { return position; }
    unsigned getTotalSteps() const { return totalSteps; }
    unsigned getStepsDone() const { return stepsDone; }
    bool isSpinning() const { return spinning; }
    bool isIdleRunning() const { return idleRunning; }

private:
    void layoutFrame();
    engine::Label* fieldLabel(float x);
    void setButtonsEnabled(bool enabled);
    void rebuildRing();
    void fillDrawn();
    void startIdle();
    void stopIdle();
    void idleStep(float dt);
    void onLottery(float dt);
    void afterSpin(float dt);
    void onDrawAllAnswer(TipBoxState state);
    void onExitAnswer(TipBoxState state);

    std::vector<TurnItem*> ringCells;
    // The cells of ringCells that carry a lottery id, in ring order; the highlight runs over
    // these. rebuildRing replaces both lists together.
    std::vector<TurnItem*> runList;
    std::array<TurnItem*, kCycleDraws> drawnCells{};
    LayoutBox* drawnRow = nullptr;
    // Index into runList of the cell to light next; during a spin it can equal the list size until
    // the next step wraps it.
    unsigned position = 0;
    unsigned lapsDone = 0;
    unsigned stepsDone = 0;
    unsigned totalSteps = 0;
    unsigned lapsToRun = kLaps;
    // Set before a request goes out; onLotteryFun reads it to choose between a spin and a plain
    // refresh.
    Pending pending = PENDING_NONE;
    bool spinning = false;
    bool idleRunning = false;
    engine::Label* leftLabel = nullptr;
    engine::Label* costLabel = nullptr;
    engine::Label* ticketLabel = nullptr;
    Button* drawButton = nullptr;
    Button* drawAllButton = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::vip
