/*
 * Declares a window that takes a new guild name, sends it on confirm and learns the outcome in
 * onRename.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/EditBoxDelegate.h"
#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class EditBox;
}
namespace ui {
class Scale9Button;
}

namespace ui::guild {

// Renaming the guild for 1000 diamonds.
class RenameWindow : public BaseWindow, public engine::EditBoxDelegate {
public:
    // Compared with the player's diamonds before the request. The request itself carries only the
    // name, so changing this value changes just the local check.
    static constexpr std::uint32_t kPrice = 1000;

    static RenameWindow* open();
    static RenameWindow* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    void onConfirm(engine::Object* sender);
    void onCancel(engine::Object* sender);
    void onRename(std::uint8_t result);

    engine::EditBox* getNameBox() const { return nameBox; }
    Scale9Button* getConfirmButton() const { return confirmButton; }
    Scale9Button* getCancelButton() const { return cancelButton; }

private:
    void addText(const char* key, float size, float y, const engine::Rgb& colour);

    // Set by init and null before it, as are the two buttons.
    engine::EditBox* nameBox = nullptr;
    Scale9Button* confirmButton = nullptr;
    Scale9Button* cancelButton = nullptr;
    // Held by pointer so onExit can end the subscription while the window object still exists.
    std::unique_ptr<shared::AutoObserver> enterObserver;
};

}  // namespace ui::guild
