/*
 * Shows the selected area with its state and opens the area window on a click. The text follows
 * areaSelectedEvent, so an item of the window changes it without knowing this node. The window is
 * created on first use, stays a child of this node and is only shown and hidden from then on.
 */
#include "scene/welcome/ServerSelector.h"

#include "GameUtils.h"
#include "dal/ServerListLoader.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/AreaInfo.h"
#include "scene/welcome/SelectAreaWindow.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"

namespace scene {

ServerSelector* ServerSelector::create() { return engine::createAutoreleased<ServerSelector>(); }

bool ServerSelector::init() {
    if (!engine::Node::init()) return false;
    if (engine::Sprite* background = engine::Sprite::create("scene/welcome/bg_selector.png")) addChild(background);
    selectButton = ui::Button::create("scene/welcome/bt_select_n.png", "scene/welcome/bt_select_p.png",
                                      shared::bind_observer(&ServerSelector::onSelectClick, this, observer));
    if (selectButton) {
        selectButton->setPosition(145, -10);
        selectButton->setClickRegionFactor(2, DIRECTION_CENTER);
        addChild(selectButton);
    }
    areaLabel = engine::Label::create("", "HelveticaNeue-Bold", 28);
    areaLabel->setColor(engine::Rgb{255, 231, 71});
    areaLabel->setPosition(-75, -10);
    addChild(areaLabel);
    // uiUpdate writes to the label unchecked, so the label must exist before this listener is
    // attached.
    dal::ServerListLoader::getInstance()->areaSelectedEvent.attach(shared::bind_observer(&ServerSelector::uiUpdate, this, observer));
    return true;
}

const char* ServerSelector::flagText(int flag) {
    switch (flag) {
        case 1: return GameUtils::getLocalizedString("AREA_FLAG_NEW");
        case 2: return GameUtils::getLocalizedString("AREA_FLAG_OK");
        case 3: return GameUtils::getLocalizedString("AREA_FLAG_BUSY");
        // Covers 0 as well as any value outside 1 to 3, so an unknown state reads as down.
        default: return GameUtils::getLocalizedString("AREA_FLAG_DOWNTIME");
    }
}

void ServerSelector::uiUpdate() {
    const entities::AreaInfo* area = dal::ServerListLoader::getInstance()->getSelectedAreaInfo();
    // An area named East with flag 3 gives "East (", the busy text and ")"; with no selected area
    // the label is blank.
    areaLabel->setText(area ? area->name + " (" + flagText(area->flag) + ")" : std::string());
}

void ServerSelector::onSelectClick(engine::Object*) {
    showAreaListWin();
    ui::playClickSound();
}

void ServerSelector::showAreaListWin() {
    // Asks for the list at every opening, also when the window already exists.
    dal::ServerListLoader::getInstance()->load();
    if (areaWindow) {
        areaWindow->setVisible(true);
        return;
    }
    areaWindow = welcome::SelectAreaWindow::create();
    // The high order draws the window above this node's other children. If creation failed, the
    // pointer stays null and the next call tries again.
    if (areaWindow) addChild(areaWindow, 100);
}

}  // namespace scene
