#pragma once

#include <vector>

#include "engine/Layer.h"
#include "entities/Enums.h"
#include "shared/AutoObserver.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
}

namespace scene::main {

// The stand-alone chat ticker for screens without the main menu: a chat button and the three
// latest lines.
class ChatLayer : public engine::Layer {
public:
    static constexpr float kSlideSeconds = 0.3f;

    static ChatLayer* create();
    bool init() override;
    // Shows or hides the button and the panel; the layer's own flag stays as it is.
    void setVisible(bool visible) override;
    void setToolBarState(bool shown);
    void onChatUpdate(entities::ChatType type);
    void onChatReceiveUpdate();
    void onMenuClick(engine::Object* sender);
    void updateChatCount() {}
    void onMoveLeft() {}
    void onMoveRight() {}

    engine::Node* getPanel() const { return panel; }
    ui::Button* getChatButton() const { return chatButton; }
    const std::vector<engine::Label*>& getLabels() const { return labels; }
    engine::Sprite* getGlow() const { return glow; }

private:
    engine::Node* panel = nullptr;
    ui::Button* chatButton = nullptr;
    std::vector<engine::Label*> labels;
    engine::Sprite* glow = nullptr;
    shared::AutoObserver observer;
};

}  // namespace scene::main
