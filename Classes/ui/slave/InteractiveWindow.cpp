/*
 * Shows the dealings with one uid in a tabbed window. Opening it runs initWithPanel, which stores
 * the uid and then calls onBeforeSelectTab itself to fill the first tab. Each tab's panel is
 * created on its first visit and afterwards only hidden or shown, so it keeps its state between
 * switches. Both panels report through onCloseWindow, which decides whether the window goes away.
 */
#include "ui/slave/InteractiveWindow.h"

#include "dal/Slave.h"
#include "engine/Sprite.h"
#include "shared/Retainer.h"
#include "shared/function.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/help/HelpWindow.h"
#include "ui/slave/ExpPanle.h"
#include "ui/slave/InteractPanle.h"
#include "ui/slave/SlaveUtils.h"
#include "ui/slave/SlaveWindow.h"

namespace ui::slave {

namespace {

constexpr int kInteractTab = 0;
constexpr int kExperienceTab = 1;

}  // namespace

InteractiveWindow* InteractiveWindow::open(unsigned int uid) {
    return openWindow<InteractiveWindow>(&InteractiveWindow::initWithPanel, uid);
}

bool InteractiveWindow::initWithPanel(unsigned int viewed) {
    // The identity is read once here and picks the tab captions; they are not rewritten if it
    // changes while the window is open.
    const bool slave = dal::gSlave->ownState.identity == entities::SlaveItem::Captive;
    if (!initWithTitle(FrameSprite::create("ui/slave/interact_slave_title.png"),
                       SlaveUtils::text(slave ? "slave_interact_tabs" : "master_interact_tabs"), kInteractTab, nullptr))
        return false;
    // Must be set before onBeforeSelectTab below, which uses it for the cage request and for
    // creating the panel.
    uid = viewed;
    engine::Sprite* top = FrameSprite::create("ui/slave/interact_top_bg.png");
    top->setPositionY(95);
    addChild(top);
    engine::Sprite* bottom = FrameSprite::create("ui/slave/exp_bg.png");
    bottom->setPositionY(-152);
    addChild(bottom);
    helpButton = SlaveUtils::addHelpButton(this, shared::bind(&InteractiveWindow::onMenuClick, this));
    onBeforeSelectTab(kInteractTab);
    return true;
}

bool InteractiveWindow::onBeforeSelectTab(int index) {
    if (interactPanel) interactPanel->setVisible(false);
    if (expPanel) expPanel->setVisible(false);
    // Sent on every tab change, also when the panel already exists, so a switch asks for fresh
    // cage data as well.
    dal::gSlave->slaveGetCageUpdate(uid);
    if (index == kInteractTab) {
        if (!interactPanel) {
            interactPanel = InteractPanle::create(uid);
            interactPanel->setClickHandler(shared::bind(&InteractiveWindow::onCloseWindow, this));
            addChild(interactPanel);
        }
        interactPanel->setVisible(true);
    } else if (index == kExperienceTab && dal::gSlave->ownState.identity == entities::SlaveItem::Master) {
        // The identity is tested again at the moment of switching, so this panel is created only
        // for someone who is a master right then.
        if (!expPanel) {
            expPanel = ExpPanle::create(uid);
            expPanel->setClickHandler(shared::bind(&InteractiveWindow::onCloseWindow, this));
            addChild(expPanel);
        }
        expPanel->setVisible(true);
    }
    return BigWindow::onBeforeSelectTab(index);
}

void InteractiveWindow::onCloseWindow(unsigned char code) {
    // Code 0 leaves the window open once the experience panel has been created. Before that, and
    // for any other code, the window closes.
    if (code == 0 && expPanel) return;
    // Holds a reference until the method returns, since closing may release the window while its
    // own code is still running.
    shared::Retainer keep(this);
    closeWindow(true);
}

void InteractiveWindow::onMenuClick(engine::Object*) {
    help::HelpWindow::open(getSelectedTab() == kExperienceTab ? help::HELP_SLAVE_EXPERIENCE : help::HELP_SLAVE_INTERACT);
    playClickSound();
}

void InteractiveWindow::onExit() {
    BigWindow::onExit();
    if (SlaveUtils::sceneStays()) SlaveWindow::open();
}

}  // namespace ui::slave
