/*
 * Turns a list of number strings into a row of labels in one container and selects whichever label
 * lies under the frame. The layer takes the touches and forwards them to the scroll view, whose
 * scroll callback reselects and records the offset. After a release, pollSettled compares recorded
 * offsets until two agree, then setNodePos slides the container to the selected slot. The index in
 * values, the label's place and the container's x all follow one slot formula, so they have to
 * change together.
 */
#include "ui/ScrollLabel.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "SpriteFrameMgr.h"
#include "engine/CharMapLabel.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "shared/StringUtils.h"
#include "ui/DigitLabel.h"

namespace ui {

// The zeros stand for empty slots: two at each end let the first and last numbers reach the frame
// in the middle of the view.
const std::string scrollLabelPresetValues = "0,0,1,5,10,50,100,500,999,0,0";

namespace {

constexpr unsigned kDefaultMaximum = 20;
constexpr const char* kEmptySlot = "0";
const engine::Size kViewSize(535, 125);
constexpr float kLabelScale = 0.6f;

// The container's x that puts list index k under the frame.
float slotOffset(int k) { return -static_cast<float>(k - 2) * ScrollLabel::kSlotWidth; }

}  // namespace

ScrollLabel* ScrollLabel::create(ScrollNumberType type, unsigned max) {
    auto* wheel = new ScrollLabel();
    // Type and maximum are set before init, because init fills the list from them.
    wheel->numberType = type;
    wheel->maxValue = max == 0 ? kDefaultMaximum : max;
    if (!wheel->init()) {
        delete wheel;
        return nullptr;
    }
    wheel->autorelease();
    return wheel;
}

ScrollLabel* ScrollLabel::create(ScrollNumberType type) { return create(type, kDefaultMaximum); }

bool ScrollLabel::init() {
    if (!engine::Layer::init()) return false;
    clean();
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    fillValues();
    engine::Sprite* background = engine::Sprite::createWithFrameName("ui/common/scrolllabel_bg.png");
    selectionFrame = engine::Sprite::createWithFrameName("ui/common/scrolllabel_select.png");
    if (background == nullptr || selectionFrame == nullptr) return false;
    const engine::Size backgroundSize = background->getContentSize();
    background->setAnchorPoint(engine::Point(1, 0.5f));
    // Anchored at its right edge and moved right by half its width, the background ends up centred
    // on the layer's origin.
    background->setPositionX(backgroundSize.width / 2);
    addChild(background);
    setContentSize(backgroundSize);

    scrollView = engine::ScrollView::create(kViewSize);
    scrollView->setTouchMode(engine::TouchMode::OneByOne);
    scrollView->setDirection(engine::ScrollDirection::Horizontal);
    // The view takes no touches of its own; the layer's touch methods pass them on.
    scrollView->setTouchEnabled(false);
    scrollView->setDelegate(this);
    scrollView->setPosition(5 - backgroundSize.width / 2, -28);
    addChild(scrollView);

    const float width = static_cast<float>(values.size()) * kSlotWidth;
    container = engine::Node::create();
    container->setContentSize(engine::Size(width, backgroundSize.height / 2));
    scrollView->setContentSize(engine::Size(width, kViewSize.height));
    addValueLabels(container->getContentSize().height / 2);
    scrollView->setContainer(container);

    // This comes to x = 0, the middle of the background.
    selectionFrame->setPositionX(background->getPositionX() - backgroundSize.width / 2);
    addChild(selectionFrame);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    // Makes the first selection, without which setPublicNodePos would return early. updateHandler
    // is still empty during init, so no callback is made for it.
    getLayerByPostion();
    return true;
}

void ScrollLabel::fillValues() {
    if (numberType == SCROLL_NUMBER_PRESET) {
        values = shared::stringSplit(scrollLabelPresetValues, ',');
        return;
    }
    // A maximum of 3 gives 0, 0, 1, 2, 3, 0, 0, so in a range wheel the number n sits at index n +
    // 1.
    values = {kEmptySlot, kEmptySlot};
    for (unsigned value = 1; value <= maxValue; ++value) values.push_back(std::to_string(value));
    values.insert(values.end(), {kEmptySlot, kEmptySlot});
}

void ScrollLabel::addValueLabels(float height) {
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string shown = values[i] == kEmptySlot ? "" : values[i];
        engine::CharMapLabel* label = DigitLabel::create(shown, "ui/chars/scrolllabel_number.png", 31, 42, '0');
        // With the container at slotOffset(k), label k lies at 53 + 107k - 107(k - 2) = 267, the
        // middle of the 535-wide view.
        label->setPosition(53 + kSlotWidth * static_cast<float>(i), height);
        label->setScale(kLabelScale);
        label->setAnchorPoint(engine::Point(0.5f, 0.5f));
        valueLabels.push_back(label);
        container->addChild(label);
    }
}

