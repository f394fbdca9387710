/*
 * Shows the ranking, the player's own result and rewards, and a countdown that decides which
 * buttons work. init builds the widgets and fills them from what dal::gRivalry already holds;
 * onEnter then subscribes onRefresh, asks for new data and starts a one-second timer. A refresh
 * rewrites the values and rewards and reloads the table, which calls back into cellCount and
 * cellAt. The countdown runs apart from this, on the feature window found through dal::gMisc.
 */
#include "ui/activeext/RivalryWindow.h"

#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Misc.h"
#include "dal/Rivalry.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TouchDispatcher.h"
#include "entities/TemplateLoader.h"
#include "shared/MachTimer.h"
#include "ui/ClickSound.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollBar.h"
#include "ui/activeext/InspireTip.h"
#include "ui/activeext/ItemSlot.h"
#include "ui/activeext/PlayerCell.h"
#include "ui/bag/player/PlayerWindow.h"

namespace ui::activeext {

namespace {

// Item template ids in the order of dal::gRivalry->rewards: the count at index 2 belongs to item
// 103. The two must stay in step.
constexpr std::array<std::uint32_t, 4> kRewardItems{1, 2, 103, 101};
constexpr engine::Rgb kYellow{255, 255, 0};
constexpr engine::Rgb kWhite{255, 255, 255};
constexpr engine::Rgb kRed{255, 0, 0};
constexpr float kStateY = -255;
// While waiting, the state text moves up by 10 and the countdown goes 20 below it, at -265, so the
// two lines straddle the usual -255.
constexpr float kStateWaitingY = -245;

std::string text(const char* key) { return GameUtils::getLocalizedString(key); }

engine::Label* addLabel(engine::Node* parent, const std::string& words, const char* font, float size,
                        const engine::Point& at) {
    engine::Label* label = engine::Label::create(words, font, size);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// A paragraph hanging from its top-left corner.
engine::Label* addRemark(engine::Node* parent, const char* key, float size, const engine::Point& at) {
    // Height 0 lets the label grow with its wrapped text; buildLeftColumn reads the resulting
    // height to place what follows.
    engine::Label* label =
        engine::Label::create(text(key), "HelveticaNeue", size, engine::Size(225, 0), engine::TextHAlignment::Left);
    label->setAnchorPoint(engine::Point(0, 1));
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

engine::Sprite* addBar(engine::Node* parent, const char* key, const engine::Point& at) {
    engine::Sprite* bar = engine::Sprite::create("ui/range/hero_left_bar.png");
    if (!bar) bar = engine::Sprite::create();
    bar->setPosition(at);
    parent->addChild(bar);
    addLabel(bar, text(key), "HelveticaNeue-Bold", 18,
             engine::Point(bar->getContentSize().width / 2, bar->getContentSize().height / 2));
    return bar;
}

// The anchor decides how much of the width lies right of the position: at x 140 and 80 wide, the
// edge is 180 with a centre anchor and 220 with a left one. Scale is not counted.
float rightEdge(const engine::Node* node) {
    return node->getPositionX() + node->getContentSize().width * (1 - node->getAnchorPoint().x);
}

}  // namespace

RivalryWindow* RivalryWindow::open() {
    return openWindow<RivalryWindow>(AssetPacks{"res30-70"});
}

RivalryWindow* RivalryWindow::create() { return engine::createAutoreleased<RivalryWindow>(); }

bool RivalryWindow::init() {
    // The frames are registered before anything is built, because buildHeader asks for one by
    // name.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_RANGE);
    windowsType = WINDOW_RANGE;
    if (!initWithBackground("ui/common/window_2.png", true, 22, 46)) return false;
    if (engine::Sprite* title = engine::Sprite::create("ui/range/hero_title.png")) {
        title->setPositionY(background->getContentSize().height / 2 - 36);
        addChild(title);
    }
    if (engine::Sprite* inner = engine::Sprite::create("ui/common/window_bg.png")) {
        inner->setPosition(engine::Point(3, -24));
        addChild(inner);
    }
    buildHeader();
    buildLeftColumn();
    buildStateLine();
    buildTable();
    scrollBar->refresh();
    // Needs the value labels, reward grid and table, so it follows the build steps.
    onRefresh();
    // Sets the state line and buttons at once instead of leaving them until the timer's first
    // tick.
    updateCountdown(0);
    return true;
}

void RivalryWindow::buildHeader() {
    engine::NineSlice* bar = engine::NineSlice::createWithFrameName("ui/common/table_title_bar.png");
    if (!bar) bar = engine::NineSlice::create();
    bar->setContentSize(engine::Size(566, 39));
    bar->setPosition(engine::Point(123, 215));
    addChild(bar);
    const float middle = 39.0f / 2;
    // Children are placed from the bar's lower left corner while the caption offsets count from
    // its centre, so 130 lands at 283 + 130 = 413.
    const float centre = 566.0f / 2;
    const std::pair<const char*, float> captions[] = {{"range_mc_txt", -107}, {"range_name_txt", 6},
                                                      {"guild.player.profession", 130}, {"range_bc_txt", 215},
                                                      {"range_hs_txt", 300}};
    for (const auto& [key, x] : captions) addLabel(bar, text(key), "HelveticaNeue", 18, engine::Point(centre + x, middle));
}

// Stacks the column downwards, taking each place from the measured size of what is above. With
// bars 30 high and a remark 60 high, the first bar ends at 200, the remark runs from 180 to 120,
// the second bar sits at 100 and the captions start at 50.
void RivalryWindow::buildLeftColumn() {
    engine::Sprite* first = addBar(this, "range_wfsm_txt", engine::Point(-285, 215));
    const float firstBottom = first->getPositionY() - first->getContentSize().height / 2;
    engine::Label* remark = addRemark(this, "active_remark1", 18, engine::Point(-395, firstBottom - 20));
    const float remarkBottom = remark->getPositionY() - remark->getContentSize().height;
    const float barHeight = first->getContentSize().height;
    engine::Sprite* second = addBar(this, "range_wdxx_txt", engine::Point(-285, remarkBottom - 5 - barHeight / 2));
    float y = second->getPositionY() - barHeight / 2 - 35;
    const char* keys[] = {"range_dqpm_lbl", "range_bc_lbl", "range_hs_lbl", "range_jl_lbl"};
    for (int i = 0; i < 4; ++i, y -= 25) {
        engine::Label* caption = addLabel(this, text(keys[i]), "HelveticaNeue", 18, engine::Point(-385, y));
        // Must come before rightEdge below, which would otherwise measure from a centred label and
        // put the value on top of the caption.
        caption->setAnchorPoint(engine::Point(0, 0.5f));
        caption->setColor(kYellow);
        // The fourth caption heads the reward grid and has no value; values holds three labels.
        // Leaving here also skips the last step down, so y is still this caption's line when the
        // grid is placed.
        if (i == 3) break;
        values[i] = addLabel(this, "0", "HelveticaNeue", 18, engine::Point(rightEdge(caption) + 10, y));
        values[i]->setAnchorPoint(engine::Point(0, 0.5f));
    }
    rewardGrid = LayoutBox::create();
    rewardGrid->setPosition(engine::Point(second->getPositionX() + 15, y - 60));
    addChild(rewardGrid);
    addRemark(this, "active_remark3", 16, engine::Point(-395, -240))->setColor(kRed);
}

void RivalryWindow::buildStateLine() {
    stateLabel = addLabel(this, text("active_enable_time"), "HelveticaNeue", 18, engine::Point(-155, kStateY));
    // Set before the countdown is placed, since rightEdge depends on the anchor.
    stateLabel->setAnchorPoint(engine::Point(0, 0.5f));
    countdown = addLabel(this, "00:00:00", "HelveticaNeue", 18, engine::Point(rightEdge(stateLabel) + 10, kStateY));
    countdown->setAnchorPoint(engine::Point(0, 0.5f));
    countdown->setColor(kYellow);
    // A handler moves into the button that takes it: one each.
    inspireButton = Scale9Button::create(text("btn.inspire").c_str(), 50,
                                         Scale9Button::Handler(shared::bind(&RivalryWindow::onMenuClick, this)),
                                         SCALE9_BUTTON_NORMAL);
    inspireButton->setPosition(engine::Point(140, kStateY));
    addChild(inspireButton);
    goButton = Scale9Button::create(text("btn.go.dare").c_str(), 135,
                                    Scale9Button::Handler(shared::bind(&RivalryWindow::onMenuClick, this)),
                                    SCALE9_BUTTON_NORMAL);
    // Leaves a gap of 22 after inspireButton, then adds half of goButton's own width because the
    // position is its centre. With widths of 80 and 135 that gives 140 + 40 + 22 + 67.5 = 269.5.
    goButton->setPosition(engine::Point(rightEdge(inspireButton) + 22 + goButton->getContentSize().width / 2, kStateY));
    addChild(goButton);
}

void RivalryWindow::buildTable() {
    table = engine::TableView::create(this, engine::Size(540, 405));
    table->setDirection(engine::ScrollDirection::Vertical);
    table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    table->setDelegate(this);
    // Keeps the table from registering for touches by itself; onEnter registers it with the
    // window's own priority and onExit takes it out.
    table->setTouchEnabled(false);
    table->setPosition(engine::Point(-157, -215));
    addChild(table);
    scrollBar = ScrollBar::createAssociative(table);
    scrollBar->setPosition(engine::Point(382, -215));
    addChild(scrollBar);
}

void RivalryWindow::onEnter() {
    BaseWindow::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(table, kTouchPriority, false);
    // Attached before the fetch, so that the answer cannot arrive unheard.
    dal::gRivalry->longWarInfoEvent.attach(shared::bind_observer(&RivalryWindow::onRefresh, this, observer));
    dal::gRivalry->longWarFetchInfo();
    schedule(&RivalryWindow::updateCountdown, 1.0f);
}

void RivalryWindow::onExit() {
    // Stops the countdown timer, and the next line undoes the touch registration of onEnter; a
    // handler left behind would keep the dispatcher pointing at the table of a closed window.
    unscheduleAll();
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(table);
    BaseWindow::onExit();
}

void RivalryWindow::onRefresh() {
    showValues();
    showRewards();
    table->reloadData();
}

void RivalryWindow::showValues() {
    const dal::Rivalry& rivalry = *dal::gRivalry;
    // The placeholders appear only when the ranking is 0 and entryState is not; with entryState 0
    // a ranking of 0 is shown as a number.
    if (rivalry.ranking != 0 || rivalry.entryState == 0) {
        values[0]->setText(std::to_string(rivalry.ranking));
        values[1]->setText(std::to_string(static_cast<std::uint16_t>(rivalry.bestWave)));
        values[2]->setText(shared::MachTimer::formatSecond(static_cast<int>(rivalry.seconds)));
        return;
    }
    values[0]->setText("No");
    values[1]->setText("None");
    values[2]->setText("0");
}

void RivalryWindow::showRewards() {
    // Slots are rebuilt on each refresh; without this the old ones would pile up.
    rewardGrid->removeAllChildren();
    for (std::size_t i = 0; i < kRewardItems.size(); ++i) {
        const std::uint32_t count = dal::gRivalry->rewards[i];
        // Empty rewards take no place in the grid: counts of 50, 0, 2 and 0 give two slots, for
        // items 1 and 103.
        if (count == 0) continue;
        const entities::ItemTpl* tpl = entities::TemplateLoader::getInstance()->findItemTpl(kRewardItems[i]);
        if (!tpl) {
            engine::log("rivalry: no item template %u for a reward", kRewardItems[i]);
            // An unknown item costs its own slot and a log line; the remaining rewards are still
            // shown.
            continue;
        }
        if (ItemSlot* slot = ItemSlot::create(*tpl, static_cast<int>(count))) {
            slot->setScale(0.75f);
            rewardGrid->addChild(slot);
        }
    }
    // Runs after the loop, when the number of slots is settled.
    rewardGrid->layoutWithGrid(2, 3, -2, -7);
}

// Ignores the elapsed time and reads the remaining seconds from the feature window on each tick,
// so late ticks add no drift.
void RivalryWindow::updateCountdown(float) {
    // Back to the defaults first, so that no branch has to undo what another set on an earlier
    // tick.
    stateLabel->setColor(kWhite);
    stateLabel->setPositionY(kStateY);
    countdown->setVisible(false);
    goButton->setEnabled(false);
    inspireButton->setEnabled(true);
    const dal::FunctionInfo* window = dal::gMisc ? dal::gMisc->findFunctionInfo(kFeatureWindow) : nullptr;
    // Without the feature window the defaults stand: no countdown, no fighting, but inspiring is
    // possible.
    if (!window) return;
    if (window->isOpen()) {
        stateLabel->setText(text("active_end_time"));
        goButton->setEnabled(true);
        countdown->setText(shared::MachTimer::formatTime(static_cast<int>(window->getCloseRemainSeconds())));
        // Placed after the new state text is set, because the text's width moves its right edge.
        countdown->setPosition(engine::Point(rightEdge(stateLabel) + 5, kStateY));
        countdown->setVisible(true);
    } else if (window->isClosed()) {
        stateLabel->setText(text("active_end"));
        stateLabel->setColor(kRed);
        inspireButton->setEnabled(false);
        // The end is final for this window, so the timer has nothing more to update.
        unschedule(&RivalryWindow::updateCountdown);
    } else {
        // Not open yet: goButton stays disabled from the defaults, while levels can already be
        // bought.
        stateLabel->setPositionY(kStateWaitingY);
        stateLabel->setText(text("active_enable_time"));
        countdown->setText(shared::MachTimer::formatTime(static_cast<int>(window->getOpenRemainSeconds())));
        countdown->setPosition(engine::Point(stateLabel->getPositionX(), kStateWaitingY - 20));
        countdown->setVisible(true);
    }
}

void RivalryWindow::onMenuClick(engine::Object* sender) {
    playClickSound();
    if (sender == inspireButton) {
        InspireTip::open();
        return;
    }
    // Closes first and then starts the battle through the global rivalry, so no member of the
    // window is used after closing.
    closeWindow(true);
    dal::gRivalry->longWarStart();
}

void RivalryWindow::scrollViewDidScroll(engine::ScrollView*) {
    // The table gets its delegate before the scroll bar is created, so a scroll call can come
    // while scrollBar is still null.
    if (scrollBar && scrollBar->isVisible()) scrollBar->updataPos();
}

unsigned RivalryWindow::cellCount(engine::TableView*) { return static_cast<unsigned>(dal::gRivalry->rows.size()); }

engine::Size RivalryWindow::tableCellSize(engine::TableView*) { return engine::Size(856, 56); }

engine::TableCell* RivalryWindow::cellAt(engine::TableView* view, unsigned index) {
    // The cast holds because cellAt supplies the table's cells and makes nothing but PlayerCell. A
    // reused cell still shows its former row and must be refilled; a new one is filled by create.
    auto* cell = static_cast<PlayerCell*>(view->dequeueCell());
    if (!cell) return PlayerCell::create(index);
    cell->updataCell(index);
    return cell;
}

void RivalryWindow::cellTouched(engine::TableView*, engine::TableCell* cell) {
    engine::log("cell touched at index: %i", static_cast<int>(cell->getIndex()));
    // Takes the uid stored in the cell, so the player opened is the one the row was last filled
    // with, even if the ranking data has changed since.
    bag::player::PlayerWindow::open(static_cast<PlayerCell*>(cell)->getUid());
}

void RivalryWindow::cellHighlight(engine::TableView*, engine::TableCell* cell) {
    static_cast<PlayerCell*>(cell)->setHighlighted(true);
}

void RivalryWindow::cellUnhighlight(engine::TableView*, engine::TableCell* cell) {
    // Undoes the tint of cellHighlight; a row left tinted would keep that look when reused, as
    // updataCell does not reset it.
    static_cast<PlayerCell*>(cell)->setHighlighted(false);
}

}  // namespace ui::activeext
