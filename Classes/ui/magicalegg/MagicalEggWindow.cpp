/*
 * Builds the egg lottery window and runs a smash from tap to prizes. init creates the nodes, fills
 * them from dal::gMagicalEgg, which must already be set, and then attaches to its two events:
 * eggInfoEvent redraws the data and prizeResultEvent plays out one smash. A tap disables the smash
 * buttons and sends the request, or first asks about paying diamonds; a refused prompt or the
 * result enables them again. onEnter registers the two scroll views for touches and restarts the
 * countdown, and onExit undoes both.
 */
#include "ui/magicalegg/MagicalEggWindow.h"

#include <cstdio>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Bag.h"
#include "dal/MagicalEgg.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "engine/Utf8.h"
#include "entities/ItemTpl.h"
#include "shared/MachTimer.h"
#include "ui/Button.h"
#include "ui/DigitLabel.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteLoad.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/magicalegg/GoodsWindow.h"
#include "ui/magicalegg/Item.h"
#include "ui/magicalegg/LuckyLayer.h"
#include "ui/magicalegg/RewardLayer.h"

namespace ui::magicalegg {

namespace {

// Eggs per smash button, in button order: index i here matches smashButtons[i] and the price
// strings in buildButtons, so the three change together.
constexpr std::array<std::uint8_t, 3> kEggs{1, 10, 50};
constexpr engine::Rgb kOrange{250, 124, 0};
constexpr float kRightX = 308;
constexpr int kBigDigitWidth = 17;
constexpr int kBigDigitHeight = 24;
constexpr int kLittleDigitWidth = 15;
constexpr int kLittleDigitHeight = 17;
constexpr float kDiamondScale = 0.8f;

std::string text(const char* key) { return GameUtils::getLocalizedString(key); }

void toast(const char* key, int size) { TipText::show(text(key), size, 1.8f, 0.6f); }

// Counts as 0 while there is no bag, so a smash then goes to the prompt that asks for diamonds.
std::uint32_t hammers() { return dal::gBag ? dal::gBag->getBagItemCountByTplId(MagicalEggWindow::kHammer) : 0; }

// Cast to the 32-bit unsigned type that updateServerCdTime uses for its target, so the two compare
// and subtract directly.
std::uint32_t now() { return static_cast<std::uint32_t>(engine::Clock::nowSeconds()); }

// Opening time unset or already reached.
bool opened() { return dal::gMagicalEgg->endTime1 == 0 || dal::gMagicalEgg->endTime1 <= now(); }

engine::Label* addLabel(engine::Node* parent, const std::string& words, const char* font, float size,
                        const engine::Point& at) {
    engine::Label* label = engine::Label::create(words, font, size);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// The atlas starts at the character '0', and the anchor is the label's centre, so at is the middle
// of the number.
engine::CharMapLabel* addDigits(engine::Node* parent, const std::string& digits, const char* atlas, int width,
                                int height, const engine::Point& at) {
    engine::CharMapLabel* label = DigitLabel::create(digits, atlas, width, height, '0');
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// The one corner picture, mirrored into the bar's four corners.
void addBarCorners(engine::Node* bar) {
    const engine::Size size = bar->getContentSize();
    // sx and sy pick both the mirroring and the corner: 1 is the plain picture at the right or
    // top, -1 the flipped one at the left or bottom. With a bar 100 wide and a piece 20 wide, x is
    // 90 or 10, which keeps the pieces flush with the edges.
    for (const float sx : {1.f, -1.f})
        for (const float sy : {1.f, -1.f}) {
            engine::Sprite* corner = fixedSprite("ui/magicalegg/bar_right.png");
            const engine::Size piece = corner->getContentSize();
            corner->setScaleX(sx);
            corner->setScaleY(sy);
            corner->setPosition(engine::Point(sx > 0 ? size.width - piece.width / 2 : piece.width / 2,
                                              sy > 0 ? size.height - piece.height / 2 : piece.height / 2));
            bar->addChild(corner);
        }
}

// One prize in the toast: coins and other currencies (ids 1 to 8) read count then name.
std::string prizeText(const entities::MagicalEggPrize& prize, bool first) {
    // Without a template the name is empty and the prize takes the item form, so only its count
    // shows.
    const char* name = prize.tpl ? prize.tpl->name.c_str() : "";
    const bool currency = prize.tpl && prize.tpl->tplid >= 1 && prize.tpl->tplid <= 8;
    char buffer[512];
    // snprintf cuts the text at 511 bytes, so a long name cannot overrun the buffer. The first
    // prize is led by a space and later ones by a comma: three of item A read " A X3" when first
    // and ", A X3" after that.
    if (currency) std::snprintf(buffer, sizeof buffer, first ? " %u%s" : ", %u%s", prize.count, name);
    else std::snprintf(buffer, sizeof buffer, first ? " %s X%u" : ", %s X%u", name, prize.count);
    return buffer;
}

// The longest head of text within limit bytes that ends on a character boundary.
std::string cutOnBoundary(const std::string& words, std::size_t limit) {
    std::size_t end = 0;
    while (end < words.size()) {
        // With a limit of 5 and three 2-byte characters, end moves to 2 and 4 and stops there, as
        // 6 passes the limit; 4 bytes are kept and no character is split.
        const std::size_t next = engine::utf8::nextBoundary(words, end);
        if (next > limit) break;
        end = next;
    }
    return words.substr(0, end);
}

}  // namespace

MagicalEggWindow* MagicalEggWindow::open() {
    return openWindow<MagicalEggWindow>(AssetPacks{"res30-70"});
}

engine::NineSlice* MagicalEggWindow::addPanel(engine::Node* parent, const engine::Size& size, const engine::Point& at) {
    engine::NineSlice* panel = engine::NineSlice::createWithFrameName("ui/magicalegg/bg.png");
    // An empty nine-slice stands in when the frame cannot be made, so the calls below still have a
    // node to size and place.
    if (!panel) panel = engine::NineSlice::create();
    panel->setContentSize(size);
    panel->setPosition(at);
    parent->addChild(panel);
    return panel;
}

MagicalEggWindow* MagicalEggWindow::create() { return engine::createAutoreleased<MagicalEggWindow>(); }

MagicalEggWindow::~MagicalEggWindow() = default;

bool MagicalEggWindow::isRunning() { return opened() && dal::gMagicalEgg->endTime2 != 0; }

bool MagicalEggWindow::init() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAGICALEGG);
    if (!initWithTitle("ui/magicalegg/title.png", nullptr, 0, nullptr)) return false;
    // The order matters: buildBrowserButtons places the store button by the eggBackground that
    // buildEgg makes, and onRefresh writes to nodes from the builders. The events are attached
    // last, so neither handler can run on a half-built window.
    buildEgg();
    buildBrowserButtons();
    buildRightPanel();
    onRefresh();
    dal::gMagicalEgg->eggInfoEvent.attach(shared::bind_observer(&MagicalEggWindow::onRefresh, this, observer));
    dal::gMagicalEgg->prizeResultEvent.attach(shared::bind_observer(&MagicalEggWindow::onResult, this, observer));
    return true;
}

void MagicalEggWindow::buildEgg() {
    addPanel(this, engine::Size(605, 438), engine::Point(-135, -50));
    eggBackground = fixedSprite("ui/magicalegg/egg_bg.png");
    eggBackground->setPosition(engine::Point(-135, 10));
    addChild(eggBackground);
    const engine::Point eggAt(-135, 16);
    egg = fixedSprite("ui/magicalegg/egg.png");
    egg->setPosition(eggAt);
    addChild(egg);
    // Starts empty and hidden on the egg's spot; onPlayEffect swaps it in for the egg and
    // onShowEgg swaps it out.
    effect = engine::Sprite::create();
    effect->setPosition(eggAt);
    effect->setVisible(false);
    addChild(effect);
    featuredBox = LayoutBox::create();
    featuredBox->setPosition(eggBackground->getPosition());
    addChild(featuredBox);
    const float eggBottom = eggBackground->getPositionY() - eggBackground->getContentSize().height / 2;
    engine::Sprite* bar = fixedSprite("ui/magicalegg/bar.png");
    // Positions are centres, so half the bar's height is added to rest its lower edge 2 above the
    // background's. With that edge at -140 and a bar 40 high, y is -140 + 2 + 20 = -118.
    bar->setPosition(engine::Point(-135, eggBottom + 2 + bar->getContentSize().height / 2));
    addChild(bar);
    addBarCorners(bar);
    const engine::Point barMiddle(bar->getContentSize().width / 2, bar->getContentSize().height / 2);
    engine::Label* label = addLabel(bar, text("magicalegg.hammer.count"), "HelveticaNeue-Bold", 20, barMiddle);
    // Starts 10 past the right edge of the centred words and is anchored on its left, so a longer
    // number grows to the right instead of back over them.
    hammerCount = addLabel(bar, "0", "HelveticaNeue", 18,
                           engine::Point(barMiddle.x + label->getContentSize().width / 2 + 10, barMiddle.y));
    hammerCount->setAnchorPoint(engine::Point(0, 0.5f));
    buildButtons(eggBackground->getPosition(), bar->getPositionY());
}

// barY is the height of the bar's centre, not of an edge; the row of buttons hangs 72 below it.
void MagicalEggWindow::buildButtons(const engine::Point& eggCentre, float barY) {
    // Each price is kEggs[i] * kDiamondsPerHammer written out by hand (1 * 20, 10 * 20, 50 * 20),
    // so a change to either constant has to be repeated here.
    const char* prices[] = {"20", "200", "1000"};
    const float xs[] = {-195, 0, 195};
    for (std::size_t i = 0; i < kEggs.size(); ++i) {
        const engine::Point at(eggCentre.x + xs[i], barY - 72);
        engine::Sprite* plate = fixedSprite("ui/magicalegg/btn_enable_bg.png");
        plate->setPosition(at);
        addChild(plate);
        smashButtons[i] = Button::create("ui/magicalegg/btn_enable_n.png", "ui/magicalegg/btn_enable_p.png",
                                         Button::Handler(shared::bind(&MagicalEggWindow::onMenuClick, this)));
        smashButtons[i]->setPosition(at);
        addChild(smashButtons[i]);
        addDigits(plate, std::to_string(kEggs[i]), "ui/chars/magicalegg_big_number.png", kBigDigitWidth,
                  kBigDigitHeight, engine::Point(30, 25));
        engine::CharMapLabel* price = addDigits(plate, prices[i], "ui/chars/magicalegg_little_number.png",
                                                kLittleDigitWidth, kLittleDigitHeight, engine::Point(80, 25));
        engine::Sprite* diamond = fixedSprite("ui/common/icon_diamond_n.png");
        diamond->setScale(kDiamondScale);
        // The content size leaves out the scale, so it is multiplied in: a picture 40 wide gives
        // 40 * 0.8 / 2 = 16. Price and diamond share the plate as parent, so the price's bounding
        // box can be used as it is to set the diamond against its right edge.
        const float halfDiamond = diamond->getContentSize().width * kDiamondScale / 2;
        diamond->setPosition(engine::Point(price->getBoundingBox().maxX() + halfDiamond, price->getPositionY()));
        plate->addChild(diamond);
    }
}

void MagicalEggWindow::buildBrowserButtons() {
    poolButton = Scale9Button::create(text("magicalegg.get.item").c_str(), 135,
                                      Scale9Button::Handler(shared::bind(&MagicalEggWindow::onMenuClick, this)),
                                      SCALE9_BUTTON_NORMAL);
    poolButton->setContentSize(engine::Size(135, 50));
    poolButton->setPosition(engine::Point(275, 220));
    addChild(poolButton);
    storeButton = Button::create("ui/magicalegg/reward_txt_n.png", "ui/magicalegg/reward_txt_p.png",
                                 Button::Handler(shared::bind(&MagicalEggWindow::onMenuClick, this)));
    const engine::Rect eggArea = eggBackground->getBoundingBox();
    storeButton->setPosition(engine::Point(eggArea.maxX(), eggBackground->getPositionY()));
    addChild(storeButton);
}

void MagicalEggWindow::buildRightPanel() {
    addPanel(this, engine::Size(260, 438), engine::Point(kRightX, -50));
    engine::Sprite* divider = fixedSprite("ui/magicalegg/line_bg.png");
    divider->setPosition(engine::Point(kRightX, -49));  // between the prizes' view and the lucky heading
    addChild(divider);
    caption = addLabel(this, text("magicalegg.active.enttime"), "HelveticaNeue", 18, engine::Point(kRightX, 150));
    caption->setColor(kOrange);
    countdown = addLabel(this, "00:00:00", "HelveticaNeue", 18, engine::Point(kRightX, 125));
    addLabel(this, text("magicalegg.reward"), "HelveticaNeue-Bold", 24, engine::Point(kRightX, 95))->setColor(kOrange);
    countLine = addLabel(this, "", "HelveticaNeue", 18, engine::Point(kRightX, 70));
    rewardLayer = RewardLayer::create();
    // 117 is about half the view's width of 235, which centres it on kRightX. From y -45 its
    // height of 105 reaches 60, just under the count line at 70; the lucky view likewise runs from
    // -290 to -80, under its heading at -65.
    rewardView = addScrollView(rewardLayer, 105, engine::Point(kRightX - 117, -45), &rewardBar);
    addLabel(this, text("magicalegg.lucky"), "HelveticaNeue-Bold", 24, engine::Point(kRightX, -65))->setColor(kOrange);
    luckyLayer = LuckyLayer::create();
    luckyView = addScrollView(luckyLayer, 210, engine::Point(kRightX - 117, -290), &luckyBar);
}

// Returns the view and hands its scroll bar back through bar, which must not be null.
engine::ScrollView* MagicalEggWindow::addScrollView(engine::Node* content, float height, const engine::Point& at,
                                                    ScrollBar** bar) {
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(235, height), content);
    view->setPosition(at);
    view->setDelegate(this);
    addChild(view);
    *bar = ScrollBar::createAssociative(view);
    (*bar)->setPosition(engine::Point(at.x + 240, at.y));
    addChild(*bar);
    return view;
}

