/*
 * Shows the level-up notice over the running scene: a dimming mask, the portrait, the new level
 * and the gains, with one button to dismiss it. The layer is built completely before init clears
 * the main scene, and the button handler resumes that scene after removing the notice. Both the
 * button and onExit go through endMessage, where the first call ends the message or, without one,
 * releases the tutorial hold directly.
 */
#include "ui/upgrade/LevelUpWindow.h"

#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/CharMapLabel.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "scene/SceneMgr.h"
#include "shared/Retainer.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DigitLabel.h"
#include "ui/EffectPlayer.h"
#include "ui/upgrade/LevelUpMessage.h"
#include "ui/upgrade/TutorialHold.h"

namespace ui::upgrade {

namespace {

constexpr int kTouchPriority = -128;
const engine::Rgb kNameColour{244, 243, 144};
const engine::Rgb kGainColour{37, 197, 49};

// Resting x of the portrait, the target of the slide in addPortrait. Profession 1 with gender 0
// stops at -170, with a non-zero gender at -290; an unlisted profession gets 0.
float portraitX(unsigned profession, unsigned gender) {
    switch (profession) {
    case 2: return gender ? -210 : -270;
    case 4: return gender ? -230 : -210;
    case 1: return gender ? -290 : -170;
    default: return 0;
    }
}

// Strength (or intellect), armor, physique and command gained per level.
struct Gains {
    // The order must match the keys and places arrays in addGains, which share its index.
    unsigned values[4];
};

// An unlisted profession gets zeros, so its four lines are still drawn, each as +0.
Gains gainsOf(unsigned profession) {
    switch (profession) {
    case 1: return {{2, 1, 2, 10}};
    case 2: return {{3, 1, 1, 10}};
    case 4: return {{3, 1, 1, 10}};
    default: return {{0, 0, 0, 0}};
    }
}

engine::Label* boldLine(const std::string& text, const engine::Rgb& colour) {
    engine::Label* label = engine::Label::create(text, "HelveticaNeue-Bold", 20);
    label->setColor(colour);
    // Anchored at the left edge, so a line grows to the right and addGains can put the next label
    // at its x plus its width.
    label->setAnchorPoint(engine::Point(0, 0.5f));
    return label;
}

}  // namespace

LevelUpWindow* LevelUpWindow::open(LevelUpMessage* message) {
    // A plain layer, not a window: it has no kind for the registry and adds itself.
    auto* notice = new LevelUpWindow();
    // The notice is deleted here because autorelease has not been called yet; its destructor gives
    // back the message if it was retained. The null result makes LevelUpMessage::onExecute end the
    // notice itself.
    if (!notice->initWithMessage(message)) {
        delete notice;
        return nullptr;
    }
    notice->autorelease();
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) running->addChild(notice);
    return notice;
}

LevelUpWindow::~LevelUpWindow() {
    if (message) message->release();
}

bool LevelUpWindow::initWithMessage(LevelUpMessage* levelMessage) {
    if (!engine::Layer::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_UPGRADE);
    message = levelMessage;
    // Held until the destructor, since endMessage may need the message as late as onExit.
    if (message) message->retain();
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    setIgnoreAnchorForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPosition(engine::Point(screen.width / 2, screen.height / 2));
    setTag(kTag);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    engine::Sprite* mask = engine::Sprite::create();
    // Twice the screen in both directions, which leaves a margin beyond the edges. Black at
    // opacity 64 of 255 dims what lies behind by about a quarter.
    mask->setTextureRect(engine::Rect(0, 0, screen.width * 2, screen.height * 2));
    mask->setColor(engine::Rgb{0, 0, 0});
    mask->setOpacity(64);
    addChild(mask);
    engine::Sprite* background = engine::Sprite::create("ui/upgrade/levelup/bg.png");
    if (!background) return false;
    addChild(background);
    setContentSize(background->getContentSize());
    addPortrait();
    addLevel();
    addGains();
    engine::Label* open = boldLine(GameUtils::getLocalizedString("levelup.open_function"), kNameColour);
    open->setPosition(engine::Point(-155, 30));
    open->setVisible(false);
    addChild(open);
    button = Button::create("ui/upgrade/levelup/btn_know_n.png", "ui/upgrade/levelup/btn_know_p.png",
                            shared::bind(&LevelUpWindow::onMenuClick, this));
    button->setTouchPriority(kTouchPriority);
    button->setPositionY(-120);
    addChild(button);
    EffectPlayer::play("sound/upgrade.mp3", 3);
    // Only a notice that shows sets the city aside: a failed one would leave it without a menu.
    scene::SceneMgr::clearMainScene();
    return true;
}

