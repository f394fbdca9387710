/*
 * Lists the asset sections that still have something to download or claim, and acts on the one the
 * player selects. init collects them from AssetsLoader and attaches to the progress and reward
 * events; onEnter then loads the table, where cellAt ties a ResourceItem to each section. A
 * touched row becomes selected, and both showButtons and onMenuClick work on its section.
 * Downloads go through AssetsLoader and claims through gUpdateResource, whose events bring the
 * rows and buttons up to date.
 */
#include "ui/updateresource/UpdateResourceWindow.h"

#include <algorithm>

#include "Device.h"
#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/AssetsLoader.h"
#include "dal/Bag.h"
#include "dal/UpdateResource.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TouchDispatcher.h"
#include "entities/AssetsSectionInfo.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollBar.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/updateresource/ResourceItem.h"

namespace ui::updateresource {

namespace {

using Section = entities::AssetsSectionInfo;

constexpr engine::Size kRowSize{707, 100};
constexpr std::uint16_t kFirstBagGrid = 20;
// Inclusive, so the bag has at most 180 grids, from 20 to 199.
constexpr std::uint16_t kLastBagGrid = 199;
constexpr float kTipWidth = 490;

const char* text(const char* key) { return GameUtils::getLocalizedString(key); }

engine::Label* textLabel(engine::Node* parent, const char* value, const engine::Point& anchor, float x, float y) {
    engine::Label* label = engine::Label::create(value, "", 20);
    label->setAnchorPoint(anchor);
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

bool isComplete(const Section& section) { return section.isComplete(); }

// One running section is enough to make closing ask first.
bool anyDownloading() {
    const auto& sections = dal::AssetsLoader::getInstance()->getSections();
    return std::any_of(sections.begin(), sections.end(),
                       [](const Section& s) { return s.state.load() == Section::STATE_DOWNLOADING; });
}

// Stacks two texts in a node sized to fit, the second wrapped to the first one's width. With
// heights 24 and 48 the node is 92 high, the first text is centred at 80, and the second runs from
// 65 down to 17.
engine::Node* closeTip() {
    engine::Node* content = engine::Node::create();
    engine::Label* first = engine::Label::create(text("updateresource.close.tip1"), "", 20);
    const float width = first->getContentSize().width;
    engine::Label* second = engine::Label::create(text("updateresource.close.tip2"), "", 20, engine::Size(width, 0),
                                                  engine::TextHAlignment::Center);
    second->setColor(engine::Rgb{255, 0, 0});
    const float height = first->getContentSize().height + second->getContentSize().height + 20;
    content->setContentSize(engine::Size(width, height));
    first->setPosition(width / 2, height - first->getContentSize().height / 2);
    second->setAnchorPoint(engine::Point(0.5f, 1));
    second->setPosition(width / 2, first->getPositionY() - 15);
    content->addChild(first);
    content->addChild(second);
    return content;
}

}  // namespace

// While the loader is still checking, the player gets a tip and no window.
void UpdateResourceWindow::open() {
    if (dal::AssetsLoader::getInstance()->isChecking()) {
        TipText::showStandard(text("asset_is_preparing"));
        return;
    }
    openWindow<UpdateResourceWindow>();
}

// True means the module's assets weren't ready and open was called, so the caller shouldn't go on
// into the module. That holds even when open showed just the tip.
bool UpdateResourceWindow::checkModAndOpen(const char* modName) {
    if (dal::AssetsLoader::getInstance()->isModAssetsReady(modName ? modName : "")) return false;
    open();
    return true;
}

// Stops at the first module that isn't ready, so open runs once at most: with the first ready and
// the next two missing, the third isn't asked about. An empty list gives false.
bool UpdateResourceWindow::checkModAndOpen(const std::vector<std::string>& modNames) {
    for (const std::string& name : modNames)
        if (checkModAndOpen(name.c_str())) return true;
    return false;
}

bool UpdateResourceWindow::checkAndOpen() {
    if (dal::AssetsLoader::getInstance()->isAllAssetsReady()) return false;
    open();
    return true;
}

UpdateResourceWindow* UpdateResourceWindow::create() { return engine::createAutoreleased<UpdateResourceWindow>(); }

UpdateResourceWindow::~UpdateResourceWindow() {
    // Pairs with the retain in cellAt, one release for each recorded row.
    for (ResourceItem* row : createdRows) row->release();
}

bool UpdateResourceWindow::init() {
    selected = nullptr;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_UPDATERESOURCE_DOWNLOAD);
    if (!initWithBackground(engine::Sprite::createWithFrameName("ui/common/window_4.png"), true, 22, 46)) return false;
    const float halfHeight = background->getContentSize().height / 2;
    if (engine::Sprite* banner = engine::Sprite::createWithFrameName("ui/updateresource/update_reward.png")) {
        banner->setPosition(0, halfHeight - 37);
        addChild(banner);
    }
    // 280 high with rows of 100, so not quite three rows show at once and the rest is scrolled to.
    table = engine::TableView::create(this, engine::Size(713, 280));
    table->setDirection(engine::ScrollDirection::Vertical);
    table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    table->setDelegate(this);
    // onEnter registers the table with the touch dispatcher itself, at the window's own priority.
    table->setTouchEnabled(false);
    table->setPosition(-372, -180);
    addChild(table);
    scrollBar = ScrollBar::createAssociative(table);
    scrollBar->setPosition(340, -182);
    addChild(scrollBar);
    initInfoLine();
    engine::Label* tip = engine::Label::create(text("updateresource.tip2"), "", 20, engine::Size(kTipWidth, 0),
                                               engine::TextHAlignment::Left);
    tip->setAnchorPoint(engine::Point(0, 0.5f));
    tip->setPosition(-367, -220);
    tip->setColor(engine::Rgb{222, 190, 16});
    addChild(tip);
    // A bound call moves on copy: each button gets its own.
    const auto handler = [this] { return shared::bind(&UpdateResourceWindow::onMenuClick, this); };
    downloadButton = Scale9Button::create(text("updateresource.download"), handler(), SCALE9_BUTTON_NORMAL);
    stopButton = Scale9Button::create(text("updateresource.stop.download"), handler(), SCALE9_BUTTON_NORMAL);
    claimButton = Scale9Button::create(text("updateresource.gain.reward"), handler(), SCALE9_BUTTON_BLUE);
    // The three share one place, so showButtons must show no more than one. They stay hidden until
    // a row is selected.
    for (Scale9Button* button : {downloadButton, stopButton, claimButton}) {
        button->setPosition(250, -220);
        button->setVisible(false);
        addChild(button);
    }
    initHeader();
    for (const Section& section : dal::AssetsLoader::getInstance()->getSections()) {
        // A finished section stays listed while its reward is still to be claimed; it is left out
        // once both are done.
        if (section.type == Section::TYPE_DEFAULT || (isComplete(section) && section.rewardDrawn)) continue;
        // Keeps the address of the loader's own object, which rows and progress events are
        // compared by; a copy would never match.
        listed.push_back(&section);
    }
    dal::AssetsLoader::getInstance()->downloadProgressEvent.attach(
        shared::bind_observer(&UpdateResourceWindow::onDownloadProgressChange, this, observer));
    dal::gUpdateResource->rewardUpdateEvent.attach(
        shared::bind_observer(&UpdateResourceWindow::onUpdateReward, this, observer));
    return true;
}

// Lays the line out from left to right, each piece its own label because the network name has
// another colour. The next start is the last one plus its width plus 5: a tip 200 wide puts the
// web text at -365 + 200 + 5 = -160.
void UpdateResourceWindow::initInfoLine() {
    if (engine::Sprite* line = engine::Sprite::createWithFrameName("ui/updateresource/text_bg.png")) {
        line->setPosition(0, 157);
        addChild(line);
    }
    const engine::Point bottomLeft(0, 0);
    engine::Label* tip = textLabel(this, text("updateresource.tip1"), bottomLeft, -365, 150);
    tip->setColor(engine::Rgb{206, 65, 222});
    float x = tip->getPositionX() + tip->getContentSize().width + 5;
    engine::Label* web = textLabel(this, text("updateresource.web"), bottomLeft, x, 150);
    web->setColor(tip->getColor());
    x += web->getContentSize().width + 5;
    // Any connection that isn't Wi-Fi is shown as 3G.
    engine::Label* network = textLabel(this, Device::getInstance()->isWifi() ? "WIFI" : "3G", bottomLeft, x, 150);
    network->setColor(engine::Rgb{8, 255, 90});
    x += network->getContentSize().width + 5;
    textLabel(this, ")", bottomLeft, x, 150)->setColor(tip->getColor());
}

void UpdateResourceWindow::initHeader() {
    engine::Sprite* header = engine::Sprite::createWithFrameName("ui/updateresource/title.png");
    // The captions are children of this picture and placed from its left edge, so without it there
    // are none.
    if (!header) return;
    header->setPosition(-17, 120);
    addChild(header);
    const float middle = header->getContentSize().height / 2;
    const std::pair<const char*, float> captions[] = {{"updateresource.content", 115},
                                                      {"updateresource.size", 220},
                                                      {"updateresource.state", 370},
                                                      {"updateresource.reward", 565}};
    for (const auto& [key, x] : captions) textLabel(header, text(key), engine::Point(0.5f, 0.5f), x, middle);
}

void UpdateResourceWindow::onEnter() {
    BaseWindow::onEnter();
    // Must be matched by the removal in onExit, or the table would go on receiving touches after
    // the window has left the screen.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(table, kTouchPriority, false);
    // The list is complete by now, as init filled it.
    table->reloadData();
}

void UpdateResourceWindow::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(table);
    BaseWindow::onExit();
}

