/*
 * Keeps the state behind the maze entry window: the selected tab, the key offer it owns and the
 * widgets built during init. Tab changes, service events and button presses all work from
 * selectedTab, so it has to be current before anything reads the selected maze. The public
 * handlers are the targets of callbacks, and the private click methods are the branches of
 * onMenuClick. The widget pointers are null until init has run.
 */
#pragma once

#include <memory>

#include "entities/MarketGoodsInfo.h"
#include "entities/MazeType.h"
#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"
#include "ui/TipBoxState.h"

namespace engine {
// Names are enough for the pointers and references below. MarketGoodsInfo is included in full
// because unique_ptr needs the complete type to delete it.
class Label;
class Sprite;
}  // namespace engine

namespace entities {
class MazeInfo;
}

namespace ui {
class Button;
class CheckBox;
class Scale9Button;
}  // namespace ui

namespace ui::maze {

class FirstLevelPanel;
class SecondLevelPanel;

// The maze entry: a tab per maze with its record, ranking and reward tiers, and the buttons that
// start, continue, reset or sweep a run and lead to the coin shop and the rankings.
class MazeWindow : public BigWindow {
public:
    // Public because the key count helper in the source file, outside the class, reads it too.
    static constexpr std::uint32_t kKeyItem = 2010501;

    // Null when the asset gate opened the download window instead.
    static MazeWindow* open();
    // Builds the window without the asset pack request that open makes.
    static MazeWindow* create();

    bool init() override;
    void onEnter() override;
    // Returning false refuses the tab and leaves selectedTab as it was.
    bool onBeforeSelectTab(int index) override;

    void refreshByInfo(const entities::MazeInfo& maze);
    void intoTabPanel(int tab);
    // The type is ignored: the selected tab is redrawn for an event of either maze.
    void onProgressUpdate(entities::MazeType type);
    void onMenuClick(engine::Object* sender);
    void onConfirmReset(TipBoxState state);
    void clickSelectUseKey(CheckBox* box);

    // The getters hand out the window's own children, so callers must not delete them.
    Button* getStartBtn() const { return startButton; }
    Button* getSweepBtn() const { return sweepButton; }
    Button* getShopBtn() const { return shopButton; }
    Button* getShowItemsBtn() const { return showItemsButton; }
    Scale9Button* getRankingBtn() const { return rankingButton; }
    Scale9Button* getContinueBtn() const { return continueButton; }
    Scale9Button* getContinueSweepBtn() const { return continueSweepButton; }
    Scale9Button* getResetBtn() const { return resetButton; }
    CheckBox* getUseKeyBox() const { return useKeyBox; }
    engine::Label* getUseKeyCaption() const { return useKeyCaption; }
    engine::Label* getBestLabel() const { return bestLabel; }
    engine::Label* getRankingLabel() const { return rankingLabel; }
    engine::Label* getDescLabel() const { return descLabel; }
    engine::Label* getRunsLabel() const { return runsLabel; }
    engine::Label* getStepLabel() const { return stepLabel; }
    engine::Label* getExpLabel() const { return expLabel; }
    FirstLevelPanel* getFirstPanel() const { return firstPanel; }
    SecondLevelPanel* getSecondPanel() const { return secondPanel; }
    // Null when the key item has no template; the window keeps ownership.
    const entities::MarketGoodsInfo* getKeyGoods() const { return keyGoods.get(); }

private:
    // Calls the three layout methods below it, once, from init.
    void layoutUI();
    void layoutRecord();
    void layoutRunButtons();
    void layoutRunInfo();
    // The four builders create a node, position it and add it to the window before returning it.
    engine::Sprite* place(const char* frame, float x, float y);
    engine::Label* labelBeside(engine::Node* anchor, float size);
    Button* imageButton(const char* normal, const char* pressed, float x, float y);
    Scale9Button* textButton(const char* key, float width, float x, float y);

    entities::MazeType selectedType() const;
    // Refers to a record held by dal::gMaze, so the service and both its records must exist.
    const entities::MazeInfo& selectedInfo() const;
    void clickSweep();
    void clickStart();
    void clickReset();
    void clickContinueSweep();
    void clickContinue();
    // False when the kind's best step is too low to sweep (with the toast).
    bool sweepAllowed() const;
    // True when a buy dialog for missing keys was offered instead.
    bool offerKeys();
    void openSweep() const;
    void buyKeys(std::uint16_t count, const char* toastKey) const;
    // Not a plain query: it shows a toast when it returns true.
    bool runsUsedUp() const;
    bool assetGateStops() const;

    // 0 is the first maze; any other value is treated as the second.
    int selectedTab = 0;
    std::unique_ptr<entities::MarketGoodsInfo> keyGoods;
    // Ties the event and question box callbacks to this window.
    shared::AutoObserver observer;
    // Also tells onBeforeSelectTab whether the layout has been built.
    FirstLevelPanel* firstPanel = nullptr;
    SecondLevelPanel* secondPanel = nullptr;
    engine::Label* bestLabel = nullptr;
    engine::Label* rankingLabel = nullptr;
    engine::Label* descLabel = nullptr;
    engine::Label* runsLabel = nullptr;
    engine::Label* stepLabel = nullptr;
    engine::Label* expLabel = nullptr;
    engine::Label* useKeyCaption = nullptr;
    engine::Sprite* runsCaption = nullptr;
    engine::Sprite* stepCaption = nullptr;
    engine::Sprite* expCaption = nullptr;
    Button* shopButton = nullptr;
    Button* sweepButton = nullptr;
    Button* startButton = nullptr;
    Button* showItemsButton = nullptr;
    Scale9Button* rankingButton = nullptr;
    Scale9Button* continueButton = nullptr;
    Scale9Button* continueSweepButton = nullptr;
    Scale9Button* resetButton = nullptr;
    CheckBox* useKeyBox = nullptr;
};

}  // namespace ui::maze
