/*
 * Builds a chat button with a sliding panel of three text lines and keeps both in step with the
 * friends service. init creates the nodes, attaches to the service's two events if the service
 * exists, and fills the lines once. After that chatEvent rewrites the lines and lastChatEvent
 * updates the glow on the button, with ChatLineText doing the work for both. The button opens the
 * friend window on its world tab.
 */
#include "scene/main/ChatLayer.h"

#include "SpriteFrameMgr.h"
#include "dal/Friends.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "scene/main/ChatLineText.h"
#include "shared/function.h"
#include "ui/Button.h"
#include "ui/MaskRectNode.h"
#include "ui/friends/FriendWindow.h"

namespace scene::main {

namespace {
constexpr float kPanelWidth = 460;
constexpr float kPanelHeight = 97;
constexpr float kClipHeight = 93;
constexpr float kLabelX = 50;
}  // namespace

ChatLayer* ChatLayer::create() {
    auto* layer = new ChatLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ChatLayer::init() {
    if (!engine::Layer::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAIN);
    // The background and the lines hang on this node, apart from the button, so setToolBarState
    // can slide them while the button stays put.
    panel = engine::Node::create();
    panel->setAnchorPoint(engine::Point(0, 0));
    chatButton = ui::Button::create("scene/main/menu/btn_chat_n.png", "scene/main/menu/btn_chat_p.png",
                                    shared::bind(&ChatLayer::onMenuClick, this));
    engine::NineSlice* background = engine::NineSlice::createWithFrameName("scene/main/menu/chat_bg.png");
    if (!chatButton || !background) return false;
    chatButton->setScaleY(-1);
    engine::Size button = chatButton->getContentSize();
    glow = engine::Sprite::create();
    glow->setScale(0.6f);
    glow->setVisible(false);
    glow->setPosition(engine::Point(button.width / 2 - 6, button.height / 2 - 6));
    chatButton->addChild(glow);
    background->setContentSize(engine::Size(kPanelWidth, kPanelHeight));
    background->setAnchorPoint(engine::Point(0, 0.5f));
    // Starts the background 2 units past the button's right edge: a button 80 wide at x 0 gives 0
    // + 40 + 2 = 42.
    background->setPosition(engine::Point(chatButton->getPositionX() + button.width / 2 + 2, kPanelHeight / 2));
    panel->addChild(background);
    // Limits the lines to a height of 93, a little less than the panel's 97, so long messages
    // don't spill over it.
    ui::MaskRectNode* clip = ui::MaskRectNode::create(engine::Rect(0, 0, kPanelWidth + 100, kClipHeight));
    for (int i = 0; i < 3; ++i) {
        engine::Label* label = engine::Label::create("", "HelveticaNeue", 24, engine::Size(kPanelWidth, 0),
                                                     engine::TextHAlignment::Left, engine::TextVAlignment::Bottom);
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPositionX(kLabelX);
        clip->addChild(label);
        labels.push_back(label);
    }
    panel->addChild(clip);
    addChild(chatButton);
    panel->setPositionY(-kPanelHeight / 2);
    addChild(panel);
    setContentSize(engine::Size(button.width + kPanelWidth, kPanelHeight + button.height));
    if (dal::gFriends) {
        dal::gFriends->chatEvent.attach(shared::bind_observer(&ChatLayer::onChatUpdate, this, observer));
        dal::gFriends->lastChatEvent.attach(shared::bind_observer(&ChatLayer::onChatReceiveUpdate, this, observer));
    }
    // Fills the lines with what the service already holds instead of waiting for the next event.
    // The type passed has no effect, as onChatUpdate ignores it.
    onChatUpdate(entities::CHAT_WORLD);
    return true;
}

void ChatLayer::setVisible(bool visible) {
    chatButton->setVisible(visible);
    panel->setVisible(visible);
}

void ChatLayer::setToolBarState(bool shown) {
    float height = chatButton->getContentSize().height;
    // Ends a slide still under way, so that two moves never pull the panel to different heights.
    // With a button 80 high the targets are -40 and 160.
    panel->stopAllActions();
    panel->runAction(engine::MoveTo::create(kSlideSeconds, engine::Point(0, shown ? -height / 2 : 2 * height)));
}

void ChatLayer::onChatUpdate(entities::ChatType /*type*/) { ChatLineText::fill(labels); }

void ChatLayer::onChatReceiveUpdate() { ChatLineText::updateGlow(glow); }

void ChatLayer::onMenuClick(engine::Object* sender) {
    if (sender == chatButton) ui::friends::FriendWindow::open(ui::friends::FRIEND_TAB_WORLD, 0);
}

}  // namespace scene::main
