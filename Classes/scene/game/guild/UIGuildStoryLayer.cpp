/*
 * Switches the guild battle screen between views by showing and hiding parts that init builds
 * once. Events from the field and from the two dal objects drive it: the field's leave event
 * brings the waiting view and the request for the next fight, the hero's arrival brings the
 * fighting view, and the hero's going offline brings the panels. Once gameOver_ is set, a leave
 * event no longer asks for another fight. Clicks in the ready list and the ranking come back
 * through onDirClick, which moves those panels and sets the tool bar.
 */
#include "scene/game/guild/UIGuildStoryLayer.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Game.h"
#include "dal/Guild.h"
#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/GameInfo.h"
#include "entities/GuildGameInfo.h"
#include "scene/SceneMgr.h"
#include "scene/game/Game.h"
#include "scene/game/Player.h"
#include "scene/game/guild/PersonalLayer.h"
#include "scene/game/guild/ReadyLayer.h"
#include "scene/game/guild/UIKillText.h"
#include "scene/game/guild/VsLayer.h"
#include "scene/main/ChatLayer.h"
#include "ui/Button.h"
#include "ui/LoadingPointEffect.h"
#include "ui/TipText.h"

namespace scene::game::guild {

namespace {

constexpr std::int32_t StoryClosed = 5;
constexpr std::uint8_t EnterFailed = 1;
constexpr float WaitingWidth = 400;
constexpr float WaitingHeight = 60;
constexpr bool Shown = true;
constexpr bool Hidden = false;

}  // namespace

// Which parts a view shows; the chat ticker itself always stays.
struct UIGuildStoryLayer::View {
    // Callers fill these flags by position, so a changed order would still compile but show the
    // wrong parts. In onHeroDie {Hidden, Shown, Hidden, Shown, Shown} means exit button, panels
    // and tool bar.
    bool waiting;
    bool exit;
    bool killText;
    bool panels;
    bool toolBar;
};

UIGuildStoryLayer* UIGuildStoryLayer::create(Game& field) { return engine::createAutoreleased<UIGuildStoryLayer>(field); }

// The record is looked up again at each call and is null without a game, without game info, or
// when that info is not a guild battle's. Callers must test for null.
entities::GuildGameInfo* UIGuildStoryLayer::record() {
    const dal::Game* game = dal::gGame;
    return game && game->gameInfo ? game->gameInfo->toGuild() : nullptr;
}

ui::Button* UIGuildStoryLayer::createButton(const char* normal, const char* pressed,
                                            const shared::function<void(engine::Object*)>& click) {
    return ui::Button::create(Game::createSprite(normal), Game::createSprite(pressed), click);
}

bool UIGuildStoryLayer::init(Game& field) {
    if (!engine::Layer::init()) return false;
    field_ = &field;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_GUILDGAME);
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setContentSize(screen);
    createChat();
    createWaiting();
    exit_ = createButton("scene/main/menu/btn_exit_n.png", "scene/main/menu/btn_exit_p.png",
                         shared::bind_observer(&UIGuildStoryLayer::onMenuClick, this, observer_));
    exit_->setPosition(engine::Point(screen.width / 2 - exit_->getContentSize().width - 2, screen.height / 2 - 50));
    exit_->setVisible(false);
    addChild(exit_);
    vs_ = VsLayer::create();
    addChild(vs_);
    createPanels();
    killText_ = UIKillText::create("0");
    // Needs exit_ to exist, since its width sets the place: the count stands 48 px left of the
    // button (50 against 2).
    killText_->setPosition(engine::Point(screen.width / 2 - exit_->getContentSize().width - 50, screen.height / 2 - 50));
    killText_->setVisible(false);
    addChild(killText_);
    // Comes last because the handlers use the parts and field_ without null checks.
    attachEvents();
    return true;
}

