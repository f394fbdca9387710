/*
 * Shows a kill table on a panel that slides sideways between an open and a closed place. All
 * visible parts hang on container_, so moving that one sprite moves the table, the arrows and the
 * history button together. The layer is the table's data source and takes its rows from the guild
 * record, while onRefresh reloads them when kills change. Clicks meet in onMenuClick, which tells
 * the buttons apart by sender and reports each slide to the handler.
 */
#include "scene/game/guild/PersonalLayer.h"

#include <algorithm>

#include "GameUtils.h"
#include "dal/Game.h"
#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "entities/GuildGameInfo.h"
#include "scene/game/Game.h"
#include "scene/game/guild/PlayerCell.h"
#include "scene/game/guild/UIGuildStoryLayer.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/guild/story/HistoryWindow.h"

namespace scene::game::guild {

namespace {

constexpr float ArrowX = -205;
constexpr float ArrowY = 170;
constexpr float HeaderY = 185;

}  // namespace

PersonalLayer* PersonalLayer::create() { return engine::createAutoreleased<PersonalLayer>(); }

bool PersonalLayer::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setContentSize(screen);
    container_ = engine::Sprite::create();
    container_->setPosition(engine::Point(screen.width / 2 - 210, -80));
    // Remembered before any slide; both end places are computed from it. On a 960 wide screen the
    // open x is 480 - 210 = 270 and the closed x is 270 + 422 = 692.
    containerStart_ = container_->getPosition();
    addChild(container_);
    right_ = UIGuildStoryLayer::createButton("ui/guildgame/personal_rang_right_n.png", "ui/guildgame/personal_rang_right_p.png", clickHandler());
    right_->setAnchorPoint(engine::Point(1, 0.5f));
    right_->setPosition(engine::Point(ArrowX, ArrowY));
    left_ = UIGuildStoryLayer::createButton("ui/guildgame/personal_rang_left_n.png", "ui/guildgame/personal_rang_left_p.png", clickHandler());
    left_->setAnchorPoint(right_->getAnchorPoint());
    // Both arrows share one place and just one is visible at a time. The panel starts open, so the
    // left one is hidden.
    left_->setPosition(right_->getPosition());
    left_->setVisible(false);
    engine::Sprite* background = Game::createSprite("ui/guildgame/personal_rang_bg.png");
    background->setAnchorPoint(engine::Point(0, 0.5f));
    background->setPositionX(ArrowX - 3);
    container_->addChild(background);
    container_->addChild(right_);
    container_->addChild(left_);
    engine::Sprite* title = Game::createSprite("ui/guildgame/personal_title.png");
    title->setPosition(engine::Point(background->getPositionX(), 230));
    container_->addChild(title);
    history_ = ui::Scale9Button::create(GameUtils::getLocalizedString("guild.story.battle"), clickHandler(), ui::SCALE9_BUTTON_NORMAL);
    history_->setPosition(engine::Point(title->getPositionX(), -220));
    container_->addChild(history_);
    // Creates table_, which onRefresh uses without a null test, so it has to come before the event
    // is attached.
    onInitTableTab();
    if (dal::gGame) dal::gGame->guildTeamEvent.attach(shared::bind_observer(&PersonalLayer::onRefresh, this, observer_));
    return true;
}

shared::function<void(engine::Object*)> PersonalLayer::clickHandler() {
    return shared::bind_observer(&PersonalLayer::onMenuClick, this, observer_);
}

void PersonalLayer::onInitTableTab() {
    const struct {
        const char* key;
        float x;
    } headers[] = {{"range_mc_txt", -145}, {"range_name_txt", -20}, {"guild.story.kills", 130}};
    for (const auto& header : headers) {
        engine::Label* label = engine::Label::create(GameUtils::getLocalizedString(header.key), "HelveticaNeue", 18);
        label->setPosition(engine::Point(header.x, HeaderY));
        container_->addChild(label);
    }
    table_ = engine::TableView::create(this, engine::Size(380, 345));
    table_->setDirection(engine::ScrollDirection::Vertical);
    table_->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    table_->setDelegate(this);
    // The table takes no touches by itself; this layer's onTouch methods pass them on.
    table_->setTouchEnabled(false);
    table_->setAnchorPoint(engine::Point(0, 0.5f));
    table_->setPosition(engine::Point(-157, -185));
    container_->addChild(table_);
}

void PersonalLayer::onRefresh(bool killsChanged, bool) {
    // A change of member states alone leaves the ranking as it is, so the rows are not rebuilt.
    if (killsChanged) table_->reloadData();
}

// Stops a slide still under way, so that two moves never pull at the container together. The
// target is absolute, hence a quick second click still ends exactly at the open or closed place.
void PersonalLayer::moveContainer(float x) {
    container_->stopAllActions();
    container_->runAction(engine::MoveTo::create(kMoveSeconds, engine::Point(x, containerStart_.y)));
}

void PersonalLayer::onMoveLeft() {
    right_->setVisible(true);
    left_->setVisible(false);
    moveContainer(containerStart_.x);
}

void PersonalLayer::onMoveRight() {
    left_->setVisible(true);
    right_->setVisible(false);
    moveContainer(containerStart_.x + kClosedShift);
}

void PersonalLayer::onMenuClick(engine::Object* sender) {
    if (sender == history_) {
        ui::guild::story::HistoryWindow::open();
        return;
    }
    // Every sender other than the history button and the left arrow counts as closing.
    const bool opening = sender == left_;
    if (opening) {
        onMoveLeft();
    } else {
        onMoveRight();
    }
    // Called when the slide starts, not when it ends. The handler is optional.
    if (handler_) handler_(opening ? kOpened : kClosed);
}

unsigned PersonalLayer::cellCount(engine::TableView*) {
    const entities::GuildGameInfo* guild = UIGuildStoryLayer::record();
    // The record may hold more members than are shown: 25 give 10 rows, 4 give 4, and no record
    // gives none.
    return guild ? static_cast<unsigned>(std::min<std::size_t>(guild->topRank.size(), kMaxRows)) : 0;
}

engine::Size PersonalLayer::tableCellSize(engine::TableView*) { return engine::Size(380, PlayerCell::kRowHeight); }

engine::TableCell* PersonalLayer::cellAt(engine::TableView* table, unsigned index) {
    // The cast relies on this method supplying the table's cells, all of them PlayerCell. A reused
    // cell is refilled for its new index; with none to reuse, a new one is made.
    if (auto* cell = static_cast<PlayerCell*>(table->dequeueCell())) {
        cell->updataCell(index);
        return cell;
    }
    return PlayerCell::create(index);
}

bool PersonalLayer::onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    // The table's own answer is dropped: the layer reports the touch as taken either way, so the
    // later moves and the end can be forwarded too.
    table_->onTouchBegan(touch, event);
    return true;
}

void PersonalLayer::onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) { table_->onTouchMoved(touch, event); }

void PersonalLayer::onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) { table_->onTouchEnded(touch, event); }

void PersonalLayer::onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) {
    table_->onTouchCancelled(touch, event);
}

}  // namespace scene::game::guild
