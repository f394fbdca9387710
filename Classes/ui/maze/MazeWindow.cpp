/*
 * Shows two mazes as tabs of one window and turns button presses into calls on dal::gMaze or into
 * further windows. selectedTab decides which maze the buttons act on, through selectedType and
 * selectedInfo, while refreshByInfo copies a record into the labels and swaps the idle widgets for
 * the running ones. The click handlers run their guards in order, and a guard that stops the
 * action has already shown a toast or opened a window. Service events come back through
 * onProgressUpdate, which redraws the selected tab.
 */
#include "ui/maze/MazeWindow.h"

#include <initializer_list>
#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Bag.h"
#include "dal/Maze.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/MazeInfo.h"
#include "entities/TemplateLoader.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/droplist/UIDropListBox.h"
#include "ui/market/BuyWindow.h"
#include "ui/maze/FirstLevelPanel.h"
#include "ui/maze/MazeSweepWindow.h"
#include "ui/maze/RankingWindow.h"
#include "ui/maze/SecondLevelPanel.h"
#include "ui/maze/ShopWindow.h"
#include "ui/updateresource/UpdateResourceWindow.h"

namespace ui::maze {

namespace {

constexpr const char* kFont = "HelveticaNeue";
// Compared with the best step of the first maze: 99 keeps the second tab shut, 100 opens it.
constexpr int kSecondMazeOpensAt = 100;
constexpr int kLastPlainStep = 29;  // steps above it need every asset pack
constexpr unsigned kKeyPrice = 75;
constexpr std::uint8_t kKeyGoodsFlags = 6;
// The total that must be held, not the number to buy: with 1 key in the bag, offerKeys asks for 2
// more.
constexpr std::uint32_t kKeysForSecondMaze = 3;

using Nodes = std::initializer_list<engine::Node*>;

const char* text(const char* key) { return GameUtils::getLocalizedString(key); }

void toast(const std::string& message) { TipText::show(message, 30, 1.8f, 0.6f); }

std::uint32_t keysHeld() { return dal::gBag->getBagItemCountByTplId(MazeWindow::kKeyItem); }

// Reading the field as a signed 16-bit number turns 65535 into -1, so comparisons with step limits
// treat it as below every step.
int currentStep(const entities::MazeInfo& maze) { return static_cast<std::int16_t>(maze.currentFloor); }

// Tests for the marker and not for zero, so a run standing at step 0 counts as running.
bool inRun(const entities::MazeInfo& maze) { return maze.currentFloor != entities::MazeInfo::NOT_INSIDE; }

// MazeSweepWindow::onBeginClick checks the same limits again, so a change here has to be made
// there too.
unsigned sweepMinimum(entities::MazeType type) { return type == entities::MAZE_TYPE_1 ? 10 : 5; }

}  // namespace

MazeWindow* MazeWindow::open() {
    return openWindow<MazeWindow>(AssetPacks{"maze"});
}

MazeWindow* MazeWindow::create() { return engine::createAutoreleased<MazeWindow>(); }

bool MazeWindow::init() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAZE);
    windowsType = WINDOW_MAZE;
    // Without a template for the key item keyGoods stays null, and buyKeys then shows only its
    // toast.
    if (const entities::ItemTpl* key = entities::gTemplate->findItemTpl(kKeyItem)) {
        keyGoods = std::make_unique<entities::MarketGoodsInfo>();
        keyGoods->item = key;
        keyGoods->flags = kKeyGoodsFlags;
        keyGoods->price = kKeyPrice;
    }
    // The panels do not exist until layoutUI below; onBeforeSelectTab checks for that, so a tab
    // selection during this call does no harm.
    if (!initWithTitle("ui/maze/title.png", text("maze.tabs"), 0, nullptr)) return false;
    layoutUI();
    // Both events share one handler, since either way the selected tab is simply redrawn from its
    // record.
    dal::gMaze->mazeEndEvent.attach(shared::bind_observer(&MazeWindow::onProgressUpdate, this, observer));
    dal::gMaze->mazeProgressEvent.attach(shared::bind_observer(&MazeWindow::onProgressUpdate, this, observer));
    return true;
}

// Returns the sprite so that a caller can hang a label on it or keep it for hiding later.
engine::Sprite* MazeWindow::place(const char* frame, float x, float y) {
    engine::Sprite* sprite = FrameSprite::create(frame);
    sprite->setPosition(x, y);
    addChild(sprite);
    return sprite;
}

