/*
 * Builds the arena screen once in init and afterwards only refreshes it from the shared
 * dal::gArena and dal::gCDList. Layout comes first, then the event subscriptions, because the
 * refresh methods write to labels and buttons that the layout creates. Clicks send requests
 * through those two objects and change little on screen themselves; the events and two one-second
 * timers bring new values back into the labels. The two timers serve the challenge cooldown and
 * the wait for the ranking reward. The market window and the confirmation boxes report back
 * through bound callbacks.
 */
#include "ui/arena/ArenaWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Arena.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/CDListInfo.h"
#include "shared/MachTimer.h"
#include "shared/StringUtils.h"
#include "ui/Button.h"
#include "ui/CharacterAvatar.h"
#include "ui/CheckBox.h"
#include "ui/ClickSound.h"
#include "ui/DiamondPrice.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/arena/ChallengeLogPanel.h"
#include "ui/arena/ChallengeOpponentCell.h"
#include "ui/arena/MarketWindow.h"

namespace ui::arena {

namespace {

constexpr const char* kFont = "HelveticaNeue-Bold";
// Gap between a medal and the name beside it. layoutPlayerSide and refreshTopRanking both use it,
// so a name does not shift when its text arrives.
constexpr float kTopGap = 10;
constexpr float kAfterGap = 8;
// Diamonds per step of the rising price: buyChallenges asks for this amount times one more than
// the purchases already made.
constexpr unsigned kChallengePrice = 4;
// Indexed like the medals and names: yellow for first place, blue for second, orange for third.
const std::array<engine::Rgb, 3> kTopColours{engine::Rgb{255, 255, 0}, engine::Rgb{0, 0, 255},
                                             engine::Rgb{255, 127, 0}};
// Window coordinates start at the centre with y growing upwards, so the order is upper left, upper
// right, lower left, lower right. Opponent i of the list lands in place i.
const std::array<engine::Point, ArenaWindow::kCellCount> kCellPlaces{
    engine::Point(40, 120), engine::Point(285, 120), engine::Point(40, -140), engine::Point(285, -140)};

const char* text(const char* key) { return GameUtils::getLocalizedString(key); }

// The edge is in the coordinates of the node's parent. A label placed from it must therefore hang
// under the same parent, as labelAfter ensures by adding to the window.
float rightEdge(const engine::Node* node) { return node->getBoundingBox().maxX(); }

// Keeps a label's left edge beside its anchor whatever its text.
void leftBeside(engine::Label* label, const engine::Node* anchor, float gap) {
    // With the anchor at the middle of the left side, a longer text grows to the right and never
    // back over the icon.
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(rightEdge(anchor) + gap, anchor->getPositionY());
}

std::string countText(unsigned value) { return std::to_string(value); }

}  // namespace

ArenaWindow* ArenaWindow::open(bool showLog) {
    return openWindow<ArenaWindow>(AssetPacks{"arena", "res20-24"}, showLog);
}

ArenaWindow* ArenaWindow::create(bool showLog) { return engine::createAutoreleased<ArenaWindow>(showLog); }

// Static, so an opponent cell can call it with just a uid and no pointer to the window. Both ways
// to challenge, the cell's own button and the button wrapped round the cell, end here and share
// the cooldown check.
void ArenaWindow::challenge(unsigned int uid) {
    const entities::CDListInfo* cooldown = dal::gCDList->findCDList(entities::CDLIST_ARENA);
    // No entry and an expired entry both mean that the challenge may go ahead.
    if (cooldown && cooldown->getExpireSec() > 0) {
        TipText::show(text("arena_cd_waiting"), 30, 1.8f, 0.6f);
        return;
    }
    dal::gArena->csChallengeFight(uid);
    playClickSound();
}

// Keeps the log flag for onEnter, which runs later. The sprite frame files are added before the
// first frame is looked up, and the background must exist before layoutUI, which reads its height
// for the title.
bool ArenaWindow::init(bool log) {
    windowsType = WINDOW_ARENA;
    showLog = log;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_ARENA);
    if (!initWithBackground(engine::Sprite::createWithFrameName("ui/common/window_2.png"), true, 22, 46)) return false;
    layoutUI();
    // Subscribed only after layoutUI, since each handler writes through member pointers that are
    // null until then. A change of the fight count alone has its own light handler, while
    // challengeInfoEvent refreshes the standing, the rewards and the reward timer as well.
    dal::gCDList->cdUpdateEvent.attach(shared::bind_observer(&ArenaWindow::onCDListUpdate, this, observer));
    dal::gArena->opponentsEvent.attach(shared::bind_observer(&ArenaWindow::refreshOpponentList, this, observer));
    dal::gArena->topListEvent.attach(shared::bind_observer(&ArenaWindow::refreshTopRanking, this, observer));
    dal::gArena->fightCountEvent.attach(shared::bind_observer(&ArenaWindow::refreshFightCount, this, observer));
    dal::gArena->challengeInfoEvent.attach(shared::bind_observer(&ArenaWindow::refreshInfo, this, observer));
    schedule(&ArenaWindow::updataCDTime, 1.0f);
    // Sets the cooldown row at once; otherwise the placeholder 00:00:00 would show until the first
    // tick or event.
    onCDListUpdate();
    return true;
}

