/*
 * Runs the lottery window: it shows the wheel and the results held in dal::gVip, sends draw
 * requests and moves a highlight to the prize drawn. onRefresh rebuilds the display and starts the
 * idle highlight; a click stops it, and pending records which request went out. When
 * lotteryUpdateEvent fires, a single draw spins to the last result and then refreshes, while
 * drawing all refreshes at once. Idle run and spin share position, an index into runList, so the
 * spin goes on from where the idle run stopped.
 */
#include "ui/vip/VipTurn.h"

#include <algorithm>
#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Bag.h"
#include "dal/Vip.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/QuestTpl.h"
#include "ui/Button.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/TipBox.h"
#include "ui/vip/TurnItem.h"

namespace ui::vip {

namespace {

// Positions clockwise from the top left: eight along the top, one at the right, eight back along
// the bottom, one at the left. Entry i belongs to wheel[i], and the highlight follows this order,
// so neighbours here must be neighbours on screen.
const engine::Point kRing[dal::Vip::WheelSize] = {
    {-358, 78},   {-256, 78},   {-154, 78},   {-52, 78},    {50, 78},     {152, 78},
    {254, 78},    {356, 78},    {356, -21},   {356, -114},  {254, -114},  {152, -114},
    {50, -114},   {-52, -114},  {-154, -114}, {-256, -114}, {-358, -114}, {-358, -21}};

// A stage past the cycle counts as its end.
unsigned stageNow() { return std::min<unsigned>(dal::gVip->lotteryState, VipTurn::kCycleDraws); }

Button* greyableButton(const char* normal, const char* pressed, const Button::Handler& handler) {
    return Button::create(FrameSprite::create(normal), FrameSprite::create(pressed), FrameSprite::createGray(normal), handler);
}

}  // namespace

VipTurn* VipTurn::open() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_VIP);
    return openWindow<VipTurn>();
}

VipTurn* VipTurn::create() { return engine::createAutoreleased<VipTurn>(); }

// The count includes the closing step, which stands still on a, so the highlight moves one time
// less. With n = 18, b = 2 and a = 5 it is 5 + 54 - 2 + 1 = 58: 57 moves, or three laps and 3
// cells. With a = 1 and b = 4 the way on crosses the end of the ring, hence the fourth n: 1 + 72 -
// 4 + 1 = 70, or three laps and 15 cells.
unsigned VipTurn::spinSteps(unsigned a, unsigned b, unsigned n) {
    return a < b ? a + 4 * n - b + 1 : a + 3 * n - b + 1;
}

bool VipTurn::init() {
    if (!initWithTitle("ui/vip/turn_title.png", nullptr, 0, nullptr)) return false;
    layoutFrame();
    drawnRow = LayoutBox::create();
    for (unsigned k = 0; k < kCycleDraws; ++k) {
        drawnCells[k] = TurnItem::create(int(k), TurnItem::KIND_DRAWN);
        drawnRow->addChild(drawnCells[k]);
    }
    drawnRow->setPositionY(-260);
    addChild(drawnRow);
    // Writes to the labels and buttons from layoutFrame and to the drawn cells, so it has to come
    // after both are made.
    onRefresh();
    return true;
}

void VipTurn::layoutFrame() {
    engine::Sprite* background = FrameSprite::create("ui/vip/turn_item_bg.png");
    background->setPositionY(-22);
    addChild(background);
    const char* captions[] = {"ui/vip/turn_txt_kqjh.png", "ui/vip/turn_txt_cckq.png", "ui/vip/turn_txt_dqny.png"};
    const float fields[] = {-300, 0, 280};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* field = FrameSprite::create("ui/vip/turn_input_bg.png");
        field->setPosition(fields[i], 147);
        addChild(field);
        engine::Sprite* caption = FrameSprite::create(captions[i]);
        caption->setPosition(fields[i] - 80, 147);
        addChild(caption);
    }
    engine::Sprite* prizeBar = FrameSprite::create("ui/vip/turn_txt_gxhd_bg.png");
    prizeBar->setPositionY(-190);
    addChild(prizeBar);
    engine::Sprite* prizeText = FrameSprite::create("ui/vip/turn_txt_gxhd.png");
    prizeText->setPositionY(-190);
    addChild(prizeText);
    const auto click = [this] { return shared::bind(&VipTurn::onMenuClick, this); };
    drawAllButton = greyableButton("ui/vip/turn_btn_onekey_n.png", "ui/vip/turn_btn_onekey_p.png", click());
    drawAllButton->setPosition(150, -20);
    addChild(drawAllButton);
    drawButton = greyableButton("ui/vip/turn_btn_open_n.png", "ui/vip/turn_btn_open_p.png", click());
    drawButton->setPosition(-150, -20);
    addChild(drawButton);
    leftLabel = fieldLabel(-246);
    costLabel = fieldLabel(45);
    ticketLabel = fieldLabel(320);
    for (float x : {90.0f, 365.0f}) {
        engine::Sprite* coin = FrameSprite::create("ui/common/vip_coin.png");
        coin->setPosition(x, 148);
        addChild(coin);
    }
}

