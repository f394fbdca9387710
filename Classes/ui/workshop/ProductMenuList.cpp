/*
 * Drives a menu of three levels in one table: depth 0 lists groups, 1 the group's categories, 2
 * the category's rules. A touch goes one level down and onBack one up, both through showLevel,
 * which recounts the rows, sets the title and reloads the table. The table then asks back through
 * cellCount and cellAt, which read depth, group, category and rules. The makeable counts come from
 * the shared workshop data and are recalculated on entering and on a bag update, before the rows
 * are rebuilt.
 */
#include "ui/workshop/ProductMenuList.h"

#include <algorithm>

#include "GameUtils.h"
#include "dal/Bag.h"
#include "dal/Character.h"
#include "dal/Workshop.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TouchDispatcher.h"
#include "entities/MakeRuleTpl.h"
#include "shared/StringUtils.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/ScrollBar.h"
#include "ui/bag/BagArt.h"
#include "ui/workshop/ProductItemView.h"
#include "ui/workshop/ProductMenuItem.h"

namespace ui::workshop {

namespace {

constexpr const char* GroupMenu = "workshop.product_menu";
// Indexed by group, so the order must match the group numbers and there must be one entry for each
// of GroupCount.
constexpr const char* CategoryMenus[] = {"workshop.product_equip_menu", "workshop.product_stone_menu",
                                         "workshop.product_pro_menu", "workshop.product_equip_upgrade_menu"};
constexpr int MakeGroup = 0;
constexpr int TokenGroup = 2;
constexpr int UpgradeGroup = 3;

// One string holds all names of a level, split at commas; the number of parts also limits the rows
// shown.
std::vector<std::string> labelsOf(const char* key) { return shared::stringSplit(GameUtils::getLocalizedString(key), ','); }

int level() { return dal::gCharacter->selfInfo.level; }

// Categories a level opens: none up to `closedUpTo`, then one per ten levels, all above 70.
int opened(int closedUpTo, int offset, int all) {
    const int l = level();
    if (l <= closedUpTo) return 0;
    if (l > 70) return all;
    // Whole tens: with offset 1, level 25 gives 2 - 1 = 1 and level 70 gives 6.
    return l / 10 - offset;
}

const dal::Workshop::CountGroup& countsIn(int group) {
    switch (group) {
        case MakeGroup: return dal::gWorkshop->makeCounts;
        case 1: return dal::gWorkshop->gemCounts;
        case TokenGroup: return dal::gWorkshop->tokenCounts;
        // Upgrade counts also serve as the answer for a group outside 0 to 2.
        default: return dal::gWorkshop->upgradeCounts;
    }
}

// The service's categories of the group: the menu offers no more.
int categoriesIn(int group) {
    switch (group) {
        case MakeGroup: return static_cast<int>(dal::gWorkshop->makeRules.size());
        case 1: return static_cast<int>(dal::gWorkshop->gemRules.size());
        case TokenGroup: return static_cast<int>(dal::gWorkshop->tokenRules.size());
        case UpgradeGroup: return static_cast<int>(dal::gWorkshop->upgradeRules.size());
        default: return 0;
    }
}

}  // namespace

ProductMenuList* ProductMenuList::create(const ProductCallback& callback) {
    auto* list = new ProductMenuList();
    if (!list->initWithCallback(callback)) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool ProductMenuList::initWithCallback(const ProductCallback& callback) {
    if (!engine::Layer::init()) return false;
    productCallback = callback;
    engine::Sprite* background = bag::bagSprite("ui/workshop/product/left_bg.png");
    addChild(background);
    const engine::Size size = background->getContentSize();
    setContentSize(size);
    engine::Sprite* titleBackground = bag::bagSprite("ui/workshop/product/choose_title_bg.png");
    const float titleY = size.height / 2 - 15 - titleBackground->getContentSize().height / 2;
    titleBackground->setPosition(0, titleY);
    addChild(titleBackground);
    backButton = Button::create("ui/workshop/product/back_up_n.png", "ui/workshop/product/back_up_s.png",
                                Button::Handler(shared::bind_observer(&ProductMenuList::onBack, this, autoObserver)));
    backButton->setPosition(size.width / 2 - 8 - backButton->getContentSize().width / 2, titleY);
    backButton->setVisible(false);
    addChild(backButton);
    title = engine::Label::create(GameUtils::getLocalizedString("workshop.product_select"), "HelveticaNeue-Bold", 20);
    title->setPosition(-15, titleY);
    addChild(title);
    tableView = engine::TableView::create(this, engine::Size(390, 360));
    tableView->setDirection(engine::ScrollDirection::Vertical);
    tableView->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    tableView->setDelegate(this);
    tableView->setPosition(-163, -220);
    // The table's touch handler is registered in onEnter and removed in onExit instead.
    tableView->setTouchEnabled(false);
    addChild(tableView);
    scrollBar = ScrollBar::createAssociative(tableView);
    scrollBar->setPosition(190, -220);
    addChild(scrollBar);
    // At depth 0 this needs the labels alone, so it works before onEnter has prepared the rules.
    updateItemsCount();
    return true;
}

// Rules come first, then the counts, then the reload that shows them. The two flags keep a
// repeated entry from registering the table or the bag observer twice.
void ProductMenuList::onEnter() {
    engine::Layer::onEnter();
    dal::gWorkshop->initMakeRuls();
    dal::gWorkshop->calculateCanMake();
    if (!touchRegistered) {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(tableView, -128, true);
        touchRegistered = true;
    }
    updateItemsCount();
    tableView->reloadData();
    if (!bagAttached) {
        // Not detached in onExit, so bag updates keep the counts current while the menu is off the
        // stage.
        dal::gBag->bagUpdateEvent.attach(shared::bind_observer(&ProductMenuList::onBagUpdate, this, autoObserver));
        bagAttached = true;
    }
}

void ProductMenuList::onExit() {
    if (touchRegistered) {
        engine::Director::getInstance()->getTouchDispatcher()->removeHandler(tableView);
        touchRegistered = false;
    }
    engine::Layer::onExit();
}

// Recalculates first, because the reloaded rows read the new counts. The number of rows is not
// recounted here.
void ProductMenuList::onBagUpdate() {
    dal::gWorkshop->calculateCanMake();
    GameUtils::scrollPanelReloadDataWithPrePos(tableView, true);
}

// At depth 2 this still gives the category names, which showLevel needs for the title.
std::vector<std::string> ProductMenuList::labels() const {
    if (depth == 0) return labelsOf(GroupMenu);
    return labelsOf(group >= 0 && group < GroupCount ? CategoryMenus[group] : GroupMenu);
}

void ProductMenuList::updateItemsCount() {
    const auto shown = static_cast<int>(labels().size());
    int count = 0;
    if (depth == 0) {
        count = std::min(shown, GroupCount);
    } else if (depth == 1) {
        if (group == MakeGroup) {
            // Level 20 opens the first category and level 70 the sixth.
            count = opened(19, 1, 6);
        } else if (group == UpgradeGroup) {
            // Level 40 opens the first category and level 70 the fourth.
            count = opened(39, 3, 4);
        } else {
            count = shown;
        }
        // The smallest limit wins: level 55 opens 4 make categories, but with 3 in the service 3
        // are shown.
        count = std::min({count, shown, categoriesIn(group)});
    } else {
        const auto all = static_cast<int>(rules.size());
        count = all;
        // Below 70 the rules open by level, one at 30 and four at 69. Rows are the first ones of
        // the list, so its order decides which open first.
        if (group == TokenGroup && category == 1) count = level() < 70 ? opened(29, 2, all) : all;
        // The same with a later start: one rule at 50, two at 69.
        if (group == TokenGroup && category == 2) count = level() < 70 ? opened(49, 4, all) : all;
        // The level may open more than there are; cellAt indexes rules by row, so the count must
        // not pass their number.
        count = std::clamp(count, 0, all);
    }
    cells = std::max(count, 0);
}

void ProductMenuList::showLevel() {
    // Before the reload, which asks for the new number of rows.
    updateItemsCount();
    backButton->setVisible(depth != 0);
    if (depth == 0) {
        title->setText(GameUtils::getLocalizedString("workshop.product_select"));
    } else {
        // The title names the row chosen one level up: the group at depth 1, the category at depth
        // 2. An index outside the names gives an empty title.
        const std::vector<std::string> names = depth == 1 ? labelsOf(GroupMenu) : labels();
        const int at = depth == 1 ? group : category;
        title->setText(at >= 0 && at < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(at)] : "");
    }
    tableView->reloadData();
}

// Jumps straight to a group's categories from whatever level is shown; a number outside the groups
// changes nothing.
void ProductMenuList::setSelectMenu(signed char chosen) {
    if (chosen < 0 || chosen >= GroupCount) return;
    depth = 1;
    group = chosen;
    category = -1;
    showLevel();
}

// With reset the menu returns to the groups and forgets the chosen product; without it the level
// stays and the rows are rebuilt with the present counts.
void ProductMenuList::refresh(bool reset) {
    if (reset) {
        depth = 0;
        group = -1;
        category = -1;
        selectedProduct = 0;
        rules.clear();
        backButton->setVisible(false);
        title->setText(GameUtils::getLocalizedString("workshop.product_select"));
        updateItemsCount();
    }
    tableView->reloadData();
    scrollBar->refresh();
}

void ProductMenuList::onBack(engine::Object*) {
    playClickSound();
    if (depth == 0) return;
    // From the rules back to the categories the group is kept, as their list depends on it. The
    // chosen product is kept as well, so its row is marked again on return.
    --depth;
    if (depth == 0) group = -1;
    category = -1;
    showLevel();
}

unsigned ProductMenuList::cellCount(engine::TableView*) { return static_cast<unsigned>(cells); }

engine::Size ProductMenuList::cellSizeAt(engine::TableView*, unsigned) {
    return depth == 2 ? engine::Size(200, 90) : engine::Size(200, 83);
}

engine::TableCell* ProductMenuList::cellAt(engine::TableView*, unsigned index) {
    const auto i = static_cast<std::int8_t>(index);
    const auto g = static_cast<std::uint8_t>(depth == 0 ? index : static_cast<unsigned>(group));
    if (depth == 2) {
        const auto& counts = countsIn(group)[static_cast<std::size_t>(category)];
        // A count list shorter than the rules gives 0 for the rows past its end.
        const int makeable = index < counts.size() ? counts[index] : 0;
        ProductItemView* view = ProductItemView::create(*rules[index], makeable);
        // Rows are made anew here, so the mark is restored from selectedProduct rather than kept
        // in the row.
        view->setSelected(rules[index]->target == selectedProduct);
        return view;
    }
    const std::vector<std::string> names = labels();
    // Passes -1 for the levels that the row does not narrow down: a group row gives its group
    // alone, a category row group and category.
    const int makeable = depth == 0 ? dal::gWorkshop->getCanMake(g, -1, -1) : dal::gWorkshop->getCanMake(g, i, -1);
    return ProductMenuItem::create(index < names.size() ? names[index] : "", makeable);
}

void ProductMenuList::cellTouched(engine::TableView*, engine::TableCell* cell) {
    const int index = static_cast<int>(cell->getIndex());
    if (depth == 2) {
        if (auto* view = dynamic_cast<ProductItemView*>(cell)) {
            selectedProduct = view->getProductId();
            // The id is taken from the row beforehand, since the reload rebuilds the rows; it
            // moves the mark from the old product to the new one.
            tableView->reloadData();
            productCallback(selectedProduct);
        }
    } else {
        if (depth == 1) {
            category = index;
            // Fetched before showLevel, which counts these rules for depth 2.
            rules = dal::gWorkshop->getMakeItems(static_cast<std::uint8_t>(group), static_cast<std::uint8_t>(category));
        } else {
            group = index;
        }
        ++depth;
        showLevel();
    }
    // Fires for a touch at any depth, after the menu has changed.
    cellTouchedEvent.trigger();
}

// Applies to text rows; a product row's mark follows selectedProduct and is not changed by
// pressing.
void ProductMenuList::cellHighlight(engine::TableView*, engine::TableCell* cell) {
    if (auto* item = dynamic_cast<ProductMenuItem*>(cell)) item->setSelected(true);
}

void ProductMenuList::cellUnhighlight(engine::TableView*, engine::TableCell* cell) {
    if (auto* item = dynamic_cast<ProductMenuItem*>(cell)) item->setSelected(false);
}

void ProductMenuList::scrollViewDidScroll(engine::ScrollView*) {
    // The table has this delegate before the bar is created, so a scroll during init finds it
    // null.
    if (scrollBar) scrollBar->updataPos();
}

}  // namespace ui::workshop