engine::Sprite* ArenaWindow::place(const char* frame, float x, float y, float scale) {
    engine::Sprite* sprite = FrameSprite::create(frame);
    sprite->setPosition(x, y);
    sprite->setScale(scale);
    addChild(sprite);
    return sprite;
}

// The label starts empty and gets its text from a refresh method. The anchor must already have its
// final position, scale and anchor point, because its right edge is read here just once.
engine::Label* ArenaWindow::labelAfter(engine::Node* anchor, float gap, float size) {
    engine::Label* label = engine::Label::create("", kFont, size);
    leftBeside(label, anchor, gap);
    addChild(label);
    return label;
}

void ArenaWindow::layoutUI() {
    if (engine::Sprite* title = engine::Sprite::createWithFrameName("ui/arena/title.png")) {
        title->setPosition(0, background->getContentSize().height / 2 - 36);
        addChild(title);
    }
    // These parts are independent of each other, but within each one the nodes that others are
    // measured from must be placed first.
    layoutPlayerSide();
    layoutCooldown();
    layoutChallenges();
    layoutReward();
    layoutOpponents();
}

void ArenaWindow::layoutPlayerSide() {
    place("ui/arena/player_bg.png", -245, -24);
    place("ui/arena/my_show_bg.png", -245, 86);
    // The avatar is optional: if it cannot be created, the rest of the side is still built.
    if (CharacterAvatar* own = CharacterAvatar::createWithPublicInfo(dal::gCharacter->selfInfo)) {
        own->setPosition(-245, 16);
        addChild(own);
    }
    const std::array<const char*, 3> medals{"ui/arena/1st.png", "ui/arena/2st.png", "ui/arena/3st.png"};
    for (int i = 0; i < 3; ++i) {
        // The medals stand 25 apart going down, at y 220, 195 and 170.
        topMedals[i] = place(medals[i], -375, 220 - 25.0f * i);
        topNames[i] = labelAfter(topMedals[i], kTopGap, 18);
        topNames[i]->setColor(kTopColours[i]);
    }
}

void ArenaWindow::layoutCooldown() {
    cdSprite = place("ui/arena/cd_txt.png", -398, -2);
    // Moved to the left anchor before the time label is made. Changing it afterwards would shift
    // the sprite's right edge and leave the label at the wrong distance.
    cdSprite->setAnchorPoint(engine::Point(0, 0.5f));
    cdTimeLabel = labelAfter(cdSprite, kAfterGap, 18);
    cdTimeLabel->setText("00:00:00");
    speedUpButton = Scale9Button::create(text("btn.speedup"), 70, shared::bind(&ArenaWindow::clickSpeedUp, this),
                                         SCALE9_BUTTON_NORMAL);
    speedUpButton->setScale(0.8f);
    speedUpButton->setPosition(-80, 20);
    addChild(speedUpButton);
}