engine::Label* VipTurn::fieldLabel(float x) {
    engine::Label* label = engine::Label::create("", "HelveticaNeue", 18);
    label->setPosition(x, 148);
    addChild(label);
    return label;
}

void VipTurn::onEnter() {
    BigWindow::onEnter();
    dal::gVip->lotteryUpdateEvent.attach(shared::bind_observer(&VipTurn::onLotteryFun, this, observer));
}

void VipTurn::onExit() {
    stopIdle();
    BigWindow::onExit();
}

void VipTurn::setButtonsEnabled(bool enabled) {
    drawButton->setEnabled(enabled);
    drawAllButton->setEnabled(enabled);
}

void VipTurn::onRefresh() {
    const unsigned tickets = dal::gBag->getBagItemCountByTplId(kTicketTplId);
    const unsigned stage = stageNow();
    // stageNow caps the stage at kCycleDraws, so this unsigned difference can't wrap: stage 3
    // leaves 5, and a state of 9 counts as 8 and leaves 0.
    leftLabel->setText(std::to_string(kCycleDraws - stage));
    // The price shown rises by one ticket with each stage: 1 at stage 0, 8 at stage 7. At the end
    // of the cycle it shows 1, as for a first draw.
    costLabel->setText(std::to_string(stage == kCycleDraws ? 1 : stage + 1));
    ticketLabel->setText(std::to_string(tickets));
    ticketLabel->setColor(engine::Rgb{255, 255, 255});
    const bool possible = stage != kCycleDraws && tickets > stage;
    setButtonsEnabled(possible);
    if (!possible && tickets > 0 && tickets < stage) ticketLabel->setColor(engine::Rgb{255, 0, 0});
    if (dal::gVip->lotteryResults.size() >= kCycleDraws) setButtonsEnabled(false);
    rebuildRing();
    fillDrawn();
    startIdle();
}

void VipTurn::rebuildRing() {
    for (TurnItem* cell : ringCells) cell->removeFromParent();
    // runList points at the same cells as ringCells, so both are cleared with the removal;
    // otherwise a highlight step would reach removed cells.
    ringCells.clear();
    runList.clear();
    for (std::size_t i = 0; i < dal::Vip::WheelSize; ++i) {
        TurnItem* cell = TurnItem::create(int(i), TurnItem::KIND_RING);
        cell->setItem(dal::gVip->wheel[i]);
        cell->setPosition(kRing[i]);
        addChild(cell);
        ringCells.push_back(cell);
        // Cells without a lottery id stay on the ring, but the highlight skips them, so an index
        // into runList may differ from one into ringCells.
        if (cell->getLotteryId() != 0) runList.push_back(cell);
    }
}

void VipTurn::fillDrawn() {
    const auto& drawn = dal::gVip->lotteryResults;
    for (std::size_t k = 0; k < drawnCells.size(); ++k) {
        drawnCells[k]->setEmptry();
        if (k < drawn.size()) drawnCells[k]->setItem(drawn[k]);
    }
    drawnRow->layoutWithGrid(1, int(kCycleDraws), 15, 0);
}

