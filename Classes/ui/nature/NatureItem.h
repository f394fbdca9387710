#pragma once

#include <cstdint>

#include "engine/Layer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace dal {
struct NatureItem;
}

namespace ui {
class Button;
}

namespace ui::nature {

// One talent group's icon with its level and the plus mark while a point can go in.
class NatureItem : public engine::Layer {
public:
    static NatureItem* create(std::uint32_t groupId);
    using engine::Layer::init;
    bool init(std::uint32_t groupId);
    void onEnter() override;

    void onUpdate();
    void onMenuClick(engine::Object* sender);

    Button* getButton() const { return button; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Sprite* getPlus() const { return plus; }
    engine::Sprite* getLevelBackground() const { return levelBackground; }
    std::uint32_t getGroupId() const { return groupId; }

private:
    void showIcon(bool colour);

    Button* button = nullptr;
    std::uint32_t groupId = 0;
    engine::Label* levelLabel = nullptr;
    engine::Sprite* plus = nullptr;
    engine::Sprite* levelBackground = nullptr;
    const dal::NatureItem* entry = nullptr;
};

}  // namespace ui::nature
