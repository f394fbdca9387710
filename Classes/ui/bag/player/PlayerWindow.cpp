/*
 * Builds a three-tab window around one player's public record and passes the world service's reply
 * to the first two tabs. Opening creates the window with its panels still unfilled, and init then
 * queries the record by uid; the answer arrives in onUpdate, bound through autoObserver. While the
 * window is on a scene it is also registered with the guild utilities.
 */
#include "ui/bag/player/PlayerWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/World.h"
#include "ui/OpenWindow.h"
#include "ui/bag/StackWindowParts.h"
#include "ui/bag/player/EquipmentPanel.h"
#include "ui/bag/player/ProfilePanel.h"
#include "ui/bag/player/PropertyPanel.h"
#include "ui/guild/GuildUtils.h"

namespace ui::bag::player {

void PlayerWindow::open(std::uint32_t uid) {
    openWindow(AssetPacks{}, [uid] { return engine::createAutoreleased<PlayerWindow>(uid); });
}

PlayerWindow::~PlayerWindow() = default;

bool PlayerWindow::init(std::uint32_t uid) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_BAG);
    if (!initWithTitle("ui/bag/player/player_title.png", GameUtils::getLocalizedString("bag.tabs"), 0,
                       "ui/bag/player/player_bg.png")) {
        return false;
    }
    equipmentPanel = EquipmentPanel::create();
    propertyPanel = PropertyPanel::create();
    profilePanel = ProfilePanel::create();
    if (!equipmentPanel || !propertyPanel || !profilePanel) return false;
    engine::Node* tabPanels[] = {equipmentPanel, propertyPanel, profilePanel};
    // The array order is the tab order: equipment 0, properties 1, profile 2.
    for (unsigned tab = 0; tab < 3; ++tab) {
        tabPanels[tab]->setPositionY(-60);
        addChild(tabPanels[tab]);
        associateToTab(tabPanels[tab], tab);
    }
    // Queried last because onUpdate uses the panels without checking them, so they must exist even
    // if the reply comes at once.
    dal::gWorld->queryPlayerPublicInfo(
        uid, dal::World::QueryCallback(shared::bind_observer(&PlayerWindow::onUpdate, this, autoObserver)), 0);
    return true;
}

void PlayerWindow::onUpdate(const entities::PlayerPublicInfo* info) {
    // A null record leaves both panels as they were.
    if (!info) return;
    equipmentPanel->onPlayerUpdate(*info);
    propertyPanel->onPlayerUpdate(*info);
}

// Registered only while on a scene, so a window that fails to build is never in the guild close.
void PlayerWindow::onEnter() {
    guild::GuildUtils::sharedGuildUtils()->registerWindow(this);
    BigWindow::onEnter();
}

void PlayerWindow::onExit() {
    guild::GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    BigWindow::onExit();
}

}  // namespace ui::bag::player
