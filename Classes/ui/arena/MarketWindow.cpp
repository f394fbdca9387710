/*
 * Runs the rank shop window. init loads the sprite frames and builds the fixed frame with the
 * medal count, then initWithItems sorts the goods into pages of tiles under a page view and a page
 * bar. The buy event leads to MarketBuyResponse, which on success rebuilds the pages and returns
 * to the one that was open. currentPage links the page view and the bar, and onPageChangeCallback
 * keeps it up to date.
 */
#include "ui/arena/MarketWindow.h"

#include <string>
#include <vector>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Arena.h"
#include "dal/Bag.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/PageView.h"
#include "ui/Pagebar.h"
#include "ui/TipText.h"
#include "ui/arena/GoodsItem.h"

namespace ui::arena {

namespace {

const engine::Size kPageSize(800, 500);

void toast(const char* key) { TipText::show(GameUtils::getLocalizedString(key), 30, 1.8f, 0.6f); }

}  // namespace

MarketWindow* MarketWindow::open() {
    return openWindow<MarketWindow>(AssetPacks{"arena", "res20-24"});
}

MarketWindow::~MarketWindow() {
    // Gives back the reference that initWithItems took with retain.
    if (pages) pages->release();
}

MarketWindow* MarketWindow::create() { return engine::createAutoreleased<MarketWindow>(); }

bool MarketWindow::init() {
    windowsType = WINDOW_ARENA_MARKET;
    // The frame files come first because the background and the sprites of layoutFrame are looked
    // up by frame name.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_ARENA);
    if (!initWithBackground(engine::Sprite::createWithFrameName("ui/common/window_2.png"), true, 22, 46)) return false;
    dal::gArena->marketBuyEvent.attach(shared::bind_observer(&MarketWindow::MarketBuyResponse, this, observer));
    layoutFrame();
    initWithItems();
    return true;
}

void MarketWindow::layoutFrame() {
    const std::vector<std::pair<const char*, engine::Point>> frames{
        {"ui/arena/rank/rank_title.png", engine::Point(0, 275)},
        {"ui/arena/rank/rank_bottom_bg.png", engine::Point(3, -255)},
        {"ui/arena/rank/rank_bg.png", engine::Point(0, 20)}};
    for (const auto& [name, at] : frames) {
        engine::Sprite* sprite = FrameSprite::create(name);
        sprite->setPosition(at);
        addChild(sprite);
    }
    engine::Sprite* medal = FrameSprite::create("ui/common/icon_medal_n.png");
    medal->setPosition(-375, -270);
    addChild(medal);
    medalLabel = engine::Label::create("", "HelveticaNeue", 22);
    medalLabel->setColor(engine::Rgb{255, 255, 0});
    medalLabel->setAnchorPoint(engine::Point(0, 0.5f));
    // Placed from the medal's right edge and anchored at its own left, so a growing count extends
    // to the right.
    medalLabel->setPosition(medal->getBoundingBox().maxX() + 5, -270);
    addChild(medalLabel);
    refreshMedals();
    engine::Label* content = engine::Label::create(GameUtils::getLocalizedString("rank_content"), "HelveticaNeue-Bold", 20);
    content->setColor(engine::Rgb{255, 0, 0});
    content->setPosition(-20, -270);
    addChild(content);
    Button* back = Button::create("ui/arena/rank/back_btn_n.png", "ui/arena/rank/back_btn_p.png",
                                  shared::bind(&MarketWindow::onBackClick, this));
    back->setPosition(300, -260);
    addChild(back);
}

void MarketWindow::refreshMedals() {
    medalLabel->setText(std::to_string(dal::gBag->getBagItemCountByTplId(kMedalTplId)));
}

// Serves the first build and the rebuild after a purchase, so the old page view and bar are taken
// down before new ones are made.
void MarketWindow::initWithItems() {
    dal::gArena->filterRankTpl();
    if (pageView) pageView->removeFromParent();
    if (pagebar) pagebar->removeFromParent();
    if (pages) pages->release();
    pages = engine::Array::create();
    // The window holds its own reference to the array, paired with the release above on the next
    // rebuild or with the one in the destructor.
    pages->retain();
    LayoutBox* page = nullptr;
    int onPage = 0;
    for (entities::RankGoodsItems* goods : dal::gArena->rankGoods) {
        // A page is opened only when a tile needs it, and the full page before it is laid out at
        // that moment. With 20 goods, pages start at the 1st, 10th and 19th; with exactly 18 there
        // are two pages and no empty third. The 3 by 3 grid has to agree with kPerPage.
        if (!page || onPage == kPerPage) {
            if (page) page->layoutWithGrid(3, 3, 20, 15);
            page = LayoutBox::create();
            page->setContentSize(kPageSize);
            pages->add(page);
            onPage = 0;
        }
        GoodsItem* tile = GoodsItem::create();
        tile->initItem(goods);
        page->addChild(tile);
        ++onPage;
    }
    // The loop lays out a page only when the next one begins, so the last is still waiting here;
    // with no goods at all, page is null.
    if (page) page->layoutWithGrid(3, 3, 20, 15);
    setContentSize(kPageSize);
    pageView = PageView::createWithPages(pages);
    if (pageView) {
        pageView->setTouchPriority(-128);
        pageView->setPosition(-4, 16);
        pageView->pageChangeEvent.attach(shared::bind_observer(&MarketWindow::onPageChangeCallback, this, observer));
        pageView->clickEvent.attach(shared::bind_observer(&MarketWindow::onPageViewClick, this, observer));
        pageView->doubleClickEvent.attach(shared::bind_observer(&MarketWindow::onPageViewDoubleClick, this, observer));
        addChild(pageView);
    }
    pagebar = Pagebar::createWithPageCount(int(pages->size()), 10);
    if (pagebar) {
        pagebar->setPosition(0, -225);
        pagebar->setCurrentPage(currentPage);
        addChild(pagebar);
    }
}

void MarketWindow::MarketBuyResponse(unsigned char result) {
    // Only 0 changes the window; 1 and 2 show a message, and any other code is ignored.
    switch (result) {
        case 0: {
            refreshMedals();
            // onPageChangeCallback writes currentPage, so the open page is held in a local across
            // the rebuild and then restored in the field, the bar and the view. A purchase on page
            // 2 thus leaves the player on page 2.
            const std::uint16_t keep = currentPage;
            initWithItems();
            currentPage = keep;
            if (pagebar) pagebar->setCurrentPage(keep);
            if (pageView) pageView->turnToPage(keep, false);
            break;
        }
        case 1: toast("bag_grid_not_enough"); break;
        case 2: toast("medal_not_enough"); break;
        default: break;
    }
}

void MarketWindow::onPageChangeCallback(int page) {
    currentPage = std::uint16_t(page);
    if (pagebar) pagebar->setCurrentPage(page);
}

void MarketWindow::onPageViewClick(PageView*, engine::Touch*) {}

void MarketWindow::onPageViewDoubleClick(PageView*, engine::Touch*) {}

void MarketWindow::onBackClick(engine::Object*) { closeWindow(true); }

void MarketWindow::onExit() {
    BaseWindow::onExit();
    // Runs after the base class has done its own exit work.
    if (closeCallback) closeCallback(0);
}

}  // namespace ui::arena