void MagicalEggWindow::onEnter() {
    // Clears timers set before the window entered, such as the countdown that init starts through
    // onRefresh; startCountdown below sets a new one.
    unscheduleAll();
    BigWindow::onEnter();
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    // Both views registered here must also be removed in onExit.
    touches->addTargetedHandler(rewardView, kTouchPriority, true);
    touches->addTargetedHandler(luckyView, kTouchPriority, true);
    startCountdown();
}

void MagicalEggWindow::startCountdown() {
    // Unscheduling first keeps a single timer, however often onEnter and onRefresh come through
    // here.
    unschedule(&MagicalEggWindow::updateServerCdTime);
    schedule(&MagicalEggWindow::updateServerCdTime, 1.0f);
    updateServerCdTime(0);
}

void MagicalEggWindow::onExit() {
    unscheduleAll();
    // Handlers come off before the base class exits, mirroring onEnter, where they go on after the
    // base class has entered.
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->removeHandler(rewardView);
    touches->removeHandler(luckyView);
    BigWindow::onExit();
}

void MagicalEggWindow::scrollViewDidScroll(engine::ScrollView* view) {
    // A view other than rewardView is taken for the lucky one. The bar can still be null, because
    // addScrollView sets the delegate before it creates the bar.
    ScrollBar* bar = view == rewardView ? rewardBar : luckyBar;
    if (bar && bar->isVisible()) bar->updataPos();
}

