#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace engine {
class Label;
}

namespace ui {
class Button;
class Scale9Button;
}  // namespace ui

namespace ui::guild {

// The bubble of another member: his facts, the friend actions and the duty actions the
// player's duty allows. It keeps the uid: once the member is gone its actions do nothing.
class MemberTips : public engine::Node {
public:
    struct DutyButtons {
        bool promoteShown = false;
        bool promoteEnabled = false;
        bool demoteShown = false;
        bool demoteEnabled = false;
        bool expelShown = false;
    };

    // Null when the uid is not in the member list.
    static MemberTips* create(unsigned int uid);
    virtual bool initWithTips(unsigned int uid);
    void onEnter() override;

    // What a member of the own duty may do to a member of the target duty.
    static DutyButtons dutyButtons(std::uint8_t ownDuty, std::uint8_t targetDuty);
    void onMemuClick(engine::Object* sender);

    std::uint32_t getUid() const { return uid; }
    Button* getChatButton() const { return icons[kChat]; }
    Button* getAddButton() const { return icons[kAdd]; }
    Button* getRemoveButton() const { return icons[kRemove]; }
    Button* getViewButton() const { return icons[kView]; }
    engine::Label* getAddCaption() const { return captions[kAdd]; }
    engine::Label* getRemoveCaption() const { return captions[kRemove]; }
    Scale9Button* getPromoteButton() const { return promoteButton; }
    Scale9Button* getDemoteButton() const { return demoteButton; }
    Scale9Button* getExpelButton() const { return expelButton; }

private:
    enum Icon : unsigned { kChat, kAdd, kRemove, kView, kIcons };

    void addLine(const std::string& text, float size, const engine::Rgb& colour);
    void addIcons();
    void showFriendState();
    void showDutyButtons();
    void setIconEnabled(Icon icon, bool on);
    void close();

    std::uint32_t uid = 0;
    engine::Node* content = nullptr;
    float height = 40;
    Button* icons[kIcons] = {};
    engine::Label* captions[kIcons] = {};
    Scale9Button* promoteButton = nullptr;
    Scale9Button* demoteButton = nullptr;
    Scale9Button* expelButton = nullptr;
};

}  // namespace ui::guild
