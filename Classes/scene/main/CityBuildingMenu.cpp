/*
 * Opens a ring with up to two round buttons that suit the given building and leads a press to the
 * matching window. init creates the ring and all three buttons once and hides the menu;
 * setBuildingType then picks the buttons, shows the menu and plays the opening. The stored
 * building type links the two halves, since menuClickCallback combines it with the pressed
 * button's tag to choose the window.
 */
#include "scene/main/CityBuildingMenu.h"

#include <string>

#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "scene/main/PlayerGates.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/OpenOnLevel.h"
#include "ui/army/ArmyWindow.h"
#include "ui/impose/ImposeWindow.h"
#include "ui/tech/TechWindow.h"
#include "ui/upgrade/UpgradeWindow.h"

namespace scene::main {

namespace {

// The range check in setBuildingType relies on these four being the lowest types, with the
// warehouse last.
constexpr std::uint32_t kCouncil = 0;
constexpr std::uint32_t kBarrack = 1;
constexpr std::uint32_t kInstitute = 2;
constexpr std::uint32_t kWarehouse = 3;
constexpr std::uint16_t kImposeLevel = 14;
constexpr float kOpenSeconds = 0.3f;

}  // namespace

CityBuildingMenu* CityBuildingMenu::create() {
    auto* menu = new CityBuildingMenu();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

// All round buttons share one callback, so the tag is what tells them apart there.
ui::Button* CityBuildingMenu::makeRoundButton(const char* name, int tag) {
    std::string image = std::string("scene/main/building/btn_") + name;
    ui::Button* button = ui::Button::create((image + "_n.png").c_str(), (image + "_p.png").c_str(),
                                            shared::bind(&CityBuildingMenu::menuClickCallback, this));
    if (!button) return nullptr;
    button->setTag(tag);
    button->setTouchPriority(kTouchPriority);
    addChild(button);
    return button;
}

bool CityBuildingMenu::init() {
    if (!engine::Node::init()) return false;
    ring = ui::Button::create("scene/main/building/menu_ring.png", nullptr);
    if (!ring) return false;
    ring->setTouchPriority(kTouchPriority);
    addChild(ring);
    upgradeButton = makeRoundButton("upgrade", TAG_UPGRADE);
    imposeButton = makeRoundButton("impose", TAG_IMPOSE);
    enterButton = makeRoundButton("enter", TAG_ENTER);
    if (!upgradeButton || !imposeButton || !enterButton) return false;
    setVisible(false);
    return true;
}

void CityBuildingMenu::setBuildingType(entities::BuildingType type) {
    buildingType = type;
    upgradeButton->setVisible(false);
    imposeButton->setVisible(false);
    enterButton->setVisible(false);
    // For a type such as 10 the work ends here: the type is stored and the three buttons are
    // hidden, but the menu's own visibility is left as it was.
    if (type > kWarehouse) return;
    upgradeButton->setVisible(true);
    imposeButton->setVisible(type == kCouncil);
    enterButton->setVisible(type == kBarrack || type == kInstitute);
    setVisible(true);
    // A previous opening is stopped and the width set to 0, so the ring unfolds from the start
    // even when reopened quickly.
    ring->stopAllActions();
    ring->setScaleX(0);
    ring->runAction(engine::ScaleTo::create(kOpenSeconds, 1, 1));
    for (ui::Button* button : {upgradeButton, imposeButton, enterButton}) {
        button->stopAllActions();
        button->setPositionX(0);
        // Impose and enter can share the left place because no building shows both: the council
        // has impose, the barrack and the institute have enter.
        float x = button == upgradeButton ? 126 : -127;
        button->runAction(engine::MoveTo::create(kOpenSeconds, engine::Point(x, 0)));
    }
}

// The sender must be a node, as the cast is unchecked. The menu hides before a window opens,
// whichever button was pressed.
void CityBuildingMenu::menuClickCallback(engine::Object* sender) {
    setVisible(false);
    int tag = static_cast<engine::Node*>(sender)->getTag();
    if (tag == TAG_UPGRADE) {
        ui::upgrade::UpgradeWindow::open(buildingType);
    } else if (tag == TAG_ENTER && buildingType == kBarrack) {
        ui::army::ArmyWindow::open(ui::army::ARMY_TAB_BARRACK);
    } else if (tag == TAG_ENTER && buildingType == kInstitute) {
        ui::tech::TechWindow::open();
    } else if (tag == TAG_IMPOSE && buildingType == kCouncil) {
        std::uint16_t level = PlayerGates::level();
        // At level 13 the player gets a notice naming level 14; from 14 on the window opens.
        if (level < kImposeLevel) {
            ui::showOpenOnLevel(static_cast<int>(kImposeLevel));
        } else {
            ui::impose::ImposeWindow::open();
        }
    }
    ui::playClickSound();
}

}  // namespace scene::main