unsigned UpdateResourceWindow::cellCount(engine::TableView*) { return static_cast<unsigned>(listed.size()); }

engine::Size UpdateResourceWindow::tableCellSize(engine::TableView*) { return kRowSize; }

engine::TableCell* UpdateResourceWindow::cellAt(engine::TableView* view, unsigned index) {
    // Without the row art the cells are plain ones, and a reused cell may be one of them.
    engine::TableCell* reused = view->dequeueCell();
    auto* row = dynamic_cast<ResourceItem*>(reused);
    // A new row is retained and recorded, so onUpdateReward can reach it even while the table
    // isn't showing it. Reused rows are in the list already and must not be added twice, or the
    // destructor would release them twice.
    if (!row) {
        row = ResourceItem::create();
        // The table gets some cell even when no row can be built.
        if (!row) return reused ? reused : engine::TableCell::create();
        row->retain();
        createdRows.push_back(row);
    }
    if (index < listed.size()) row->setData(listed[index]);
    return row;
}

void UpdateResourceWindow::cellTouched(engine::TableView*, engine::TableCell* cell) {
    // Plain cells fail the cast and can't be selected.
    if (auto* row = dynamic_cast<ResourceItem*>(cell)) onSelect(row);
}

void UpdateResourceWindow::scrollViewDidScroll(engine::ScrollView*) {
    if (scrollBar && scrollBar->isVisible()) scrollBar->updataPos();
}

