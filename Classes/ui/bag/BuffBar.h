#pragma once

#include "engine/Node.h"
#include "shared/AutoObserver.h"

namespace ui {
class LayoutBox;
}

namespace ui::bag {

// The row of the character's active buffs under the equipment, minutes ticking every 2 s.
class BuffBar : public engine::Node {
public:
    static constexpr float TickSeconds = 2.0f;

    static BuffBar* create();
    ~BuffBar() override;
    bool init() override;

    void uiUpdate();
    void updateTime(float dt);
    LayoutBox* getRow() const { return row; }

private:
    shared::AutoObserver autoObserver;
    LayoutBox* row = nullptr;
};

}  // namespace ui::bag
