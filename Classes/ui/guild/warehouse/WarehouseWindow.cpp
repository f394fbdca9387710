/*
 * Joins the bag and storehouse panels in one window and repaints both whenever the bag changes.
 * init creates the panels, subscribes to the bag event and draws the first state through
 * onRefresh. Entering and leaving a scene registers and unregisters the window with GuildUtils,
 * and leaving also ends the subscription. Closing leads back to the guild's info window unless
 * returnToGuild has been cleared.
 */
#include "ui/guild/warehouse/WarehouseWindow.h"

#include <string>

#include "GameUtils.h"
#include "dal/Bag.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/warehouse/BagItemsPanel.h"
#include "ui/guild/warehouse/ItemsPanel.h"

namespace ui::guild {

WarehouseWindow* WarehouseWindow::open() { return openWindow<WarehouseWindow>(); }

WarehouseWindow* WarehouseWindow::create() { return engine::createAutoreleased<WarehouseWindow>(); }

bool WarehouseWindow::init() {
    windowsType = WINDOW_GUILD_WAREHOUSE;
    // levelTitle also hands back the digits label through levelDigits, which onRefresh later
    // updates.
    if (!initWithTitle(GuildUtils::levelTitle("ui/guild/warehouse_title.png", &levelDigits),
                       GameUtils::getLocalizedString("guild.warehouse.tabs"), 0, nullptr))
        return false;
    // Read by closeWindow; zero closes the window without opening the guild's info window.
    returnToGuild = 1;
    engine::Sprite* background = FrameSprite::create("ui/guild/warehouse_bg.png");
    background->setPosition(0, -60);
    addChild(background);
    bagPanel = BagItemsPanel::create();
    storePanel = ItemsPanel::create();
    // Both panels must exist from here on, because onRefresh uses them without null checks.
    if (!bagPanel || !storePanel) return false;
    bagPanel->setPosition(230, -20);
    addChild(bagPanel);
    storePanel->setPosition(-237, -20);
    addChild(storePanel);
    engine::Label* remark = engine::Label::create(GameUtils::getLocalizedString("guild.warehouse.remark"), "HelveticaNeue", 18);
    remark->setColor(engine::Rgb{0, 255, 0});
    // The text wraps at a width of 230.
    remark->setDimensions(engine::Size(230, 0));
    remark->setPosition(-330, -253);
    addChild(remark);
    observer = std::make_unique<shared::AutoObserver>();
    // Subscribed after both panels are in place, so an early bag event finds everything onRefresh
    // touches.
    dal::gBag->bagUpdateEvent.attach(shared::bind_observer(&WarehouseWindow::onRefresh, this, *observer));
    onRefresh();
    return true;
}

void WarehouseWindow::onRefresh() {
    // The same building level sets the storehouse capacity, so the title and the locked cells
    // change together.
    if (levelDigits) levelDigits->setText(std::to_string(static_cast<unsigned>(GuildUtils::buildingLevel(5))));
    bagPanel->setItemsVisible(true);
    bagPanel->onBagUpdate();
    // The flag goes first, because onBagUpdate reads it while painting.
    storePanel->setItemsVisible(true);
    storePanel->onBagUpdate();
}

// Registered only while on a scene: a window that fails to build or finds no scene is never
// in the leave-guild close.
void WarehouseWindow::onEnter() {
    GuildUtils::sharedGuildUtils()->registerWindow(this);
    BigWindow::onEnter();
}

void WarehouseWindow::onExit() {
    // Ended first, so no bag event repaints the panels while the window is being taken down.
    observer.reset();
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    BigWindow::onExit();
}

void WarehouseWindow::closeWindow(bool playSound) {
    // Copied before closing, since the close may release the window and its members must not be
    // read afterwards.
    const bool reopenHome = returnToGuild != 0;
    BigWindow::closeWindow(playSound);
    if (reopenHome) GuildInfoWindow::open();
}

}  // namespace ui::guild
