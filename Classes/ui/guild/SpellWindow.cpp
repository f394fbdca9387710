/*
 * Shows the guild's spells as a grid of offers and the learned ones as a table, with the player's
 * contribution and a building level above. init creates the fixed nodes, and onRefresh fills them
 * on entry and at each guildSelfInfoEvent. The table asks the window itself for its row count, row
 * size and cells. Closing leads back to the guild home unless donateWindow has cleared
 * returnToGuild first.
 */
#include "ui/guild/SpellWindow.h"

#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Guild.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/ScrollBar.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/donate/DonateWindow.h"
#include "ui/guild/spell/LearnCell.h"
#include "ui/guild/spell/SpellGoodsItem.h"

namespace ui::guild {

namespace {

const engine::Size kViewSize(365, 418);
const engine::Size kRowSize(856, 82);
const engine::Size kOffersSize(514, 422);

std::uint8_t spellHallLevel() { return GuildUtils::buildingLevel(4); }

}  // namespace

SpellWindow* SpellWindow::create() { return engine::createAutoreleased<SpellWindow>(); }

SpellWindow* SpellWindow::open() {
    // The sprite frames are loaded inside the factory, ahead of create, because the window looks
    // up its pictures by frame name while it is built.
    return openWindow(AssetPacks{"guild"}, [] {
        SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
        SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_GUILD);
        return create();
    });
}

bool SpellWindow::init() {
    // levelTitle writes levelDigits before the base class sets up the window. It may be null, so
    // onRefresh checks it.
    if (!initWithTitle(GuildUtils::levelTitle("ui/guild/warehouse_title.png", &levelDigits), nullptr, 0, nullptr)) return false;
    engine::Sprite* caption = FrameSprite::create("ui/guild/mall_donate_lbl.png");
    caption->setPosition(-355, 220);
    addChild(caption);
    contributionLabel = engine::Label::create("0", "HelveticaNeue", 22);
    contributionLabel->setColor(engine::Rgb{255, 255, 0});
    // Anchored at its left edge, the number grows to the right and keeps its gap of 5 to the
    // caption. A caption 100 wide, centred at -355, would put it at -300.
    contributionLabel->setAnchorPoint(engine::Point(0, 0.5f));
    contributionLabel->setPosition(-355 + caption->getContentSize().width / 2 + 5, 220);
    addChild(contributionLabel);
    engine::Label* remark = engine::Label::create(GameUtils::getLocalizedString("guild.spell.remark"), "HelveticaNeue-Bold", 20);
    remark->setColor(engine::Rgb{255, 0, 0});
    remark->setDimensions(engine::Size(500, 60));
    remark->setPosition(70, 210);
    addChild(remark);
    const struct {
        const char* frame;
        float x, y;
    } panels[] = {{"ui/guild/spell_left_bg.png", -183, -60},
                  {"ui/guild/spell_right_bg.png", 270, -60},
                  {"ui/guild/spell_learn_title_bg.png", 268, 150}};
    for (const auto& panel : panels) {
        engine::Sprite* sprite = FrameSprite::create(panel.frame);
        sprite->setPosition(panel.x, panel.y);
        addChild(sprite);
    }
    offers = LayoutBox::create();
    offers->setContentSize(kOffersSize);
    offers->setPosition(-53, 0);
    addChild(offers);
    tableView = engine::TableView::create(this, kViewSize);
    tableView->setDirection(engine::ScrollDirection::Vertical);
    tableView->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    tableView->setDelegate(this);
    tableView->setTouchEnabled(false);
    tableView->setPosition(120, -290);
    addChild(tableView);
    scrollBar = ScrollBar::createAssociative(tableView);
    // Puts the bar on the right edge of the table's view, at half its height: x is 120 + 365 =
    // 485, y is -290 + 209 = -81.
    scrollBar->setPosition(120 + kViewSize.width, -290 + kViewSize.height / 2);
    addChild(scrollBar);
    return true;
}

void SpellWindow::onEnter() {
    enterObserver = std::make_unique<shared::AutoObserver>();
    if (dal::gGuild) dal::gGuild->guildSelfInfoEvent.attach(shared::bind_observer(&SpellWindow::onRefresh, this, *enterObserver));
    GuildUtils::sharedGuildUtils()->registerWindow(this);
    // Set on every entry, so a 0 left by donateWindow does not carry over to the next showing.
    returnToGuild = 1;
    // Fills the window at once, without waiting for the first event.
    onRefresh();
    BigWindow::onEnter();
}

void SpellWindow::onExit() {
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    enterObserver.reset();
    BigWindow::onExit();
}

// Can run any number of times: the old offers are removed before the new ones are added, so none
// appears twice. Outside a guild the contribution and the level read 0.
void SpellWindow::onRefresh() {
    const entities::GuildMember* own = GuildUtils::ownMember();
    contributionLabel->setText(std::to_string(own ? own->contribution : 0));
    if (levelDigits) levelDigits->setText(std::to_string(static_cast<unsigned>(spellHallLevel())));
    offers->removeAllChildren();
    if (dal::gGuild) {
        for (const auto& spell : dal::gGuild->getGuildSpells()) {
            SpellGoodsItem* item = SpellGoodsItem::create();
            item->setCallBack(shared::function<void()>(shared::bind(&SpellWindow::donateWindow, this)));
            item->initItem(spell.get());
            offers->addChild(item);
        }
    }
    // Runs after the loop, so that the grid takes in all the new items.
    offers->layoutWithGrid(3, 2, 20, 25);
    tableView->reloadData();
}

void SpellWindow::donateWindow() {
    // Must come before closeWindow, which reads the flag and would otherwise open the guild home
    // next to the donate window.
    returnToGuild = 0;
    closeWindow(true);
    DonateWindow::open();
}

void SpellWindow::closeWindow(bool playSound) {
    // The flag is copied before the base class closes the window, so no member is read after that.
    const bool reopenHome = returnToGuild != 0;
    BigWindow::closeWindow(playSound);
    if (reopenHome) GuildInfoWindow::open();
}

// An empty list makes the service ask for the learned spells, and does so again at each count
// while it stays empty. The size is read after that call, so entries it adds at once are counted.
unsigned SpellWindow::cellCount(engine::TableView*) {
    if (!dal::gGuild) return 0;
    if (dal::gGuild->spellsLearned.empty()) dal::gGuild->guildSpellLearns();
    return static_cast<unsigned>(dal::gGuild->spellsLearned.size());
}

engine::Size SpellWindow::tableCellSize(engine::TableView*) { return kRowSize; }

engine::TableCell* SpellWindow::cellAt(engine::TableView* table, unsigned index) {
    // An index past the end gives null, which is handed on to a new or reused cell alike.
    const entities::GuildSpellTpl* spell =
        dal::gGuild && index < dal::gGuild->spellsLearned.size() ? dal::gGuild->spellsLearned[index].get() : nullptr;
    // The cast holds because this table gets its cells only from this method, which creates
    // nothing but LearnCell.
    if (auto* cell = static_cast<LearnCell*>(table->dequeueCell())) {
        cell->updateCell(spell);
        return cell;
    }
    return LearnCell::create(spell);
}

// Touching a learned row has no effect beyond the log line.
void SpellWindow::cellTouched(engine::TableView*, engine::TableCell*) { engine::log("guild skills: a learned row was touched"); }

}  // namespace ui::guild
