/*
 * Declares a window that is also the delegate of its own edit box, so typing events and the
 * server's answer arrive at the same object. The limits are public constants used for both the
 * label colours and the checks. The refusal check is static and needs no open window.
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
class Label;
}  // namespace engine

namespace ui {
class Button;
}

namespace ui::guild {

// Founding a guild: a name, level 25 and 500,000 gold.
class CreateGuildWindow : public BaseWindow, public engine::EditBoxDelegate {
public:
    // Both limits are inclusive: a character with exactly these amounts passes.
    static constexpr std::uint16_t kNeedLevel = 25;
    static constexpr std::uint32_t kNeedGold = 500000;

    static CreateGuildWindow* open();
    static CreateGuildWindow* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    // The toast of the first failing check, or empty when the name may be sent.
    static std::string refusal(const std::string& name);
    void onCreateClick(engine::Object* sender);
    void onCreate(std::uint8_t result);

    Button* getCreateButton() const { return createButton; }
    engine::EditBox* getNameBox() const { return nameBox; }
    engine::Label* getLevelNeed() const { return levelNeed; }
    engine::Label* getGoldNeed() const { return goldNeed; }

private:
    // The text argument is a localisation key, not finished text. The label is returned so that
    // the caller can move it sideways from the centre.
    engine::Label* addLine(const char* text, float y);

    Button* createButton = nullptr;
    engine::Label* placeholder = nullptr;
    engine::EditBox* nameBox = nullptr;
    engine::Label* levelNeed = nullptr;
    engine::Label* goldNeed = nullptr;
    // Exists between onEnter and onExit only.
    std::unique_ptr<shared::AutoObserver> enterObserver;
};

}  // namespace ui::guild
