/*
 * Declares a window that takes a member's nickname, requests the transfer on confirm and receives
 * the result in onTransfer.
 */
#pragma once

#include <cstdint>
#include <memory>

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

// Handing the chairmanship to another member, named by nickname.
class TransferWindow : public BaseWindow, public engine::EditBoxDelegate {
public:
    static TransferWindow* open();
    static TransferWindow* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void editBoxReturn(engine::EditBox* box) override;

    void onConfirm(engine::Object* sender);
    void onCancel(engine::Object* sender);
    void onTransfer(std::uint8_t result);

    engine::EditBox* getNameBox() const { return nameBox; }
    Scale9Button* getConfirmButton() const { return confirmButton; }

private:
    // Assigned in init together with the buttons; getNameBox returns null before that.
    engine::EditBox* nameBox = nullptr;
    Scale9Button* confirmButton = nullptr;
    Scale9Button* cancelButton = nullptr;
    // Exists only between onEnter and onExit, which bounds the time in which a transfer result can
    // reach this window.
    std::unique_ptr<shared::AutoObserver> enterObserver;
};

}  // namespace ui::guild