void ArenaWindow::layoutChallenges() {
    fightCountLabel = labelAfter(place("ui/arena/surplus.png", -310, -32), kAfterGap, 18);
    rankingLabel = labelAfter(place("ui/arena/ranking.png", -261, -60), kAfterGap, 18);
    addButton = Button::create("ui/common/btn_add_n.png", "ui/common/btn_add_p.png",
                               shared::bind(&ArenaWindow::clickAddButton, this));
    addButton->setScale(0.8f);
    addButton->setPosition(-140, -60);
    // Hidden until refreshFightCount finds that no fights are left.
    addButton->setVisible(false);
    addChild(addButton);
    logButton = Scale9Button::create(text("btn.arenalog"), shared::bind(&ArenaWindow::clickShowLog, this),
                                     SCALE9_BUTTON_NORMAL);
    logButton->setPosition(-250, -103);
    addChild(logButton);
}

void ArenaWindow::layoutReward() {
    place("ui/arena/ranking_reward.png", -345, -150);
    // The order gold, soul, honor, medal is also the order in which refreshInfo reads
    // rewardValues. Reordering the icons alone would put amounts beside the wrong currency.
    rewardIcons = {place("ui/common/icon_gold_n.png", -275, -150, 0.9f),
                   place("ui/common/icon_soul_n.png", -175, -150, 0.8f),
                   place("ui/common/icon_honor_n.png", -275, -182, 0.9f),
                   place("ui/common/icon_medal_n.png", -175, -182, 0.9f)};
    for (std::size_t i = 0; i < rewardIcons.size(); ++i) rewardLabels[i] = labelAfter(rewardIcons[i], 5, 18);
    rewardTimeSprite = place("ui/arena/get_time.png", -350, -210);
    rewardTimeLabel = labelAfter(rewardTimeSprite, 10, 18);
    shopButton = Scale9Button::create(text("btn.arena.shop"), 100, shared::bind(&ArenaWindow::clickShowMarket, this),
                                      SCALE9_BUTTON_NORMAL);
    shopButton->setPosition(-310, -255);
    addChild(shopButton);
    rewardButton = Scale9Button::create(text("btn.getreward1"), 55, shared::bind(&ArenaWindow::clickGetReward, this),
                                        SCALE9_BUTTON_NORMAL);
    rewardButton->setAnchorPoint(engine::Point(0, 0.5f));
    // Measured from the shop button, whose width depends on its localized text, so that button
    // must be positioned first.
    rewardButton->setPosition(rightEdge(shopButton) + 60, -255);
    addChild(rewardButton);
}

void ArenaWindow::layoutOpponents() {
    place("ui/arena/opponent_bg.png", 166, -24);
    for (std::size_t i = 0; i < kCellCount; ++i) {
        ChallengeOpponentCell* cell = ChallengeOpponentCell::create();
        cell->setTag(int(i));
        // The cell is the content of a button, which makes the whole card clickable.
        // refreshOpponentList later reaches this wrapper as the cell's parent, so no other node
        // may be put between them.
        Button* wrapper = Button::create(cell, nullptr, shared::bind(&ArenaWindow::clickChallenge, this));
        // clickChallenge reads this tag from the sender to find the cell in the array.
        wrapper->setTag(int(i));
        wrapper->setPosition(kCellPlaces[i]);
        wrapper->setVisible(false);
        addChild(wrapper);
        cells[i] = cell;
    }
}

// Shows the values already held, then asks for the ranking and the opponents, whose handlers init
// has attached. The log opens last, and clickShowLog ignores its sender, so null will do.
void ArenaWindow::onEnter() {
    BaseWindow::onEnter();
    refreshInfo();
    dal::gArena->csGetChallengeTop();
    dal::gArena->csGetOpponentes();
    if (showLog) clickShowLog(nullptr);
}

// Null for an index past the last cell, which clickChallenge relies on.
ChallengeOpponentCell* ArenaWindow::getChallengeOpponentCellByIndex(unsigned char index) const {
    return index < cells.size() ? cells[index] : nullptr;
}

