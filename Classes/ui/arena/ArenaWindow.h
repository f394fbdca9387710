/*
 * Declares the arena window, whose raw pointers refer to nodes made during layout. They are null
 * until init has run, so the refresh methods and most getters are of use only after a successful
 * create or open. The refresh methods take their data from the shared dal objects, not from
 * arguments, and can be called again at any time after that.
 */
#pragma once

#include <array>
#include <cstdint>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
class Node;
class Object;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
class CheckBox;
class Scale9Button;
}  // namespace ui

namespace ui::arena {

class ChallengeOpponentCell;
class MarketWindow;

// The arena ladder: the player's standing and reward, four opponents to challenge, the cooldown,
// and the ways to the challenge log and the rank shop.
class ArenaWindow : public BaseWindow {
public:
    // Sizes both the cell array and the table of places, so a change here needs matching places in
    // the source file.
    static constexpr std::size_t kCellCount = 4;

    // Null when the resource gate opened the download window instead.
    static ArenaWindow* open(bool showLog);
    // Builds the window without the resource gate that open goes through.
    static ArenaWindow* create(bool showLog);
    // The cooldown toast while the arena cooldown runs, else the challenge of that opponent.
    static void challenge(unsigned int uid);

    using BaseWindow::init;
    // The overload with the flag does the set-up; the using declaration keeps the base versions
    // from being hidden by it.
    virtual bool init(bool showLog);
    void onEnter() override;

    // Counts from 0 and returns null past the last cell.
    ChallengeOpponentCell* getChallengeOpponentCellByIndex(unsigned char index) const;

    void refreshInfo();
    void refreshTopRanking();
    void refreshOpponentList();
    void refreshFightCount();
    void onCDListUpdate();
    void updataCDTime(float dt);
    void updataGetRewardTime(float dt);
    // The sender must be a node whose tag is the cell index.
    void clickChallenge(engine::Object* sender);
    void clickAddButton(engine::Object* sender);
    void confirmAddChallegeCount(TipBoxState state);
    void clickCheckBoxTip(CheckBox* box);
    void clickSpeedUp(engine::Object* sender);
    void confirmFinishCD(TipBoxState state);
    void clickGetReward(engine::Object* sender);
    void clickShowLog(engine::Object* sender);
    void clickShowMarket(engine::Object* sender);
    void onRankShopHandle(unsigned char result);

    // The place counts from 0, so 0 is the first rank, and it is not range-checked: 0 to 2 only.
    engine::Label* getTopName(int place) const { return topNames[place]; }
    engine::Sprite* getCdSprite() const { return cdSprite; }
    engine::Label* getCdTimeLabel() const { return cdTimeLabel; }
    Scale9Button* getSpeedUpButton() const { return speedUpButton; }
    engine::Label* getFightCountLabel() const { return fightCountLabel; }
    Button* getAddButton() const { return addButton; }
    engine::Label* getRankingLabel() const { return rankingLabel; }
    // Valid from 0 to 3, in the order gold, soul, honor, medal.
    engine::Label* getRewardLabel(int index) const { return rewardLabels[index]; }
    engine::Label* getRewardTimeLabel() const { return rewardTimeLabel; }
    Scale9Button* getRewardButton() const { return rewardButton; }
    Scale9Button* getLogButton() const { return logButton; }
    Scale9Button* getShopButton() const { return shopButton; }
    MarketWindow* getMarket() const { return market; }

private:
    void layoutUI();
    void layoutPlayerSide();
    void layoutTopRanking(float top);
    void layoutCooldown();
    void layoutChallenges();
    void layoutReward();
    void layoutOpponents();
    engine::Sprite* place(const char* frame, float x, float y, float scale = 1);
    engine::Label* labelAfter(engine::Node* anchor, float gap, float size);
    void buyChallenges();
    // Seconds left, or 0 when the list holds no arena cooldown.
    std::int64_t cooldownLeft() const;

    // Set by init and read in onEnter, where the log is opened.
    bool showLog = false;
    // Passed along with every bound callback that outside objects keep: the data events, the
    // confirmation boxes and the market's close callback.
    shared::AutoObserver observer;
    // Each cell sits inside a wrapper button, and visibility is switched on that wrapper, not on
    // the cell.
    std::array<ChallengeOpponentCell*, kCellCount> cells{};
    std::array<engine::Sprite*, 3> topMedals{};
    std::array<engine::Label*, 3> topNames{};
    engine::Sprite* cdSprite = nullptr;
    engine::Label* cdTimeLabel = nullptr;
    Scale9Button* speedUpButton = nullptr;
    engine::Label* fightCountLabel = nullptr;
    Button* addButton = nullptr;
    engine::Label* rankingLabel = nullptr;
    // Shares its index with rewardLabels, so icon i stands beside amount i.
    std::array<engine::Sprite*, 4> rewardIcons{};
    std::array<engine::Label*, 4> rewardLabels{};
    engine::Sprite* rewardTimeSprite = nullptr;
    engine::Label* rewardTimeLabel = nullptr;
    Scale9Button* logButton = nullptr;
    Scale9Button* shopButton = nullptr;
    Scale9Button* rewardButton = nullptr;
    // Set while the market opened from here is up, and null again once it closes.
    MarketWindow* market = nullptr;
};

}  // namespace ui::arena
