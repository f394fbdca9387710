/*
 * Plays a card that announces a newly opened feature and hands the player on to its menu button.
 * show tests and sets the feature's flags and holds the popup queue; update then counts frames,
 * builds the card and later drops sparkles. A tap starts play, whose flight ends in onMoveEnd, and
 * that leads to end, directly or after a landing animation. end either starts a follow-up guide,
 * which keeps the queue held, or frees the queue and fires finishEvent. The menu and its button
 * are kept as ids and looked up at each use, so either may be destroyed meanwhile.
 */
#include "ui/weaknovice/FunctionOpen.h"

#include <iterator>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Novice.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "scene/MessageQueue.h"
#include "scene/SceneMgr.h"
#include "scene/main/MainMenuLayer.h"
#include "shared/Retainer.h"
#include "ui/FrameSprite.h"
#include "ui/novice/NoviceSpellUpgrade.h"
#include "ui/weaknovice/NoviceArmy.h"
#include "ui/weaknovice/NoviceHoroscope.h"
#include "ui/weaknovice/WeakNoviceMessage.h"

namespace ui::weaknovice {

namespace {

using scene::main::MainMenuLayer;

// Marks a table row without a flag: flagSet then answers false and completeFlag does nothing.
constexpr int kNoFlag = -1;
constexpr float kFrameDelay = 0.15f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kFlightSeconds = 1.0f;
constexpr float kButtonFadeSeconds = 0.5f;
constexpr float kButtonShowSeconds = 1.5f;
constexpr unsigned char kDimOpacity = 64;
constexpr float kTextFontSize = 20;
constexpr float kTextRaise = 20;

// What one card shows, where its icon flies and which tutorial flags it reads and writes.
struct Kind {
    const char* icon;
    const char* text;
    MainMenuLayer::Item target;  // ITEM_COUNT: the caller sets the point
    // If this flag is already set, show ends the card at once.
    int testedFlag;
    // Set as soon as the card is shown, not when it ends.
    int completedFlag;
    // Whether show unfolds the toolbar first; initUi reads the button's position some frames
    // later.
    bool unfold;
};

// Rows stand in the order of FunctionOpenType, whose values start at 1: FUNCTION_OPEN_GOLD is 4
// and reads index 3. A new type needs its row at the matching place.
constexpr Kind kKinds[] = {
    {"scene/main/menu/btn_horoscope_n.png", "weaknovice_horoscope_open", MainMenuLayer::ITEM_HOROSCOPE,
     dal::WEAK_NOVICE_HOROSCOPE_OPEN, kNoFlag, true},
    {"scene/main/menu/btn_workshop_n.png", "weaknovice_workshop_open", MainMenuLayer::ITEM_WORKSHOP,
     dal::WEAK_NOVICE_WORKSHOP_OPEN, dal::WEAK_NOVICE_WORKSHOP_OPEN, true},
    {"scene/main/menu/btn_guild_n.png", "weaknovice_guild_open", MainMenuLayer::ITEM_GUILD, dal::WEAK_NOVICE_GUILD_OPEN,
     dal::WEAK_NOVICE_GUILD_OPEN, true},
    {"scene/main/menu/btn_gold_n.png", "weaknovice_gold_open", MainMenuLayer::ITEM_HELPER,
     dal::WEAK_NOVICE_GOLD_MARKET_OPEN, kNoFlag, false},
    {"scene/main/menu/btn_soul_n.png", "weaknovice_soul_open", MainMenuLayer::ITEM_HELPER,
     dal::WEAK_NOVICE_SOUL_MARKET_OPEN, kNoFlag, false},
    {"scene/main/menu/btn_friend_n.png", "weaknovice_friend_open", MainMenuLayer::ITEM_FRIEND,
     dal::WEAK_NOVICE_FRIENDS_OPEN, dal::WEAK_NOVICE_FRIENDS_OPEN, true},
    {"scene/main/menu/btn_force_n.png", "novice_army_open", MainMenuLayer::ITEM_ARMY, kNoFlag, kNoFlag, true},
    {"scene/main/menu/btn_spell_n.png", "novice_spell_open", MainMenuLayer::ITEM_SPELL, kNoFlag, kNoFlag, true},
    {"scene/game/auto_n.png", "novice_auto_fight_open", MainMenuLayer::ITEM_COUNT, kNoFlag,
     dal::WEAK_NOVICE_STORY_OPEN, false},
    {"ui/help/stamp_n.png", "weaknovice_stamp_open", MainMenuLayer::ITEM_HELPER, dal::WEAK_NOVICE_STAMP_OPEN,
     dal::WEAK_NOVICE_STAMP_OPEN, false},
    {"scene/main/menu/btn_tutorial_n.png", "weaknovice_tutorial_open", MainMenuLayer::ITEM_TUTORIAL,
     dal::WEAK_NOVICE_TUTORIAL_WINDOW_OPEN, dal::WEAK_NOVICE_TUTORIAL_WINDOW_OPEN, true},
};

// Null for a value outside the table, such as 0 or 12. init refuses such a kind, which is why the
// other methods dereference the result unchecked.
const Kind* kindOf(FunctionOpenType kind) {
    const int index = static_cast<int>(kind) - 1;
    return index >= 0 && index < static_cast<int>(std::size(kKinds)) ? &kKinds[index] : nullptr;
}

// Without the tutorial data no flag counts as set, so the card is shown.
bool flagSet(int flag) {
    return flag != kNoFlag && dal::gNovice && dal::gNovice->checkWeakNovice(static_cast<dal::WeakNoviceType>(flag));
}

void completeFlag(int flag) {
    if (flag != kNoFlag && dal::gNovice) dal::gNovice->completeWeakNovice(static_cast<dal::WeakNoviceType>(flag));
}

// Null if the file did not provide the animation; addSparkle then skips its sparkle and onMoveEnd
// goes straight to end. The frame time is set on the cached animation itself, at each fetch.
engine::Animation* guideAnimation(const char* name) {
    engine::Animation* animation = engine::AnimationCache::getInstance()->animationByName(name);
    if (!animation) {
        engine::log("animation missing: %s", name);
        return nullptr;
    }
    animation->setDelayPerUnit(kFrameDelay);
    return animation;
}

// The menu's icons are frames; the auto button's is the picture file the battle swaps.
engine::Sprite* iconSprite(const char* name) {
    if (engine::FrameCache::getInstance()->find(name)) return FrameSprite::create(name);
    engine::Sprite* picture = engine::Sprite::create(name);
    return picture ? picture : FrameSprite::create(name);
}

void fadeOut(engine::Node* node) {
    if (node) node->runAction(engine::FadeOut::create(kFadeSeconds));
}

}  // namespace

// Both frame sheets are requested here, well before initUi takes its frames from them.
FunctionOpen* FunctionOpen::create(FunctionOpenType kind) {
    FunctionOpen* card = engine::createAutoreleased<FunctionOpen>(kind);
    if (!card) return nullptr;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAIN);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_WEAKNOVICE);
    return card;
}

