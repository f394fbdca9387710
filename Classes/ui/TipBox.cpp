/*
 * Builds a modal box around a content node, shows it in the running scene and reports how it
 * ended. The static openers all go through open, which builds the box with initWithType and hands
 * it to show; the create functions make content nodes for them. A button's tag is the state it
 * reports, so onMenuItemClick serves every button, while autoClose reports a close. Both take the
 * handler out of the box before removing it, because the box may not survive its removal.
 */
#include "ui/TipBox.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Novice.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NineSlice.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "entities/ItemInfo.h"
#include "shared/StringUtils.h"
#include "ui/Button.h"
#include "ui/ColorLabel.h"
#include "ui/LayoutBox.h"
#include "ui/Scale9Button.h"
#include "ui/TextCut.h"

namespace ui {

namespace {

constexpr const char* kBold = "HelveticaNeue-Bold";
constexpr float kFontSize = 22;
// One byte of the 256 is kept for the terminator, so callers cut at 255 bytes, and TextCut drops a
// character that would straddle that limit.
constexpr size_t kFormatBytes = 256;
constexpr int kNoviceStep = 14;
constexpr float kPopSeconds = 0.12f;
constexpr float kPopScale = 0.95f;

engine::Label* boldLabel(const std::string& text) { return engine::Label::create(text, kBold, kFontSize); }

// A localized format filled with one number, cut as the 256-byte buffer it is printed into.
std::string formatted(const char* key, int value) {
    return TextCut::head(GameUtils::formatLocalized(key, "d", value), kFormatBytes - 1);
}


}  // namespace

// The one way in for confirm, alert and info. The box belongs to this function until autorelease;
// after that the scene keeps it alive. If show finds no running scene, nothing holds the box, it
// goes with the pool, and the handler is never called.
void TipBox::open(TipBoxType type, engine::Node* content, const StateHandler& handler, bool dim,
                  float autoCloseSeconds, bool onTop) {
    auto* box = new TipBox();
    if (!box->initWithType(type, content, handler, dim, autoCloseSeconds, onTop)) {
        delete box;
        return;
    }
    box->autorelease();
    box->show();
}

void TipBox::confirm(engine::Node* content, const StateHandler& handler, bool dim, float autoCloseSeconds, bool onTop) {
    open(TIPBOX_CONFIRM, content, handler, dim, autoCloseSeconds, onTop);
}

void TipBox::confirm(const char* text, const StateHandler& handler, bool dim, float autoCloseSeconds, bool onTop) {
    open(TIPBOX_CONFIRM, createLabel(text), handler, dim, autoCloseSeconds, onTop);
}

void TipBox::alert(engine::Node* content, const StateHandler& handler, bool dim, float autoCloseSeconds, bool onTop) {
    open(TIPBOX_ALERT, content, handler, dim, autoCloseSeconds, onTop);
}

void TipBox::alert(const char* text, const StateHandler& handler, bool dim, float autoCloseSeconds, bool onTop) {
    open(TIPBOX_ALERT, createLabel(text), handler, dim, autoCloseSeconds, onTop);
}

void TipBox::alert(const char* text, bool dim, float autoCloseSeconds, bool onTop) {
    open(TIPBOX_ALERT, createLabel(text), StateHandler(), dim, autoCloseSeconds, onTop);
}

// With no button to press and an empty handler, the box needs an autoCloseSeconds above 0 to end
// by itself; at 0 no timer is set.
void TipBox::info(const char* text, bool dim, float autoCloseSeconds) {
    open(TIPBOX_INFO, createLabel(text), StateHandler(), dim, autoCloseSeconds, false);
}

// The order matters: touch priority and frame size must be final before addButtons, which copies
// the one and places the buttons by the other. A null content or a missing frame image gives
// false, and the caller still owns the box then.
bool TipBox::initWithType(TipBoxType type, engine::Node* content, const StateHandler& handler, bool dim,
                          float autoCloseSeconds, bool top) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    if (!engine::Layer::init() || !content) return false;
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    setContentSize(screen);
    // The layer itself is placed at the middle of the screen, which is why neither the mask nor
    // the frame gets a position of its own.
    setPosition(screen.width / 2, screen.height / 2);
    setTag(kTag);
    // Drawing order and touch priority rise together, so that a box drawn on top is also given its
    // own touch priority: 10000 goes with kOnTopPriority, 1 with kPriority.
    setZOrder(top ? 10000 : 1);
    setTouchPriority(top ? kOnTopPriority : kPriority);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    onTop = top;
    stateHandler = handler;
    if (dim) {
        engine::Sprite* mask = engine::Sprite::create();
        mask->setTextureRect(engine::Rect(0, 0, screen.width, screen.height));
        mask->setColor(engine::colours::black);
        mask->setOpacity(64);
        addChild(mask);
    }
    frame = frameOf("ui/common/mini_tipframe.png", 30);
    if (!frame) return false;
    frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size inner = content->getContentSize();
    const bool withButtons = type != TIPBOX_INFO;
    // The margins leave room for the border and, with buttons, for their row. Content of 400 by
    // 110 gives a frame of 540 by 255. Without buttons a low content counts as 70 high, so 400 by
    // 50 gives 540 by 160.
    frame->setPreferredSize(withButtons ? engine::Size(inner.width + 140, inner.height + 145)
                                        : engine::Size(inner.width + 140, std::max(inner.height, 70.0f) + 90));
    addChild(frame);
    // Noted now: a shake taken mid-pop would keep the frame shrunken.
    frameScale = frame->getScale();
    if (withButtons) addButtons(type);
    const engine::Size size = frame->getContentSize();
    content->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Content sits 8 above the middle, and 38 above it when the button row takes up the lower part
    // of the frame.
    content->setPosition(size.width / 2, size.height / 2 + 8 + (withButtons ? 30 : 0));
    frame->addChild(content);
    if (autoCloseSeconds > 0) scheduleOnce(&TipBox::autoClose, autoCloseSeconds);
    return true;
}

