/*
 * Shows the player's own state in the guild battle beside a list of waiting members that can be
 * slid up and down. Everything hangs on inner_, which is what the slides move. onUpdate reads the
 * own state and switches between two sets of nodes, the fighting panel and the start icon with its
 * state text, while CellLayer rows fetch their own members. Guild events enter through onRefresh,
 * clicks through onMenuClick.
 */
#include "scene/game/guild/ReadyLayer.h"

#include "GameUtils.h"
#include "dal/Game.h"
#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/GuildGameInfo.h"
#include "scene/game/Game.h"
#include "scene/game/guild/CellLayer.h"
#include "scene/game/guild/UIGuildStoryLayer.h"
#include "ui/Button.h"
#include "ui/guild/GuildUtils.h"

namespace scene::game::guild {

namespace {

constexpr std::int32_t Waiting = 3;
constexpr std::int32_t Fighting = 4;
constexpr float IconX = -215;
constexpr float IconY = -122;
constexpr float IconScale = 0.6f;
constexpr float ListY = -125;

}  // namespace

ReadyLayer* ReadyLayer::create() { return engine::createAutoreleased<ReadyLayer>(); }

bool ReadyLayer::init() {
    if (!engine::Layer::init()) return false;
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setContentSize(engine::Director::getInstance()->getWindowSize());
    inner_ = engine::Layer::create();
    addChild(inner_);
    // Resting place of the closed list; both slides compute their targets from it.
    innerStart_ = inner_->getPosition();
    createPlayPanel();
    createStartIcon();
    createList();
    // Comes after the three creators, because it writes to their nodes without null tests.
    onUpdate();
    if (dal::gGame) dal::gGame->guildTeamEvent.attach(shared::bind_observer(&ReadyLayer::onRefresh, this, observer_));
    return true;
}

void ReadyLayer::createPlayPanel() {
    playPanel_ = Game::createSprite("ui/guildgame/play_bg.png");
    inner_->addChild(playPanel_);
    const engine::Size size = playPanel_->getContentSize();
    playLabel_ = engine::Label::create(GameUtils::getLocalizedString("guild.story.ready.next"), "HelveticaNeue-Bold", 20);
    playLabel_->setColor(engine::Rgb{255, 255, 0});
    // The label is a child of the panel and so counts from the panel's lower left corner, whereas
    // the tag below is a child of inner_ and counts from the panel's centre.
    playLabel_->setPosition(engine::Point(size.width / 2, size.height / 2));
    playPanel_->addChild(playLabel_);
    fightTag_ = Game::createSprite("ui/guildgame/formation_fight_tag.png");
    fightTag_->setPosition(engine::Point(-size.width / 2 + 25, 10));
    inner_->addChild(fightTag_);
}

void ReadyLayer::createStartIcon() {
    engine::Sprite* icon = Game::createSprite("ui/common/story_start_icon.png");
    // A picture without any area is not turned grey; an empty sprite serves as the disabled image
    // then.
    const bool drawn = icon->getContentSize().width > 0 && icon->getContentSize().height > 0;
    engine::Sprite* disabled = drawn ? GameUtils::spriteBecomeGray(Game::createSprite("ui/common/story_start_icon.png"))
                                     : engine::Sprite::create();
    startIcon_ = ui::Button::create(icon, nullptr, disabled);
    startIcon_->setPosition(engine::Point(IconX, IconY));
    startIcon_->setScale(IconScale);
    inner_->addChild(startIcon_);
    // The icon is scaled about its centre, so half its scaled height leads to its lower edge. For
    // a height of 100 that is -122 - 0.6 * 50 = -152.
    const float bottom = IconY - IconScale * startIcon_->getContentSize().height / 2;
    strip_ = engine::ColorLayer::create(engine::Rgba{0, 0, 0, 160}, 120, 25);
    // The strip is 120 wide, so starting 60 left of IconX centres it under the icon. Its top meets
    // the icon's lower edge, and the label 12 below that edge sits about halfway down its height
    // of 25.
    strip_->setPosition(engine::Point(IconX - 60, bottom - 25));
    inner_->addChild(strip_);
    stateLabel_ = engine::Label::create("", "HelveticaNeue", 20);
    stateLabel_->setPosition(engine::Point(IconX, bottom - 12));
    inner_->addChild(stateLabel_);
}

void ReadyLayer::createList() {
    engine::Sprite* background = Game::createSprite("ui/guildgame/ready_bg.png");
    background->setPosition(engine::Point(0, ListY));
    inner_->addChild(background);
    const engine::Size size = background->getContentSize();
    engine::Sprite* title = Game::createSprite("ui/guildgame/ready_title.png");
    title->setPosition(engine::Point(size.width / 2, size.height));
    background->addChild(title);
    const char* upImage = "ui/guildgame/personal_rang_up_n.png";
    up_ = UIGuildStoryLayer::createButton(upImage, upImage, clickHandler());
    up_->setAnchorPoint(engine::Point(1, 0.5f));
    up_->setPosition(engine::Point(80, title->getContentSize().height));
    // A button without a picture, as large as the list's background, makes the whole list
    // clickable.
    backgroundButton_ = ui::Button::create();
    backgroundButton_->setContentSize(size);
    backgroundButton_->setClickHandler(clickHandler());
    backgroundButton_->setPosition(background->getPosition());
    const char* downImage = "ui/guildgame/personal_rang_down_n.png";
    down_ = UIGuildStoryLayer::createButton(downImage, downImage, clickHandler());
    down_->setAnchorPoint(up_->getAnchorPoint());
    down_->setPosition(up_->getPosition());
    down_->setVisible(false);
    // Added before the arrows, which therefore lie above it.
    inner_->addChild(backgroundButton_);
    inner_->addChild(up_);
    inner_->addChild(down_);
    const float top = ListY + size.height / 2;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        cells_[i] = CellLayer::create(static_cast<std::uint8_t>(i));
        // Rows step down by 25 from the upper edge. With a background 300 high, top is -125 + 150
        // = 25 and the rows lie at 0, -25, -50 and so on.
        cells_[i]->setPosition(engine::Point(-125, top - 25 - 25 * static_cast<float>(i)));
        inner_->addChild(cells_[i]);
    }
}