bool FunctionOpen::init(FunctionOpenType cardKind) {
    if (!engine::Layer::init() || !kindOf(cardKind)) return false;
    kind = cardKind;
    playing = false;
    arrived = false;
    frames = 0;
    setTouchPriority(TouchPriority);
    setTouchEnabled(true);
    return true;
}

// finishEvent can fire inside this call, so observers must be attached before it.
void FunctionOpen::show(MainMenuLayer* menu) {
    const Kind& card = *kindOf(kind);
    if (flagSet(card.testedFlag)) {
        finishEvent.trigger();
        return;
    }
    // Stays 0 without a menu; aimAtButton then finds no button and keeps the targetPoint the
    // caller set.
    menuId = menu ? menu->uniqueId() : 0;
    if (menu) menu->addChild(this);
    // Must follow the test above: the guild row, for one, tests and completes the same flag, so
    // the reverse order would end its card unseen.
    completeFlag(card.completedFlag);
    if (menu && card.unfold) menu->setToolBarState(scene::main::ARROW_STATE_UNFOLDED, false);
    pauseQueue(true);
    pausing = true;
    // Pushed after the queue is paused, so the message waits until the card is over.
    if (kind == FUNCTION_OPEN_FRIEND)
        scene::MessageQueue::getInstance()->pushMessage(WeakNoviceMessage::create(dal::WEAK_NOVICE_FRIENDS));
}

void FunctionOpen::onEnter() {
    engine::Layer::onEnter();
    scheduleUpdate();
    scene::SceneMgr::closeAllBaseWindows();
    scene::SceneMgr::closeAllTipInfo();
}

void FunctionOpen::onExit() {
    // A card taken away before its end must not hold the popup queue for good.
    if (pausing) {
        // The regular way out through end clears pausing before the removal, so this branch runs
        // only when something else takes the card off.
        engine::log("function open: card %d left before its end", static_cast<int>(kind));
        pausing = false;
        pauseQueue(false);
    }
    unscheduleUpdate();
    engine::Layer::onExit();
}

void FunctionOpen::update(float) {
    // The build happens once, when the count equals BuildFrame. Sparkles fall from the tap to the
    // landing: at 60 frames per second the one-second flight leaves about 12.
    ++frames;
    if (frames == BuildFrame) initUi();
    if (playing && !arrived && frames % SparkleEvery == 0) addSparkle();
}

