/*
 * Makes a toggle out of two buttons laid over each other, one for each state, with just the
 * current state's button visible. A click on either one reaches onButtonClick, which derives the
 * new state from the sender, swaps the visible button and then calls the change handler. The touch
 * priority and the enabled flag are passed on to both buttons, so the hidden one is ready when it
 * appears. The buttons exist only after initWithImage has run, and most other methods use them
 * unchecked.
 */
#include "ui/CheckBox.h"

#include <algorithm>
#include <string>

#include "SpriteFrameMgr.h"
#include "engine/Sprite.h"
#include "ui/Button.h"

namespace ui {

namespace {

engine::Sprite* frameSprite(const std::string& name) { return engine::Sprite::createWithFrameName(name); }

}  // namespace

CheckBox* CheckBox::create(engine::Sprite* uncheckedNormal, engine::Sprite* uncheckedPressed,
                           engine::Sprite* uncheckedDisabled, engine::Sprite* checkedNormal,
                           engine::Sprite* checkedPressed, engine::Sprite* checkedDisabled,
                           const ChangeHandler& handler) {
    auto* box = new CheckBox();
    if (!box->initWithImage(uncheckedNormal, uncheckedPressed, uncheckedDisabled, checkedNormal, checkedPressed,
                            checkedDisabled, handler)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

CheckBox* CheckBox::create(engine::Sprite* uncheckedNormal, engine::Sprite* uncheckedPressed,
                           engine::Sprite* checkedNormal, engine::Sprite* checkedPressed, const ChangeHandler& handler) {
    // With no disabled sprites, a disabled box goes on showing its normal ones.
    return create(uncheckedNormal, uncheckedPressed, nullptr, checkedNormal, checkedPressed, nullptr, handler);
}

CheckBox* CheckBox::create(const ChangeHandler& handler, bool alternativeSkin) {
    // The frames are loaded first because the sprites below are looked up by frame name.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    // With the flag set, the first name becomes "ui/common/checkbox_unselected_n2.png".
    const std::string suffix = alternativeSkin ? "2.png" : ".png";
    return create(frameSprite("ui/common/checkbox_unselected_n" + suffix),
                  frameSprite("ui/common/checkbox_unselected_p" + suffix),
                  frameSprite("ui/common/checkbox_selected_n" + suffix),
                  frameSprite("ui/common/checkbox_selected_p" + suffix), handler);
}

bool CheckBox::initWithImage(engine::Sprite* uncheckedNormal, engine::Sprite* uncheckedPressed,
                             engine::Sprite* uncheckedDisabled, engine::Sprite* checkedNormal,
                             engine::Sprite* checkedPressed, engine::Sprite* checkedDisabled,
                             const ChangeHandler& handler) {
    if (!engine::Node::init()) return false;
    changeHandler = handler;
    checkedButton = Button::create(checkedNormal, checkedPressed, checkedDisabled,
                                   shared::bind(&CheckBox::onButtonClick, this));
    uncheckedButton = Button::create(uncheckedNormal, uncheckedPressed, uncheckedDisabled,
                                     shared::bind(&CheckBox::onButtonClick, this));
    addChild(checkedButton);
    addChild(uncheckedButton);
    const engine::Size& a = checkedButton->getContentSize();
    const engine::Size& b = uncheckedButton->getContentSize();
    // The box covers the larger button on each axis: 40x30 and 36x34 give 40x34, with both buttons
    // placed at (20, 17).
    const engine::Size size(std::max(a.width, b.width), std::max(a.height, b.height));
    setContentSize(size);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    checkedButton->setPosition(size.width / 2, size.height / 2);
    uncheckedButton->setPosition(size.width / 2, size.height / 2);
    checkedButton->setEnabled(enabled);
    uncheckedButton->setEnabled(enabled);
    showState();
    return true;
}

// The setter gives both buttons the same priority, so one can answer for the pair.
int CheckBox::getTouchPriority() const { return checkedButton->getTouchPriority(); }

void CheckBox::setTouchPriority(int priority) {
    checkedButton->setTouchPriority(priority);
    uncheckedButton->setTouchPriority(priority);
}

void CheckBox::setChecked(bool on) {
    if (checked == on) return;
    checked = on;
    showState();
}

void CheckBox::setEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    checkedButton->setEnabled(on);
    uncheckedButton->setEnabled(on);
}

// The unchecked button turns the box on and the checked one turns it off. The state changes before
// the handler runs, so the handler reads the new value from isChecked. Touches reach just the
// visible button, since a hidden one refuses them; activating the hidden one from code leaves the
// state as it is but still calls the handler.
void CheckBox::onButtonClick(engine::Object* sender) {
    setChecked(sender == uncheckedButton);
    if (changeHandler) changeHandler(this);
}

// The two flags are opposites, so exactly one button shows.
void CheckBox::showState() {
    checkedButton->setVisible(checked);
    uncheckedButton->setVisible(!checked);
}

}  // namespace ui