// Each button gets its TipBoxState as tag, which onMenuItemClick casts back, and the touch
// priority of the box, so that it stays level with the layer that claims all other touches. An
// info box never comes here, so its three button pointers stay null.
void TipBox::addButtons(TipBoxType type) {
    const engine::Size size = frame->getContentSize();
    const int priority = getTouchPriority();
    closeButton = Button::create(engine::Sprite::createWithFrameName("ui/common/tip_close_n.png"),
                                 engine::Sprite::createWithFrameName("ui/common/tip_close_p.png"),
                                 shared::bind(&TipBox::onMenuItemClick, this));
    closeButton->setPosition(size.width - 18, size.height - 18);
    closeButton->setTag(TIPBOX_STATE_CLOSE);
    closeButton->setTouchPriority(priority);
    // The region that takes a click is half as large again as the button, spread evenly around its
    // centre.
    closeButton->setClickRegionFactor(1.5f, DIRECTION_CENTER);
    frame->addChild(closeButton);
    LayoutBox* row = LayoutBox::create();
    confirmButton = Scale9Button::create(GameUtils::getLocalizedString("btn.confirm"),
                                         shared::bind(&TipBox::onMenuItemClick, this), SCALE9_BUTTON_NORMAL);
    confirmButton->setTag(TIPBOX_STATE_CONFIRM);
    confirmButton->setTouchPriority(priority);
    row->addChild(confirmButton);
    if (type == TIPBOX_CONFIRM) {
        cancelButton = Scale9Button::create(GameUtils::getLocalizedString("btn.cancel"),
                                            shared::bind(&TipBox::onMenuItemClick, this), SCALE9_BUTTON_NORMAL);
        cancelButton->setTag(TIPBOX_STATE_CANCEL);
        cancelButton->setTouchPriority(priority);
        row->addChild(cancelButton);
    }
    // The row is laid out after its last button is in, since one or two buttons need different
    // places.
    row->layoutHorizontally(40);
    row->setPosition(size.width / 2, 53);
    frame->addChild(row);
}

// Expects a box whose initWithType has succeeded, since pop works on the frame.
void TipBox::show() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        engine::log("message box: no running scene, not shown");
        return;
    }
    pop(1);
    running->addChild(this, getZOrder());
}

void TipBox::pop(int times) { popFrame(frame, times); }

// The cap is cut from all four sides and the rest is the part that stretches: an 80 by 80 image
// with cap 30 leaves a middle of 20 by 20 starting at (30, 30). The image must be larger than
// twice the cap in both directions for a middle to remain.
engine::NineSlice* TipBox::frameOf(const char* name, float cap) {
    engine::SpriteFrame* source = engine::FrameCache::getInstance()->frameByName(name);
    if (!source) {
        engine::log("message box frame missing: %s", name);
        return nullptr;
    }
    const engine::Size size = source->getOriginalSize();
    return engine::NineSlice::createWithFrame(source, engine::Rect(cap, cap, size.width - 2 * cap, size.height - 2 * cap));
}

