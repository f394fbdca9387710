/*
 * Adds a title and an optional tab row to the base window, and switches the nodes bound to each
 * tab. The file form of initWithTitle loads its sprites and passes them to the sprite form, which
 * sets up the window before placing anything on it. A tab press reaches selectTab, which asks
 * onBeforeSelectTab and then shows the matching node. Bound nodes are retained here until they are
 * replaced or the window dies.
 */
#include "ui/BigWindow.h"

#include "SpriteFrameMgr.h"
#include "engine/FrameCache.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "ui/ClickSound.h"
#include "ui/Tabs.h"

namespace ui {

namespace {

constexpr float kCloseInsetX = 22;
constexpr float kCloseInsetY = 46;
constexpr float kTitleBelowTop = 36;
constexpr float kTabsFromLeft = 50;
constexpr float kTabsY = 211;

engine::Sprite* spriteOf(const char* file) {
    engine::Sprite* sprite = file ? engine::Sprite::create(file) : nullptr;
    if (!sprite) engine::log("window image missing: %s", file ? file : "(null)");
    return sprite;
}

}  // namespace

BigWindow::~BigWindow() {
    // Gives back the references taken in associateToTab; slots never bound are null.
    for (engine::Node* node : tabNodes) {
        if (node) node->release();
    }
}

bool BigWindow::initWithTitle(const char* titleFile, const char* tabTitles, int selectedTab,
                              const char* backgroundFile) {
    engine::Sprite* title = spriteOf(titleFile);
    engine::Sprite* background = backgroundFile ? spriteOf(backgroundFile) : nullptr;
    // A null background name is allowed and leads to the default frame, but a name that was given
    // and did not load is a failure.
    if (!title || (backgroundFile && !background)) return false;
    return initWithTitle(title, tabTitles, selectedTab, background);
}

bool BigWindow::initWithTitle(engine::Sprite* title, const char* tabTitles, int selectedTab,
                              engine::Sprite* backgroundSprite) {
    titleSprite = nullptr;
    // Loaded here because the default background frame is looked up before the base init runs.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    if (!title) {
        engine::log("window title missing");
        return false;
    }
    if (!backgroundSprite) backgroundSprite = engine::Sprite::createWithFrameName("ui/common/window.png");
    if (!BaseWindow::initWithBackground(backgroundSprite, true, kCloseInsetX, kCloseInsetY)) return false;
    const engine::Size& size = background->getContentSize();
    addChild(title);
    // Measured from the centre: a background 600 high puts the title at 300 - 36 = 264.
    title->setPositionY(size.height / 2 - kTitleBelowTop);
    titleSprite = title;
    // An empty titles text has no tab to show: no row.
    if (tabTitles && *tabTitles) {
        engine::FrameCache* frames = engine::FrameCache::getInstance();
        tabs = Tabs::create(frames->frameByName("ui/common/tab_n.png"), frames->frameByName("ui/common/tab_p.png"),
                            tabTitles, shared::bind(&BigWindow::selectTab, this), selectedTab);
        if (tabs) {
            // Gives the tabs the same priority as the window's own layer, which claims every
            // touch.
            tabs->getMenu()->setTouchPriority(getTouchPriority());
            addChild(tabs);
            alignTabs();
        }
    }
    return true;
}

bool BigWindow::onBeforeSelectTab(int index) {
    tabEvent.trigger(index);
    return true;
}

// The click sounds even when the change is refused. A refusal leaves all bound nodes as they were,
// and the false result tells the tab row.
bool BigWindow::selectTab(int index) {
    playClickSound();
    if (!onBeforeSelectTab(index)) return false;
    for (size_t i = 0; i < tabNodes.size(); ++i) {
        // Only the node whose slot equals index stays visible, so a tab with no node hides all the
        // others.
        if (tabNodes[i]) tabNodes[i]->setVisible(static_cast<int>(i) == index);
    }
    return true;
}

void BigWindow::setTitle(const char* file) {
    if (!titleSprite) return;
    engine::Texture* texture = file ? engine::TextureCache::getInstance()->textureFor(file) : nullptr;
    if (!texture) {
        engine::log("window title missing: %s", file ? file : "(null)");
        return;
    }
    titleSprite->setTexture(texture);
}

void BigWindow::setTabVisible(unsigned index, bool visible) {
    if (!tabs) return;
    tabs->setTabVisible(index, visible);
    // Hiding or showing a tab may change the row's width, from which its position is computed.
    alignTabs();
}

// Binds a node without adding it to the window, which is left to the caller. Null clears the slot.
void BigWindow::associateToTab(engine::Node* node, unsigned index) {
    // Grows the list up to the index: a first binding to tab 2 makes three slots, with 0 and 1
    // null.
    if (tabNodes.size() < index + 1) tabNodes.resize(index + 1, nullptr);
    // Retained before the old one goes: the same node bound again must survive.
    if (node) node->retain();
    if (tabNodes[index]) tabNodes[index]->release();
    tabNodes[index] = node;
    // Matches the node to the current selection at once. Without a tab row its visibility is left
    // alone.
    if (node && tabs) node->setVisible(static_cast<int>(index) == tabs->getSelectedIndex());
}

// Without a tab row the answer is 0, the same as for the first tab.
int BigWindow::getSelectedTab() const { return tabs ? tabs->getSelectedIndex() : 0; }

void BigWindow::alignTabs() {
    const float width = background->getContentSize().width;
    // Sets the row in from the left edge, from its own width: a background 900 wide and a row 300
    // wide give x = -450 + 150 + 50 = -250.
    tabs->setPosition(-width / 2 + tabs->getContentSize().width / 2 + kTabsFromLeft, kTabsY);
}

}  // namespace ui
