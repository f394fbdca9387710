/*
 * Shows the capture mode's main window: a cage view, the day's experience counter and a help
 * button. The cage reports back through onRefresh with a page code, which either shows the cage
 * again, closes the window or replaces it with a new one. Slave record events reach onSlaveInfo,
 * which switches the counter on or off by the player's identity. lastRequest remembers the latest
 * code and gates the help button.
 */
#include "ui/slave/SlaveWindow.h"

#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/Slave.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "shared/function.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DirectionType.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/help/HelpWindow.h"
#include "ui/slave/SlaveCage.h"
#include "ui/slave/SlaveUtils.h"

namespace ui::slave {

namespace {

// Codes the cage passes to onRefresh. A value not listed here, such as 4, is still stored in
// lastRequest and leaves the cage hidden.
enum PageRequest : unsigned char {
    PAGE_SHOW = 1,
    PAGE_CAPTURE = 2,
    PAGE_RESCUE = 3,
    PAGE_INTERACT = 5,
    PAGE_WORK = 6,
    PAGE_REOPEN = 7,
};

const engine::Rgb kCounterColour{250, 255, 171};

}  // namespace

SlaveWindow* SlaveWindow::open() {
    return openWindow<SlaveWindow>(AssetPacks{"slave"});
}

SlaveWindow* SlaveWindow::create() { return engine::createAutoreleased<SlaveWindow>(); }

bool SlaveWindow::init() {
    windowsType = WINDOW_SLAVE;
    // The sprite frames are registered before the title, button and background sprites below are
    // created from them.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_SLAVE);
    if (!initWithTitle(FrameSprite::create("ui/slave/slave_title.png"), "", 0, nullptr)) return false;
    helpButton = Button::create("ui/common/btn_help.png", "ui/common/btn_help.png",
                                shared::bind(&SlaveWindow::onHelpClick, this));
    helpButton->setPosition(350, 213);
    helpButton->setClickRegionFactor(1.5f, DIRECTION_CENTER);
    addChild(helpButton);
    engine::Sprite* cageBackground = FrameSprite::create("ui/slave/slave_cage_bg.png");
    cageBackground->setPositionY(60);
    addChild(cageBackground);
    experienceCaption = FrameSprite::create("ui/slave/today_max_exp.png");
    experienceCaption->setPosition(-135, helpButton->getPositionY());
    addChild(experienceCaption);
    experienceLabel = SlaveUtils::label("", "HelveticaNeue", 22);
    experienceLabel->setColor(kCounterColour);
    SlaveUtils::placeBeside(experienceLabel, experienceCaption, 15);
    addChild(experienceLabel);
    writeExperience();
    // Creates the cage and sets lastRequest to PAGE_SHOW, without which onHelpClick would ignore
    // clicks.
    onRefresh(PAGE_SHOW);
    // Attached last, because onSlaveInfo uses the caption and the label, which must exist by then.
    dal::gSlave->slaveInfoEvent.attach(shared::bind_observer(&SlaveWindow::onSlaveInfo, this, observer));
    return true;
}

void SlaveWindow::writeExperience() {
    // The level is widened to 32 bits before multiplying; level 50 gives a cap of 512000.
    const std::uint32_t cap = std::uint32_t{dal::gCharacter->selfInfo.level} * kExperiencePerLevel;
    experienceLabel->setText(std::to_string(dal::gSlave->ownState.experienceToday) + "/" + std::to_string(cap));
}

void SlaveWindow::onSlaveInfo() {
    const bool slave = dal::gSlave->ownState.identity == entities::SlaveItem::Captive;
    experienceCaption->setVisible(!slave);
    experienceLabel->setVisible(!slave);
    // The text is left stale while hidden for a captive and is rewritten as soon as an event makes
    // it visible again.
    if (!slave) writeExperience();
}

void SlaveWindow::onHelpClick(engine::Object*) {
    if (lastRequest != PAGE_SHOW) return;
    const bool slave = dal::gSlave->ownState.identity == entities::SlaveItem::Captive;
    help::HelpWindow::open(slave ? help::HELP_SLAVE_CAPTIVE : help::HELP_SLAVE);
    playClickSound();
}

void SlaveWindow::onRefresh(unsigned char code) {
    if (cage) cage->setVisible(false);
    lastRequest = code;
    switch (code) {
    case PAGE_SHOW:
        // The cage is built on the first show and reused afterwards; closeWindow resets the
        // pointer, so a closed window holds no stale cage.
        if (!cage) {
            cage = SlaveCage::create(shared::bind(&SlaveWindow::onRefresh, this));
            addChild(cage);
        }
        cage->setVisible(true);
        break;
    case PAGE_CAPTURE:
    case PAGE_RESCUE:
    case PAGE_INTERACT:
    case PAGE_WORK: closeWindow(true); break;
    case PAGE_REOPEN:
        // The new window is opened before this one closes, and this one closes even if open
        // returns null.
        open();
        closeWindow(true);
        break;
    default: break;
    }
}

// The argument is ignored and the base class always receives true. The cage is detached and
// cleared first, so a repeated call skips that step.
void SlaveWindow::closeWindow(bool) {
    if (cage) {
        cage->removeFromParent();
        cage = nullptr;
    }
    BigWindow::closeWindow(true);
}

}  // namespace ui::slave