bool FunctionOpen::onTouchBegan(engine::Touch*, engine::TouchEvent*) {
    // Before the build there is no icon to fly, and during the flight a second tap must not start
    // play again. The touch is claimed all the same.
    if (playing || frames <= BuildFrame) return true;
    if (kind == FUNCTION_OPEN_GOLD && !flagSet(dal::WEAK_NOVICE_GOLD_MARKET_OPEN)) turnIntoSoul();
    else play();
    return true;
}

// The order matters: setIcon needs the background's height for the text, and the animations must
// be in the cache before a tap can start the flight.
void FunctionOpen::initUi() {
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    engine::Sprite* dim = engine::Sprite::create();
    dim->setTextureRect(engine::Rect(engine::Point(), window));
    dim->setColor(engine::colours::black);
    dim->setOpacity(kDimOpacity);
    dim->setAnchorPoint(engine::Point());
    dim->setPosition(engine::Point());
    addChild(dim);
    placeFrames(window);
    const Kind& card = *kindOf(kind);
    // The stamp's icon comes from the help module's frames, which create does not request.
    if (kind == FUNCTION_OPEN_STAMP) SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_HELP);
    setIcon(card.icon, card.text);
    aimAtButton();
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationFile("effect/guide/sbtw.animate.plist");
    cache->addAnimationFile("effect/guide/appear.animate.plist");
}

void FunctionOpen::placeFrames(const engine::Size& window) {
    background = FrameSprite::create("ui/weaknovice/bg.png");
    background->setPosition(window.width / 2, window.height / 2);
    addChild(background);
    const engine::Size size = background->getContentSize();
    // The inner frames are children of the background, so they are centred in its coordinates and
    // not in the window's. The icon is a child of the card instead and can fly off alone.
    const engine::Point inside(size.width / 2, size.height / 2);
    innerBackground = FrameSprite::create("ui/weaknovice/bg2.png");
    innerBackground->setPosition(inside);
    background->addChild(innerBackground);
    iconFrame = FrameSprite::create("ui/weaknovice/icon_bg.png");
    iconFrame->setPosition(inside);
    background->addChild(iconFrame);
    title = FrameSprite::create("ui/weaknovice/title.png");
    title->setPosition(size.width / 2, size.height);
    background->addChild(title);
}

// Runs a second time when gold turns into soul: the old icon is replaced, while the label is kept
// and only gets new words.
void FunctionOpen::setIcon(const char* frame, const char* textKey) {
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    if (icon) icon->removeFromParent();
    icon = iconSprite(frame);
    icon->setPosition(window.width / 2, window.height / 2);
    addChild(icon);
    if (!text) {
        text = engine::Label::create("", "HelveticaNeue", kTextFontSize);
        // With a window 640 high and a background 300 high, the bottom edge is at 170 and the text
        // at 190.
        const float bottom = window.height / 2 - background->getContentSize().height / 2;
        text->setPosition(window.width / 2, bottom + kTextRaise);
        addChild(text);
    }
    text->setText(GameUtils::getLocalizedString(textKey));
}

// The gold card's first tap shows the soul market instead; the next tap flies.
void FunctionOpen::turnIntoSoul() {
    completeFlag(dal::WEAK_NOVICE_GOLD_MARKET_OPEN);
    // From here the card counts as the soul card, so the next tap reaches play. Both rows aim at
    // the helper button, so targetPoint stays valid without another aimAtButton.
    kind = FUNCTION_OPEN_SOUL;
    const Kind& soul = *kindOf(kind);
    setIcon(soul.icon, soul.text);
    completeFlag(dal::WEAK_NOVICE_SOUL_MARKET_OPEN);
}