void UIGuildStoryLayer::createChat() {
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    chat_ = main::ChatLayer::create();
    // Without the main menu's art the battle goes on without its ticker.
    if (chat_ == nullptr) return engine::log("guild battle: no chat ticker");
    chat_->onChatUpdate(entities::CHAT_WORLD);
    // Also sets toolBarShown_. Without a ticker this line is not reached and the flag stays false
    // until a view or click sets it.
    setToolBar(true);
    chat_->setAnchorPoint(engine::Point(0, 1));
    const engine::Size size = chat_->getContentSize();
    chat_->setPosition(engine::Point(-screen.width / 2 + size.width / 2, screen.height / 2 - size.height / 2));
    addChild(chat_);
}

void UIGuildStoryLayer::createWaiting() {
    waiting_ = engine::ColorLayer::create(engine::Rgba{0, 0, 0, 160}, WaitingWidth, WaitingHeight);
    // Positions here count from the middle of the screen, so (-200, -30) centres the 400 by 60
    // strip.
    waiting_->setPosition(engine::Point(-WaitingWidth / 2, -WaitingHeight / 2));
    waiting_->setVisible(false);
    addChild(waiting_);
    engine::Sprite* picture = Game::createSprite("ui/guildgame/adaptation.png");
    picture->setPosition(engine::Point(WaitingWidth / 2, WaitingHeight / 2));
    waiting_->addChild(picture);
    dots_ = ui::LoadingPointEffect::create();
    // These are the strip's own coordinates: a picture 300 px wide puts the dots at x = 200 + 150
    // + 10 = 360.
    dots_->setPosition(engine::Point(picture->getPositionX() + picture->getContentSize().width / 2 + 10, picture->getPositionY()));
    dots_->setVisible(false);
    waiting_->addChild(dots_);
}

void UIGuildStoryLayer::createPanels() {
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    ready_ = ReadyLayer::create();
    ready_->setClickHandler(shared::bind_observer(&UIGuildStoryLayer::onDirClick, this, observer_));
    // Stands 80 px above the bottom edge: on a screen 640 px high that is 80 - 320 = -240.
    ready_->setPositionY(80 - screen.height / 2);
    ready_->onMoveUp();
    ready_->setVisible(false);
    addChild(ready_);
    personal_ = PersonalLayer::create();
    personal_->setClickHandler(shared::bind_observer(&UIGuildStoryLayer::onDirClick, this, observer_));
    // The ranking starts in its closed place, from which OpenRanking moves it left and
    // CloseRanking brings it back.
    personal_->onMoveRight();
    personal_->setVisible(false);
    addChild(personal_);
}

void UIGuildStoryLayer::attachEvents() {
    // A dal object that is null now leaves its events unattached, as this runs only once, from
    // init. The field must exist.
    if (dal::Game* game = dal::gGame) {
        game->gameReadyEvent.attach(shared::bind_observer(&UIGuildStoryLayer::playVsEffect, this, observer_));
        game->guildTeamEvent.attach(shared::bind_observer(&UIGuildStoryLayer::onGuildTeamStateChange, this, observer_));
    }
    if (dal::Guild* guild = dal::gGuild) {
        guild->guildStoryGameOverEvent.attach(shared::bind_observer(&UIGuildStoryLayer::onGameOver, this, observer_));
        guild->guildStoryEnterEvent.attach(shared::bind_observer(&UIGuildStoryLayer::onStoryEnter, this, observer_));
        guild->guildStoryStateEvent.attach(shared::bind_observer(&UIGuildStoryLayer::onClose, this, observer_));
    }
    field_->heroEvent.attach(shared::bind_observer(&UIGuildStoryLayer::onHeroOnline, this, observer_));
    field_->leaveEvent.attach(shared::bind_observer(&UIGuildStoryLayer::showRubbingLayer, this, observer_));
}

