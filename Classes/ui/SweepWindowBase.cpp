/*
 * Builds the widgets of a sweep window and switches them between an idle and a running state. A
 * derived class first calls initSweepWindow, then adds its lines and buttons, and only then may
 * use showLayout or showRunning, which dereference those widgets. While a sweep runs, a one-second
 * schedule calls the derived uiUpdate, which can feed its numbers back through showRunning; that
 * call ends the schedule once the sweep has expired. Clicks and the finish confirmation go to the
 * derived class's overrides.
 */
#include "ui/SweepWindowBase.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "GameUtils.h"
#include "engine/CharMapLabel.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NineSlice.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "shared/MachTimer.h"
#include "ui/Button.h"
#include "ui/DiamondPrice.h"
#include "ui/DigitLabel.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollBar.h"
#include "ui/SweepResultList.h"
#include "ui/SweepRulesPanel.h"

namespace ui {

namespace {

constexpr const char* kFont = "HelveticaNeue";
constexpr float kFontSize = 20;
constexpr float kRepeat = 0.1f;
constexpr float kButtonsY = -165;
constexpr float kLineX = 7;
constexpr float kFirstLineY = 96;
constexpr float kLineStep = 35;
constexpr float kGap = 5;
const engine::Size kInputSize(130, 50);
const engine::Size kBoxSize(250, 120);
constexpr const char* kLinesFrame = "ui/common/long_num_bg.png";

engine::Label* leftLabel(const std::string& content, float x, float y) {
    engine::Label* label = engine::Label::create(content, kFont, kFontSize);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(x, y);
    return label;
}

engine::Sprite* leftImage(const char* frame, float x, float y) {
    engine::Sprite* image = FrameSprite::create(frame);
    image->setAnchorPoint(engine::Point(0, 0.5f));
    image->setPosition(x, y);
    return image;
}

// Measured in the parent's coordinates, so it suits siblings. The node needs its final text,
// anchor and position before the call, as later changes do not move what was placed beside it.
float rightOf(const engine::Node* node) { return node->getBoundingBox().maxX() + kGap; }

}  // namespace

// A time already past is priced like 0 seconds. By the declared formula, 125 seconds hold 2 whole
// minutes and cost 2 * 5 + 5 = 15, while 0 seconds still cost 5.
unsigned SweepWindowBase::finishPrice(std::int64_t secondsLeft) {
    return buildQueuePrice(std::max<std::int64_t>(secondsLeft, 0));
}

std::int64_t SweepWindowBase::secondsUntil(std::int64_t endTime) {
    return std::max<std::int64_t>(endTime - engine::Clock::nowSeconds(), 0);
}

bool SweepWindowBase::initSweepWindow(const Frames& frames, SweepRulesPanel* rules) {
    if (!initWithBackground(frames.background, true, 22, 46)) return false;
    // initLeftPanel places this panel and adds it to the column, so it has to be stored first and
    // must not be null.
    descPanel = rules;
    engine::Sprite* title = FrameSprite::create(frames.title);
    // Positions here count from the window's centre: half the background's height is its top edge,
    // and the title's centre sits 37 below that.
    title->setPositionY(background->getContentSize().height / 2 - 37);
    addChild(title);
    initLeftPanel(frames.column);
    initCountRow(frames.countCaption);
    initLinesBox();
    return true;
}

void SweepWindowBase::initLeftPanel(const char* frame) {
    engine::Sprite* column = FrameSprite::create(frame);
    column->setPosition(-147, -34);
    addChild(column);
    const engine::Size& size = column->getContentSize();
    // Inside the column, positions count from its lower left corner, so this is the column's
    // centre raised by 50. Rules and result list occupy the same column; showLayout shows one of
    // them at a time.
    descPanel->setPosition(size.width / 2, size.height / 2 + 50);
    column->addChild(descPanel);
    resultView = engine::ScrollView::create(engine::Size(SweepResultList::kWidth, kListHeight));
    resultView->setDirection(engine::ScrollDirection::Vertical);
    resultView->setDelegate(this);
    // The dispatcher takes its touches without swallowing, so the window's buttons still work.
    resultView->setTouchEnabled(false);
    resultView->setPosition(18, 18);
    column->addChild(resultView);
    scrollBar = ScrollBar::createAssociative(resultView);
    // The list starts at 18 and is 230 wide, so 18 + 230 = 248 puts the bar at its right edge. A
    // change of SweepResultList::kWidth must be carried over here.
    scrollBar->setPosition(248, 18);
    column->addChild(scrollBar);
}

// Needs countRow to exist, since the button is added to it. A click and a long press reach
// separate handlers, and the disabled look is the normal frame in grey.
Button* SweepWindowBase::arrow(const char* normal, const char* pressed) {
    Button* button = Button::create(FrameSprite::create(normal), FrameSprite::create(pressed),
                                    FrameSprite::createGray(normal), shared::bind(&SweepWindowBase::onMenuClick, this));
    button->setLongClickHandler(shared::bind(&SweepWindowBase::onMenuLongClick, this), kRepeat);
    countRow->addChild(button);
    return button;
}

void SweepWindowBase::initCountRow(const char* caption) {
    countRow = engine::Node::create();
    addChild(countRow);
    engine::Sprite* title = leftImage(caption, 5, 120);
    countRow->addChild(title);
    countLabel = leftLabel("1", rightOf(title), 120);
    countRow->addChild(countLabel);
    minusButton = arrow("ui/common/page_prev_n.png", "ui/common/page_prev_p.png");
    minusButton->setPosition(17, 62);
    countInput = engine::EditBox::create(kInputSize, engine::NineSlice::createWithFrameName("ui/common/long_num_bg.png"));
    countInput->setDelegate(this);
    countInput->setFont(kFont, kFontSize);
    countInput->setFontColor(engine::Rgb{255, 180, 46});
    countInput->setTouchPriority(kTouchPriority);
    // Three characters cap a typed count at 999; any lower limit for the sweep has to be applied
    // by the caller of typedNumber.
    countInput->setMaxLength(3);
    countInput->setInputMode(engine::EditBoxInputMode::Decimal);
    countInput->setAnchorPoint(engine::Point(0, 0.5f));
    countInput->setPosition(rightOf(minusButton), 62);
    countRow->addChild(countInput);
    plusButton = arrow("ui/common/page_next_n.png", "ui/common/page_next_p.png");
    // The input is anchored at its left edge but the button at its centre, hence the extra half
    // width: the gap of 5 then lies between the two edges.
    plusButton->setPosition(rightOf(countInput) + plusButton->getContentSize().width / 2, 62);
}

void SweepWindowBase::initLinesBox() {
    linesBox = engine::NineSlice::createWithFrameName(kLinesFrame, engine::Rect(10, 10, 10, 10));
    if (!linesBox) {
        // the lines still show, on no frame
        engine::log("sweep window: frame missing: %s", kLinesFrame);
        linesBox = engine::NineSlice::create();
    }
    linesBox->setContentSize(kBoxSize);
    addChild(linesBox);
    // Both groups sit at the box's origin and use the same line positions, so their lines would
    // overlap if shown together; showLayout keeps one hidden.
    needLines = engine::Node::create();
    runningLines = engine::Node::create();
    linesBox->addChild(needLines);
    linesBox->addChild(runningLines);
}

// Places a caption image and an empty value label on the next free row. With a tag of 2 the row is
// at 96 - 35 * 2 = 26. The group's tag is therefore taken and must not be used for anything else.
// The returned label belongs to the group, and the caller keeps the pointer to fill in the value
// later.
engine::Label* SweepWindowBase::addLine(engine::Node* lines, const char* caption) {
    // The tag counts the lines already there.
    const float y = kFirstLineY - kLineStep * float(lines->getTag());
    lines->setTag(lines->getTag() + 1);
    engine::Sprite* image = leftImage(caption, kLineX, y);
    lines->addChild(image);
    engine::Label* value = leftLabel("", rightOf(image), y);
    lines->addChild(value);
    return value;
}

engine::Label* SweepWindowBase::addNeedLine(const char* caption) { return addLine(needLines, caption); }

engine::Label* SweepWindowBase::addRunningLine(const char* caption) { return addLine(runningLines, caption); }

void SweepWindowBase::addRunCountLine(const char* image, const char* caption, bool captionFirst) {
    engine::Label* words = addRunningLine(image);
    // The caption needs its text before rightOf measures it below; an empty label would put the
    // digits on top of the words.
    words->setText(caption);
    runCountLabel = DigitLabel::create("0", "ui/chars/sweep_count.png", 16, 20, '0');
    runCountLabel->setAnchorPoint(engine::Point(0, 0.5f));
    runningLines->addChild(runCountLabel);
    const float y = words->getPositionY();
    if (captionFirst) {
        runCountLabel->setPosition(rightOf(words), y);
    } else {
        // The digits take over the place of the words, which then move to the right of them. The
        // order matters, because rightOf reads the digits' new position.
        runCountLabel->setPosition(words->getPositionX(), y);
        words->setPositionX(rightOf(runCountLabel));
    }
}

// Start sits in the same row as speed-up and end, and showLayout shows either start or the other
// two. The end button depends on the speed-up button's edge, so that one is placed first.
void SweepWindowBase::initButtons(float endWidth, float endOverlap) {
    // A handler moves into its button, so each button gets its own.
    const auto click = [this] { return shared::bind(&SweepWindowBase::onMenuClick, this); };
    startButton = Scale9Button::create(GameUtils::getLocalizedString("btn.sweep_begin"), click(), SCALE9_BUTTON_NORMAL);
    startButton->setPosition(135, kButtonsY);
    addChild(startButton);
    accelerateButton = Scale9Button::create(GameUtils::getLocalizedString("btn.speedup"), 90, click(), SCALE9_BUTTON_NORMAL);
    accelerateButton->setPosition(80, kButtonsY);
    addChild(accelerateButton);
    endButton = Scale9Button::create(GameUtils::getLocalizedString("btn.finish"), endWidth, click(), SCALE9_BUTTON_NORMAL);
    const float endLeft = accelerateButton->getBoundingBox().maxX() - endOverlap;
    // Turns the left edge into a centre position. If speed-up spans 90 around 80, its right edge
    // is 125; an overlap of 5 gives a left edge of 120, and an end width of 90 a centre of 165.
    endButton->setPosition(endLeft + endButton->getContentSize().width / 2, kButtonsY);
    addChild(endButton);
}

void SweepWindowBase::onEnter() {
    BaseWindow::onEnter();
    // The list's own touch handling is off, so it scrolls only through this registration. The last
    // argument, false, means touches are not swallowed.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(resultView, kTouchPriority, false);
}

void SweepWindowBase::onExit() {
    // Collecting happens here and not in a destructor, since the derived override can no longer be
    // reached once the base destructor runs. It also precedes the base class's exit work.
    collectExpired();
    BaseWindow::onExit();
    // Pairs with the registration in onEnter; without it the dispatcher would keep sending touches
    // to the list of a closed window.
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(resultView);
}

void SweepWindowBase::scrollViewDidScroll(engine::ScrollView*) {
    // A hidden bar belongs to the idle layout or to a list too short to scroll, so there is
    // nothing to move.
    if (scrollBar->isVisible()) scrollBar->updataPos();
}

void SweepWindowBase::scrollViewDidZoom(engine::ScrollView*) {}

void SweepWindowBase::refreshTime(float) { uiUpdate(); }

void SweepWindowBase::startRefresh() { schedule(&SweepWindowBase::refreshTime, 1); }

void SweepWindowBase::stopRefresh() { unschedule(&SweepWindowBase::refreshTime); }

// Switches each shared widget in one place, so the two states cannot mix. Running makes the scroll
// bar visible, so SweepResultList::show, which hides it for short content, has to run after this
// call or its choice is lost.
void SweepWindowBase::showLayout(bool running) {
    descPanel->setVisible(!running);
    resultView->setVisible(running);
    scrollBar->setVisible(running);
    // Centred at -50, the 120-high box reaches from -110 to 10 and stays below the count row at 62
    // and 120. While running that row is hidden, and the box moves up to span 10 to 130.
    linesBox->setPosition(140, running ? 70 : -50);
    countRow->setVisible(!running);
    needLines->setVisible(!running);
    runningLines->setVisible(running);
    startButton->setVisible(!running);
    startButton->setEnabled(true);
    accelerateButton->setVisible(running);
    endButton->setVisible(running);
}

// Expects runCountLabel, leftTimeLabel and experienceLabel to be set by the derived class's setup.
// The caller decides on expiry; the end button stays enabled either way, so an expired sweep can
// still be closed with it.
void SweepWindowBase::showRunning(unsigned count, std::int64_t endTime, unsigned experience, bool expired) {
    showLayout(true);
    runCountLabel->setText(std::to_string(count));
    leftTimeLabel->setText(shared::MachTimer::formatTime(int(secondsUntil(endTime))));
    experienceLabel->setText(std::to_string(experience));
    accelerateButton->setEnabled(!expired);
    endButton->setEnabled(true);
    // Nothing counts down any more. A sweep begun later in the same window needs startRefresh
    // again.
    if (expired) stopRefresh();
}

unsigned SweepWindowBase::typedNumber() const {
    // Text left in the hidden input must not count as a choice while a sweep runs.
    if (!countRow->isVisible()) return 0;
    // Parsing stops at the first character that is not a digit, so "12." gives 12, and text
    // without digits gives 0.
    return unsigned(std::strtoul(countInput->getText().c_str(), nullptr, 10));
}

// Writes the input and the label beside the caption together so they agree. The number is not
// limited here; callers pass one already in range.
void SweepWindowBase::setTyped(unsigned number) {
    countInput->setText(std::to_string(number));
    countLabel->setText(std::to_string(number));
}

// The price is worked out when the box opens and does not follow the countdown while it is open.
// The player's answer arrives in confirmSweepFinish.
void SweepWindowBase::offerFinish(std::int64_t endTime, const char* confirmKey) {
    offerDiamondPrice(confirmKey, finishPrice(secondsUntil(endTime)),
                      shared::bind_observer(&SweepWindowBase::confirmSweepFinish, this, observer));
}

}  // namespace ui