void ArenaWindow::refreshInfo() {
    const dal::Arena& arena = *dal::gArena;
    refreshFightCount();
    rankingLabel->setText(arena.ranking == dal::Arena::OutOfRanking ? text("arena_ranking_out")
                                                                    : countText(arena.ranking));
    for (std::size_t i = 0; i < rewardLabels.size(); ++i)
        rewardLabels[i]->setText(shared::to_en_format_string(arena.rewardValues[i]));
    // Stop, evaluate once, then restart only if needed. This event can come repeatedly, and the
    // stop makes each call begin from a clean timer state. The direct call also sets the button's
    // enabled state, which the next step reads to learn whether time is still left.
    unschedule(&ArenaWindow::updataGetRewardTime);
    updataGetRewardTime(0);
    if (!rewardButton->isEnabled()) schedule(&ArenaWindow::updataGetRewardTime, 1.0f);
}

// The elapsed time passed in is ignored: the remaining time is read again on each call, so late or
// missed ticks add no error. With 1 second left the button is disabled and ticking goes on; at 0
// it is enabled and ticking ends.
void ArenaWindow::updataGetRewardTime(float) {
    const std::int64_t left = dal::gArena->getRemaindTime();
    rewardButton->setEnabled(left <= 0);
    if (left > 0) {
        rewardTimeLabel->setText(shared::MachTimer::formatTimeIn2Days(int(left)));
        return;
    }
    // The reward is due: say so once and stop ticking.
    rewardTimeLabel->setText(text("arena_can_receive"));
    unschedule(&ArenaWindow::updataGetRewardTime);
}

// Ranks count from 1 while the arrays count from 0, so topNames[0] gets the name for ranking 1.
// The label is placed beside its medal again after the text changes.
void ArenaWindow::refreshTopRanking() {
    for (int i = 0; i < 3; ++i) {
        topNames[i]->setText(dal::gArena->getTopNameByRanking(std::uint16_t(i + 1)));
        leftBeside(topNames[i], topMedals[i], kTopGap);
    }
}

// Hides the cards that have no opponent. With three opponents, cards 0 to 2 are filled and card 3
// is hidden; opponents beyond the fourth are not shown.
void ArenaWindow::refreshOpponentList() {
    for (std::size_t i = 0; i < kCellCount; ++i) {
        engine::Node* wrapper = cells[i]->getParent();
        const bool present = i < dal::gArena->opponents.size();
        wrapper->setVisible(present);
        // A hidden card keeps its old data, and the index is not used to read past the end of the
        // list.
        if (!present) continue;
        const entities::OpponentInfo info = dal::gArena->getOpponentInfoByIndex(int(i));
        cells[i]->setOpponentData(info.name.c_str(), info.level, info.ranking, info.uid);
    }
}

// The add button appears only at exactly zero fights, so buying is offered once the fights are
// used up.
void ArenaWindow::refreshFightCount() {
    fightCountLabel->setText(countText(std::uint16_t(dal::gArena->fightCount)));
    addButton->setVisible(dal::gArena->fightCount == 0);
}

// A missing entry counts as 0. Callers test for greater than zero, so an expired entry is treated
// the same way.
std::int64_t ArenaWindow::cooldownLeft() const {
    const entities::CDListInfo* cooldown = dal::gCDList->findCDList(entities::CDLIST_ARENA);
    return cooldown ? cooldown->getExpireSec() : 0;
}

// Serves as event handler, as the body of the one-second tick and as the first set-up in init. The
// sprite, the time and the speed-up button appear and vanish together, and the text is left alone
// when no cooldown runs.
void ArenaWindow::onCDListUpdate() {
    const std::int64_t left = cooldownLeft();
    const bool running = left > 0;
    cdSprite->setVisible(running);
    cdTimeLabel->setVisible(running);
    speedUpButton->setVisible(running);
    if (running) cdTimeLabel->setText(shared::MachTimer::formatTime(int(left)));
}

void ArenaWindow::updataCDTime(float) { onCDListUpdate(); }