ui::Button::Handler ReadyLayer::clickHandler() {
    return shared::bind_observer(&ReadyLayer::onMenuClick, this, observer_);
}

void ReadyLayer::onUpdate() {
    const entities::GuildGameInfo* guild = UIGuildStoryLayer::record();
    // Without a guild record the player is treated as waiting.
    const std::int32_t state = guild ? guild->ownState : Waiting;
    // Filled in by getPlayerState along with the text; it decides whether the start icon can be
    // clicked.
    bool active = false;
    stateLabel_->setText(ui::guild::GuildUtils::sharedGuildUtils()->getPlayerState(&active, static_cast<std::uint32_t>(state)));
    startIcon_->setEnabled(active);
    onPlayLayer(state == Fighting);
}

void ReadyLayer::onRefresh(bool, bool statesChanged) {
    // The rows are refreshed only for changed states, but the own state is read again on every
    // event, even one about kills.
    if (statesChanged) {
        for (CellLayer* cell : cells_) cell->updateCell();
    }
    onUpdate();
}

// The two sets are exact opposites, so a node added to one of them has to be switched here as
// well.
void ReadyLayer::onPlayLayer(bool fighting) {
    playPanel_->setVisible(fighting);
    fightTag_->setVisible(fighting);
    playLabel_->setVisible(fighting);
    startIcon_->setVisible(!fighting);
    strip_->setVisible(!fighting);
    stateLabel_->setVisible(!fighting);
}

// The visible arrow is also the record of the list's position: down_ showing means open or
// opening. Keep the two arrows opposite, as onMenuClick relies on it.
void ReadyLayer::onMoveUp() {
    down_->setVisible(true);
    up_->setVisible(false);
    // Ends a slide in progress so that the new one is the sole move on inner_.
    inner_->stopAllActions();
    inner_->runAction(engine::MoveTo::create(kMoveSeconds, engine::Point(innerStart_.x, innerStart_.y + kOpenRise)));
}

void ReadyLayer::onMoveDown() {
    up_->setVisible(true);
    down_->setVisible(false);
    inner_->stopAllActions();
    inner_->runAction(engine::MoveTo::create(kMoveSeconds, innerStart_));
}

void ReadyLayer::open() {
    onMoveUp();
    // Only opening by a click is reported; closing the list and direct calls of onMoveUp tell the
    // handler nothing.
    if (handler_) handler_(kOpened);
}

void ReadyLayer::onMenuClick(engine::Object* sender) {
    if (sender == up_) return open();
    if (sender == down_) return onMoveDown();
    // What remains is the background button, which toggles: it closes an open list and opens a
    // closed one.
    if (down_->isVisible()) return onMoveDown();
    if (up_->isVisible()) open();
}

}  // namespace scene::game::guild
