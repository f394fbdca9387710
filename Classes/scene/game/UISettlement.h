#pragma once

#include <vector>

#include "engine/Layer.h"
#include "entities/DropItem.h"

namespace ui {
class LayoutBox;
}

namespace scene::game {

// The result panel after the stop: won or lost, and the currency drops in a row.
class UISettlement : public engine::Layer {
public:
    static UISettlement* create(bool win, const std::vector<entities::DropItem>& drops);
    using engine::Layer::init;
    bool init(bool win, const std::vector<entities::DropItem>& drops);
    // The icon of a listed currency; null for 6, 8 and anything not listed.
    static const char* iconOf(std::uint32_t tplid);
    // Whether the panel lists a drop of that item: currencies 1 to 8 and 101.
    static bool isListed(std::uint32_t tplid);

    bool isWin() const { return win_; }
    const std::vector<entities::DropItem>& getDrops() const { return drops_; }
    ui::LayoutBox* getDropBox() const { return box_; }

private:
    static engine::Node* entryOf(const entities::DropItem& drop);

    bool win_ = false;
    std::vector<entities::DropItem> drops_;
    ui::LayoutBox* box_ = nullptr;
};

}  // namespace scene::game
