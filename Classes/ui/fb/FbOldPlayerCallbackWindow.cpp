/*
 * Shows a friend list under a heading and passes the chosen ids to the Facebook interface. The
 * mode is stored first, since it selects the heading, the list's button text, the note for an
 * empty list and the action taken on a click. The list reports back through onMenuClick, which
 * acts on the ids and closes the window.
 */
#include "ui/fb/FbOldPlayerCallbackWindow.h"

#include "FBInterface.h"
#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/Label.h"
#include "ui/Button.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/fb/FbOldPlayerList.h"

namespace ui::fb {

namespace {

constexpr int kInviteBack = 0;
constexpr int kGiftBack = 1;
constexpr float kCloseRaise = 30;

// Asked for modes from 2 upward only; 4 and above share the last text.
const char* emptyListKey(int mode) {
    if (mode == 2) return "facebook_send_tip2";
    if (mode == 3) return "facebook_send_tip3";
    return "facebook_send_tip4";
}

}  // namespace

FbOldPlayerCallbackWindow* FbOldPlayerCallbackWindow::open(const std::vector<entities::FbFriendInfo>& friends, int mode) {
    return openWindow<FbOldPlayerCallbackWindow>(friends, mode);
}

FbOldPlayerCallbackWindow* FbOldPlayerCallbackWindow::create(const std::vector<entities::FbFriendInfo>& friends, int mode) {
    auto* window = new FbOldPlayerCallbackWindow();
    if (!window->initWithList(friends, mode)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

bool FbOldPlayerCallbackWindow::initWithList(const std::vector<entities::FbFriendInfo>& friends, int listMode) {
    mode = listMode;
    // Loaded before the first sprite below that names a Facebook frame.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_FACEBOOK);
    if (!initWithBackground(FrameSprite::create("ui/facebook/bg1.png"), true, 22, 46)) return false;
    engine::Label* header = engine::Label::create(
        GameUtils::getLocalizedString(mode == kInviteBack ? "facebook_invite_friend_back" : "facebook_send_tip1"),
        "HelveticaNeue", 20, engine::Size(280, 0), engine::TextHAlignment::Left);
    header->setColor(engine::Rgb{240, 186, 82});
    header->setAnchorPoint(engine::Point(0.5f, 1));
    header->setPositionY(header->getContentSize().height + 150);
    addChild(header);
    list = FbOldPlayerList::create(friends, mode);
    if (!list) return false;
    list->setPositionY(-20);
    list->setCallback(shared::bind(&FbOldPlayerCallbackWindow::onMenuClick, this));
    addChild(list);
    if (friends.empty() && mode >= 2) {
        engine::Label* empty = engine::Label::create(GameUtils::getLocalizedString(emptyListKey(mode)), "HelveticaNeue", 22,
                                                     engine::Size(300, 0), engine::TextHAlignment::Center);
        empty->setColor(engine::Rgb{255, 255, 0});
        addChild(empty);
    }
    return true;
}

void FbOldPlayerCallbackWindow::onEnter() {
    BaseWindow::onEnter();
    // The shift is relative to the place the base class gave the button, so it has to follow
    // BaseWindow::onEnter; there may be no button at all.
    if (closeButton) closeButton->setPositionY(closeButton->getPositionY() + kCloseRaise);
}

void FbOldPlayerCallbackWindow::onMenuClick(std::string ids) {
    // An empty string means no id was chosen, and the window just closes. Modes other than 0 and 1
    // close it too, without a request, even when ids are given.
    if (!ids.empty()) {
        if (mode == kInviteBack) {
            FBInstance()->inviteFriendsBack(ids.c_str());
        } else if (mode == kGiftBack) {
            FBInstance()->sendGiftBack(ids.c_str());
        }
    }
    closeWindow(true);
}

}  // namespace ui::fb
