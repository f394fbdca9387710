#pragma once

#include "engine/Node.h"
#include "entities/Enums.h"
#include "shared/function.h"

namespace ui {
class Button;
}

namespace ui::army::barrack {

// One army type in the barrack's list: a button with the type's icon and name, refused while the
// barrack is too low for the type.
class ArmyItem : public engine::Node {
public:
    using Handler = shared::function<void(ArmyItem*)>;

    static ArmyItem* create(entities::ArmyType type, const Handler& handler);
    using engine::Node::init;
    bool initWithType(entities::ArmyType type, const Handler& handler);

    entities::ArmyType getArmyType() const { return static_cast<entities::ArmyType>(getTag()); }
    bool isLocked() const { return locked; }
    Button* getButton() const { return button; }

private:
    bool beforeClick(engine::Object* sender);
    void onClick(engine::Object* sender);

    Handler handler;
    Button* button = nullptr;
    bool locked = false;
};

}  // namespace ui::army::barrack
