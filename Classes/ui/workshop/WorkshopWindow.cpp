/*
 * Hosts the five workshop panels and passes selections, touches and server answers to the one
 * whose tab is shown. The content is built on the first onEnter, and until then the built flag
 * keeps tab changes and clicks away from panels that do not exist yet. currentTab steers
 * everything afterwards: a pick in the item list goes to that tab's panel, a touched slot opens a
 * bubble whose put-off button comes back through takeoff, and an answer is handled in full only if
 * it belongs to that tab. Most of these paths end by refreshing the item list, so that it follows
 * what the panels hold.
 */
#include "ui/workshop/WorkshopWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Bag.h"
#include "dal/Character.h"
#include "dal/Workshop.h"
#include "engine/AnimationCache.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/OpenWindow.h"
#include "ui/TipInfo.h"
#include "ui/bag/BagArt.h"
#include "ui/help/HelpWindow.h"
#include "ui/workshop/ChangePanel.h"
#include "ui/workshop/InlayPanel.h"
#include "ui/workshop/InlayStoneCell.h"
#include "ui/workshop/ItemsPanel.h"
#include "ui/workshop/ProductMaterialView.h"
#include "ui/workshop/ProductMenuList.h"
#include "ui/workshop/ProductPanel.h"
#include "ui/workshop/ResetPanel.h"
#include "ui/workshop/StrengthPanel.h"
#include "ui/workshop/WorkItemTip.h"
#include "ui/workshop/WorkshopParts.h"

