#pragma once

#include "ui/BaseWindow.h"

namespace engine {
class NineSlice;
class Node;
}  // namespace engine

namespace ui::fb {

// The main menu's Facebook dialog: bind an account, or invite friends and log out. Built on the
// plain window set-up, so the window registry does not see it.
class FbWindow : public BaseWindow {
public:
    enum Tag { TAG_LOGIN = 0, TAG_INVITE = 2, TAG_LOGOUT = 3 };
    static constexpr float kFrameWidth = 600;
    static constexpr float kLowFrameHeight = 250;
    static constexpr float kLowContent = 171;

    static FbWindow* open();
    static FbWindow* create();
    bool init() override;
    void onEnter() override;

    void onMenuClick(engine::Object* sender);
    engine::NineSlice* getFrame() const { return frame; }
    Button* getButton(Tag tag) const;

private:
    engine::Node* createBtn(const char* textKey, Tag tag);
    float buildBindColumn(engine::Node* column);
    float buildFacebookColumn(engine::Node* column);

    engine::NineSlice* frame = nullptr;
    Button* buttons[4] = {};
};

}  // namespace ui::fb
