#pragma once

#include "engine/Node.h"
#include "entities/AreaInfo.h"

namespace ui {
class Button;
}

namespace scene::welcome {

// One area of the list: its name and state; a down area is greyed and cannot be chosen.
class AreaItem : public engine::Node {
public:
    static AreaItem* createWithAreaInfo(const entities::AreaInfo& area);
    bool initWithAreaInfo(const entities::AreaInfo& area);
    void onClick(engine::Object* sender);

    const entities::AreaInfo& getArea() const { return area; }
    ui::Button* getButton() const { return button; }

private:
    entities::AreaInfo area;
    ui::Button* button = nullptr;
};

}  // namespace scene::welcome
