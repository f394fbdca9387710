#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Layer.h"
#include "shared/AutoObserver.h"

namespace engine {
class Label;
}
namespace ui {
class Scale9Button;
}

namespace ui::guild::story {

class MessageGameOverMessage;

// The end-of-battle notice in the city. Its queue entry ends on confirm, or when the layer leaves
// the scene unconfirmed (a scene change), so the popup queue never waits for it for good.
class MessageGameOver : public engine::Layer {
public:
    static constexpr float kShowDelay = 0.1f;
    static constexpr std::size_t kTextBytes = 127;

    static MessageGameOver* create(MessageGameOverMessage* message, std::uint16_t number);
    ~MessageGameOver() override;
    using engine::Layer::init;
    bool initWithMessage(MessageGameOverMessage* message, std::uint16_t number);
    void onExit() override;

    void show();
    void delayShow(float dt);
    void onMenuHandler(engine::Object* sender);

    engine::Label* getTextLabel() const { return textLabel; }
    Scale9Button* getConfirmButton() const { return confirmButton; }

private:
    void finishMessage();

    MessageGameOverMessage* message = nullptr;
    std::uint16_t number = 0;
    engine::Label* textLabel = nullptr;
    Scale9Button* confirmButton = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::guild::story