// Finds the button and stores its centre in world coordinates. With no button, targetPoint keeps
// its earlier value.
void FunctionOpen::aimAtButton() {
    const Kind& card = *kindOf(kind);
    auto* menu = dynamic_cast<MainMenuLayer*>(engine::Object::liveObjectById(menuId));
    engine::Node* button = menu && card.target != MainMenuLayer::ITEM_COUNT ? menu->getItem(card.target) : nullptr;
    if (!button) return;
    buttonId = button->uniqueId();
    // The other buttons stay hidden until the icon has landed. The helper button is shared by the
    // gold, soul and stamp cards and stays visible.
    if (card.target != MainMenuLayer::ITEM_HELPER) button->setVisible(false);
    const engine::Size size = button->getContentSize();
    targetPoint = button->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

// An id of 0 means no button was found; a button destroyed since then also gives null.
engine::Node* FunctionOpen::getTargetButton() const {
    return buttonId ? dynamic_cast<engine::Node*>(engine::Object::liveObjectById(buttonId)) : nullptr;
}

void FunctionOpen::play() {
    // Blocks further taps and lets update drop sparkles.
    playing = true;
    for (engine::Node* node : {static_cast<engine::Node*>(background), static_cast<engine::Node*>(innerBackground),
                               static_cast<engine::Node*>(iconFrame), static_cast<engine::Node*>(title),
                               static_cast<engine::Node*>(text)})
        fadeOut(node);
    // The icon is left out of the fade above. Its position is relative to the card, so the world
    // target is converted first; the flight takes one second whatever the distance.
    icon->runAction(engine::Sequence::create(engine::MoveTo::create(kFlightSeconds, convertToNodeSpace(targetPoint)),
                                             engine::CallFunction::create(this, &FunctionOpen::onMoveEnd)));
}

void FunctionOpen::addSparkle() {
    engine::Animation* animation = guideAnimation("effect/guide/sbtw");
    if (!animation || !icon) return;
    engine::Sprite* sparkle = engine::Sprite::create();
    // Stays where the icon is at this moment, so the sparkles form a trail behind it, each
    // removing itself after its animation.
    sparkle->setPosition(icon->getPosition());
    addChild(sparkle);
    sparkle->runAction(engine::Sequence::create(engine::Animate::create(animation), engine::RemoveSelf::create()));
}

void FunctionOpen::onMoveEnd() {
    icon->removeFromParent();
    icon = nullptr;
    // Stops the sparkles in update, as there is no icon left to follow.
    arrived = true;
    revealButton();
    engine::Animation* animation = guideAnimation("effect/guide/appear");
    if (!animation) {
        end();
        return;
    }
    engine::Sprite* appear = engine::Sprite::create();
    appear->setPosition(convertToNodeSpace(targetPoint));
    addChild(appear);
    appear->runAction(engine::Sequence::create(engine::Animate::create(animation),
                                               engine::CallFunction::create(this, &FunctionOpen::end)));
}

// The actions run on the button, not on the card, so they go on after end has removed the card.
void FunctionOpen::revealButton() {
    engine::Node* button = getTargetButton();
    if (!button) return;
    button->runAction(engine::FadeIn::create(kButtonFadeSeconds));
    button->runAction(engine::Sequence::create(engine::Delay::create(kButtonShowSeconds), engine::Show::create()));
}

void FunctionOpen::end() {
    // The removal, or an observer of finishEvent, may drop the last reference while this method is
    // still running.
    const shared::Retainer hold(this);
    // Cleared before the removal, or onExit would resume the queue while a follow-up guide still
    // needs it held.
    pausing = false;
    // Must come before the removal, because the guide is shown on the card's parent.
    if (!startGuide()) {
        pauseQueue(false);
        finishEvent.trigger();
    }
    removeFromParentAndCleanup(true);
}

namespace {

// The guide a card goes on with, or null.
WeakNoviceBase* chainedGuide(FunctionOpenType kind) {
    switch (kind) {
    case FUNCTION_OPEN_ARMY: return NoviceArmy::create();
    case FUNCTION_OPEN_HOROSCOPE: return NoviceHoroscope::create();
    case FUNCTION_OPEN_SPELL: return ui::novice::NoviceSpellUpgrade::create();
    default: return nullptr;
    }
}

}  // namespace

// The army, horoscope and spell cards go on with their guides; the queue stays held until the guide
// ends or leaves. The guide's hole goes over the target button, which shows now rather than 1.5 s
// after the landing: a tap in the hole would miss a hidden button.
bool FunctionOpen::startGuide() {
    WeakNoviceBase* created = chainedGuide(kind);
    if (!created) return false;
    if (engine::Node* button = getTargetButton()) button->setVisible(true);
    // end removes the card right after this, yet its observer must live to hear the guide end.
    // onFinishCallback gives this reference back.
    retain();
    // Set before show, so that an event fired during show already finds the guide.
    guide = created;
    guide->retain();
    guide->finishEvent.attach(shared::bind_observer(&FunctionOpen::onFinishCallback, this, observer));
    guide->leftEvent.attach(shared::bind_observer(&FunctionOpen::onFinishCallback, this, observer));
    guide->show(getParent());
    return true;
}

// The guide's end or its leaving unended; either comes once.
void FunctionOpen::onFinishCallback() {
    // The first of the two events clears guide, so a second one changes nothing and the references
    // are given back once.
    if (!guide) return;
    // Both may be inside the guide's own event: let them go after it returns.
    guide->autorelease();
    guide = nullptr;
    finishEvent.trigger();
    pauseQueue(false);
    autorelease();
}

// Sets one flag and keeps no count, so a single false resumes the queue whoever paused it.
void FunctionOpen::pauseQueue(bool paused) { scene::MessageQueue::getInstance()->paused = paused; }

}  // namespace ui::weaknovice
