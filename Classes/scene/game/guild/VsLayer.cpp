/*
 * Plays the opening of a guild fight: two name banners stand on either side of the middle, an
 * animation runs, and then the banners slide outwards. init builds everything once, using one
 * picture for both banners and flipping it for the red side. play puts the banners back, fills in
 * names and percentages from the battle record and starts a timed sequence, which calls onVs and
 * then both moves.
 */
#include "scene/game/guild/VsLayer.h"

#include <string>

#include "GameUtils.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/GuildGameInfo.h"
#include "scene/game/FunctionCall.h"
#include "scene/game/Game.h"
#include "scene/game/guild/UIGuildStoryLayer.h"

namespace scene::game::guild {

namespace {

constexpr float BannerX = 200;
constexpr float NameY = 23;
constexpr float BonusY = 30;
const engine::Rgb Yellow{255, 255, 0};

engine::Label* yellowLabel(const std::string& text, const char* font, engine::TextHAlignment align) {
    engine::Label* label = engine::Label::create(text, font, 20);
    label->setColor(Yellow);
    label->setHorizontalAlignment(align);
    return label;
}

// Children of the mirrored banner are mirrored too, so that they read normally.
void place(engine::Node* banner, engine::Node* child, const engine::Point& at, float anchorX, bool mirrored) {
    child->setAnchorPoint(engine::Point(anchorX, 0.5f));
    child->setPosition(at);
    // Two flips cancel out for the text itself, but its position is still flipped with the banner.
    if (mirrored) child->setScaleX(-1);
    banner->addChild(child);
}

std::string percent(unsigned value) { return std::to_string(value) + "%"; }

}  // namespace

VsLayer* VsLayer::create() { return engine::createAutoreleased<VsLayer>(); }

bool VsLayer::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setContentSize(screen);
    animation_ = engine::Sprite::create();
    animation_->setPositionY(screen.height / 2 - 414);
    addChild(animation_);
    red_ = createBanner(-BannerX, redName_, redBonus_, true);
    blue_ = createBanner(BannerX, blueName_, blueBonus_, false);
    return true;
}

// Both banners come from the same steps, and the result is already added to this layer.
engine::Sprite* VsLayer::createBanner(float x, engine::Label*& name, engine::Label*& bonus, bool mirrored) {
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    engine::Sprite* banner = Game::createSprite("ui/guildgame/guildname_bg.png");
    banner->setPosition(engine::Point(x, screen.height / 2 - 135));
    if (mirrored) banner->setScaleX(-1);
    addChild(banner);
    const float height = banner->getContentSize().height;
    // On the mirrored banner x runs leftwards: its texts stand right-aligned towards the middle.
    const engine::TextHAlignment align = mirrored ? engine::TextHAlignment::Right : engine::TextHAlignment::Left;
    // With the child's own flip, anchor 1 makes a text grow towards higher banner x, just as
    // anchor 0 does without a flip. The offsets below can therefore be added in the same way on
    // both sides.
    const float anchor = mirrored ? 1.0f : 0.0f;
    // This text only fills the label until play sets the guild's name.
    name = yellowLabel(mirrored ? "m_redNameTTF" : "m_blueNameTTF", "HelveticaNeue-Bold", align);
    place(banner, name, engine::Point(100, height - NameY), anchor, mirrored);
    engine::Label* attack = engine::Label::create(GameUtils::getLocalizedString("guild.story.attack.txt"), "HelveticaNeue", 20);
    attack->setHorizontalAlignment(align);
    const float attackX = mirrored ? 120 : 80;
    place(banner, attack, engine::Point(attackX, BonusY), anchor, mirrored);
    bonus = yellowLabel("0%", "HelveticaNeue", align);
    // 6 px beyond the caption, on the side away from the middle.
    const float gap = attack->getContentSize().width + 6;
    // With a caption 60 px wide the gap is 66, so the bonus stands at 120 + 66 = 186 on the
    // mirrored banner and at 80 + 66 = 146 on the other.
    place(banner, bonus, engine::Point(attackX + gap, BonusY), anchor, mirrored);
    return banner;
}

void VsLayer::play() {
    const entities::GuildGameInfo* guild = UIGuildStoryLayer::record();
    // Without a guild battle's record nothing moves and the old texts stay.
    if (guild == nullptr) return;
    // An earlier play has moved the banners outwards, so both go back to their starting places.
    red_->setPositionX(-BannerX);
    blue_->setPositionX(BannerX);
    redBonus_->setText(percent(guild->firstGuildPercent));
    blueBonus_->setText(percent(guild->secondGuildPercent));
    redName_->setText(guild->firstGuildName);
    blueName_->setText(guild->secondGuildName);
    // A sequence still waiting from an earlier play would otherwise call its steps in the middle
    // of this one.
    stopAllActions();
    // onVs comes at 0.5 s and both moves at 1.5 s; with kMoveSeconds the banners reach their
    // places at about 2.0 s.
    runAction(engine::Sequence::create(
        engine::Delay::create(0.5f), FunctionCall::create(shared::bind_observer(&VsLayer::onVs, this, observer_)),
        engine::Delay::create(1.0f),
        engine::Spawn::create(FunctionCall::create(shared::bind_observer(&VsLayer::onMoveRight, this, observer_)),
                              FunctionCall::create(shared::bind_observer(&VsLayer::onMoveLeft, this, observer_)))));
}

void VsLayer::onVs() {
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    // The file is loaded before the lookup by name. If the name is still not found, the old
    // animation has been stopped and the banners go on without one.
    cache->addAnimationFile("effect/gh/vs.animate.plist");
    engine::Animation* animation = cache->animationByName("effect/gh/vs");
    animation_->stopAllActions();
    if (animation == nullptr) return;
    animation->setDelayPerUnit(0.15f);
    animation->setLoops(1);
    animation_->runAction(engine::Animate::create(animation));
}

void VsLayer::onMoveRight() {
    const float screenWidth = engine::Director::getInstance()->getWindowSize().width;
    // A banner 300 px wide on a screen 960 px wide goes to 150 - 480 - 80 = -410. Its left edge is
    // then at -560, 80 px outside the screen.
    const float x = red_->getContentSize().width / 2 - screenWidth / 2 - 80;
    red_->runAction(engine::MoveTo::create(kMoveSeconds, engine::Point(x, red_->getPositionY())));
}

void VsLayer::onMoveLeft() {
    const float screenWidth = engine::Director::getInstance()->getWindowSize().width;
    // The same distance on the other side: 480 - 150 + 80 = 410 with those sizes.
    const float x = screenWidth / 2 - blue_->getContentSize().width / 2 + 80;
    blue_->runAction(engine::MoveTo::create(kMoveSeconds, engine::Point(x, blue_->getPositionY())));
}

}  // namespace scene::game::guild