// The label starts 5 units right of the anchor's right edge and is centred on the anchor's y. The
// position is worked out once, so the anchor must already be in place and the label does not
// follow later moves.
engine::Label* MazeWindow::labelBeside(engine::Node* anchor, float size) {
    engine::Label* label = engine::Label::create("", kFont, size);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(anchor->getBoundingBox().maxX() + 5, anchor->getPositionY());
    addChild(label);
    return label;
}

// Buttons made here and in textButton all report to onMenuClick, so a new one does nothing until
// it gets a branch there.
Button* MazeWindow::imageButton(const char* normal, const char* pressed, float x, float y) {
    Button* button = Button::create(normal, pressed, shared::bind(&MazeWindow::onMenuClick, this));
    button->setPosition(x, y);
    addChild(button);
    return button;
}

Scale9Button* MazeWindow::textButton(const char* key, float width, float x, float y) {
    Scale9Button* button =
        Scale9Button::create(text(key), width, shared::bind(&MazeWindow::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    button->setPosition(x, y);
    addChild(button);
    return button;
}

void MazeWindow::layoutUI() {
    place("ui/maze/bg.png", 0, -70);
    firstPanel = FirstLevelPanel::create();
    secondPanel = SecondLevelPanel::create();
    // The window starts on tab 0; onBeforeSelectTab swaps the two panels afterwards.
    secondPanel->setVisible(false);
    addChild(firstPanel);
    addChild(secondPanel);
    layoutRecord();
    layoutRunButtons();
    layoutRunInfo();
}

void MazeWindow::layoutRecord() {
    bestLabel = labelBeside(place("ui/maze/my_record.png", -220, 145), 18);
    shopButton = imageButton("ui/maze/btn_shop_n.png", "ui/maze/btn_shop_p.png", 220, 85);
    rankingLabel = labelBeside(place("ui/maze/my_ranking.png", 80, -10), 18);
    rankingButton = Scale9Button::create(text("btn.ranking"), shared::bind(&MazeWindow::onMenuClick, this),
                                         SCALE9_BUTTON_NORMAL);
    rankingButton->setPosition(352, -10);
    addChild(rankingButton);
    descLabel = engine::Label::create(text("maze.dec1"), kFont, 18, engine::Size(380, 0), engine::TextHAlignment::Left);
    // Anchored at the top left, so a longer description grows downwards from y -45.
    descLabel->setAnchorPoint(engine::Point(0, 1));
    descLabel->setPosition(30, -45);
    addChild(descLabel);
}

// Two button sets share the row at y -260: sweep and start outside a run, the other three during
// one. The second set starts hidden, and refreshByInfo later shows exactly one of them.
void MazeWindow::layoutRunButtons() {
    sweepButton = imageButton("ui/maze/btn_sweep_n.png", "ui/maze/btn_sweep_p.png", 120, -260);
    startButton = imageButton("ui/maze/btn_start_n.png", "ui/maze/btn_start_p.png", 320, -260);
    continueButton = textButton("btn.continue", 70, 70, -260);
    continueSweepButton = textButton("btn.continue.sweep", 110, 230, -260);
    resetButton = textButton("btn.reset", 50, 380, -260);
    for (Scale9Button* button : {continueButton, continueSweepButton, resetButton}) button->setVisible(false);
}

void MazeWindow::layoutRunInfo() {
    runsCaption = place("ui/maze/txt_today_remain.png", 150, -130);
    runsLabel = labelBeside(runsCaption, 18);
    runsLabel->setText("0/1");
    runsLabel->setColor(engine::Rgb{250, 250, 206});
    useKeyBox = CheckBox::create(shared::bind(&MazeWindow::clickSelectUseKey, this), false);
    useKeyBox->setPosition(57, -190);
    // Ticked from the start, so using a key is the default choice.
    useKeyBox->setChecked(true);
    addChild(useKeyBox);
    useKeyCaption =
        engine::Label::create(text("maze.use_key_tip"), kFont, 22, engine::Size(340, 0), engine::TextHAlignment::Left);
    useKeyCaption->setAnchorPoint(engine::Point(0, 0.5f));
    useKeyCaption->setPosition(useKeyBox->getPositionX() + 25, useKeyBox->getPositionY());
    addChild(useKeyCaption);
    showItemsButton = imageButton("ui/maze/btn_show_items.png", "ui/maze/btn_show_items.png", 86, -115);
    stepCaption = place("ui/maze/txt_current_step.png", 72, -160);
    stepLabel = labelBeside(stepCaption, 18);
    expCaption = place("ui/maze/txt_total_exp.png", 92, -195);
    expLabel = labelBeside(expCaption, 18);
    // These overlap the area of the idle widgets and stay hidden until refreshByInfo finds a run.
    for (engine::Node* node : Nodes{showItemsButton, stepCaption, stepLabel, expCaption, expLabel})
        node->setVisible(false);
}

void MazeWindow::onEnter() {
    BigWindow::onEnter();
    intoTabPanel(0);
}

// Fills all labels whether or not they are visible, then sets visibility from the one running
// flag, so idle and running widgets never show together.
void MazeWindow::refreshByInfo(const entities::MazeInfo& maze) {
    const bool first = maze.mazeType == entities::MAZE_TYPE_1;
    descLabel->setText(text(first ? "maze.dec1" : "maze.dec2"));
    // Shown one higher than stored: 0 reads as 1. Outside a run this gives 0, but the label is
    // hidden then.
    stepLabel->setText(std::to_string(currentStep(maze) + 1));
    expLabel->setText(std::to_string(maze.experience));
    runsLabel->setText(std::to_string(unsigned(maze.runsLeft)) + " / 1");
    firstPanel->refreshInfo();
    bestLabel->setText(std::to_string(maze.bestFloor));
    // The ranking uses the same marker value as the step to say there is none.
    rankingLabel->setText(maze.ranking == entities::MazeInfo::NOT_INSIDE ? text("maze.ranking.outside")
                                                                          : std::to_string(maze.ranking));
    const bool running = inRun(maze);
    for (engine::Node* node : Nodes{sweepButton, startButton, runsCaption, runsLabel})
        node->setVisible(!running);
    // The key choice is offered for the first maze only; offerKeys requires keys for the second
    // without looking at the box.
    useKeyBox->setVisible(!running && first);
    useKeyCaption->setVisible(!running && first);
    for (engine::Node* node : Nodes{continueSweepButton, continueButton, resetButton, showItemsButton, stepCaption,
                                    stepLabel, expCaption, expLabel})
        node->setVisible(running);
}

// Only redraws. The tab that the buttons act on is set in onBeforeSelectTab.
void MazeWindow::intoTabPanel(int tab) { refreshByInfo(tab == 0 ? *dal::gMaze->maze1 : *dal::gMaze->maze2); }

// The buttons act on the selected tab's maze, so the labels show that maze whatever the event's kind.
void MazeWindow::onProgressUpdate(entities::MazeType) { intoTabPanel(selectedTab); }

bool MazeWindow::onBeforeSelectTab(int index) {
    // Refused before selectedTab changes, so the buttons keep acting on the maze still shown.
    if (index == 1 && dal::gMaze->maze1->bestFloor < kSecondMazeOpensAt) {
        toast(text("maze.nextlevel_condition_tip"));
        return false;
    }
    selectedTab = index;
    // Null until layoutUI has run, when there is nothing to swap or fill yet.
    if (firstPanel) {
        firstPanel->setVisible(index == 0);
        secondPanel->setVisible(index != 0);
        intoTabPanel(index);
    }
    return BigWindow::onBeforeSelectTab(index);
}

// Uses the same test as selectedInfo, so the type sent to the service matches the record that was
// checked.
entities::MazeType MazeWindow::selectedType() const {
    return selectedTab == 0 ? entities::MAZE_TYPE_1 : entities::MAZE_TYPE_2;
}

const entities::MazeInfo& MazeWindow::selectedInfo() const {
    return selectedTab == 0 ? *dal::gMaze->maze1 : *dal::gMaze->maze2;
}

// Nothing to do on a toggle: the box is read with isChecked when a run or sweep is started.
void MazeWindow::clickSelectUseKey(CheckBox*) {}

void MazeWindow::onMenuClick(engine::Object* sender) {
    if (sender == shopButton) {
        playClickSound();
        // The shop takes this window's place, and the return below keeps the remaining branches
        // from running after the close.
        closeWindow(false);
        ShopWindow::open(true);
        return;
    }
    if (sender == rankingButton)
        RankingWindow::open(selectedType());
    else if (sender == sweepButton)
        clickSweep();
    else if (sender == startButton)
        clickStart();
    else if (sender == showItemsButton)
        droplist::UIDropListBox::open(selectedInfo().drops, nullptr, droplist::DROP_LIST_MAZE);
    else if (sender == resetButton)
        clickReset();
    else if (sender == continueSweepButton)
        clickContinueSweep();
    else if (sender == continueButton)
        clickContinue();
}

// Shows the toast itself when it returns true, so callers just stop.
bool MazeWindow::runsUsedUp() const {
    if (selectedInfo().runsLeft != 0) return false;
    toast(text("maze.time_use_up"));
    return true;
}

bool MazeWindow::sweepAllowed() const {
    const unsigned minimum = sweepMinimum(selectedType());
    if (selectedInfo().bestFloor >= minimum) return true;
    toast(GameUtils::formatLocalized("maze.sweep.min", "u", minimum));
    return false;
}

// Hands over the service's own record and not a copy, because the sweep window keeps a pointer to
// it.
void MazeWindow::openSweep() const { MazeSweepWindow::open(selectedInfo(), useKeyBox->isChecked()); }

// The dialog gets a plain pointer; keyGoods stays owned by this window.
void MazeWindow::buyKeys(std::uint16_t count, const char* toastKey) const {
    if (keyGoods) market::BuyWindow::open(keyGoods.get(), count);
    toast(text(toastKey));
}

// The second maze needs 3 keys whatever the box says. The first needs one, and only while the box
// is ticked; unticked, it goes ahead without a key.
bool MazeWindow::offerKeys() {
    const std::uint32_t keys = keysHeld();
    if (selectedType() == entities::MAZE_TYPE_2) {
        if (keys >= kKeysForSecondMaze) return false;
        // Cannot wrap, since fewer than 3 are held here: 0 keys ask for 3, 2 keys ask for 1.
        buyKeys(std::uint16_t(kKeysForSecondMaze - keys), "maze.no_key_tip3");
        return true;
    }
    if (!useKeyBox->isChecked() || keys > 0) return false;
    buyKeys(1, "maze.no_key_tip1");
    return true;
}

void MazeWindow::clickSweep() {
    playClickSound();
    // An existing sweep is opened without the checks for runs, best step and keys, which concern a
    // new one.
    if (dal::gMaze->sweepResult) {
        openSweep();
        return;
    }
    // Evaluation stops at the first guard that returns true, so the player gets one message.
    // offerKeys comes last because it opens a buy dialog.
    if (runsUsedUp() || !sweepAllowed() || offerKeys()) return;
    openSweep();
}

// The second maze and the late steps need every asset pack; true when the download window opened.
bool MazeWindow::assetGateStops() const {
    // In the first maze step 29 passes and step 30 is gated; outside a run the step is -1, so a
    // fresh start there is not gated. The download check runs only when gated.
    const bool gated = selectedType() == entities::MAZE_TYPE_2 || currentStep(selectedInfo()) > kLastPlainStep;
    return gated && updateresource::UpdateResourceWindow::checkAndOpen();
}

void MazeWindow::clickStart() {
    if (dal::gMaze->sweepResult) {
        playClickSound();
        openSweep();
        return;
    }
    // Keys are settled before the asset check, so the download window does not open over the buy
    // dialog.
    if (runsUsedUp() || offerKeys()) return;
    if (assetGateStops()) return;
    playClickSound();
    dal::gMaze->start(selectedType(), useKeyBox->isChecked());
}

void MazeWindow::clickReset() {
    playClickSound();
    // Any result blocks the reset, even an expired one that has not been cleared yet.
    if (dal::gMaze->sweepResult) {
        toast(text("maze.reset_on_sweeping"));
        return;
    }
    if (runsUsedUp()) return;
    TipBox::confirm(text("maze.reset_confirm"), shared::bind_observer(&MazeWindow::onConfirmReset, this, observer), true,
                    0, false);
}

void MazeWindow::onConfirmReset(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) dal::gMaze->resetMaze(selectedType());
}

// Checks only the best step, not runs or keys; its button is shown only during a run.
void MazeWindow::clickContinueSweep() {
    playClickSound();
    if (sweepAllowed()) openSweep();
}

void MazeWindow::clickContinue() {
    // While a sweep result exists the run is not resumed by hand; the sweep window opens instead.
    if (!dal::gMaze->sweepResult) {
        if (assetGateStops()) return;
        dal::gMaze->resume(selectedType());
    } else {
        openSweep();
    }
    playClickSound();
}

}  // namespace ui::maze
