#pragma once

#include <string>

#include "engine/EditBoxDelegate.h"
#include "engine/Layer.h"
#include "shared/function.h"

namespace engine {
class EditBox;
class Object;
}  // namespace engine

namespace ui {

class Scale9Button;

// A modal dialog with a title, one input line and cancel and confirm buttons. Confirm hands the
// text to the owner's handler and leaves the dialog open for the owner to close.
class TextBox : public engine::Layer, public engine::EditBoxDelegate {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kMaxCharacters = 80;

    // Added to the running scene; null without one.
    static TextBox* create();

    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void editBoxReturn(engine::EditBox* box) override;

    Scale9Button* getCancelButton() const { return cancelTextButton; }
    Scale9Button* getConfirmButton() const { return confirmTextButton; }

    shared::function<void(const std::string&)> textHandler;
    engine::EditBox* editBox = nullptr;

private:
    void onButtonClick(engine::Object* sender);

    Scale9Button* cancelTextButton = nullptr;
    Scale9Button* confirmTextButton = nullptr;
};

}  // namespace ui
