/*
 * Places items for the loader's recent areas to the left and right of the node's origin; the list
 * is read once, in init.
 */
#include "scene/welcome/RecentlyList.h"

#include "dal/ServerListLoader.h"
#include "scene/welcome/AreaItem.h"

namespace scene::welcome {

RecentlyList* RecentlyList::create() { return engine::createAutoreleased<RecentlyList>(); }

bool RecentlyList::init() {
    if (!engine::Node::init()) return false;
    const std::vector<entities::AreaInfo> recent = dal::ServerListLoader::getInstance()->getRecentlyAreaList();
    const float xs[] = {-138, 138};
    // The limit of 2 matches the size of xs; a single area takes the left place.
    for (size_t i = 0; i < recent.size() && i < 2; ++i) {
        if (AreaItem* item = AreaItem::createWithAreaInfo(recent[i])) {
            item->setPosition(xs[i], 0);
            addChild(item);
        }
    }
    return true;
}

}  // namespace scene::welcome
