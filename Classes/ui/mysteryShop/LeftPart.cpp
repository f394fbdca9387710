/*
 * Fills the left side of the shop with a grid of rare items and a scrolling feed of lucky players.
 * init builds both, takes the rare items from the templates and replays the players already
 * stored; later entries come in through handleLuckyInfoFresh. Each accepted entry becomes the last
 * element of messages and, after layoutFeed, the top line of the feed. Once the limit is reached,
 * the oldest line is reused for the new entry.
 */
#include "ui/mysteryShop/LeftPart.h"

#include <algorithm>

#include "GameUtils.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "entities/HoroscopeTpl.h"
#include "entities/ItemTpl.h"
#include "entities/LuckyPlayerInfo.h"
#include "entities/TemplateLoader.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/ScrollBar.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"
#include "ui/mysteryShop/QualityColour.h"
#include "ui/mysteryShop/RichLabelData.h"
#include "ui/mysteryShop/RichText.h"

namespace ui::mysteryShop {

namespace {

const engine::Size kFeedSize(360, 190);

// The x position puts the panel's left edge at 0. The caller has to add the returned sprite to a
// parent.
engine::Sprite* panel(float y, const char* title) {
    engine::Sprite* background = FrameSprite::create("ui/mysteryShop/sp_rareItem_bg.png");
    background->setPosition(background->getContentSize().width / 2, y);
    engine::Sprite* caption = FrameSprite::create(title);
    caption->setPosition(background->getContentSize().width / 2, background->getContentSize().height - 20);
    background->addChild(caption);
    return background;
}

}  // namespace

LeftPart* LeftPart::create() { return engine::createAutoreleased<LeftPart>(); }

bool LeftPart::init() {
    if (!engine::Node::init()) return false;
    engine::Sprite* rare = panel(450, "ui/mysteryShop/lb_rare_item.png");
    addChild(rare);
    LayoutBox* grid = LayoutBox::create();
    for (auto& slot : rareSlots) {
        slot = bag::ItemSlot::create();
        slot->setTouchPriority(-128);
        slot->setClickHandler(shared::bind(&LeftPart::onRareClick, this));
        // Slots that setRareItems does not reach stay in this empty state.
        slot->displayEmpty();
        grid->addChild(slot);
    }
    grid->layoutWithGrid(2, 4, 12, 8);
    grid->setPosition(rare->getPositionX() + 45, 380);
    addChild(grid);
    addChild(panel(235, "ui/mysteryShop/lb_lucky_player.png"));
    feed = engine::Node::create();
    feedView = engine::ScrollView::create(kFeedSize, feed);
    feedView->setDirection(engine::ScrollDirection::Vertical);
    feedView->setTouchMode(engine::TouchMode::OneByOne);
    // Touch stays off until onEnter turns it on, and onExit turns it off again, so the feed takes
    // no touches outside the scene.
    feedView->setTouchEnabled(false);
    feedView->setDelegate(this);
    feedView->setPosition(20, 20);
    addChild(feedView);
    scrollBar = ScrollBar::createAssociative(feedView);
    if (scrollBar) {
        scrollBar->setPosition(370, 20);
        addChild(scrollBar);
    }
    // Needs the slots created above, as it writes straight into them.
    setRareItems();
    const auto& players = dal::gMysteryShop->luckyPlayers;
    // Each handled entry lands above the earlier ones, so walking the stored list backwards leaves
    // its first entry at the top.
    for (auto it = players.rbegin(); it != players.rend(); ++it) handleLuckyInfoFresh(dal::LUCK_PLAYER_INFO_FRESH_NEW, it->get());
    setContentSize(engine::Size(400, 450));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    return true;
}

void LeftPart::onEnter() {
    engine::Node::onEnter();
    feedView->setTouchPriority(-128);
    feedView->setTouchEnabled(true);
}

void LeftPart::onExit() {
    feedView->setTouchEnabled(false);
    engine::Node::onExit();
}

void LeftPart::setRareItems() {
    // Counts filled slots rather than templates visited, so skipped templates leave no gaps, and
    // the loop stops before running past the last slot.
    std::size_t next = 0;
    for (const auto& [id, tpl] : entities::gTemplate->mysteryShop()) {
        if (next == kRareSlots) break;
        if (!tpl->lucky || !tpl->item) continue;
        rareItems[next] = tpl->item;
        rareSlots[next]->displayItem(*tpl->item);
        ++next;
    }
}

void LeftPart::onRareClick(engine::Object* sender) {
    for (std::size_t i = 0; i < kRareSlots; ++i) {
        // The sender is matched by address, and a slot without an item ignores the click.
        if (sender == rareSlots[i] && rareItems[i])
            TipInfo::show(rareSlots[i], bag::ItemTip::create(*rareItems[i]), false, true);
    }
}

// The type makes no difference here: whatever it is, the entry is added as a new line.
void LeftPart::handleLuckyInfoFresh(dal::LuckPlayerInfoFreshType, entities::LuckyPlayerInfo* info) {
    const entities::ItemTpl* item = info ? entities::gTemplate->findItemTpl(info->itemTplId) : nullptr;
    if (!item) return;  // a line needs the item it names
    RichText* message = nullptr;
    if (messages.size() < dal::MysteryShop::LuckyPlayersKept) {
        message = RichText::create();
        message->setFixedWidth(340);
        feed->addChild(message);
    } else {
        // The oldest line is emptied and moved to the back of the queue. It is still a child of
        // feed, so it must not be added again.
        message = messages.front();
        messages.pop_front();
        message->clearAllLabel();
    }
    RichLabelData* who = RichLabelData::create();
    // The name is another player's text: a value of the format, never the format; the run cuts it.
    who->text = GameUtils::formatLocalized("mysteryshop_lucky_player_info_tips", "s", info->nickname.c_str());
    message->addLabel(who);
    RichLabelData* what = RichLabelData::create();
    what->text = " " + item->name;
    what->colour = qualityColour(item->quality, engine::Rgb{255, 255, 255});
    message->addLabel(what);
    messages.push_back(message);
    // Comes after both runs of text are added, because the layout reads the finished height of the
    // line.
    layoutFeed();
}

// The first pass measures and the second places the lines upwards from 0, oldest at the bottom,
// with a gap of 5 after each. Heights of 20 and 40 give a total of 70 and centres at 10 and 45.
void LeftPart::layoutFeed() {
    float width = 0, height = 0;
    for (RichText* message : messages) {
        width = std::max(width, message->getContentSize().width);
        height += message->getContentSize().height + 5;
    }
    float y = 0;
    for (RichText* message : messages) {
        message->setPosition(message->getContentSize().width / 2, y + message->getContentSize().height / 2);
        y += message->getContentSize().height + 5;
    }
    feed->setContentSize(engine::Size(width, height));
    feedView->setContentSize(engine::Size(width, height));
    // Aligns the top of the content with the top of the view, so the newest line shows. A height
    // of 300 gives an offset of -110; a short feed of 70 gives 120 and also sits at the top.
    feedView->setContentOffset(engine::Point(0, kFeedSize.height - height));
    // The bar has to be refreshed after the content size changes.
    if (scrollBar) scrollBar->refresh();
}

void LeftPart::scrollViewDidScroll(engine::ScrollView*) {
    if (scrollBar && scrollBar->isVisible()) scrollBar->updataPos();
}

void LeftPart::scrollViewDidZoom(engine::ScrollView*) {}

}  // namespace ui::mysteryShop
