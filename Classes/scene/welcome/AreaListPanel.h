#pragma once

#include "engine/Node.h"
#include "shared/AutoObserver.h"

namespace ui {
class LayoutBox;
}

namespace scene::welcome {

// Every area of the list in a grid of two columns.
class AreaListPanel : public engine::Node {
public:
    static AreaListPanel* create();
    bool init() override;
    void uiUpdate();

    ui::LayoutBox* getBox() const { return box; }

private:
    ui::LayoutBox* box = nullptr;
    shared::AutoObserver observer;
};

}  // namespace scene::welcome