void VipTurn::startIdle() {
    stopIdle();
    if (runList.empty()) return;
    // May be the list size itself: idleStep and onLotteryClick both turn an index past the end
    // into 0.
    position = unsigned(GameUtils::getRandom(0, int(runList.size())));
    schedule(&VipTurn::idleStep, kIdleSeconds);
    idleRunning = true;
}

void VipTurn::stopIdle() {
    unschedule(&VipTurn::idleStep);
    idleRunning = false;
}

void VipTurn::idleStep(float) {
    if (runList.empty()) return;
    if (position >= runList.size()) position = 0;
    runList[position]->select(true);
    position = (position + 1) % unsigned(runList.size());
}

void VipTurn::onMenuClick(engine::Object* sender) {
    stopIdle();
    if (sender == drawAllButton) {
        TipBox::confirm(GameUtils::getLocalizedString("vip_tip_open"),
                        TipBox::StateHandler(shared::bind_observer(&VipTurn::onDrawAllAnswer, this, observer)), true, 0, false);
    } else if (sender == drawButton) {
        pending = PENDING_SINGLE;
        setButtonsEnabled(false);
        dal::gVip->vipLotteryOpen();
    }
}

void VipTurn::onDrawAllAnswer(TipBoxState state) {
    if (state != TIPBOX_STATE_CONFIRM) {
        startIdle();
        return;
    }
    setButtonsEnabled(false);
    pending = PENDING_ALL;
    dal::gVip->vipLotteryOpenUp();
}

// Updates that come with nothing pending change nothing here. pending is cleared at the end, so
// one request is answered by one update.
void VipTurn::onLotteryFun() {
    if (pending == PENDING_SINGLE) {
        onLotteryClick();
    } else if (pending == PENDING_ALL) {
        onRefresh();
    }
    pending = PENDING_NONE;
}

void VipTurn::onLotteryClick() {
    // Without a prize on the ring or a prize drawn there is nothing to run to.
    if (runList.empty() || dal::gVip->lotteryResults.empty()) {
        onRefresh();
        return;
    }
    stepsDone = 0;
    lapsDone = 0;
    lapsToRun = kLaps;
    // The spin runs to the last entry of the results. The first cell with its id is the goal; if
    // none has it, a stays 0 and the run ends on the first cell of runList.
    const entities::VipLotteryTpl* target = dal::gVip->lotteryResults.back();
    unsigned a = 0;
    for (unsigned i = 0; i < runList.size(); ++i) {
        if (target && runList[i]->getLotteryId() == target->id) {
            a = i;
            break;
        }
    }
    if (position >= runList.size()) position = 0;
    totalSteps = spinSteps(a, position, unsigned(runList.size()));
    spinning = true;
    onLottery(0);
}

void VipTurn::onLottery(float) {
    // position steps past the last cell and is wrapped only here, before the next use as an index.
    if (position == runList.size()) {
        ++lapsDone;
        position = 0;
    }
    ++stepsDone;
    if (stepsDone == totalSteps) {
        spinning = false;
        runList[position]->getSelect();
        scheduleOnce(&VipTurn::afterSpin, 1.0f);
        return;
    }
    // The wait grows as the steps run out: with 58 steps it is 0.8 / 57, about 0.014 seconds,
    // after the first, and the full 0.8 before the last. The divisor is at least 1, because the
    // last step has returned above.
    scheduleOnce(&VipTurn::onLottery, kLastStepSeconds / float(totalSteps - stepsDone));
    runList[position]->select(true);
    ++position;
}

void VipTurn::afterSpin(float) { onRefresh(); }

void VipTurn::closeWindow(bool playSound) {
    if (dal::gVip->lotteryResults.empty()) {
        BigWindow::closeWindow(playSound);
        return;
    }
    TipBox::confirm(GameUtils::getLocalizedString("vip_tip_exit"),
                    TipBox::StateHandler(shared::bind_observer(&VipTurn::onExitAnswer, this, observer)), true, 0, false);
}

void VipTurn::onExitAnswer(TipBoxState state) {
    if (state != TIPBOX_STATE_CONFIRM) return;
    dal::gVip->vipLotteryReset();
    // Calls the base directly, since this class's own closeWindow would ask again as long as
    // results are held.
    BigWindow::closeWindow(true);
}

}  // namespace ui::vip