void ScrollLabel::clean() {
    values.clear();
    valueLabels.clear();
}

int ScrollLabel::indexOf(const std::string& text) const {
    for (size_t k = 0; k < values.size(); ++k) {
        if (values[k] == text) return static_cast<int>(k);
    }
    return -1;
}

// A label is selected while the container is within about half a slot of that label's centred
// position. For index 4, slot is 3 and low is 321 - 160 = 161, so offsets from 161 up to but not
// including 267 select it, around the exact 214. When no label matches, selectedLabel keeps its
// previous value.
void ScrollLabel::getLayerByPostion() {
    const float offset = std::fabs(container->getPositionX());
    // Each value's first slot, looked up once: a wheel of a server's count limit holds tens of
    // thousands of values, and a search per label froze the window.
    std::unordered_map<std::string, int> firstIndex;
    // try_emplace keeps the first index of a repeated value, the same answer indexOf gives.
    for (size_t k = 0; k < values.size(); ++k) firstIndex.try_emplace(values[k], static_cast<int>(k));
    for (engine::CharMapLabel* label : valueLabels) {
        const auto found = firstIndex.find(label->getText());
        const int index = found == firstIndex.end() ? -1 : found->second;
        // Empty slots have empty text and get -1, so the slot > 0 test below passes them over.
        const int slot = label->getText().empty() ? -1 : index - 1;
        const float low = kSlotWidth * static_cast<float>(slot) - 160;
        if (slot > 0 && offset >= low && offset < low + kSlotWidth - 1) {
            label->setScale(1);
            selectedLabel = label;
            // Runs on each pass that finds a label, even when the selection is the same as before.
            if (updateHandler) updateHandler();
        } else {
            label->setScale(kLabelScale);
        }
    }
}

void ScrollLabel::setPublicNodePos(float value) {
    if (selectedLabel == nullptr) return;
    const int number = value < 1 ? 1 : static_cast<int>(value);
    const int k = indexOf(std::to_string(number));
    // A snap still running would go on moving the container away from the position set next.
    container->stopAllActions();
    // The fraction is dropped: 7.9 becomes 7, which a range wheel holds at index 8, so the
    // container goes to -(8 - 2) * 107 = -642.
    container->setPositionX(slotOffset(k < 0 ? number : k));
    getLayerByPostion();
}

int ScrollLabel::getValue() const { return selectedLabel ? std::atoi(selectedLabel->getText().c_str()) : 0; }

void ScrollLabel::setNodePos() {
    if (selectedLabel == nullptr) return;
    // Removes what is left of the drag: at -250 the selected label is index 4, whose exact place
    // is -214. The selection is worked out again when the move ends.
    const engine::Point target(slotOffset(indexOf(selectedLabel->getText())), container->getPositionY());
    container->runAction(engine::Sequence::create(engine::MoveTo::create(kSnapSeconds, target),
                                                  engine::CallFunction::create(this, &ScrollLabel::getLayerByPostion)));
}

void ScrollLabel::pollSettled(float) {
    // pollOffset is the offset saved at an earlier tick. If -300 was saved and the wheel is now at
    // -320, -320 is saved; a next tick still at -320 counts as settled, starts the snap and stops
    // the polling.
    if (lastOffset == pollOffset && moving) {
        setNodePos();
        moving = false;
        unschedule(&ScrollLabel::pollSettled);
        return;
    }
    pollOffset = lastOffset;
    moving = true;
}

void ScrollLabel::registerTouchHandler() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, getTouchPriority(), false);
}

void ScrollLabel::onExit() {
    // A layer that leaves the scene before the wheel settles must not go on polling.
    unschedule(&ScrollLabel::pollSettled);
    engine::Layer::onExit();
}

bool ScrollLabel::onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    // Accepts the touch wherever it lands. The moving flag lets pollSettled finish at its first
    // tick if the offset already matches.
    moving = true;
    scrollView->onTouchBegan(touch, event);
    return true;
}

void ScrollLabel::onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) { scrollView->onTouchMoved(touch, event); }

void ScrollLabel::onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    scrollView->onTouchEnded(touch, event);
    // Polling starts only after the release, since the view may still be gliding then.
    schedule(&ScrollLabel::pollSettled, kPollSeconds);
}

void ScrollLabel::onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) {
    scrollView->onTouchCancelled(touch, event);
}

void ScrollLabel::scrollViewDidScroll(engine::ScrollView* view) {
    const float offset = view->getContentOffset().x;
    engine::log("ismove=%i,offsetX=%f,m_offset=%f", moving ? 1 : 0, offset, lastOffset);
    // Selection reads the container's position, not lastOffset, which is kept for pollSettled
    // alone.
    getLayerByPostion();
    lastOffset = offset;
}

void ScrollLabel::scrollViewDidZoom(engine::ScrollView*) {}

}  // namespace ui
