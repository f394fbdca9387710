#pragma once

#include <cstdint>

#include <string>

#include "engine/Layer.h"

namespace engine {
class Label;
}

namespace entities {
struct NatureTpl;
}

namespace dal {
struct NatureItem;
}

namespace ui {
class Scale9Button;
}

namespace ui::nature {

// The bubble over a talent: its level and description, then the next level with the upgrade
// button, the note that it is the last level, or the talent level it still needs.
class NatureTip : public engine::Layer {
public:
    // Null when the group has no entry.
    static NatureTip* create(std::uint16_t natureId, std::uint16_t groupId);
    using engine::Layer::init;
    virtual bool init(std::uint16_t natureId, std::uint16_t groupId);
    void onMenuClick(engine::Object* sender);

    engine::Node* getContent() const { return content; }
    Scale9Button* getUpgradeButton() const { return upgradeButton; }

private:
    // The talent's name, level and description from the top; the block's lowest point + 20.
    float addBlock(const entities::NatureTpl* tpl, std::uint16_t level, float top);
    engine::Label* addLabel(const std::string& text, const engine::Rgb& colour, float x, float y);

    std::uint16_t groupId = 0;
    const dal::NatureItem* entry = nullptr;
    engine::Node* content = nullptr;
    Scale9Button* upgradeButton = nullptr;
};

}  // namespace ui::nature
