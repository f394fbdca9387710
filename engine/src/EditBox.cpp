/*
 * A text field node built from a label and an optional nine-slice background. A touch that begins
 * and ends inside the box opens editing; typed text is filtered and cut before it is stored, and
 * refreshLabel decides what the label shows. The delegate is told when editing begins, when typing
 * changes the text and when editing ends. The box is registered for touches from onEnter to
 * onExit.
 */
#include "engine/EditBox.h"

#include "engine/Director.h"
#include "engine/EditBoxDelegate.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace engine {

EditBox* EditBox::create(const Size& size, NineSlice* background) {
    auto* box = new EditBox();
    if (!box->initWithSize(size, background)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

EditBox::~EditBox() {
    // Gives back the references taken in initWithSize; either pointer may be null if no background
    // was given or the set-up stopped early.
    if (background_) background_->release();
    if (label_) label_->release();
}

bool EditBox::initWithSize(const Size& size, NineSlice* background) {
    if (!RgbaNode::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(size);
    if (background) {
        background_ = background;
        background_->retain();
        background_->setPreferredSize(size);
        background_->setAnchorPoint(Point(0, 0));
        background_->setPosition(Point(0, 0));
        addChild(background_);
    }
    label_ = Label::create("", fontName_, fontSize_);
    if (!label_) return false;
    label_->retain();
    label_->setAnchorPoint(Point(0, 0.5f));
    label_->setPosition(Point(0, size.height / 2));
    addChild(label_, 1);
    refreshLabel();
    return true;
}

void EditBox::refreshLabel() {
    if (!label_) return;
    // The placeholder is shown in its own colour and is not masked, even with the password flag.
    if (text_.empty()) {
        label_->setText(placeholder_);
        label_->setColor(placeholderColour_);
        return;
    }
    label_->setText(inputFlag_ == EditBoxInputFlag::Password ? EditBoxFilter::masked(text_) : text_);
    label_->setColor(fontColour_);
}

// Returns what the label shows, which may be the placeholder or asterisks rather than text_.
const std::string& EditBox::getDisplayedText() const { return label_->getText(); }

void EditBox::setText(const std::string& text) {
    text_ = text;
    refreshLabel();
}

void EditBox::setFont(const std::string& name, float size) {
    fontName_ = name;
    fontSize_ = size;
    label_->setFontName(name);
    label_->setFontSize(size);
}

void EditBox::setFontColor(const Rgb& colour) {
    fontColour_ = colour;
    refreshLabel();
}

void EditBox::setPlaceholder(const std::string& text) {
    placeholder_ = text;
    refreshLabel();
}

void EditBox::setPlaceholderFontColor(const Rgb& colour) {
    placeholderColour_ = colour;
    refreshLabel();
}

void EditBox::setInputFlag(EditBoxInputFlag flag) {
    inputFlag_ = flag;
    refreshLabel();
}

void EditBox::setColor(const Rgb& colour) {
    RgbaNode::setColor(colour);
    if (background_) background_->setColor(colour);
}

void EditBox::setOpacity(unsigned char opacity) {
    RgbaNode::setOpacity(opacity);
    if (background_) background_->setOpacity(opacity);
    if (label_) label_->setOpacity(opacity);
}

void EditBox::openEditing() {
    // Repeated calls do nothing until finishEditing, so the delegate hears of one beginning per
    // editing session.
    if (editing_) return;
    editing_ = true;
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::typeText(const std::string& typed) {
    openEditing();
    const std::string kept = EditBoxFilter::keepTypable(typed, inputMode_);
    // The limit applies to the joined text: with maxLength_ 5 and "abc" in the box, typing "def"
    // leaves "abcde". Typing into a full box changes nothing, so no change is reported.
    const std::string next = EditBoxFilter::cutToLength(text_ + kept, static_cast<size_t>(maxLength_));
    if (next == text_) return;
    setText(next);
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::finishEditing(bool withReturn) {
    if (!editing_) return;
    editing_ = false;
    // The delegate may remove the box; keep it alive until both calls are made.
    retain();
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
    // delegate_ is tested again because the call before may have cleared it.
    if (withReturn && delegate_) delegate_->editBoxReturn(this);
    release();
}

bool EditBox::isShownUpTheChain() const {
    // One hidden ancestor is enough to make the box count as hidden, whatever its own flag says.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool EditBox::holds(Touch* touch) const {
    const Point local = convertTouchToNodeSpace(touch);
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

bool EditBox::onTouchBegan(Touch* touch, TouchEvent*) {
    // Only one touch is followed at a time, and a negative trackedTouch_ means none, so touch ids
    // have to be zero or more.
    if (trackedTouch_ >= 0 || !enabled_ || !isShownUpTheChain() || !holds(touch)) return false;
    trackedTouch_ = touch->getId();
    return true;
}

void EditBox::onTouchMoved(Touch*, TouchEvent*) {}

void EditBox::onTouchEnded(Touch* touch, TouchEvent*) {
    if (touch->getId() != trackedTouch_) return;
    trackedTouch_ = -1;
    // The conditions are checked again because the box may have been hidden, disabled or left by
    // the finger since the touch began.
    if (enabled_ && isShownUpTheChain() && holds(touch)) openEditing();
}

void EditBox::onTouchCancelled(Touch* touch, TouchEvent*) {
    if (touch->getId() == trackedTouch_) trackedTouch_ = -1;
}

void EditBox::setTouchPriority(int priority) {
    priority_ = priority;
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    // Before registration it is enough to store the priority, since onEnter passes it on.
    if (dispatcher->isRegistered(this)) dispatcher->setPriority(this, priority);
}

void EditBox::onEnter() {
    Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, priority_, true);
    RgbaNode::onEnter();
}

void EditBox::onExit() {
    Director::getInstance()->getTouchDispatcher()->removeHandler(this);
    // With the handler removed, the end of a held touch may not arrive; forgetting it lets the box
    // take a new touch once it is entered again.
    trackedTouch_ = -1;
    RgbaNode::onExit();
}

}  // namespace engine
