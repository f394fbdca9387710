/*
 * Declares a window that gathers a mail's title and content and can itself serve as the delegate
 * of its edit boxes. Its child nodes are held as plain pointers that start null, so the inline
 * getters return null until the nodes have been assigned. Its two observers differ in lifetime:
 * one can be replaced while the window exists, the other lives exactly as long as the window.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/EditBoxDelegate.h"
#include "shared/AutoObserver.h"
#include "shared/Retainer.h"
#include "ui/BaseWindow.h"

namespace engine {
class EditBox;
class Label;
}  // namespace engine

namespace ui {
class Button;
class Scale9Button;
class TextBox;
}  // namespace ui

namespace ui::guild {

// A mail to every member of the guild, for a shown fee of 50 diamonds.
class MailWindow : public BaseWindow, public engine::EditBoxDelegate {
public:
    // Measured in bytes, unlike the character limit below. With three-byte UTF-8 characters, 511
    // bytes hold 170 of them.
    static constexpr std::size_t kTitleBytes = 511;
    static constexpr int kContentCharacters = 200;

    static MailWindow* open();
    static MailWindow* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void editBoxReturn(engine::EditBox* box) override;

    void openTextBox(engine::Object* sender);
    void onMailContent(const std::string& text);
    void onSend(engine::Object* sender);
    void onCancel(engine::Object* sender);
    void onMail(std::uint8_t result);

    engine::EditBox* getTitleBox() const { return titleBox; }
    engine::EditBox* getRecipientBox() const { return recipientBox; }
    engine::Label* getContentLabel() const { return contentLabel; }
    Button* getContentButton() const { return contentButton; }
    Scale9Button* getSendButton() const { return sendButton; }
    Scale9Button* getCancelButton() const { return cancelButton; }
    TextBox* getTextBox() const;

private:
    void addTitleLine();
    void addContent();

    engine::EditBox* recipientBox = nullptr;
    engine::EditBox* titleBox = nullptr;
    engine::Label* feeLabel = nullptr;
    engine::Label* contentLabel = nullptr;
    Button* contentButton = nullptr;
    Scale9Button* sendButton = nullptr;
    Scale9Button* cancelButton = nullptr;
    shared::Retainer textBox;
    // Null until created, and can be dropped without destroying the window.
    std::unique_ptr<shared::AutoObserver> enterObserver;
    shared::AutoObserver observer;
};

}  // namespace ui::guild