void MagicalEggWindow::scrollViewDidZoom(engine::ScrollView* view) { (void)view; }

// Counts towards endTime1 until the opening, then towards endTime2; target stays 0 when the
// lottery is open with no end time. The choice is made anew on each tick, so the countdown passes
// from opening to end without a restart. At second 1000 with endTime1 at 1060, formatDay gets 60.
void MagicalEggWindow::updateServerCdTime(float dt) {
    (void)dt;
    const dal::MagicalEgg* service = dal::gMagicalEgg;
    std::uint32_t target = 0;
    if (!opened()) {
        caption->setText(text("magicalegg.active.opentime"));
        target = service->endTime1;
    } else if (service->endTime2 != 0) {
        caption->setText(text("magicalegg.active.enttime"));
        target = service->endTime2;
    }
    countdown->setVisible(true);
    // The strict comparison also protects the unsigned subtraction below, which would wrap around
    // if target lay behind now.
    if (target > now()) {
        countdown->setText(shared::MachTimer::formatDay(static_cast<int>(target - now())));
        return;
    }
    // Nothing is left to count, so the timer stops until onRefresh or onEnter starts it again. An
    // end time already reached keeps its caption over 00:00:00, while a target of 0 shows the end
    // text and hides the clock.
    unschedule(&MagicalEggWindow::updateServerCdTime);
    countdown->setText("00:00:00");
    if (target == 0) {
        caption->setText(text("magicalegg.active.end"));
        countdown->setVisible(false);
    }
}