// Each round is a shrink followed by its own reverse, so the node ends at the scale it started
// from. Two rounds make four steps of 0.12 seconds, 0.48 in all. The scale is relative, so a pop
// started during another one would take the shrunken size as its base.
void TipBox::popFrame(engine::Node* frame, int times) {
    std::vector<engine::FiniteTimeAction*> steps;
    for (int i = 0; i < times; ++i) {
        engine::ScaleBy* shrink = engine::ScaleBy::create(kPopSeconds, kPopScale);
        steps.push_back(shrink);
        steps.push_back(shrink->reverse());
    }
    frame->runAction(engine::Sequence::createWithList(steps));
}

void TipBox::onMenuItemClick(engine::Object* sender) {
    // The tag is read first: the sender is a child of this box and may be freed along with it.
    const auto state = static_cast<TipBoxState>(static_cast<engine::Node*>(sender)->getTag());
    const StateHandler handler = std::move(stateHandler);
    engine::Audio::getInstance()->playEffect(state == TIPBOX_STATE_CLOSE ? "sound/btn_close.mp3" : "sound/btn_click.mp3");
    // Stops a pending auto-close and the tutorial hook, so that neither fires for a box that has
    // already been answered.
    unscheduleAll();
    // The box may be freed here; the handler runs after it has gone and may open another one.
    removeFromParent();
    if (handler) handler(state);
}

// Running out of time counts as a close for the handler, but without the button sound. Here too
// the handler is held in a local, as the member may be gone after the removal.
void TipBox::autoClose(float) {
    const StateHandler handler = std::move(stateHandler);
    removeFromParent();
    if (handler) handler(TIPBOX_STATE_CLOSE);
}

void TipBox::onEnter() {
    engine::Layer::onEnter();
    // Only boxes with buttons have a confirm button to point the tutorial or the sweep guide at.
    const bool sweepGuide = dal::gNovice && dal::gNovice->runningWeakNovice == dal::WEAK_NOVICE_STORY_SWEEP;
    // The tutorial event is raised 0.1 seconds after entering, not at once, and by a one-shot
    // timer that a button press cancels.
    if (dal::gNovice && (dal::gNovice->step == kNoviceStep || sweepGuide) && confirmButton) {
        scheduleOnce(&TipBox::raiseNoviceHook, 0.1f);
    }
}

void TipBox::raiseNoviceHook(float) {
    // Checked again because gNovice may have been cleared while the timer ran.
    if (dal::gNovice) dal::gNovice->tipBoxNoviceEvent.trigger(confirmButton);
}

// Claims every touch, inside the frame or not, which is what makes the box modal. A touch outside
// also shakes the frame with two pops.
bool TipBox::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    const engine::Rect inside(engine::Point(), frame->getContentSize());
    if (inside.containsPoint(frame->convertTouchToNodeSpace(touch))) return true;
    // Running pops are stopped and the noted scale put back before the new ones start. A frame
    // caught at 0.97 of its size would otherwise pop around 0.97 and stay there.
    frame->stopAllActions();
    frame->setScale(frameScale);
    pop(2);
    return true;
}

// Wraps the text at 400 wide and lets the height follow from it. The holder node is 10 higher than
// the label, with the label in its middle: a label 52 high gives a node of 62 and a label centre
// at 31. Null text counts as empty.
engine::Node* TipBox::createLabel(const char* text) {
    engine::Label* label = engine::Label::create(text ? text : "", kBold, kFontSize, engine::Size(400, 0),
                                                 engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    engine::Node* node = engine::Node::create();
    const engine::Size size = label->getContentSize();
    node->setContentSize(engine::Size(size.width, size.height + 10));
    label->setPosition(size.width / 2, (size.height + 10) / 2);
    node->addChild(label);
    return node;
}

// Places two lines from the top down, both anchored at their upper edge. With labels 26 high the
// node is 26 + 8 + 26 + 10 = 70 high, the first line's top is at 64 and the second's at 64 - 26 -
// 8 = 30.
engine::Node* TipBox::createFinishCDTip(int cost) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    engine::Node* node = engine::Node::create();
    engine::Label* required = boldLabel(formatted("cd_speedup_required", cost));
    required->setAnchorPoint(engine::Point(0.5f, 1));
    required->setPositionX(180);
    engine::Label* vip = boldLabel(GameUtils::getLocalizedString("cd_speedup_vip"));
    vip->setColor(engine::Rgb{198, 176, 55});
    vip->setAnchorPoint(engine::Point(0.5f, 1));
    vip->setPositionX(200);
    const float first = required->getContentSize().height;
    const float height = first + 8 + vip->getContentSize().height + 10;
    required->setPositionY(height - 6);
    vip->setPositionY(required->getPositionY() - first - 8);
    node->addChild(required);
    node->addChild(vip);
    if (engine::Sprite* icon = engine::Sprite::createWithFrameName("ui/common/icon_diamond_n.png")) {
        icon->setAnchorPoint(engine::Point(0.5f, 1));
        // The icon's centre lies 20 beyond the right end of the first line, so it moves with the
        // length of the number.
        icon->setPosition(required->getPositionX() + required->getContentSize().width / 2 + 20, height);
        node->addChild(icon);
    }
    node->setContentSize(engine::Size(400, height));
    return node;
}

