/*
 * Shows one of two columns in a frame: a login button for a character not signed in through
 * Facebook, or invite and logout buttons for one that is. init chooses the column, whose builder
 * returns its height, and that height centres the column and sizes the frame. The buttons share
 * onMenuClick, which tells them apart by tag and closes the window after whichever action it took.
 */
#include "ui/fb/FbWindow.h"

#include <iterator>

#include "FBInterface.h"
#include "GameUtils.h"
#include "SDKInterface.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/ServerListLoader.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "entities/AreaInfo.h"
#include "ui/Button.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"

namespace ui::fb {

namespace {

constexpr float kInset = 30;
constexpr float kGap = 20;
constexpr float kNoteBelowButton = 50;
constexpr float kFrameMargin = 80;
constexpr float kCloseBeyond = 20;

// With no character loaded this is false, so the login column is shown.
bool isFacebookAccount() { return dal::gCharacter && dal::gCharacter->loginSdkName == "fb"; }

engine::Label* columnLabel(const char* key, float size, float width) {
    engine::Label* label = engine::Label::create(GameUtils::getLocalizedString(key), "HelveticaNeue", size,
                                                 engine::Size(width, 0), engine::TextHAlignment::Center);
    // Hung from its top edge, so a label's y is where it starts and y minus its height is where it
    // ends; the column builders rely on this.
    label->setAnchorPoint(engine::Point(0.5f, 1));
    return label;
}

}  // namespace

FbWindow* FbWindow::open() {
    // Both sets are loaded before the window is made, since createBtn takes its background from
    // the welcome frames and its button from the Facebook ones.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_FACEBOOK);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_WELCOME);
    return openWindow<FbWindow>();
}

FbWindow* FbWindow::create() { return engine::createAutoreleased<FbWindow>(); }

Button* FbWindow::getButton(Tag tag) const {
    // A negative tag turns into a huge unsigned index and fails the range test like one that is
    // too large.
    const auto index = static_cast<std::size_t>(tag);
    return index < std::size(buttons) ? buttons[index] : nullptr;
}

engine::Node* FbWindow::createBtn(const char* textKey, Tag tag) {
    engine::Node* holder = engine::Node::create();
    engine::Sprite* background = FrameSprite::create("scene/welcome/enter_btn_bg2.png");
    const engine::Size size = background->getContentSize();
    holder->setContentSize(size);
    // Like the labels, the holder hangs from its top edge, so the builders can stack both in the
    // same way.
    holder->setAnchorPoint(engine::Point(0.5f, 1));
    background->setPosition(size.width / 2, size.height / 2);
    holder->addChild(background);
    Button* button = Button::create(FrameSprite::create("ui/facebook/btn_n.png"), FrameSprite::create("ui/facebook/bnt_p.png"),
                                    shared::bind(&FbWindow::onMenuClick, this));
    button->setTag(tag);
    button->setPosition(background->getPositionX() + 35, background->getPositionY() + 3);
    holder->addChild(button);
    engine::Label* text = engine::Label::create(GameUtils::getLocalizedString(textKey), "HelveticaNeue", 22);
    text->setPosition(button->getPosition());
    holder->addChild(text);
    // There is no range test here, so a new tag must stay below the size of the array.
    buttons[tag] = button;
    return holder;
}

float FbWindow::buildBindColumn(engine::Node* column) {
    engine::Sprite* tip = FrameSprite::create("ui/facebook/tip.png");
    tip->setAnchorPoint(engine::Point(0.5f, 1));
    column->addChild(tip);
    engine::Node* login = createBtn("facebook_login_facebook", TAG_LOGIN);
    login->setPositionY(-tip->getContentSize().height - kGap);
    column->addChild(login);
    engine::Label* note = columnLabel("facebook_bind_tip1", 20, 0);
    note->setColor(engine::Rgb{132, 134, 132});
    // Below the button's centre: the holder hangs from its top edge.
    note->setPositionY(login->getPositionY() - login->getContentSize().height / 2 - kNoteBelowButton);
    column->addChild(note);
    // Positions run downward from 0, so the negated y plus the last height is the column's full
    // height. A tip 100 high and a holder 60 high put the login at -120 and the note at -200; a
    // note 24 high gives 224.
    return -note->getPositionY() + note->getContentSize().height;
}

float FbWindow::buildFacebookColumn(engine::Node* column) {
    engine::Label* gift = columnLabel("facebook_invite_gift", 22, 540);
    column->addChild(gift);
    engine::Node* invite = createBtn("facebook_invite_friend", TAG_INVITE);
    invite->setPositionY(-gift->getContentSize().height - kGap);
    column->addChild(invite);
    engine::Node* logout = createBtn("facebook_logout", TAG_LOGOUT);
    logout->setPositionY(invite->getPositionY() - invite->getContentSize().height - kGap);
    column->addChild(logout);
    // With a text 50 high and holders 60 high, invite starts at -70 and logout at -150, giving
    // 210.
    return -logout->getPositionY() + logout->getContentSize().height;
}

bool FbWindow::init() {
    if (!BaseWindow::init()) return false;
    frame = engine::NineSlice::createWithFrameName("ui/common/mini_tipframe.png", engine::Rect(kInset, kInset, kInset, kInset));
    // Falls back to a plain slice, so that the sizing below and onEnter have a frame to work with.
    if (!frame) frame = engine::NineSlice::create();
    addChild(frame);
    engine::Node* column = engine::Node::create();
    const float height = isFacebookAccount() ? buildFacebookColumn(column) : buildBindColumn(column);
    // The column hangs down from its origin, so raising it by half its height centres it on the
    // window.
    column->setPositionY(height / 2);
    addChild(column, 1);
    // Low content gets a fixed frame height; otherwise the frame is kFrameMargin taller than the
    // column, so 224 becomes 304.
    frame->setPreferredSize(engine::Size(kFrameWidth, height < kLowContent ? kLowFrameHeight : height + kFrameMargin));
    return true;
}

void FbWindow::onEnter() {
    BaseWindow::onEnter();
    // Keeps a close button that already exists, whether from the base class or from an earlier
    // entry.
    if (closeButton) return;
    closeButton = Button::create(FrameSprite::create("ui/common/close_n.png"), FrameSprite::create("ui/common/close_p.png"),
                                 shared::bind(&FbWindow::onMenuClick, this));
    closeButton->setClickRegionFactor(1.5f, DIRECTION_CENTER);
    // The button goes just beyond the frame's upper right corner, so this needs the size set in
    // init.
    const engine::Size size = frame->getContentSize();
    closeButton->setPosition(size.width / 2 + kCloseBeyond, size.height / 2 + kCloseBeyond);
    addChild(closeButton, 2);
}

void FbWindow::onMenuClick(engine::Object* sender) {
    if (sender != closeButton) {
        const int tag = static_cast<engine::Node*>(sender)->getTag();
        // The account is looked up again at the click. If it has changed since the column was
        // built, the tag matches no branch and the window only closes.
        if (isFacebookAccount()) {
            if (tag == TAG_INVITE) {
                const auto* list = dal::ServerListLoader::getInstance();
                // Without a server list or a selected area the invitation carries area id 0.
                const entities::AreaInfo* area = list ? list->getSelectedAreaInfo() : nullptr;
                FBInstance()->inviteFriends(area ? area->id : 0);
            } else if (tag == TAG_LOGOUT) {
                FBInstance()->clearCache();
                SDKInterface::clearCache();
                // Both caches are cleared before the account is told to log out, and they are
                // cleared even when there is no SDK instance.
                if (SDKInterface* account = sdkInstance()) account->setLogout();
            }
        } else if (tag == TAG_LOGIN) {
            FBInstance()->bindFbAccount();
        }
    }
    closeWindow(true);
}

}  // namespace ui::fb