// Shared by the three smash buttons, the pool button and the store button, which are told apart by
// comparing sender. While isRunning is false, a tap on them only brings up the toast.
void MagicalEggWindow::onMenuClick(engine::Object* sender) {
    if (!isRunning()) {
        toast("magicalegg.active.end", 30);
        return;
    }
    if (sender == poolButton || sender == storeButton) {
        leaveFor(sender == poolButton ? GOODS_POOL : GOODS_STORE);
        return;
    }
    for (std::size_t i = 0; i < smashButtons.size(); ++i) {
        if (sender != smashButtons[i]) continue;
        // Comes before smash, so that a second tap cannot send another request while this one is
        // pending.
        setSmashEnabled(false);
        smash(kEggs[i], hammers());
    }
}

// The goods window opens first and this one then closes, so callers should return straight after,
// as onMenuClick does.
void MagicalEggWindow::leaveFor(GoodsType type) {
    GoodsWindow::open(type);
    closeWindow(true);
}

// With enough hammers the request goes out unasked. Otherwise the prompt prices only the missing
// ones: 50 eggs with none held ask for 1000 diamonds, and 10 eggs with 4 held ask for (10 - 4) *
// 20 = 120 diamonds in place of 6 hammers.
void MagicalEggWindow::smash(std::uint8_t eggs, std::uint32_t held) {
    if (held >= eggs) {
        dal::gMagicalEgg->magicalEggPrize(eggs);
        return;
    }
    // Kept in a member because onConfirm receives only the state of the box, not the number of
    // eggs.
    pendingEggs = eggs;
    const std::string question =
        held == 0 ? GameUtils::formatLocalized("magicalegg.no.hammer", "uu", eggs * kDiamondsPerHammer, unsigned{eggs})
                  : GameUtils::formatLocalized("magicalegg.no.hammer2", "uu", (eggs - held) * kDiamondsPerHammer,
                                               eggs - held);
    TipBox::confirm(question.c_str(),
                    TipBox::StateHandler(shared::bind_observer(&MagicalEggWindow::onConfirm, this, observer)), true,
                    0, false);
}

