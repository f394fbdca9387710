/*
 * Builds one entry of an area list: a button with the area's name and a picture of its state laid
 * over it. A click stores the area's uqid in the server list loader, announces the change through
 * areaSelectedEvent, and hides the current area window.
 */
#include "scene/welcome/AreaItem.h"

#include <string>

#include "GameUtils.h"
#include "dal/ServerListLoader.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "scene/welcome/SelectAreaWindow.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"

namespace scene::welcome {

AreaItem* AreaItem::createWithAreaInfo(const entities::AreaInfo& info) {
    auto* item = new AreaItem();
    if (!item->initWithAreaInfo(info)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool AreaItem::initWithAreaInfo(const entities::AreaInfo& info) {
    if (!engine::Node::init()) return false;
    // The item keeps its own copy, so it does not depend on how long the caller's entry lives.
    area = info;
    engine::Sprite* normal = engine::Sprite::create("scene/welcome/server_n.png");
    if (!normal) return false;
    button = ui::Button::create(normal, engine::Sprite::create("scene/welcome/server_p.png"),
                                GameUtils::spriteBecomeGray(engine::Sprite::create("scene/welcome/server_n.png")),
                                shared::bind(&AreaItem::onClick, this));
    // The items sit inside a scroll view, so the button must let touches through for a drag that
    // starts on it to scroll the list.
    button->setSwallowsTouches(false);
    button->setClickRegionFactor(1, DIRECTION_CENTER);
    const engine::Size size = button->getContentSize();
    setContentSize({size.width + 10, size.height});
    setAnchorPoint({0.5f, 0.5f});
    button->setPosition(getContentSize().width / 2, size.height / 2);
    addChild(button);
    engine::Label* name = engine::Label::create(area.name, "HelveticaNeue-Bold", 22);
    name->setColor(engine::Rgb{255, 231, 71});
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(getContentSize().width / 2 - 105, size.height / 2);
    addChild(name);
    if (area.flag == 0) {
        button->setEnabled(false);
        name->setColor(engine::Rgb{200, 200, 200});
    }
    // An unknown state such as 4 trips the assertion; where that does not stop the program, the
    // item stays in the list, enabled but without a state picture.
    if (area.flag < 0 || area.flag > 3) {
        ENGINE_ASSERT(false, "SelectAreaWindow initWithAreaInfo: unknown area state");
        return true;
    }
    if (engine::Sprite* flag = engine::Sprite::create("scene/welcome/flag_" + std::to_string(area.flag) + ".png")) {
        flag->setPosition(getContentSize().width / 2 + 86, size.height / 2);
        addChild(flag);
    }
    return true;
}

void AreaItem::onClick(engine::Object*) {
    dal::ServerListLoader* areas = dal::ServerListLoader::getInstance();
    // Choosing the area that is already selected raises no event, yet the window still closes.
    if (area.uqid != areas->getSelectedUqid()) {
        areas->setSelectedUqid(area.uqid);
        areas->areaSelectedEvent.trigger();
    }
    if (SelectAreaWindow* window = SelectAreaWindow::current()) window->setVisible(false);
    ui::playClickSound();
}

}  // namespace scene::welcome
