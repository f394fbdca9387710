/*
 * Puts the recent areas, the scrolled grid of all areas and a loading label into one layer.
 * AreaListPanel builds the grid, while uiUpdate here only fits the scroll view to the panel's size
 * and switches the label. Closing just hides the layer, so its owner can show the same one again.
 * The static pointer lets an AreaItem reach the window without being handed it.
 */
#include "scene/welcome/SelectAreaWindow.h"

#include "GameUtils.h"
#include "dal/ServerListLoader.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "scene/welcome/AreaListPanel.h"
#include "scene/welcome/RecentlyList.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"

namespace scene::welcome {

SelectAreaWindow* SelectAreaWindow::newest = nullptr;

namespace {
constexpr float kViewWidth = 550;
constexpr float kViewHeight = 330;
}  // namespace

SelectAreaWindow* SelectAreaWindow::create() { return engine::createAutoreleased<SelectAreaWindow>(); }

SelectAreaWindow::~SelectAreaWindow() {
    // A later window may have taken over the pointer, so it is cleared only if it still refers to
    // this one.
    if (newest == this) newest = nullptr;
}

bool SelectAreaWindow::init() {
    if (!engine::Layer::init()) return false;
    newest = this;
    setTouchEnabled(true);
    if (engine::Sprite* background = engine::Sprite::create("scene/welcome/bg_arealist.png")) addChild(background);
    if (ui::Button* close = ui::Button::create("scene/welcome/close_n.png", "scene/welcome/close_p.png",
                                               shared::bind_observer(&SelectAreaWindow::onCloseClick, this, observer))) {
        close->setPosition(312, 270);
        addChild(close);
    }
    recently = RecentlyList::create();
    recently->setPosition(0, 170);
    addChild(recently);
    panel = AreaListPanel::create();
    scroll = engine::ScrollView::create({kViewWidth, kViewHeight}, panel);
    scroll->setDirection(engine::ScrollDirection::Vertical);
    scroll->setTouchPriority(-128);
    scroll->setPosition(-278, -260);
    addChild(scroll);
    uiUpdate();
    // uiUpdate reads the panel's size and so needs the panel to have rebuilt its grid first; the
    // panel attached its own listener in create(), ahead of this one.
    dal::ServerListLoader::getInstance()->listLoadedEvent.attach(shared::bind_observer(&SelectAreaWindow::uiUpdate, this, observer));
    return true;
}

// Modal while shown: the touch is taken only while the window is visible.
void SelectAreaWindow::registerTouchHandler() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, -128, true);
}

bool SelectAreaWindow::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return isVisible(); }

void SelectAreaWindow::uiUpdate() {
    const bool empty = dal::ServerListLoader::getInstance()->getAreas().empty();
    // The label is made the first time the list is found empty; after that only its visibility
    // changes.
    if (empty && !loadingLabel) {
        loadingLabel = engine::Label::create(GameUtils::getLocalizedString("loading.server_list_loading"),
                                             "HelveticaNeue-Bold", 18);
        addChild(loadingLabel);
    }
    if (loadingLabel) loadingLabel->setVisible(empty);
    if (!scroll) return;
    scroll->setContentSize(panel->getContentSize());
    // For example, a panel 530 high gives 330 - 530 = -200, and one 200 high gives 130.
    scroll->setContentOffset({0, kViewHeight - panel->getContentSize().height});  // the first areas on top
}

void SelectAreaWindow::onCloseClick(engine::Object*) {
    setVisible(false);
    ui::playClickSound();
}

}  // namespace scene::welcome