// States other than confirm count as a refusal and free the buttons here; after a confirm they
// stay disabled until onResult.
void MagicalEggWindow::onConfirm(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) dal::gMagicalEgg->magicalEggPrize(pendingEggs);
    else onEnabled();
}

// 0 is success and 1 means too few diamonds; other codes show no toast and just enable the buttons
// again.
void MagicalEggWindow::onResult(std::uint8_t result) {
    if (result == 0) {
        hammerCount->setText(std::to_string(hammers()));
        // The effect starts at once, the toast follows at 0.5 s, and the egg and both lists are
        // brought up to date at 2 s, so the prizes appear in the toast before the list. onEnabled
        // has to stay in the sequence, as nothing else here frees the buttons after a success.
        runAction(engine::Sequence::create(
            engine::CallFunction::create(this, &MagicalEggWindow::onPlayEffect), engine::Delay::create(0.5f),
            engine::CallFunction::create(this, &MagicalEggWindow::onShowReward), engine::Delay::create(1.5f),
            engine::CallFunction::create(this, &MagicalEggWindow::onShowEgg),
            engine::CallFunction::create(this, &MagicalEggWindow::onReward),
            engine::CallFunction::create(this, &MagicalEggWindow::onLucky),
            engine::CallFunction::create(this, &MagicalEggWindow::onEnabled)));
        return;
    }
    if (result == 1) toast("diamond_not_enough", 30);
    onEnabled();
}