// The key must name a format that takes one number. The height is read after the text has been
// wrapped, so a longer translation makes the node higher and, through it, the box.
engine::Node* TipBox::createDiamondTip(const char* key, int amount) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    engine::Node* node = engine::Node::create();
    engine::Label* label = engine::Label::create(formatted(key, amount), kBold, kFontSize, engine::Size(400, 0),
                                                 engine::TextHAlignment::Center);
    label->setAnchorPoint(engine::Point(0.5f, 0));
    label->setPosition(200, -5);
    node->addChild(label);
    node->setContentSize(engine::Size(400, label->getContentSize().height));
    return node;
}

engine::Node* TipBox::createSellConfirmTip(const entities::ItemInfo& item, unsigned count) {
    engine::Node* node = engine::Node::create();
    ColorLabel* line = ColorLabel::create();
    line->setString(GameUtils::getLocalizedString("bag.sell_confirm1"), engine::colours::white, kFontSize, kBold);
    // Without a template the name and its quality colour are left out, and the line keeps its
    // localized text.
    if (item.tpl) {
        line->setString(0, item.tpl->name.c_str(),
                        GameUtils::getColorByQuality(static_cast<entities::ItemQualityType>(item.tpl->quality)),
                        kFontSize, kBold);
    }
    line->setPositionY(20);
    // 64 bits: a large stack of a dear item passes the 32-bit range.
    const std::uint64_t price = std::uint64_t{count} * item.calculateSingleRecyclePrice();
    // The formatter is given a 32-bit number, so larger totals are written as plain digits: 100000
    // pieces at 50000 each make 5000000000, which is above 4294967295.
    const std::string total = price <= std::numeric_limits<std::uint32_t>::max()
                                  ? shared::to_en_format_string(static_cast<std::uint32_t>(price))
                                  : std::to_string(price);
    engine::Label* sum = boldLabel(TextCut::head(GameUtils::formatLocalized("bag.sell_confirm2", "s", total.c_str()),
                                                 kFormatBytes - 1));
    const engine::Size lineSize = line->getContentSize();
    // The total is centred under the line, 20 below it, which puts it at height 0.
    sum->setPosition(lineSize.width / 2, line->getPositionY() - 20);
    node->addChild(line);
    node->addChild(sum);
    node->setContentSize(engine::Size(lineSize.width, lineSize.height + sum->getContentSize().height));
    return node;
}

// Lays out a name on one or two rows, followed by the value in brackets. The width is the caller's
// and is not checked against the text; the height is 56 for one row as well as for two.
engine::Node* TipBox::createStarFusionRightTip(float width, const char* value, const char* name,
                                               const engine::Rgb& colour) {
    engine::Node* node = engine::Node::create();
    const std::string whole = name ? name : "";
    // The cut is in bytes but falls between characters: a name of eleven three-byte characters has
    // 33 bytes, so ten of them (30 bytes) go on the upper row and the last one on the lower.
    const std::string upper = TextCut::head(whole, 32);
    const std::string lower = whole.substr(upper.size());
    auto place = [node](const std::string& text, float x, float y) {
        engine::Label* label = boldLabel(text);
        label->setAnchorPoint(engine::Point(0, 0.5f));
        label->setPosition(x, y);
        node->addChild(label);
        return label;
    };
    engine::Label* last = place(upper, 0, 30);
    if (!lower.empty()) last = place(lower, 0, 0);
    // The brackets continue the last row of the name, at height 0 if there is a lower row and at
    // 30 if not.
    const float y = last->getPositionY();
    float x = last->getContentSize().width + 10;
    // x moves on by the width of each piece plus 10: after a name 120 wide the bracket starts at
    // 130, and if that is 8 wide the value starts at 148.
    x += place("[", x, y)->getContentSize().width + 10;
    engine::Label* shown = place(value ? value : "", x, y);
    shown->setColor(colour);
    x += shown->getContentSize().width + 10;
    place("]", x, y);
    node->setContentSize(engine::Size(width, 56));
    return node;
}

}  // namespace ui
