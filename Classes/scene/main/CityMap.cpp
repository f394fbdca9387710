/*
 * Joins two pictures into one node and works out where that node must stand to bring a map point
 * to the screen centre. setViewpointCenter takes its target from getScrollPosition, then jumps or
 * glides there.
 */
#include "scene/main/CityMap.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"

namespace scene::main {

CityMap* CityMap::create() {
    auto* map = new CityMap();
    if (!map->init()) {
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

bool CityMap::init() {
    if (!engine::Node::init()) return false;
    leftHalf = engine::Sprite::create("scene/main01.pvr.ccz");
    rightHalf = engine::Sprite::create("scene/main02.pvr.ccz");
    if (!leftHalf || !rightHalf) return false;
    engine::Size left = leftHalf->getContentSize();
    engine::Size right = rightHalf->getContentSize();
    setContentSize(engine::Size(left.width + right.width, left.height));
    leftHalf->setPosition(engine::Point(left.width / 2, left.height / 2));
    rightHalf->setPosition(engine::Point(left.width + right.width / 2, left.height / 2));
    addChild(leftHalf);
    addChild(rightHalf);
    // With the anchor in the corner, the map's position is its lower left corner, which is what
    // getScrollPosition returns.
    setAnchorPoint(engine::Point(0, 0));
    return true;
}

engine::Point CityMap::getScrollPosition(const engine::Point& point) const {
    engine::Size window = engine::Director::getInstance()->getWindowSize();
    engine::Point centre(window.width / 2, window.height / 2);
    engine::Point scaled(point.x * getScaleX(), point.y * getScaleY());
    engine::Size size = getContentSize();
    // The point is scaled but the content size is not, so the size must already include the scale,
    // as MainCityLayer::init arranges. In a 960 wide window a 2000 wide map keeps x within 480 to
    // 1520, so a scaled x of 100 gives position 0 and 1900 gives -1040. A map no wider than the
    // window stays at 0.
    float x = size.width > window.width ? std::clamp(scaled.x, centre.x, size.width - centre.x) : centre.x;
    float y = size.height > window.height ? std::clamp(scaled.y, centre.y, size.height - centre.y) : centre.y;
    return engine::Point(centre.x - x, centre.y - y);
}

void CityMap::setViewpointCenter(const engine::Point& point, float seconds) {
    engine::Point position = getScrollPosition(point);
    if (!getParent()) return;
    if (seconds != 0) {
        // Ends an earlier glide first, so that two moves don't pull the map at once.
        stopAllActions();
        runAction(engine::MoveTo::create(seconds, position));
    } else {
        setPosition(position);
    }
}

}  // namespace scene::main
