#pragma once

#include <cstdint>

#include "engine/Layer.h"

namespace engine {
class Label;
}
namespace entities {
struct MailInfo;
}
namespace ui {
class Button;
class LayoutBox;
}  // namespace ui

namespace ui::mail {

// The right side of the mail window: the mail on view with its attachments, take and delete.
class MailView : public engine::Layer {
public:
    static MailView* create();
    bool init() override;

    // Shows the mail the service holds under the id; an id it no longer knows empties the view.
    void initWithMailId(std::uint32_t mailId);
    void clearPanle();
    void onMenuClick(engine::Object* sender);

    std::uint32_t getMailId() const { return mailId; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    engine::Label* getContentLabel() const { return contentLabel; }
    LayoutBox* getAttachmentBox() const { return attachmentBox; }
    Button* getDeleteButton() const { return deleteButton; }
    Button* getTakeButton() const { return takeButton; }

private:
    Button* createButton(const char* normal, const char* pressed);
    void setButtons(bool hasAttachments);
    void addAttachments(const entities::MailInfo& mail);

    engine::Label* titleLabel = nullptr;
    engine::Label* contentLabel = nullptr;
    LayoutBox* attachmentBox = nullptr;
    Button* deleteButton = nullptr;
    Button* takeButton = nullptr;
    std::uint32_t mailId = 0;
};

}  // namespace ui::mail
