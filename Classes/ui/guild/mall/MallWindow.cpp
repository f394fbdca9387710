/*
 * Shows the goods as pages of tiles, along with a building level and the member's own
 * contribution. init lays out the fixed parts once and then calls initWithItems, which fills in
 * the figures and builds the pages. The same method runs again after a successful purchase and on
 * each member list event while the window is entered. Two observers separate the lifetimes: one
 * for guild events between onEnter and onExit, one for the current page view. Closing the window
 * can lead back to GuildInfoWindow.
 */
#include "ui/guild/mall/MallWindow.h"

#include <string>

#include "GameUtils.h"
#include "dal/Guild.h"
#include "engine/Array.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "ui/Button.h"
#include "ui/DigitLabel.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/PageView.h"
#include "ui/Pagebar.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/mall/GoodsItem.h"

namespace ui::guild {

namespace {

// Used for each page and for the view itself, so one page fills the view.
const engine::Size kPageSize(800, 500);
constexpr float kBottomY = -270;

engine::Sprite* addSprite(engine::Node* parent, const char* frame, float x, float y) {
    engine::Sprite* sprite = FrameSprite::create(frame);
    sprite->setPosition(x, y);
    parent->addChild(sprite);
    return sprite;
}

// The offers with an item to show; a row naming a missing item is left out.
std::vector<const entities::GuildMarketTpl*> shownOffers() {
    // These pointers are borrowed from the guild service and hold only until its list is rebuilt.
    // initWithItems uses them at once, and each tile copies its row.
    std::vector<const entities::GuildMarketTpl*> offers;
    if (!dal::gGuild) return offers;
    for (const entities::GuildMarketTpl& goods : dal::gGuild->getGuildMarkets()) {
        if (goods.item) {
            offers.push_back(&goods);
        } else {
            engine::log("guild mall: goods %u names a missing item %u", goods.id, goods.tplid);
        }
    }
    return offers;
}

}  // namespace

MallWindow* MallWindow::open() { return openWindow<MallWindow>(); }

MallWindow* MallWindow::create() { return engine::createAutoreleased<MallWindow>(); }

bool MallWindow::init() {
    if (!initWithBackground("ui/common/window_2.png", true, 22, 46)) return false;
    // A nonzero value makes closeWindow reopen GuildInfoWindow.
    returnToGuild = 1;
    addTitle();
    addSprite(this, "ui/guild/rank_bg.png", 0, 20);
    addSprite(this, "ui/guild/bottom_bg.png", 3, -255);
    addBottomLine();
    // Has to follow addTitle and addBottomLine, because it writes to levelDigits and
    // contributionLabel without a null check.
    initWithItems();
    return true;
}

void MallWindow::addTitle() {
    // Positions are measured from the window's centre, so half the height is the top edge: a
    // height of 600 gives 300 and puts the title at 264.
    const float top = getContentSize().height / 2;
    engine::Sprite* title = addSprite(this, "ui/guild/mall_title.png", -20, top - 36);
    const engine::Rect box = title->getBoundingBox();
    engine::Sprite* lv = addSprite(this, "ui/guild/lv.png", 0, box.midY());
    lv->setAnchorPoint(engine::Point(0, 0.5f));
    // The x of 0 given above is provisional. With the anchor now on the left edge, the sprite
    // starts 10 past the title.
    lv->setPositionX(box.maxX() + 10);
    levelDigits = DigitLabel::create("0", "ui/chars/lv_number.png", 20, 24, '0');
    levelDigits->setAnchorPoint(engine::Point(0, 0.5f));
    levelDigits->setPosition(lv->getBoundingBox().maxX(), box.midY());
    addChild(levelDigits);
}

void MallWindow::addBottomLine() {
    engine::Sprite* caption = addSprite(this, "ui/guild/mall_donate_lbl.png", -365, kBottomY);
    contributionLabel = engine::Label::create("0", "HelveticaNeue", 22);
    contributionLabel->setColor(engine::Rgb{255, 255, 0});
    contributionLabel->setAnchorPoint(engine::Point(0, 0.5f));
    contributionLabel->setPosition(caption->getBoundingBox().maxX() + 5, kBottomY);
    addChild(contributionLabel);
    engine::Label* remark = engine::Label::create(GameUtils::getLocalizedString("guild.mall.remark"), "HelveticaNeue-Bold", 20);
    remark->setColor(engine::Rgb{255, 0, 0});
    remark->setPosition(10, kBottomY);
    addChild(remark);
    Button* back = Button::create("ui/guild/back_btn_n.png", "ui/guild/back_btn_p.png", shared::bind(&MallWindow::onBackClick, this));
    back->setPosition(300, -260);
    addChild(back);
}

void MallWindow::initWithItems() {
    levelDigits->setText(std::to_string(static_cast<unsigned>(GuildUtils::buildingLevel(2))));
    const entities::GuildMember* own = GuildUtils::ownMember();
    // Without an own member record the line shows 0.
    contributionLabel->setText(std::to_string(own ? own->contribution : 0u));
    if (pageView) removeChild(pageView, true);
    if (pagebar) removeChild(pagebar, true);
    // Cleared at once because the method can return early below, with no offers or no view.
    // onPageChange and onBuyResult test these pointers and must not find removed nodes.
    pageView = nullptr;
    pagebar = nullptr;
    // Replacing the observer ends the old view's page handler before a new view is made.
    viewObserver = std::make_unique<shared::AutoObserver>();

    engine::Array* pages = engine::Array::create();
    LayoutBox* page = nullptr;
    for (const entities::GuildMarketTpl* goods : shownOffers()) {
        // A page starts with the first offer and again whenever the current one holds nine tiles,
        // so 20 offers give pages of 9, 9 and 2. A full page is laid out only when another offer
        // follows.
        if (!page || page->childCount() == kPerPage) {
            if (page) page->layoutWithGrid(3, 3, 20, 25);
            page = LayoutBox::create();
            page->setContentSize(kPageSize);
            pages->add(page);
        }
        GoodsItem* tile = GoodsItem::create();
        // A tile that refuses its row is not added, so it takes no place in the count of nine.
        if (tile->initItem(goods)) page->addChild(tile);
    }
    // With no offers the mall keeps its frame and figures, but has neither view nor bar.
    if (!page) return;
    // The last page is still without a layout here, even when it holds exactly nine tiles.
    page->layoutWithGrid(3, 3, 20, 25);
    pageView = PageView::createWithPages(pages);
    if (!pageView) return;
    pageView->setContentSize(kPageSize);
    pageView->setPosition(0, 20);
    pageView->setTouchPriority(-128);
    pageView->pageChangeEvent.attach(shared::bind_observer(&MallWindow::onPageChange, this, *viewObserver));
    addChild(pageView);
    pagebar = Pagebar::createWithPageCount(pageView->getPageCount(), 10);
    pagebar->setPosition(0, -225);
    // The bar is created after the view, so it takes over the view's current page instead of
    // waiting for a change event.
    pagebar->setCurrentPage(pageView->getCurrentPage());
    addChild(pagebar);
}

void MallWindow::onPageChange(int page) {
    // The handler is attached before the bar exists, so a page change in between finds a null
    // pointer.
    if (pagebar) pagebar->setCurrentPage(page);
}

void MallWindow::onEnter() {
    GuildUtils::sharedGuildUtils()->registerWindow(this);
    enterObserver = std::make_unique<shared::AutoObserver>();
    if (dal::gGuild) {
        dal::gGuild->guildBuyEvent.attach(shared::bind_observer(&MallWindow::onBuyResult, this, *enterObserver));
        // The member list carries the contribution shown at the bottom, so a new list rebuilds the
        // whole display.
        dal::gGuild->guildMemberListEvent.attach(shared::bind_observer(&MallWindow::initWithItems, this, *enterObserver));
    }
    BaseWindow::onEnter();
}

void MallWindow::onExit() {
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    // viewObserver is left alone, since the page view stays with the window and its handler is
    // still needed on return.
    enterObserver.reset();
    BaseWindow::onExit();
}

void MallWindow::onBuyResult(std::uint8_t result) {
    // Failures are reported by BuyWindow, which listens to the same event.
    if (result != 0) return;
    // Read before the rebuild, which replaces the view. The bar and the new view are then set to
    // this page, so a buyer on page 1 stays there.
    const int page = pageView ? pageView->getCurrentPage() : 0;
    initWithItems();
    if (pagebar) pagebar->setCurrentPage(page);
    if (pageView) pageView->turnToPage(page, false);
}

void MallWindow::closeWindow(bool playSound) {
    // Read before the base call, so that no member is touched once the window has been closed.
    const bool reopenHome = returnToGuild != 0;
    BaseWindow::closeWindow(playSound);
    if (reopenHome) GuildInfoWindow::open();
}

void MallWindow::onBackClick(engine::Object*) {
    // Calls the base version directly: this class's own closeWindow could open GuildInfoWindow
    // too, and the next line would then open it a second time.
    BaseWindow::closeWindow(true);
    GuildInfoWindow::open();
}

}  // namespace ui::guild
