/*
 * Lists the maze goods of the character's profession in pages of cells and opens a purchase dialog
 * for the one clicked. Each time the window enters the scene, onEnter reads the coin count and the
 * goods, then buildPages replaces the old pages. A cell's tag is its index in goods; buyEvent
 * brings it back to clickBuyItem, which looks up the row. goods and the cells therefore have to be
 * renewed together. The coin label is read again after a purchase.
 */
#include "ui/maze/ShopWindow.h"

#include <algorithm>
#include <memory>
#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Bag.h"
#include "dal/Character.h"
#include "dal/Map.h"
#include "dal/Maze.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/HoroscopeTpl.h"
#include "entities/ItemTpl.h"
#include "entities/MazeInfo.h"
#include "entities/TemplateLoader.h"
#include "ui/Button.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/PageView.h"
#include "ui/Pagebar.h"
#include "ui/maze/ItemPanel.h"
#include "ui/maze/MazeItemBuyWin.h"
#include "ui/maze/MazeWindow.h"
#include "ui/maze/ShopItemCell.h"

namespace ui::maze {

namespace {

constexpr float kTopRow = 210;
constexpr float kCoinLabelX = -270;
constexpr std::int32_t kMazeMapType = 5;

// Mode 1 reads the first maze and any other mode the second.
std::uint16_t bestStepFor(std::int32_t mode) {
    return (mode == 1 ? dal::gMaze->maze1 : dal::gMaze->maze2)->bestFloor;
}

// The row must have an item, which buildPages checks first. The index becomes the tag that a buy
// click reports.
ShopItemCell* makeCell(const entities::MazeGoodsInfo& row, int index) {
    ShopItemCell* cell = ShopItemCell::create();
    cell->setTag(index);
    cell->setItemTplId(row.item->tplid);
    cell->setName(row.item->name);
    cell->setPrice(std::uint32_t(row.price));
    cell->setIcon(*row.item);
    cell->setCanBuyData(std::uint32_t(row.mode), row.needStep, bestStepFor(row.mode));
    return cell;
}

}  // namespace

ShopWindow* ShopWindow::open(bool backButton) {
    return openWindow<ShopWindow>(backButton);
}

// A window that fails to initialise is deleted and null returned. A successful one is
// autoreleased, so the caller must add or retain it to keep it.
ShopWindow* ShopWindow::create(bool backButton) {
    auto* window = new ShopWindow();
    if (!window->init(backButton)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

ShopWindow::~ShopWindow() { clearPages(); }

bool ShopWindow::init(bool backButton) {
    windowsType = WINDOW_MAZE_SHOP;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAZE);
    if (!initWithTitle("ui/maze/market_title.png", "", 0, nullptr)) return false;
    layoutUI(backButton);
    return true;
}

void ShopWindow::layoutUI(bool shown) {
    engine::Sprite* coinTitle = FrameSprite::create("ui/maze/market_txt_coin.png");
    coinTitle->setPosition(-330, kTopRow);
    addChild(coinTitle);
    coinLabel = engine::Label::create("0", "HelveticaNeue", 20);
    coinLabel->setAnchorPoint(engine::Point(0, 0.5f));
    coinLabel->setPosition(kCoinLabelX, kTopRow);
    addChild(coinLabel);
    engine::Label* tip = engine::Label::create(GameUtils::getLocalizedString("maze.shop.tip"), "HelveticaNeue", 18);
    tip->setColor(engine::Rgb{250, 20, 20});
    tip->setPositionY(kTopRow);
    addChild(tip);
    backButton = Button::create("ui/common/back_up_n.png", "ui/common/back_up_s.png",
                                shared::bind(&ShopWindow::clickBackUP, this));
    backButton->setPosition(300, kTopRow);
    backButton->setVisible(shown);
    addChild(backButton);
}

void ShopWindow::onEnter() {
    refreshMoneyCount();
    // The fetched vector is freed at the end of this method, but the rows it points to are not:
    // goods copies the pointers, so the rows must stay alive as long as the window uses them.
    const std::unique_ptr<std::vector<const entities::MazeGoodsInfo*>> rows(
        entities::TemplateLoader::getInstance()->fetchMazeShopItemWithProfession(
            static_cast<std::uint8_t>(dal::gCharacter->selfInfo.profession)));
    goods.assign(rows->begin(), rows->end());
    // The pages are attached before the base onEnter runs, so they are already children when it
    // does.
    buildPages();
    BigWindow::onEnter();
}

void ShopWindow::refreshMoneyCount() {
    coinLabel->setText(std::to_string(dal::gBag->getBagItemCountByTplId(kCoinTplId)));
}

// Clearing the pointers makes a repeated call harmless: the destructor and each rebuild both come
// through here, and the array must be released once for each retain.
void ShopWindow::clearPages() {
    if (pageView) pageView->removeFromParent();
    if (pagebar) pagebar->removeFromParent();
    if (pages) pages->release();
    pageView = nullptr;
    pagebar = nullptr;
    pages = nullptr;
}

void ShopWindow::buildPages() {
    clearPages();
    pages = engine::Array::create();
    // Keeps the array alive beyond this call; clearPages gives the reference back.
    pages->retain();
    // Rounds up to whole pages. With nine cells a page, 10 goods give (10 + 8) / 9 = 2 pages, and
    // no goods still give one empty page.
    const int count = std::max(1, int((goods.size() + ItemPanel::kCellsPerPage - 1) / ItemPanel::kCellsPerPage));
    for (int p = 0; p < count; ++p) {
        ItemPanel* page = ItemPanel::create();
        page->setTag(p);
        for (int i = 0; i < ItemPanel::kCellsPerPage; ++i) {
            const int index = p * ItemPanel::kCellsPerPage + i;
            if (index >= int(goods.size())) break;
            const entities::MazeGoodsInfo* row = goods[size_t(index)];
            // A row without an item leaves a gap on the page. Later rows keep their own index, so
            // tags still match goods.
            if (!row->item) continue;
            ShopItemCell* cell = makeCell(*row, index);
            cell->buyEvent.attach(shared::bind_observer(&ShopWindow::clickBuyItem, this, observer));
            page->addCell(cell, i);
        }
        pages->add(page);
    }
    pageView = PageView::createWithPages(pages);
    if (pageView) {
        pageView->setTouchPriority(kTouchPriority);
        pageView->setPositionY(-20);
        pageView->pageChangeEvent.attach(shared::bind_observer(&ShopWindow::onPageChangeCallback, this, observer));
        addChild(pageView);
    }
    pagebar = Pagebar::createWithPageCount(count, 15);
    if (pagebar) {
        pagebar->setPosition(0, -250);
        pagebar->setCurrentPage(0);
        addChild(pagebar);
    }
}

void ShopWindow::onPageChangeCallback(int page) {
    if (pagebar) pagebar->setCurrentPage(page);
}

void ShopWindow::clickBuyItem(unsigned short index) {
    // Guards the lookup below against an index beyond the current goods.
    if (index >= goods.size()) return;
    MazeItemBuyWin* dialog = MazeItemBuyWin::open(goods[index]);
    // The coin count is refreshed when the dialog reports a purchase, not when it opens.
    if (dialog) dialog->boughtEvent.attach(shared::bind_observer(&ShopWindow::refreshMoneyCount, this, observer));
}

// Closes the shop first, then opens the maze window unless the current map is itself of the maze
// type.
void ShopWindow::clickBackUP(engine::Object*) {
    closeWindow(true);
    if (dal::gMap->getType() != kMazeMapType) MazeWindow::open();
}

}  // namespace ui::maze
