/*
 * Shows the loader's areas as a grid and rebuilds it whenever listLoadedEvent fires. The panel
 * takes the size of the grid, which the enclosing scroll view needs for its range.
 */
#include "scene/welcome/AreaListPanel.h"

#include "dal/ServerListLoader.h"
#include "scene/welcome/AreaItem.h"
#include "ui/LayoutBox.h"

namespace scene::welcome {

AreaListPanel* AreaListPanel::create() { return engine::createAutoreleased<AreaListPanel>(); }

bool AreaListPanel::init() {
    if (!engine::Node::init()) return false;
    dal::ServerListLoader::getInstance()->listLoadedEvent.attach(shared::bind_observer(&AreaListPanel::uiUpdate, this, observer));
    uiUpdate();
    return true;
}

void AreaListPanel::uiUpdate() {
    if (box) box->removeFromParent();
    box = ui::LayoutBox::create();
    const std::vector<entities::AreaInfo>& areas = dal::ServerListLoader::getInstance()->getAreas();
    for (const entities::AreaInfo& area : areas)
        if (AreaItem* item = AreaItem::createWithAreaInfo(area)) box->addChild(item);
    // Counts the children, not the areas, so an item that could not be created leaves no hole;
    // five items give (5 + 1) / 2 = 3 rows.
    const int count = static_cast<int>(box->getChildren().size());
    box->layoutWithGrid((count + 1) / 2, 2, 3, 10);
    setContentSize(box->getContentSize());
    box->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(box);
}

}  // namespace scene::welcome
