#pragma once

#include <string>

#include "engine/Node.h"

namespace entities {
class ItemTpl;
}

namespace ui {
class Button;
}

namespace ui::bag {
class ItemSlot;
}

namespace ui::guild {

// The altar's prize: the item with its count, and a touch that shows its tip. An item the store
// does not know shows the default icon and no tip.
class ItemSlot : public engine::Node {
public:
    static ItemSlot* create(const entities::ItemTpl* tpl, int count);
    void onEnter() override;
    void onClick(engine::Object* sender);

    const entities::ItemTpl* getTpl() const { return tpl; }
    int getCount() const { return count; }
    bag::ItemSlot* getSlot() const { return slot; }

private:
    const entities::ItemTpl* tpl = nullptr;
    int count = 0;
    std::string name;
    bag::ItemSlot* slot = nullptr;
    Button* button = nullptr;
};

}  // namespace ui::guild
