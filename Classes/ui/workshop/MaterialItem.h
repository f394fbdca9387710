#pragma once

#include "ui/bag/ItemSlot.h"

namespace engine {
class Label;
}

namespace ui::workshop {

// A material cell of the make panel with its owned and needed counts.
class MaterialItem : public bag::ItemSlot {
public:
    static MaterialItem* create();
    bool init() override;

    void setCounts(unsigned owned, unsigned needed);
    void clean();
    engine::Label* getCountLabel() const { return countLabel; }

private:
    engine::Label* countLabel = nullptr;
};

}  // namespace ui::workshop