// Runs from init and again on each eggInfoEvent, so its steps must bear repeating: onShowItems
// empties its box first, and startCountdown replaces its timer.
void MagicalEggWindow::onRefresh() {
    onShowItems();
    onReward();
    onLucky();
    // New times may follow a countdown that had stopped at the end.
    startCountdown();
}

void MagicalEggWindow::onPlayEffect() {
    egg->setVisible(false);
    effect->setVisible(true);
    // Ends a run still going on this sprite before the next one starts.
    effect->stopAllActions();
    runAnimationOn(effect, "effect/hd/egg.animate.plist", "effect/hd/egg", 0.1f, false);
}

// Joins the prizes behind a localized lead-in, with a "|" after every third one (i = 2, 5, 8). The
// cut to kToastBytes applies to the whole text, lead-in included.
std::string MagicalEggWindow::rewardText() {
    std::string words = text("guild.altar.get.lbl");
    const auto& prizes = dal::gMagicalEgg->lastPrizes;
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        words += prizeText(prizes[i], i == 0);
        if (i % 3 == 2) words += "|";
    }
    return cutOnBoundary(words, kToastBytes);
}

void MagicalEggWindow::onShowReward() { TipText::show(rewardText(), 24, 1.8f, 0.6f); }

void MagicalEggWindow::onShowEgg() {
    egg->setVisible(true);
    effect->setVisible(false);
}

void MagicalEggWindow::onReward() {
    hammerCount->setText(std::to_string(hammers()));
    countLine->setText(GameUtils::formatLocalized("magicalegg.get.egg.count", "u", unsigned{dal::gMagicalEgg->lastState}));
    // The layer must be updated before showContent, which reads its new content size.
    rewardLayer->update();
    showContent(rewardView, rewardLayer, rewardBar);
}

void MagicalEggWindow::onLucky() {
    luckyLayer->update();
    showContent(luckyView, luckyLayer, luckyBar);
}

// Shows the content from its top. The offset is measured from the lower edge, so content 300 high
// in a view of 105 gets 105 - 300 = -195, while content 40 high gets 65 and still hangs from the
// top. The bar is refreshed last, once size and offset are in place.
void MagicalEggWindow::showContent(engine::ScrollView* view, engine::Node* content, ScrollBar* bar) {
    view->setContentSize(content->getContentSize());
    view->setContentOffset(engine::Point(0, view->getViewSize().height - content->getContentSize().height));
    bar->refresh();
}

void MagicalEggWindow::onEnabled() { setSmashEnabled(true); }

void MagicalEggWindow::setSmashEnabled(bool enabled) {
    for (Button* button : smashButtons) button->setEnabled(enabled);
}

void MagicalEggWindow::onShowItems() {
    featuredBox->removeAllChildren();
    const auto& eggs = dal::gMagicalEgg->eggs;
    // Fills all kFeatured places, six for the 3 by 2 grid: with four eggs the last two items get
    // null, and eggs past the sixth are left out.
    for (std::size_t i = 0; i < kFeatured; ++i) featuredBox->addChild(Item::create(i < eggs.size() ? &eggs[i] : nullptr));
    featuredBox->layoutWithGrid(3, 2, 410, 18);
}

}  // namespace ui::magicalegg
