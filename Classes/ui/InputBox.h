#pragma once

#include "engine/EditBoxDelegate.h"
#include "engine/Node.h"

namespace engine {
class EditBox;
class Sprite;
}  // namespace engine

namespace ui {

// A single-line field over a background image, the edit area inset by margins on each side;
// optionally masked, or lower-cased once editing ends (for account-style names).
class InputBox : public engine::Node, public engine::EditBoxDelegate {
public:
    static InputBox* createWithBackground(engine::Sprite* background, const engine::Size& margins);
    static InputBox* createWithBackground(const char* file, const engine::Size& margins);

    using engine::Node::init;
    bool initWithBackground(engine::Sprite* background, const engine::Size& margins);
    void setPasswordMode(bool on);
    void setAllLowercaseMode(bool on);

    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    engine::EditBox* editBox = nullptr;

private:
    bool passwordMode = false;
    bool lowercaseMode = false;
};

}  // namespace ui
