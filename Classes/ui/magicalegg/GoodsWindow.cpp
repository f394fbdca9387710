/*
 * Shows either of the egg service's two prize lists as pages of cells with a page bar beneath.
 * init builds the fixed frame and then calls initItem, which replaces just the pages and the bar.
 * Between onEnter and onExit an observer ties the service's info event to that rebuild, so the
 * pages follow the list. Page turns reach the bar through onPageChange, and closing opens the egg
 * window again.
 */
#include "ui/magicalegg/GoodsWindow.h"

#include <vector>

#include "SpriteFrameMgr.h"
#include "dal/MagicalEgg.h"
#include "engine/Array.h"
#include "engine/Sprite.h"
#include "shared/Observer.h"
#include "shared/function.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/PageView.h"
#include "ui/Pagebar.h"
#include "ui/SpriteLoad.h"
#include "ui/magicalegg/GoodsItem.h"
#include "ui/magicalegg/MagicalEggWindow.h"

namespace ui::magicalegg {

namespace {

struct Listed {
    const entities::ItemTpl* tpl;
    std::uint32_t count;
};

// Entries of an item the tables do not know have nothing to show and are left out.
std::vector<Listed> listed(GoodsType type) {
    std::vector<Listed> entries;
    const dal::MagicalEgg* service = dal::gMagicalEgg;
    if (type == GOODS_POOL) {
        for (const entities::DropItem& prize : service->pool)
            if (prize.tpl) entries.push_back({prize.tpl, prize.count});
    } else {
        for (const entities::MagicalEggPrize& prize : service->gained)
            if (prize.tpl) entries.push_back({prize.tpl, prize.count});
    }
    return entries;
}

// Call it once a page has its items, as the grid arranges what is there. The 3 by 3 cells match
// kPerPage; changing one means changing the other.
void finishPage(LayoutBox* page) {
    page->layoutWithGrid(3, 3, 20, 7);
    const engine::Size grid = page->getContentSize();
    page->setContentSize(engine::Size(grid.width + 5, grid.height + 5));
}

}  // namespace

GoodsWindow* GoodsWindow::open(GoodsType type) {
    return openWindow<GoodsWindow>(type);
}

GoodsWindow* GoodsWindow::create(GoodsType type) {
    auto* window = new GoodsWindow(type);
    if (!window->init()) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

// Covers a window destroyed while still listening; the event could otherwise call into freed
// memory.
GoodsWindow::~GoodsWindow() { stopListening(); }

bool GoodsWindow::init() {
    // The frames must be loaded before the title and sprites below ask for them by name.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAGICALEGG);
    const bool pool = type == GOODS_POOL;
    if (!initWithTitle(pool ? "ui/magicalegg/item_title.png" : "ui/magicalegg/house_title.png", nullptr, 0, nullptr))
        return false;
    MagicalEggWindow::addPanel(this, engine::Size(876, 370), engine::Point(0, -20));
    engine::Sprite* bottom = fixedSprite("ui/magicalegg/bottom_bg.png");
    bottom->setPosition(engine::Point(3, -255));
    addChild(bottom);
    engine::Sprite* caption = fixedSprite(pool ? "ui/magicalegg/item_txt.png" : "ui/magicalegg/reward_txt.png");
    caption->setAnchorPoint(engine::Point(0, 0.5f));
    caption->setPosition(engine::Point(-400, 210));
    addChild(caption);
    initItem();
    return true;
}

void GoodsWindow::initItem() {
    // On a rebuild the old nodes leave first; the pointers are cleared because removal may free
    // them.
    if (pageView) pageView->removeFromParent();
    if (pagebar) pagebar->removeFromParent();
    pageView = nullptr;
    pagebar = nullptr;
    engine::Array* pages = engine::Array::create();
    LayoutBox* page = nullptr;
    int onPage = 0;
    for (const Listed& entry : listed(type)) {
        // A page is opened by the first entry that needs it, so 20 entries make pages of 9, 9 and
        // 2, and an empty list makes none.
        if (!page || onPage == kPerPage) {
            if (page) finishPage(page);
            page = LayoutBox::create();
            pages->add(page);
            onPage = 0;
        }
        page->addChild(GoodsItem::create(*entry.tpl, entry.count));
        ++onPage;
    }
    // The loop finishes a page when the next one begins, so the last is finished here.
    if (page) finishPage(page);
    pageView = PageView::createWithPages(pages);
    if (pageView) {
        pageView->setTouchPriority(PageView::kTouchPriority);
        pageView->setPosition(engine::Point(0, -20));
        pageView->pageChangeEvent.attach(shared::bind(&GoodsWindow::onPageChange, this));
        addChild(pageView);
    }
    pagebar = Pagebar::createWithPageCount(static_cast<int>(pages->size()), 15);
    if (pagebar) {
        pagebar->setPosition(engine::Point(0, -275));
        pagebar->setCurrentPage(0);
        addChild(pagebar);
    }
}

void GoodsWindow::onPageChange(int page) {
    if (pagebar) pagebar->setCurrentPage(page);
}

void GoodsWindow::onEnter() {
    // A repeated enter must not leave an earlier observer alive, or one event would rebuild the
    // pages twice.
    stopListening();
    listening = new shared::Observer();
    dal::gMagicalEgg->eggInfoEvent.attach(shared::bind_observer(&GoodsWindow::initItem, this, listening));
    BigWindow::onEnter();
}

void GoodsWindow::onExit() {
    stopListening();
    BigWindow::onExit();
}

void GoodsWindow::stopListening() {
    if (!listening) return;
    // Marked dead before the release, because the event's handler may still hold the observer and
    // go by this flag.
    listening->alive = false;
    listening->release();
    listening = nullptr;
}

void GoodsWindow::closeWindow(bool playSound) {
    (void)playSound;
    // The base may free the window: nothing after it touches a member.
    BigWindow::closeWindow(true);
    MagicalEggWindow::open();
}

}  // namespace ui::magicalegg
