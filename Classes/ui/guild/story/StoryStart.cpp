/*
 * Offers the way into a guild battle that has begun. init builds the picture, the fire and the go
 * button, then listens for state changes, and onRefresh disables the button when the battle stops
 * running. The go button enters the battle scene if it is still on, and otherwise just closes the
 * window. Closing through closeWindow takes another path, which also tells the guild data that the
 * player leaves.
 */
#include "ui/guild/story/StoryStart.h"

#include "GameUtils.h"
#include "dal/Guild.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "scene/SceneMgr.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/guild/GuildWindow.h"

namespace ui::guild::story {

namespace {

constexpr std::int32_t kRunningState = 4;

// The running state alone is not enough; m_isStart must be set too. RangeWindow tests the same
// pair before it opens this window.
bool battleStarted() { return dal::gGuild && dal::gGuild->m_storyState == kRunningState && dal::gGuild->m_isStart; }

}  // namespace

StoryStart* StoryStart::open() { return openWindow<StoryStart>(); }

StoryStart* StoryStart::create() { return engine::createAutoreleased<StoryStart>(); }

bool StoryStart::init() {
    if (!initWithTitle("ui/guild/story/story_title.png", nullptr, 0, nullptr)) return false;
    engine::Sprite* background = FrameSprite::create("ui/guild/story/story_start_bg.png");
    background->setPositionY(-60);
    addChild(background);
    // Added between the background and the icon, so the fire is drawn over the first and under the
    // second.
    addFire();
    addChild(FrameSprite::create("ui/common/story_start_icon.png"));
    goButton = Scale9Button::create(GameUtils::getLocalizedString("guild.story.go"),
                                    Scale9Button::Handler(shared::bind(&StoryStart::onMenuClick, this)), SCALE9_BUTTON_NORMAL);
    goButton->setPositionY(-150);
    addChild(goButton);
    engine::Label* remark = engine::Label::create(GameUtils::getLocalizedString("guild.story.signup.remark"), "HelveticaNeue",
                                                  20, engine::Size(570, 150), engine::TextHAlignment::Center);
    remark->setPositionY(-280);
    addChild(remark);
    // Attached after goButton exists, since onRefresh uses it unchecked. The observer is a member,
    // so the handler lasts as long as the window.
    if (dal::gGuild) dal::gGuild->guildStoryStateEvent.attach(shared::bind_observer(&StoryStart::onRefresh, this, observer));
    return true;
}

void StoryStart::addFire() {
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    // The file must be in the cache before animationByName can find the animation in it.
    cache->addAnimationFile("effect/gh/fire.animate.plist");
    engine::Sprite* fire = engine::Sprite::create();
    fire->setPositionY(70);
    addChild(fire);
    engine::Animation* animation = cache->animationByName("effect/gh/fire");
    // Without the animation an empty sprite stays in the window and the rest of init goes on.
    if (!animation) return;
    // A tenth of a second for each frame, so ten frames would take one second per loop.
    animation->setDelayPerUnit(0.1f);
    fire->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

void StoryStart::onRefresh() {
    if (dal::gGuild && dal::gGuild->m_storyState != kRunningState) goButton->setEnabled(false);
}

void StoryStart::onMenuClick(engine::Object*) {
    // Checked again at the click, because the state may have changed since the window opened.
    if (battleStarted()) {
        scene::SceneMgr::enterGame(true, kGuildBattleType);
        return;
    }
    // Names the base class on purpose of control flow: the override below, with its exit request
    // and guild window, is skipped.
    BigWindow::closeWindow(true);
}

void StoryStart::closeWindow(bool) {
    // Sent on each close through this override, whatever the battle's state; the guild window
    // follows only in the running state.
    if (dal::gGuild) dal::gGuild->guildStoryExit();
    if (dal::gGuild && dal::gGuild->m_storyState == kRunningState) GuildWindow::open();
    BigWindow::closeWindow(true);
}

}  // namespace ui::guild::story