void ArenaWindow::clickChallenge(engine::Object* sender) {
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    // The cast to an unsigned byte turns a tag of -1 into 255, which is past the last cell, so the
    // lookup returns null and nothing is challenged.
    if (ChallengeOpponentCell* cell = getChallengeOpponentCellByIndex(static_cast<unsigned char>(tag)))
        challenge(cell->getUid());
}

void ArenaWindow::buyChallenges() {
    // The price grows with each purchase: with buyCount 0 it is 4 diamonds, with buyCount 2 it is
    // (2 + 1) * 4 = 12. clickAddButton quotes the same formula in its question, so change both
    // together.
    const unsigned price = (dal::gArena->buyCount + 1u) * kChallengePrice;
    if (hasDiamondsOrToast(price)) dal::gArena->csBuyChallengeTimes();
}

void ArenaWindow::clickAddButton(engine::Object*) {
    playClickSound();
    // With confirmation switched off the purchase starts at once; buyChallenges still checks the
    // diamonds.
    if (dal::gArena->skipBuyConfirm) {
        buyChallenges();
        return;
    }
    const std::string question =
        GameUtils::formatLocalized("arena_add_challenge_count", "d", int((dal::gArena->buyCount + 1u) * kChallengePrice));
    engine::Label* questionLabel = engine::Label::create(question, "HelveticaNeue", 20);
    questionLabel->setPosition(270, 60);
    engine::Node* content = engine::Node::create();
    content->setContentSize(engine::Size(questionLabel->getContentSize().width - 20, 100));
    content->addChild(questionLabel);
    CheckBox* box = CheckBox::create(shared::bind(&ArenaWindow::clickCheckBoxTip, this), false);
    box->setTouchPriority(-129);
    box->setChecked(dal::gArena->skipBuyConfirm != 0);
    box->setPosition(115, 25);
    content->addChild(box);
    engine::Label* noTip = engine::Label::create(text("arena_next_time_no_tip"), kFont, 20);
    noTip->setPosition(280, 25);
    content->addChild(noTip);
    TipBox::confirm(content, shared::bind_observer(&ArenaWindow::confirmAddChallegeCount, this, observer), true, 0,
                    false);
}

// Reads the price again through buyChallenges instead of keeping the quoted one. Any other state
// leaves everything as it was.
void ArenaWindow::confirmAddChallegeCount(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) buyChallenges();
}

// Written to dal::gArena as soon as the box is toggled, so the choice outlives this window and
// does not wait for the answer to the question.
void ArenaWindow::clickCheckBoxTip(CheckBox* box) { dal::gArena->skipBuyConfirm = box->isChecked() ? 1 : 0; }

void ArenaWindow::clickSpeedUp(engine::Object*) {
    playClickSound();
    const std::int64_t left = cooldownLeft();
    // The button can still be visible for up to a tick after the cooldown ends, so the time is
    // read afresh and no price is offered for nothing.
    if (left <= 0) return;
    offerDiamondPrice("arena_finish_cd_tip", buildQueuePrice(left),
                      shared::bind_observer(&ArenaWindow::confirmFinishCD, this, observer));
}

void ArenaWindow::confirmFinishCD(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) dal::gCDList->finish(entities::CDLIST_ARENA);
}

// Does not look at the remaining time; updataGetRewardTime holds the button disabled until the
// reward is due.
void ArenaWindow::clickGetReward(engine::Object*) {
    playClickSound();
    dal::gArena->csDrawReward();
}

void ArenaWindow::clickShowLog(engine::Object*) {
    playClickSound();
    ChallengeLogPanel::open();
}

void ArenaWindow::clickShowMarket(engine::Object*) {
    playClickSound();
    market = MarketWindow::open();
    if (!market) return;  // gated: the arena stays shown
    // Hidden only once the market is really open. The close callback is what brings this window
    // back, so the two belong together.
    setVisible(false);
    market->closeCallback = shared::bind_observer(&ArenaWindow::onRankShopHandle, this, observer);
}

// The result is ignored. The pointer is cleared so that getMarket does not hand out a closed
// window.
void ArenaWindow::onRankShopHandle(unsigned char) {
    market = nullptr;
    setVisible(true);
}

}  // namespace ui::arena