namespace ui::workshop {

namespace {

// Opcodes of the answers. A new one needs a case in tabOfReply as well as in onSeverCallback;
// without the first it maps to -1, never matches the current tab and only refreshes the list.
constexpr std::uint16_t SC_STRENGTH = 951;
constexpr std::uint16_t SC_INLAY = 953;
constexpr std::uint16_t SC_OPEN_HOLE = 955;
constexpr std::uint16_t SC_REMOVE_INLAY = 957;
constexpr std::uint16_t SC_WASH = 960;
constexpr std::uint16_t SC_REPLACE_WASH = 962;
constexpr std::uint16_t SC_PRODUCT = 964;
constexpr std::uint16_t SC_CHANGE = 966;
const engine::Rgb WalletColour{253, 251, 166};
constexpr float WalletY = -255;

bool isEquipment(const entities::ItemInfo& item) { return item.toItemEquipInfo() != nullptr; }

}  // namespace

WorkshopWindow* WorkshopWindow::open(int tab, signed char menu) {
    // The sprite frames are registered before the window is opened, since its content is built
    // from images in these modules.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_WORKSHOP);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    return openWindow<WorkshopWindow>(tab, menu);
}

WorkshopWindow* WorkshopWindow::create(int tab, signed char menu) {
    auto* window = new WorkshopWindow();
    if (!window->initWithTab(tab, menu)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

WorkshopWindow::~WorkshopWindow() = default;

// The limits do not rise with the tab number: the tabs open at levels 10, 19, 23, 35 and 30. At
// level 30 tab 4 is therefore visible while tab 3 is still hidden.
bool WorkshopWindow::tabOpensAt(int tab, std::uint16_t level) {
    switch (tab) {
        case WORKSHOP_TAB_STRENGTHEN: return level > 9;
        case WORKSHOP_TAB_PRODUCT: return level > 18;
        case WORKSHOP_TAB_INLAY: return level > 22;
        case WORKSHOP_TAB_RESET: return level > 34;
        case WORKSHOP_TAB_CHANGE: return level >= 30;
        default: return false;
    }
}

bool WorkshopWindow::initWithTab(int tab, signed char menu) {
    windowsType = WINDOW_WORKSHOP;
    initialMenu = menu;
    // An unknown tab number falls back to strengthening, so the later switches on the tab start
    // from a valid value.
    if (tab < WORKSHOP_TAB_STRENGTHEN || tab > WORKSHOP_TAB_CHANGE) tab = WORKSHOP_TAB_STRENGTHEN;
    if (!initWithTitle("ui/workshop/title_label.png", GameUtils::getLocalizedString("workshop.tabs"), tab, nullptr)) return false;
    initialTab = tab;
    currentTab = tab;
    engine::AnimationCache* animations = engine::AnimationCache::getInstance();
    animations->addAnimationFile("effect/ui/sjtx.animate.plist");
    animations->addAnimationFile("effect/ui/qianghua.animate.plist");
    return true;
}

void WorkshopWindow::onEnter() {
    BigWindow::onEnter();
    if (built) return;
    // Must be set before onBeforeSelectTab below, which otherwise skips the panels and goes
    // straight to the base class.
    built = true;
    initUi();
    itemsPanel->refresh(WORKSHOP_TAB_STRENGTHEN, true);
    onBeforeSelectTab(initialTab);
    // The menu is chosen last because the tab selection above refreshes the product panel. An
    // initialMenu of -1 means that no menu was asked for.
    if (initialTab == WORKSHOP_TAB_PRODUCT && initialMenu != -1) productPanel->getMenuList()->setSelectMenu(initialMenu);
}

void WorkshopWindow::onExit() {
    BigWindow::onExit();
    // The workshop data may already be gone when the window leaves, hence the check.
    if (dal::gWorkshop) dal::gWorkshop->reset();
}

void WorkshopWindow::initUi() {
    strengthPanel = StrengthPanel::create();
    itemsPanel = ItemsPanel::create(shared::bind_observer(&WorkshopWindow::onItemSelect, this, autoObserver));
    productPanel = ProductPanel::create();
    inlayPanel = InlayPanel::create();
    resetPanel = ResetPanel::create();
    changePanel = ChangePanel::create();
    const std::pair<engine::Node*, engine::Point> placed[] = {
        {strengthPanel, engine::Point(-226.5f, -61)}, {itemsPanel, engine::Point(228, -60)},
        {productPanel, engine::Point(-222.5f, -61)},  {inlayPanel, engine::Point(-226.5f, -61)},
        {resetPanel, engine::Point(-223, -61)},       {changePanel, engine::Point(-226, -61)}};
    for (const auto& [node, at] : placed) {
        node->setPosition(at);
        addChild(node);
    }
    // The item list is not tied to a tab, because four of the five share it; onBeforeSelectTab
    // shows or hides it instead.
    associateToTab(strengthPanel, WORKSHOP_TAB_STRENGTHEN);
    associateToTab(productPanel, WORKSHOP_TAB_PRODUCT);
    associateToTab(inlayPanel, WORKSHOP_TAB_INLAY);
    associateToTab(resetPanel, WORKSHOP_TAB_RESET);
    associateToTab(changePanel, WORKSHOP_TAB_CHANGE);

    boundIcon = bag::bagSprite("ui/common/icon_diamond_bind_n.png");
    diamondIcon = bag::bagSprite("ui/common/icon_diamond_n.png");
    goldIcon = bag::bagSprite("ui/common/icon_gold_n.png");
    boundLabel = textLabel("0", "HelveticaNeue-Bold", 14, WalletColour, engine::Point(0, 0.5f));
    diamondLabel = textLabel("0", "HelveticaNeue-Bold", 14, WalletColour, engine::Point(0, 0.5f));
    goldLabel = textLabel("0", "HelveticaNeue-Bold", 14, WalletColour, engine::Point(0, 0.5f));
    for (engine::Node* node : {static_cast<engine::Node*>(boundIcon), static_cast<engine::Node*>(diamondIcon),
                               static_cast<engine::Node*>(goldIcon), static_cast<engine::Node*>(boundLabel),
                               static_cast<engine::Node*>(diamondLabel), static_cast<engine::Node*>(goldLabel)}) {
        // Only the height is fixed here; the horizontal places depend on the text widths and are
        // set by updateWallet.
        node->setPositionY(WalletY);
        addChild(node);
    }
    helpButton = Button::create("ui/common/btn_help.png", "ui/common/btn_help.png",
                                Button::Handler(shared::bind_observer(&WorkshopWindow::onHelpClick, this, autoObserver)));
    helpButton->setPosition(-380, -250);
    addChild(helpButton);

    // The events attached below report later changes only, so the wallet and the tab visibility
    // are first filled in by hand.
    updateWallet();
    onLevelUp(dal::gCharacter->selfInfo.level);
    dal::gWorkshop->resultEvent.attach(shared::bind_observer(&WorkshopWindow::onSeverCallback, this, autoObserver));
    dal::gCharacter->infoUpdateEvent.attach(shared::bind_observer(&WorkshopWindow::updateWallet, this, autoObserver));
    dal::gCharacter->levelUpEvent.attach(shared::bind_observer(&WorkshopWindow::onLevelUp, this, autoObserver));
}

void WorkshopWindow::onHelpClick(engine::Object*) {
    playClickSound();
    // The tab number is passed on as the help type, so renumbering WorkshopTabs changes which help
    // page opens.
    help::HelpWindow::open(static_cast<help::HelpType>(currentTab));
}

void WorkshopWindow::updateWallet() {
    // goldLabel is the last of the six wallet nodes to be created, so once it is set the others
    // exist too.
    if (!goldLabel) return;
    const auto& wallet = dal::gCharacter->wallet;
    setUnsignedText(goldLabel, wallet.gold);
    setUnsignedText(diamondLabel, wallet.diamonds);
    setUnsignedText(boundLabel, wallet.boundDiamonds);
    // The row is laid out from right to left, each amount placed by the one before it, so the
    // texts must be set first. With widths of 40 for bound diamonds, 30 for diamonds and 50 for
    // gold, the labels land at 360, 280 and 180, and each icon sits 20 to the left of its label.
    boundLabel->setPositionX(400 - boundLabel->getContentSize().width);
    boundIcon->setPositionX(boundLabel->getPositionX() - 20);
    diamondLabel->setPositionX(boundLabel->getPositionX() - diamondLabel->getContentSize().width - 50);
    diamondIcon->setPositionX(diamondLabel->getPositionX() - 20);
    goldLabel->setPositionX(diamondLabel->getPositionX() - goldLabel->getContentSize().width - 50);
    goldIcon->setPositionX(goldLabel->getPositionX() - 20);
}

void WorkshopWindow::onLevelUp(std::uint16_t level) {
    for (int tab = WORKSHOP_TAB_STRENGTHEN; tab <= WORKSHOP_TAB_CHANGE; ++tab) {
        setTabVisible(static_cast<unsigned>(tab), tabOpensAt(tab, level));
    }
}

bool WorkshopWindow::onBeforeSelectTab(int index) {
    // Before the content is built there is nothing to empty, and the base class alone handles the
    // selection.
    if (!built) return BigWindow::onBeforeSelectTab(index);
    currentTab = index;
    // Every panel is emptied, not just the one being left, so no selection survives a tab change;
    // an id of 0 means nothing held.
    inlayPanel->setItem(0);
    strengthPanel->setStone(0);
    strengthPanel->setItem(0);
    productPanel->refresh(true);
    changePanel->setItem(0);
    resetPanel->setItem(0);
    // Making products uses neither the item list nor the wallet row, so both are hidden there and
    // the help button moves to another place.
    const bool making = index == WORKSHOP_TAB_PRODUCT;
    itemsPanel->setVisible(!making);
    for (engine::Node* node : {static_cast<engine::Node*>(boundIcon), static_cast<engine::Node*>(diamondIcon),
                               static_cast<engine::Node*>(goldIcon), static_cast<engine::Node*>(boundLabel),
                               static_cast<engine::Node*>(diamondLabel), static_cast<engine::Node*>(goldLabel)}) {
        node->setVisible(!making);
    }
    if (making) {
        helpButton->setPosition(70, -255);
    } else {
        itemsPanel->refresh(static_cast<std::uint8_t>(index), true);
        helpButton->setPosition(-395, -255);
    }
    return BigWindow::onBeforeSelectTab(index);
}

void WorkshopWindow::refreshItems(bool toFirstPage) {
    // On the product tab the list is hidden and this does nothing, which lets callers refresh
    // without checking the tab.
    if (itemsPanel && itemsPanel->isVisible()) itemsPanel->refresh(static_cast<std::uint8_t>(currentTab), toFirstPage);
}

void WorkshopWindow::onItemSelect(std::uint64_t itemId) {
    const entities::ItemInfo* item = dal::gBag->findItemByItemId(itemId);
    // The id is looked up afresh, and a pick of an item that has left the bag is dropped.
    if (!item) return;
    switch (currentTab) {
        case WORKSHOP_TAB_STRENGTHEN:
            // The strengthening and inlay tabs list two kinds of item: equipment becomes the piece
            // worked on, and whatever else is picked is treated as a stone.
            if (isEquipment(*item)) {
                strengthPanel->setItem(itemId);
            } else {
                strengthPanel->setStone(itemId);
            }
            break;
        case WORKSHOP_TAB_INLAY:
            if (isEquipment(*item)) {
                inlayPanel->setItem(itemId);
            } else {
                inlayPanel->inlayStone(itemId, -1);
            }
            break;
        case WORKSHOP_TAB_RESET: resetPanel->setItem(itemId); break;
        case WORKSHOP_TAB_CHANGE: changePanel->setItem(itemId); break;
        default: return;
    }
    refreshItems(false);
}

int WorkshopWindow::tabOfReply(std::uint16_t opcode) {
    switch (opcode) {
        case SC_STRENGTH: return WORKSHOP_TAB_STRENGTHEN;
        case SC_INLAY:
        case SC_OPEN_HOLE:
        case SC_REMOVE_INLAY: return WORKSHOP_TAB_INLAY;
        case SC_WASH:
        case SC_REPLACE_WASH: return WORKSHOP_TAB_RESET;
        case SC_PRODUCT: return WORKSHOP_TAB_PRODUCT;
        case SC_CHANGE: return WORKSHOP_TAB_CHANGE;
        // No tab has the number -1, so an unknown opcode never passes for an answer to the tab
        // shown.
        default: return -1;
    }
}

// A late answer to a tab left since only ends its panel's wait: that panel was emptied on the
// tab change, and redrawing it would clear the selection of the tab shown.
void WorkshopWindow::endWait(std::uint16_t opcode) {
    switch (tabOfReply(opcode)) {
        case WORKSHOP_TAB_STRENGTHEN: strengthPanel->onReply(); break;
        case WORKSHOP_TAB_INLAY: inlayPanel->onReply(); break;
        case WORKSHOP_TAB_RESET:
            // Only the wash answer ends a wait on this panel; an answer to replacing the wash
            // result leaves it untouched.
            if (opcode == SC_WASH) resetPanel->onWashReply();
            break;
        case WORKSHOP_TAB_PRODUCT: productPanel->getMaterialView()->onMakeReply(); break;
        case WORKSHOP_TAB_CHANGE: changePanel->onReply(); break;
        default: break;
    }
}

void WorkshopWindow::onSeverCallback(std::uint16_t opcode, bool success) {
    // If answer 951 arrives while tab 2 is shown, tabOfReply gives 0, so the strengthening panel
    // only stops waiting and the list is refreshed for tab 2.
    if (tabOfReply(opcode) != currentTab) {
        endWait(opcode);
        refreshItems(false);
        return;
    }
    switch (opcode) {
        case SC_STRENGTH: strengthPanel->refresh(success); break;
        case SC_INLAY:
        case SC_REMOVE_INLAY:
            // The wait ends before success is looked at, so a refused request also frees the panel
            // for another try.
            inlayPanel->onReply();
            if (success) inlayPanel->inlaySuccess(opcode);
            break;
        case SC_OPEN_HOLE:
            inlayPanel->onReply();
            // HeldItem makes the panel read its equipment again, whether or not the hole was
            // opened.
            inlayPanel->setItem(HeldItem);
            break;
        case SC_WASH: resetPanel->onWashReply(); break;
        case SC_REPLACE_WASH: resetPanel->setItem(HeldItem); break;
        case SC_PRODUCT: productPanel->onMakeReply(success); break;
        case SC_CHANGE:
            changePanel->onReply();
            // After a successful change the panel is emptied; after a failure the item stays in
            // place for another attempt.
            if (success) changePanel->setItem(0);
            break;
        default: return;
    }
    refreshItems(false);
}

void WorkshopWindow::onWindowClick(engine::Touch* touch) {
    if (!built) return;
    bag::ItemSlot* slot = nullptr;
    switch (currentTab) {
        // The product panel deals with the touch itself, so no bubble is opened from here.
        case WORKSHOP_TAB_PRODUCT: productPanel->getMaterialView()->onTouch(touch); return;
        case WORKSHOP_TAB_STRENGTHEN: slot = strengthPanel->getItemByTouch(touch); break;
        case WORKSHOP_TAB_RESET: slot = resetPanel->getItemByTouch(touch); break;
        case WORKSHOP_TAB_CHANGE: slot = changePanel->getItemByTouch(touch); break;
        case WORKSHOP_TAB_INLAY: slot = inlayPanel->getItemByTouch(touch); break;
        default: return;
    }
    if (!slot) return;
    // A gemstone cell must be told apart before the general case, since its bubble is built from
    // the equipment's id, the stone's template and the hole number kept in the cell's tag, not
    // from a bag item. It comes without the show button, and no bubble appears if the template is
    // unknown.
    if (auto* hole = dynamic_cast<InlayStoneCell*>(slot)) {
        WorkItemTip* tip = WorkItemTip::create(inlayPanel->getEquipId(), hole->tplid, static_cast<std::uint8_t>(hole->getTag()),
                                               shared::bind_observer(&WorkshopWindow::takeoff, this, autoObserver), false);
        if (tip) TipInfo::show(hole, tip, true, true);
        return;
    }
    showItemTip(slot, slot->uid);
}

void WorkshopWindow::showItemTip(engine::Node* at, std::uint64_t itemId) {
    const entities::ItemInfo* item = dal::gBag->findItemByItemId(itemId);
    // A slot whose id matches no bag item, such as one emptied meanwhile, opens no bubble.
    if (!item) return;
    if (WorkItemTip* tip = WorkItemTip::create(*item, true, shared::bind_observer(&WorkshopWindow::takeoff, this, autoObserver)))
        TipInfo::show(at, tip, true, true);
}

void WorkshopWindow::takeoff(std::uint64_t itemId, std::uint32_t gemTplid, std::uint8_t hole) {
    switch (currentTab) {
        // Only this panel needs the id, because it holds both an equipment and a stone and must
        // know which one to remove.
        case WORKSHOP_TAB_STRENGTHEN: strengthPanel->takeoffItem(itemId); break;
        case WORKSHOP_TAB_INLAY:
            // A template other than 0 means a gemstone in a hole, which is removed by request; 0
            // means the equipment itself, which is simply put down here.
            if (gemTplid != 0) {
                // The answer refreshes the list.
                inlayPanel->removeStone(hole, gemTplid);
                return;
            }
            inlayPanel->setItem(0);
            break;
        case WORKSHOP_TAB_RESET: resetPanel->setItem(0); break;
        case WORKSHOP_TAB_CHANGE: changePanel->setItem(0); break;
        default: return;
    }
    refreshItems(false);
}

}  // namespace ui::workshop
