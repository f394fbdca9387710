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

// A second editor of the guild notice; the home tab edits it through a text box instead.
class NoticeWindow : public BaseWindow, public engine::EditBoxDelegate {
public:
    static NoticeWindow* open();
    static NoticeWindow* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void editBoxReturn(engine::EditBox* box) override;

    void onConfirm(engine::Object* sender);
    void onCancel(engine::Object* sender);
    void onPlacard(std::uint8_t result);

    engine::EditBox* getEditBox() const { return editBox; }

private:
    engine::EditBox* editBox = nullptr;
    std::unique_ptr<shared::AutoObserver> enterObserver;
};

}  // namespace ui::guild
