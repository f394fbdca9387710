/*
 * Declares a window that keeps all progress of its light run in its own fields, so that separate
 * callbacks can continue it. The index, steps, totalSteps, laps and mode fields are shared between
 * the methods that take a dt and the ones that take results, onUpdate and onPull. The two static
 * helpers work from their arguments alone and can be called without a window. Widget pointers
 * start out null, so their getters return null until the window has been built.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
// Forward declarations are enough here because the header only holds pointers to these types; code
// that calls into them has to include their full headers.
class CharMapLabel;
class Label;
}  // namespace engine

namespace entities {
class ItemTpl;
struct GuildItemInfo;
}  // namespace entities

namespace ui::guild {

class AltarItem;
class ItemSlot;

// The guild altar: blessings for contribution, drawn by the server and shown as a light running
// around a ring of ten prizes until it stops on the drawn one.
class AltarWindow : public BaseWindow {
public:
    static constexpr std::uint32_t kCost = 20;
    static constexpr std::uint8_t kOneKeyMin = 10;
    static constexpr int kRing = 10;
    static constexpr int kSpinRounds = 71;

    // The values are fixed and the enum is unscoped with a byte underneath, so an enumerator can
    // be stored in the plain byte field mode without a cast.
    enum Mode : std::uint8_t { ONE_KEY = 0, SINGLE = 1, IDLE = 2, WAITING = 3 };

    static AltarWindow* open();
    static AltarWindow* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void closeWindow(bool playSound) override;

    void onRefresh();
    void onMenuClick(engine::Object* sender);
    void onUpdate(std::uint8_t result);
    void onPull(std::uint32_t waitingTplid);
    // The steps a spin from the current index takes to end on ring position b.
    static int spinSteps(int b, int c);
    // The one-key toast: templates summed in their first order, a "|" after every third.
    static std::string oneKeyText(const std::vector<std::unique_ptr<entities::GuildItemInfo>>& results);

    // Returns a reference to the window's own vector, so it must not outlive the window; the items
    // it points to can still be modified by the caller.
    const std::vector<AltarItem*>& getItems() const { return items; }
    Button* getOneKeyButton() const { return oneKeyButton; }
    Button* getBlessButton() const { return blessButton; }
    Button* getReceiveButton() const { return receiveButton; }
    engine::Label* getRemainLabel() const { return remainLabel; }
    engine::Label* getContributionLabel() const { return contributionLabel; }
    engine::Label* getCostLabel() const { return costLabel; }
    engine::CharMapLabel* getLevelDigits() const { return levelDigits; }
    ItemSlot* getPrizeSlot() const { return prizeSlot; }
    int getIndex() const { return index; }
    int getSteps() const { return steps; }
    int getTotalSteps() const { return totalSteps; }
    std::uint8_t getMode() const { return mode; }
    bool isRewardPending() const { return rewardPending; }

private:
    void addCaptions(float titleY);
    Button* addButton(const char* normal, const char* pressed, float x, float y);
    void dealIcons();
    void showWaitingReward();
    void showPrizeSlot(const entities::ItemTpl* tpl, std::uint32_t count, const engine::Point& at);
    void setBlessingEnabled(bool enabled);
    void stopLights();
    void startIdle(float interval);
    void rotateBlessing(float dt);
    void onBlessingClick();
    void onBlessing(float dt);
    void getBlessingItem();
    void playRise();
    void enableReceive();
    void removeEffects();
    void onOneKeyBlessingClick();
    void getOneKeyAnt();
    void bless();
    void oneKey();
    void receive();
    std::uint32_t ownContribution() const;

    engine::CharMapLabel* levelDigits = nullptr;
    engine::Label* remainLabel = nullptr;
    engine::Label* costLabel = nullptr;
    engine::Label* contributionLabel = nullptr;
    Button* oneKeyButton = nullptr;
    Button* blessButton = nullptr;
    Button* receiveButton = nullptr;
    std::vector<engine::Point> positions;
    std::vector<AltarItem*> items;
    std::vector<std::string> icons;
    ItemSlot* prizeSlot = nullptr;
    // The empty braces set all three pointers to null; without them the array would start with
    // indeterminate values.
    std::array<engine::Sprite*, 3> effects{};
    int index = 0;
    int steps = 0;
    int totalSteps = 0;
    int laps = 0;
    std::uint8_t mode = IDLE;
    bool rewardPending = false;
    // Held by pointer so that it can be destroyed and replaced while the window itself lives on.
    std::unique_ptr<shared::AutoObserver> enterObserver;
};

}  // namespace ui::guild
