/*
 * Plays a scripted conversation between two bars that slide over the running scene, one table line
 * per tap, through a single shared layer. playStory() and checkAndPlayDrama() set the drama id and
 * origin, then play() resets the widgets, slides the bars in and schedules startDialog(), which
 * looks the drama up. Taps go through onTouchBegan() to callLine() and nextDialog() until the
 * lines run out; end() slides the bars out and schedules desdroy(), which detaches the layer,
 * completes the tutorial step if the drama came from one, and reports -1. dialogueActive, paused
 * and drama together decide whether a tap counts.
 */
#include "ui/drama/DramaLayer.h"

#include <utility>

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/DramaTpl.h"
#include "entities/TemplateLoader.h"
#include "scene/MainMenuContainer.h"
#include "scene/main/MainScene.h"
#include "scene/map/MapScene.h"
#include "shared/StringUtils.h"

namespace ui::drama {

namespace {

// Holds the reference that new gave; destroyInstance() releases it and clears the pointer.
DramaLayer* gDramaLayer = nullptr;

constexpr float kSlideInSeconds = 0.5f;
constexpr float kSlideOutSeconds = 0.3f;
// Longer than the slide-out, so the bars are gone before the layer is removed.
constexpr float kRemoveDelay = 0.35f;
constexpr float kEntranceSeconds = 0.3f;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kBlinkTag = 1;
// The longest icon name a table row may give.
constexpr size_t kMaxIconLength = 200;

// Forced-tutorial step and the drama it plays.
struct StepDrama {
    std::uint32_t step;
    unsigned short drama;
};
constexpr StepDrama kStepDramas[] = {{0, 1}, {3, 2}, {4, 3}, {6, 4}, {8, 5}, {13, 7}};

engine::Size screenSize() { return engine::Director::getInstance()->getWindowSize(); }

const char* halfBodyName(int profession, bool man) {
    switch (profession) {
    case entities::PROFESSION_WARRIOR:
        return man ? "ui/drama/warrior_man_half" : "ui/drama/warrior_woman_half";
    case entities::PROFESSION_MAGE:
        return man ? "ui/drama/master_man_half" : "ui/drama/master_woman_half";
    case entities::PROFESSION_ARCHER:
        return man ? "ui/drama/archer_man_half" : "ui/drama/archer_woman_half";
    default:
        return nullptr;
    }
}

}  // namespace

DramaLayer* DramaLayer::sharedDramaLayer() {
    // A layer built while its art was missing is built again (the art may have come since), once
    // it has told any script waiting on it that its drama ended.
    if (gDramaLayer && !gDramaLayer->ready && !gDramaLayer->getParent()) destroyInstance();
    // init() may fail for want of images; the object is kept with ready still false, and play()
    // handles that case.
    if (!gDramaLayer) {
        gDramaLayer = new DramaLayer();
        gDramaLayer->init();
    }
    return gDramaLayer;
}

void DramaLayer::destroyInstance() {
    if (!gDramaLayer) return;
    gDramaLayer->removeFromParentAndCleanup(true);
    gDramaLayer->release();
    gDramaLayer = nullptr;
}

bool DramaLayer::init() {
    if (!engine::Layer::init()) return false;
    engine::Size screen = screenSize();
    topBar = engine::Sprite::create("ui/drama/top_bg.png");
    bottomBar = engine::Sprite::create("ui/drama/buttom_bg.png");
    hand = engine::Sprite::create("ui/drama/hand_icon.png");
    namePlate = engine::Sprite::create("ui/drama/name_bg.png");
    // All four images are checked before any is added, so a layer that fails here has no children.
    if (!topBar || !bottomBar || !hand || !namePlate) {
        engine::log("drama layer: bar images missing");
        return false;
    }
    topBar->setAnchorPoint(engine::Point(0, 1));
    bottomBar->setAnchorPoint(engine::Point(0, 0));
    addChild(topBar);
    addChild(bottomBar);
    hand->setPosition(engine::Point(screen.width - 30, 20));
    addChild(hand, 1);
    continueLabel = engine::Label::create(GameUtils::getLocalizedString("novice_continue"), "HelveticaNeue", 20);
    continueLabel->setColor(engine::Rgb{240, 240, 10});
    continueLabel->setAnchorPoint(engine::Point(1, 0));
    continueLabel->setPosition(engine::Point(-10, 0));
    hand->addChild(continueLabel);
    namePlate->setPositionY(bottomBar->getContentSize().height + 30);
    bottomBar->addChild(namePlate, 1);
    nameLabel = engine::Label::create("name", "HelveticaNeue", 36);
    nameLabel->setColor(engine::Rgb{255, 204, 0});
    nameLabel->setPosition(engine::Point(namePlate->getContentSize().width / 2, namePlate->getContentSize().height / 2));
    namePlate->addChild(nameLabel);
    textLabel = engine::Label::create("", "HelveticaNeue-Bold", 34, engine::Size(0.7f * screen.width, 154),
                                      engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    textLabel->setAnchorPoint(engine::Point(0, 0));
    textLabel->setPosition(engine::Point(0.15f * screen.width, 0));
    bottomBar->addChild(textLabel, 1);
    setTouchEnabled(true);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    // Must precede reset(), which returns early while ready is false.
    ready = true;
    reset();
    return true;
}

// A line callback for this drama has to be set after this call, since play() clears the previous
// one.
void DramaLayer::playStory(unsigned short id) {
    fromScript = true;
    dramaId = id;
    play();
}

bool DramaLayer::checkAndPlayDrama() {
    if (!dal::gNovice) return false;
    for (const StepDrama& entry : kStepDramas) {
        if (entry.step != dal::gNovice->step) continue;
        fromScript = false;
        dramaId = entry.drama;
        if (play()) return true;
        // Without its drama the step ends as the drama's end would end it.
        dal::gNovice->checkComplete(true);
        return false;
    }
    return false;
}

void DramaLayer::pause() {
    paused = true;
    setVisible(false);
}

void DramaLayer::resume() {
    if (!paused) return;
    paused = false;
    setVisible(true);
    // Moves on to the following line instead of repeating the one left at the pause. If
    // startDialog() ran during the pause, lineIndex is still -1 and this shows the first line.
    nextDialog();
}

bool DramaLayer::play() {
    // callLine() compares this count to see whether a callback started another drama.
    ++playCount;
    lineCallback = {};
    // Timers left by the previous drama would otherwise start the dialogue early or remove the
    // layer in the middle of this one.
    unschedule(&DramaLayer::startDialog);
    unschedule(&DramaLayer::desdroy);
    if (!ready) {
        engine::log("drama layer: cannot play drama %u without its bars", static_cast<unsigned>(dramaId));
        if (!fromScript) return false;
        // Nothing to show: it ends as a drama the table lacks, so the script waiting for -1 gets it.
        addToRunningScene();
        scheduleOnce(&DramaLayer::desdroy, kRemoveDelay);
        return false;
    }
    reset();
    addToRunningScene();
    engine::Size screen = screenSize();
    topBar->runAction(engine::MoveTo::create(kSlideInSeconds, engine::Point(0, screen.height)));
    bottomBar->runAction(engine::MoveTo::create(kSlideInSeconds, engine::Point(0, 0)));
    // Waits as long as the slide, so the text appears on bars that have arrived.
    scheduleOnce(&DramaLayer::startDialog, kSlideInSeconds);
    return true;
}

void DramaLayer::addToRunningScene() {
    if (getParent()) return;
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) running->addChild(this, kZOrder);
}

void DramaLayer::reset() {
    dialogueActive = false;
    drama = nullptr;
    if (!ready) return;
    textLabel->setText("");
    engine::Size screen = screenSize();
    topBar->stopAllActions();
    bottomBar->stopAllActions();
    topBar->setPosition(engine::Point(0, screen.height + topBar->getContentSize().height));
    bottomBar->setPosition(engine::Point(0, -bottomBar->getContentSize().height));
    hand->setVisible(false);
    lineIndex = -1;
    if (portrait) {
        portrait->stopAllActions();
        portrait->removeFromParent();
        portrait = nullptr;
    }
    // With no icon remembered, a first line that names one builds its portrait afresh.
    iconName.clear();
    namePlate->setVisible(false);
    continueLabel->stopAllActions();
    // Stopping the blink can leave the label half faded.
    continueLabel->setOpacity(255);
    continueBlinking = false;
}

void DramaLayer::startDialog(float /*dt*/) {
    drama = nullptr;
    if (entities::gTemplate) {
        const auto& dramas = entities::gTemplate->dramas();
        if (auto found = dramas.find(dramaId); found != dramas.end()) drama = found->second.get();
    }
    dialogueActive = true;
    // Matches neither 0 nor 1, so a first line with either is placed even when its icon is empty
    // and equals the cleared iconName.
    lastDirection = 255;
    if (!drama) {
        engine::log("drama %u not in the table", dramaId);
        // Still ends through desdroy(), so the step is completed or the script gets its -1.
        end();
        return;
    }
    lineIndex = -1;
    nextDialog();
}

void DramaLayer::nextDialog() {
    if (paused || !dialogueActive || !drama) return;
    // The index stays on the last line: taps during the slide-out read nothing past the end.
    if (lineIndex + 1 >= static_cast<int>(drama->lines.size())) {
        // With three lines this is reached at index 2; a drama without lines ends at once from -1.
        end();
        return;
    }
    ++lineIndex;
    hand->setVisible(true);
    startBlinking();
    const entities::DramaItemTpl& line = drama->lines[lineIndex];
    bool ownName = line.roleName == "0";
    nameLabel->setText(ownName ? (dal::gCharacter ? dal::gCharacter->selfInfo.nickname : "") : line.roleName);
    textLabel->setText(line.text);
    namePlate->setVisible(true);
    // A new icon builds and places a portrait; the same icon on the other side is just moved; with
    // both unchanged the return avoids a second entrance.
    if (line.icon != iconName) {
        showPortrait(line.icon);
    } else if (line.direction == lastDirection) {
        return;
    }
    placePortrait(line.direction, line.reverse);
    lastDirection = line.direction;
}

void DramaLayer::startBlinking() {
    // nextDialog() calls this for each line it shows; a second endless action on the label would
    // fight the first.
    if (continueBlinking) return;
    continueBlinking = true;
    auto* blink = engine::RepeatForever::create(engine::Sequence::create(engine::FadeOut::create(kBlinkSeconds),
                                                                         engine::FadeIn::create(kBlinkSeconds)));
    blink->setTag(kBlinkTag);
    continueLabel->runAction(blink);
}

// An empty result means no portrait; "0" picks the player's own half-length picture by profession
// and gender.
std::string DramaLayer::iconPath(const std::string& icon) {
    if (icon != "0") {
        if (shared::isPlainRelativeName(icon, kMaxIconLength)) return "ui/drama/" + icon;
        engine::log("drama icon is not a plain name: %.64s", icon.c_str());
        return "";
    }
    int profession = dal::gCharacter ? dal::gCharacter->selfInfo.profession : 0;
    bool man = dal::gCharacter && dal::gCharacter->selfInfo.gender == 1;
    const char* name = halfBodyName(profession, man);
    ENGINE_ASSERT(name != nullptr, "DramaLayer getProfessionHalfIcon: unknown profession");
    return name ? name : "";
}

void DramaLayer::showPortrait(const std::string& icon) {
    if (portrait) {
        portrait->stopAllActions();
        portrait->removeFromParent();
        portrait = nullptr;
    }
    // Remembered before loading, so an icon that fails is not tried again by a directly following
    // line with the same icon.
    iconName = icon;
    std::string path = iconPath(icon);
    if (path.empty()) return;
    engine::FrameCache::getInstance()->addSheet(path + ".plist");
    portrait = engine::Sprite::createWithFrameName(path + ".png");
    if (!portrait) {
        engine::log("drama portrait missing: %s", path.c_str());
        return;
    }
    // Starts small and transparent; placePortrait() brings it to full size and opacity.
    portrait->setScale(0.7f);
    portrait->setOpacity(0);
    bottomBar->addChild(portrait);
}

void DramaLayer::placePortrait(std::uint8_t direction, bool reverse) {
    engine::Size screen = screenSize();
    float barHeight = bottomBar->getContentSize().height;
    float plateWidth = namePlate->getContentSize().width;
    if (direction != 0) {
        // With a screen 1000 wide and a plate 200 wide: x = 760 here, 200 on the other side.
        namePlate->setPositionX(screen.width - plateWidth - 40);
    } else {
        namePlate->setPositionX(plateWidth);
    }
    if (!portrait) return;
    // Ends an entrance still running before a new one starts on the same portrait.
    portrait->stopAllActions();
    if (direction != 0) {
        portrait->setAnchorPoint(engine::Point(1, 0));
        portrait->setPosition(engine::Point(screen.width, barHeight - 40));
    } else {
        portrait->setAnchorPoint(engine::Point(0, 0));
        portrait->setPosition(engine::Point(0, barHeight - 40));
    }
    portrait->setFlipX(reverse);
    portrait->runAction(engine::Spawn::create(engine::ScaleTo::create(kEntranceSeconds, 1.0f),
                                              engine::FadeIn::create(kEntranceSeconds)));
}

void DramaLayer::end() {
    // Over: taps during the slide-out call no callback.
    dialogueActive = false;
    engine::Size screen = screenSize();
    topBar->stopAllActions();
    bottomBar->stopAllActions();
    topBar->runAction(engine::MoveTo::create(
        kSlideOutSeconds, engine::Point(0, screen.height + topBar->getContentSize().height)));
    bottomBar->runAction(engine::MoveTo::create(
        kSlideOutSeconds, engine::Point(0, -bottomBar->getContentSize().height - 50)));
    if (portrait) portrait->runAction(engine::FadeOut::create(kSlideOutSeconds));
    scheduleOnce(&DramaLayer::desdroy, kRemoveDelay);
}

void DramaLayer::desdroy(float /*dt*/) {
    // Detached before the callback, which may start another drama and attach the layer again; the
    // other order would take that one off the screen. No cleanup, as the shared layer is used
    // again.
    if (getParent()) removeFromParentAndCleanup(false);
    if (!fromScript && dal::gNovice) dal::gNovice->checkComplete(true);
    callLine(-1);
}

void DramaLayer::callLine(signed char index) {
    if (lineCallback.empty()) return;
    // Taken out while it runs: a callback that starts another drama replaces it.
    shared::function<void(signed char)> callback = std::move(lineCallback);
    // Three outcomes: a callback that started a drama is dropped; one that set a new callback is
    // replaced by it; otherwise it is put back for the next line.
    unsigned playsBefore = playCount;
    callback(index);
    if (playCount == playsBefore && lineCallback.empty()) lineCallback = std::move(callback);
}

bool DramaLayer::onTouchBegan(engine::Touch* /*touch*/, engine::TouchEvent* /*event*/) {
    if (dialogueActive && !paused && drama) {
        // Reports the line being left, then advances. If the callback starts another drama,
        // dialogueActive is false again and nextDialog() does nothing; if it pauses, resume()
        // advances instead.
        if (lineIndex >= 0) callLine(lineIndex);
        nextDialog();
    }
    // Claims the touch in every state, even while the bars slide.
    return true;
}

void DramaLayer::onEnter() {
    engine::Layer::onEnter();
    // The menu is hidden when the layer enters a scene; onExit() shows it again.
    setMenuVisible(false);
}

void DramaLayer::onExit() {
    setMenuVisible(true);
    engine::Layer::onExit();
}

void DramaLayer::setMenuVisible(bool visible) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    engine::Node* container = running->getChildByTag(scene::MainMenuContainer::kTag);
    // A failed cast gives null, so a scene of neither kind, or without the container, is left
    // alone.
    if (auto* city = dynamic_cast<scene::MainScene*>(container)) city->setMenuLayerVisible(visible);
    if (auto* map = dynamic_cast<scene::MapScene*>(container)) map->setMenuLayerVisible(visible);
}

}  // namespace ui::drama