void LevelUpWindow::addPortrait() {
    const entities::PlayerPublicInfo& self = dal::gCharacter->selfInfo;
    const std::string file = "ui/upgrade/levelup/avatar_" + std::to_string(self.profession) + "_" +
                             std::to_string(self.gender) + ".png";
    // A profession without a portrait shows none.
    engine::Sprite* portrait = engine::Sprite::create(file);
    if (!portrait) return;
    const float screenWidth = engine::Director::getInstance()->getWindowSize().width;
    // Starts half a screen plus half its own width to the left: a 400 wide portrait on a 960 wide
    // screen begins at -480 - 200 = -680. It then fades in and slides to its resting x at the same
    // time, over 0.3 seconds.
    portrait->setPosition(engine::Point(-screenWidth / 2 - portrait->getContentSize().width / 2, 10));
    portrait->setOpacity(0);
    addChild(portrait);
    portrait->runAction(engine::Spawn::create(engine::FadeIn::create(0.3f),
                                              engine::MoveTo::create(0.3f, engine::Point(portraitX(self.profession, self.gender), 10))));
}

void LevelUpWindow::addLevel() {
    engine::Sprite* first = engine::Sprite::create("ui/upgrade/levelup/text1.png");
    engine::Sprite* second = engine::Sprite::create("ui/upgrade/levelup/text2.png");
    // The number is placed from the widths of both sprites, so if either is missing the whole
    // level line is left out.
    if (!first || !second) return;
    first->setPosition(engine::Point(-30, 170));
    addChild(first);
    // Sprites are placed by their centres, so two half widths set them edge to edge: widths of 200
    // and 100 give -30 + 100 + 50 = 120. The number is joined to the second sprite in the same
    // way.
    const float secondX = -30 + first->getContentSize().width / 2 + second->getContentSize().width / 2;
    second->setPosition(engine::Point(secondX, 171));
    addChild(second);
    // The message's level comes first, because the character may have risen further while the
    // notice was queued.
    const unsigned level = message ? message->getLevel() : dal::gCharacter->selfInfo.level;
    engine::CharMapLabel* number = DigitLabel::create(std::to_string(level), "ui/chars/level_up_num.png", 60, 61, '0');
    number->setAnchorPoint(engine::Point(0.5f, 0.5f));
    number->setPosition(engine::Point(secondX + second->getContentSize().width / 2 + number->getContentSize().width / 2, 171));
    // Only the start of the animation: the number shrinks from 2.5 to 1 in 0.3 seconds, and its
    // position is worked out for the final size.
    number->setScale(2.5f);
    number->runAction(engine::ScaleTo::create(0.3f, 1));
    addChild(number);
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationFile("effect/ui/sjtx.animate.plist");
    if (engine::Animation* flash = cache->animationByName("effect/ui/sjtx")) {
        engine::Sprite* effect = engine::Sprite::create();
        effect->setPosition(number->getPosition());
        addChild(effect);
        // Plays once and then hides, as the sprite would otherwise stay on its last frame.
        effect->runAction(engine::Sequence::create(engine::Animate::create(flash), engine::Hide::create()));
    }
}

void LevelUpWindow::addGains() {
    const unsigned profession = dal::gCharacter->selfInfo.profession;
    const Gains gains = gainsOf(profession);
    // Only the first name depends on the profession: 2 shows the intellect text, the others
    // strength. Indexes 0 and 1 fill the upper row, 2 and 3 the lower.
    const char* keys[4] = {profession == 2 ? "levelup.intellenct" : "levelup.strength", "levelup.armor",
                           "levelup.hysique", "levelup.command"};
    const engine::Point places[4] = {{-125, 110}, {50, 110}, {-125, 75}, {50, 75}};
    for (int i = 0; i < 4; ++i) {
        engine::Label* name = boldLine(GameUtils::getLocalizedString(keys[i]), kNameColour);
        name->setPosition(places[i]);
        addChild(name);
        engine::Label* gain = boldLine("+" + std::to_string(gains.values[i]), kGainColour);
        // Follows the measured width of the name, so a longer localized text pushes the gain to
        // the right instead of running under it.
        gain->setPosition(engine::Point(places[i].x + name->getContentSize().width, places[i].y));
        gain->setScale(2);
        gain->runAction(engine::ScaleTo::create(0.3f, 1));
        addChild(gain);
    }
}

// Accepts each touch offered to the layer wherever it lands, not just those on the button.
bool LevelUpWindow::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return true; }

void LevelUpWindow::onMenuClick(engine::Object*) {
    // Removal from the parent can drop the last reference, so the guard keeps the notice alive to
    // the end of the handler.
    const shared::Retainer keep(this);
    // Comes before the removal, so the onExit that the removal causes finds the message already
    // ended.
    endMessage();
    removeFromParent();
    // Counterpart of the clearMainScene call at the end of init.
    scene::SceneMgr::resumeMainScene();
    playClickSound();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

// Removed by anything else (a battle, a guide closing everything), the notice ends as its button would.
void LevelUpWindow::onExit() {
    endMessage();
    engine::Layer::onExit();
}

void LevelUpWindow::endMessage() {
    if (ended) return;
    // Set before the message is told, so that a call arriving while it ends does nothing either.
    ended = true;
    if (!message) return releaseTutorialHold();
    // The message decides about the tutorial hold: level 10 with 5 claimed keeps it for the gift
    // that follows, while level 11 releases it.
    message->end();
}

}  // namespace ui::upgrade
