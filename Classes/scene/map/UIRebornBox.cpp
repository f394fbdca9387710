/*
 * Builds and runs a modal box with a revive, a cancel and a close button, and reports the pressed
 * one through a callback. The static confirm functions create the box, let initWithType assemble
 * it and hand it to show, which attaches it to the running scene. All three buttons lead to
 * onMenuItemClick, which reads the answer from the button's tag, removes the box and then calls
 * back. Touches beside the frame only make it pop again.
 */
#include "scene/map/UIRebornBox.h"

#include <algorithm>

#include "SpriteFrameMgr.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/NineSlice.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "ui/Button.h"
#include "ui/DirectionType.h"
#include "ui/TipBox.h"

namespace scene::map {

namespace {
constexpr float kCap = 30;
constexpr float kLabelWidth = 350;
constexpr std::uint8_t kDimOpacity = 64;

}  // namespace

void UIRebornBox::confirm(const char* text, const Callback& callback, bool dim) { confirm(createLabel(text), callback, dim); }

void UIRebornBox::confirm(engine::Node* content, const Callback& callback, bool dim) {
    auto* box = new UIRebornBox();
    // With null content or no frame image the box is dropped here and the callback is never
    // called, so a caller must not count on an answer.
    if (!box->initWithType(content, callback, dim)) {
        delete box;
        return;
    }
    box->autorelease();
    box->show();
}

engine::Node* UIRebornBox::createLabel(const char* text) {
    engine::Label* label = engine::Label::create(text ? text : "", "HelveticaNeue-Bold", 18, engine::Size(kLabelWidth, 0),
                                                 engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    engine::Node* node = engine::Node::create();
    const engine::Size size = label->getContentSize();
    // The node is 10 higher than the text and the label is centred in it: a text 44 high gives a
    // node of 54 with the label at y 27.
    node->setContentSize(engine::Size(size.width, size.height + 10));
    label->setPosition(size.width / 2, (size.height + 10) / 2);
    node->addChild(label);
    return node;
}

bool UIRebornBox::initWithType(engine::Node* content, const Callback& resultCallback, bool dim) {
    // Both sheets are requested before the frames and buttons further down look up their pictures.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAP);
    if (!engine::Layer::init() || !content) return false;
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    setContentSize(window);
    // The mask and the frame get no position of their own, so where they appear follows from this
    // placement of the layer.
    setPosition(window.width / 2, window.height / 2);
    setTouchPriority(kTouchPriority);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    callback = resultCallback;
    if (dim) {
        engine::Sprite* mask = engine::Sprite::create();
        mask->setTextureRect(engine::Rect(0, 0, window.width, window.height));
        mask->setColor(engine::colours::black);
        mask->setOpacity(kDimOpacity);
        addChild(mask);
    }
    frame = ui::TipBox::frameOf("ui/common/mini_tipframe.png", kCap);
    if (!frame) return false;
    frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size inner = content->getContentSize();
    // Content 350 wide would need 410, so the minimum of 520 applies; content 40 high gives a
    // frame 175 high.
    frame->setPreferredSize(engine::Size(std::max(inner.width + 60, kMinFrameWidth), inner.height + 75 + 60));
    addChild(frame);
    // Taken now: a touch during the opening pop would keep a shrunken frame.
    frameScale = frame->getScale();
    const engine::Size size = frame->getContentSize();
    closeButton = ui::Button::create(engine::Sprite::createWithFrameName("ui/common/tip_close_n.png"),
                                     engine::Sprite::createWithFrameName("ui/common/tip_close_p.png"),
                                     shared::bind(&UIRebornBox::onMenuItemClick, this));
    closeButton->setPosition(size.width - 18, size.height - 18);
    closeButton->setTag(REBORN_BOX_CLOSE);
    // One below the layer's own priority, so the close button does not tie with a layer that
    // claims every touch it is offered.
    closeButton->setTouchPriority(kTouchPriority - 1);
    closeButton->setClickRegionFactor(1.5f, ::DIRECTION_CENTER);
    frame->addChild(closeButton);
    rebornItem = engine::MenuItemImage::create("scene/map/btn_reborn_n.png", "scene/map/btn_reborn_p.png", this,
                                               &UIRebornBox::onMenuItemClick);
    rebornItem->setTag(REBORN_BOX_REBORN);
    cancelItem = engine::MenuItemImage::create("scene/map/btn_cancel_n.png", "scene/map/btn_cancel_p.png", this,
                                               &UIRebornBox::onMenuItemClick);
    cancelItem->setTag(REBORN_BOX_CANCEL);
    engine::Menu* menu = engine::Menu::create(rebornItem, cancelItem, nullptr);
    menu->setTouchPriority(kTouchPriority);
    menu->alignHorizontally(40);
    menu->setAnchorPoint(engine::Point(0, 0));
    menu->setPosition(size.width / 2, 55);
    frame->addChild(menu);
    content->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The frame is 135 higher than the content, so with this shift the content's lower edge lies
    // 102.5 above the frame's bottom whatever its height, which leaves room for the buttons at 55.
    content->setPosition(size.width / 2, size.height / 2 + 35);
    frame->addChild(content);
    return true;
}

void UIRebornBox::show() {
    pop(1);
    // Without a running scene nothing takes the box over, and the autorelease from confirm lets it
    // go.
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) running->addChild(this);
}

void UIRebornBox::pop(int times) { ui::TipBox::popFrame(frame, times); }

void UIRebornBox::registerTouchHandler() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, getTouchPriority(), true);
}

bool UIRebornBox::onTouchBegan(engine::Touch* touch, engine::TouchEvent* /*event*/) {
    // The touch is converted to the frame's own space, so the rectangle starts at zero and holds
    // at any scale of the frame.
    const engine::Rect inside(engine::Point(), frame->getContentSize());
    if (inside.containsPoint(frame->convertTouchToNodeSpace(touch))) return true;
    // A pop still running is cut off and may leave the frame at an in-between scale, so the
    // resting scale is restored before the new pop starts.
    frame->stopAllActions();
    frame->setScale(frameScale);
    pop(2);
    return true;
}

void UIRebornBox::onMenuItemClick(engine::Object* sender) {
    const auto state = static_cast<UIRebornBoxState>(static_cast<engine::Node*>(sender)->getTag());
    engine::Audio::getInstance()->playEffect(state != REBORN_BOX_CLOSE ? "sound/btn_click.mp3" : "sound/btn_close.mp3");
    // Taken into a local because the member dies with the box. The member is then emptied, so a
    // second click would find nothing to call.
    const Callback result = std::move(callback);
    callback = Callback();
    // The box may be freed here; the callback may open another one.
    removeFromParent();
    if (result) result(state);
}

}  // namespace scene::map