void UpdateResourceWindow::onSelect(ResourceItem* row) {
    row->getSelectedBackground()->setVisible(true);
    // The test for the same row keeps the highlight on when the selected row is touched again.
    if (selected && selected != row) selected->getSelectedBackground()->setVisible(false);
    selected = row;
    showButtons();
}

// Hides all three, then picks by the section's state: claim when complete with the reward still
// open, stop while downloading, download otherwise. A complete section whose reward is drawn gets
// no button, nor does an empty selection.
void UpdateResourceWindow::showButtons() {
    downloadButton->setVisible(false);
    stopButton->setVisible(false);
    claimButton->setVisible(false);
    const Section* section = selected ? selected->getSection() : nullptr;
    if (!section) return;
    if (isComplete(*section)) {
        claimButton->setVisible(!section->rewardDrawn);
    } else if (section->state.load() == Section::STATE_DOWNLOADING) {
        stopButton->setVisible(true);
    } else {
        downloadButton->setVisible(true);
    }
}

// With 30 open cells it looks at grids 20 to 49; with 500 the end is held at 199. With none open
// the end falls to 19, the loop doesn't run and the result is 0.
int UpdateResourceWindow::emptyBagCells() {
    // The open cells, never past the last bag grid however many the server opened.
    const int last = std::min<int>(kFirstBagGrid + dal::gBag->openCount - 1, kLastBagGrid);
    int empty = 0;
    for (int grid = kFirstBagGrid; grid <= last; ++grid)
        if (!dal::gBag->findItemByGrid(static_cast<std::uint16_t>(grid))) ++empty;
    return empty;
}

void UpdateResourceWindow::onMenuClick(engine::Object* sender) {
    const Section* section = selected ? selected->getSection() : nullptr;
    if (!section) return;
    dal::AssetsLoader* loader = dal::AssetsLoader::getInstance();
    if (sender == downloadButton) {
        loader->startDownload(section->type);
        // Switched by hand, because progress events refresh the buttons only when the section
        // completes.
        downloadButton->setVisible(false);
        stopButton->setVisible(true);
    } else if (sender == stopButton) {
        loader->pauseDownload(section->type);
        downloadButton->setVisible(true);
        stopButton->setVisible(false);
    } else if (sender == claimButton) {
        // With no free cell the claim isn't sent and the player gets a tip.
        if (emptyBagCells() == 0) {
            TipText::showStandard(text("bag_grid_not_enough"));
        } else {
            dal::gUpdateResource->gainReward(static_cast<std::uint8_t>(section->type));
        }
    }
}

// Closes straight away when nothing is downloading; otherwise the player is asked first and
// onCallback takes the answer.
void UpdateResourceWindow::onMenuCloseClick(engine::Object* sender) {
    if (!anyDownloading()) {
        BaseWindow::onMenuCloseClick(sender);
        return;
    }
    TipBox::confirm(closeTip(), shared::bind_observer(&UpdateResourceWindow::onCallback, this, observer), true, 0,
                    false);
}

void UpdateResourceWindow::onCallback(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) closeWindow(false);  // the downloads go on
}

void UpdateResourceWindow::onDownloadProgressChange(const Section* section) {
    // Completion turns the selected section's stop button into claim. The row refreshes its own
    // text through its own observer.
    if (selected && section && section == selected->getSection() && isComplete(*section)) showButtons();
}

void UpdateResourceWindow::onUpdateReward() {
    // The event names no section, so every created row is refreshed; one without a section returns
    // at once. showButtons then drops the claim button if the selected reward is drawn.
    for (ResourceItem* row : createdRows) row->uiUpdate();
    showButtons();
}

}  // namespace ui::updateresource