// Sets every switchable part at each call, so nothing is left over from the view before. The VS
// layer has no flag of its own: it shows whenever the waiting strip does not.
void UIGuildStoryLayer::show(const View& view) {
    waiting_->setVisible(view.waiting);
    dots_->setVisible(view.waiting);
    if (view.waiting) {
        dots_->play();
    } else {
        dots_->stop();
    }
    exit_->setVisible(view.exit);
    vs_->setVisible(!view.waiting);
    killText_->setVisible(view.killText);
    ready_->setVisible(view.panels);
    personal_->setVisible(view.panels);
    setToolBar(view.toolBar);
}

void UIGuildStoryLayer::setToolBar(bool shown) {
    // Stored even without a ticker, so isToolBarShown tells the last state asked for.
    toolBarShown_ = shown;
    if (chat_) chat_->setToolBarState(shown);
}

void UIGuildStoryLayer::showRubbingLayer() {
    // The waiting view comes before the request, because onClose leaves the scene only while
    // waiting_ is visible.
    show(View{Shown, Shown, Hidden, Hidden, Shown});
    if (gameOver_) {
        // After a lost fight the field leaves the scene itself; a second leave would build the next one twice.
        if (field_->win) SceneMgr::leaveGame();
        return;
    }
    if (dal::gGuild) dal::gGuild->guildStoryEnter();
}

void UIGuildStoryLayer::onHeroOnline() {
    Player* hero = field_->hero;
    // Without a hero the present view stays; playVsEffect then chooses the hero-down view.
    if (hero == nullptr) return;
    // Must come before binding(), so that the offline handler is tied to this hero and not to the
    // one watched before.
    hero_.watch(hero);
    hero->offlineEvent.attach(shared::bind_observer(&UIGuildStoryLayer::onHeroDie, this, hero_.binding()));
    show(View{Hidden, Hidden, Shown, Hidden, Hidden});
}

void UIGuildStoryLayer::onHeroDie() { show(View{Hidden, Shown, Hidden, Shown, Shown}); }

void UIGuildStoryLayer::playVsEffect() {
    vs_->setVisible(true);
    vs_->play();
    // No own hero in this fight means watching it, so the panels appear. That view also ends the
    // waiting one and keeps the VS layer visible.
    if (field_->hero == nullptr) onHeroDie();
}

// Only notes the end; the scene is left later, when the field's leave event reaches
// showRubbingLayer.
void UIGuildStoryLayer::onGameOver(std::uint16_t) { gameOver_ = true; }

void UIGuildStoryLayer::onStoryEnter(std::uint8_t result) {
    // A failed request shows a tip and leaves the waiting view up, where the exit button still
    // works.
    if (result == EnterFailed) ui::TipText::show(GameUtils::getLocalizedString("guild.story.fail"), 30, 1.8f, 0.6f);
}

// The closed state counts only while waiting; during a fight it is ignored here, and the player
// stays in the scene.
void UIGuildStoryLayer::onClose() {
    if (dal::gGuild && dal::gGuild->m_storyState == StoryClosed && waiting_->isVisible()) SceneMgr::leaveGame();
}

void UIGuildStoryLayer::onGuildTeamStateChange(bool killsChanged, bool) {
    if (killsChanged) killText_->update();
}

// Guild and game are told before the scene goes. Either may be null, and the scene is left all the
// same.
void UIGuildStoryLayer::onMenuClick(engine::Object*) {
    if (dal::gGuild) dal::gGuild->guildStoryExit();
    if (dal::gGame) dal::gGame->forceExit();
    SceneMgr::leaveGame();
}

// Opening the ranking hides the tool bar and closing it brings the bar back, while closing the
// ready list hides it. Numbers outside Direction do nothing.
void UIGuildStoryLayer::onDirClick(std::uint8_t direction) {
    switch (direction) {
    case ShowToolBar: setToolBar(true); break;
    case CloseReady:
        ready_->onMoveDown();
        setToolBar(false);
        break;
    case CloseRanking:
        personal_->onMoveRight();
        setToolBar(true);
        break;
    case OpenRanking:
        personal_->onMoveLeft();
        setToolBar(false);
        break;
    default: break;
    }
}

}  // namespace scene::game::guild
