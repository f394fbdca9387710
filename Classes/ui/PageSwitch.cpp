/*
 * Keeps a page number within 1..maxPage and shows it between two arrow buttons. An arrow click or
 * a number typed into the edit box leads to setCurrentPage, which stores the page, calls the
 * handler and then rewrites both texts and the arrows' enabled state. The label and the edit box
 * share one place, and setInputEnable chooses which is visible. The child pointers are filled by
 * initWithMaxPage, so the other methods need a successful init first.
 */
#include "ui/PageSwitch.h"

#include <cstdlib>
#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"

namespace ui {

namespace {

constexpr const char* kNumberBackground = "ui/common/page_num_bg.png";
constexpr const char* kFont = "HelveticaNeue-Bold";
constexpr float kFontSize = 20;
constexpr float kGap = 15;
const engine::Size kInputSize(119, 35);

float widthOf(const engine::Node* node) { return node->getContentSize().width; }

}  // namespace

PageSwitch* PageSwitch::createWithMaxPage(unsigned maxPage, const PageHandler& handler) {
    auto* pager = new PageSwitch();
    if (!pager->initWithMaxPage(maxPage, handler)) {
        delete pager;
        return nullptr;
    }
    pager->autorelease();
    return pager;
}

// Returns null before anything is added when a frame is missing. The grey image starts from a
// sprite of its own because the normal one already serves as the button's normal face. The anchor
// at the left edge, half height, is what lets initWithMaxPage lay out the row by left edges.
Button* PageSwitch::arrow(const char* normal, const char* pressed) {
    engine::Sprite* image = engine::Sprite::createWithFrameName(normal);
    engine::Sprite* pressedImage = engine::Sprite::createWithFrameName(pressed);
    if (image == nullptr || pressedImage == nullptr) return nullptr;
    engine::Sprite* grey = GameUtils::spriteBecomeGray(engine::Sprite::createWithFrameName(normal));
    Button* button = Button::create(image, pressedImage, grey, shared::bind(&PageSwitch::onMenuClick, this));
    button->setAnchorPoint(engine::Point(0, 0.5f));
    addChild(button);
    return button;
}

bool PageSwitch::initWithMaxPage(unsigned max, const PageHandler& handler) {
    // The common frames are registered first because the arrows and backgrounds below are looked
    // up by frame name.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    if (!engine::Node::init()) return false;
    maxPage = max == 0 ? 1 : max;
    // Set directly and not through setCurrentPage, so the handler is not called for the first
    // page; the label and the input get their "1" by hand below.
    currentPage = 1;
    pageHandler = handler;
    prevButton = arrow("ui/common/page_prev_n.png", "ui/common/page_prev_p.png");
    engine::Sprite* numberBackground = engine::Sprite::createWithFrameName(kNumberBackground);
    engine::NineSlice* inputBackground = engine::NineSlice::createWithFrameName(kNumberBackground);
    if (prevButton == nullptr || numberBackground == nullptr || inputBackground == nullptr) return false;
    prevButton->setEnabled(false);
    numberBackground->setAnchorPoint(engine::Point(0, 0.5f));
    addChild(numberBackground);
    pageLabel = engine::Label::create("1", kFont, kFontSize);
    const engine::Size& backgroundSize = numberBackground->getContentSize();
    pageLabel->setPosition(backgroundSize.width / 2, backgroundSize.height / 2);
    numberBackground->addChild(pageLabel);

    pageInput = engine::EditBox::create(kInputSize, inputBackground);
    pageInput->setDelegate(this);
    pageInput->setFont(kFont, kFontSize);
    pageInput->setTouchPriority(kInputPriority);
    pageInput->setAnchorPoint(engine::Point(0, 0.5f));
    pageInput->setMaxLength(kInputCharacters);
    pageInput->setInputMode(engine::EditBoxInputMode::Decimal);
    pageInput->setText("1");
    pageInput->setReturnType(engine::EditBoxReturnType::Send);
    pageInput->setVisible(false);
    addChild(pageInput);

    nextButton = arrow("ui/common/page_next_n.png", "ui/common/page_next_p.png");
    if (nextButton == nullptr) return false;
    nextButton->setEnabled(maxPage > 1);

    // Half the row's width to the left: both arrows, the input and two gaps, the 30 being twice
    // kGap, so the two must change together. With arrows 40 wide this gives -(40 + 119 + 40 + 30)
    // / 2 = -114.5, and the number starts at -114.5 + 40 + 15 = -59.5, which centres its 119 on
    // the node.
    const float prevX = -(widthOf(prevButton) + kInputSize.width + widthOf(nextButton) + 30) / 2;
    prevButton->setPositionX(prevX);
    const float numberX = prevX + widthOf(prevButton) + kGap;
    numberBackground->setPositionX(numberX);
    pageInput->setPositionX(numberX);
    nextButton->setPositionX(numberX + backgroundSize.width + kGap);
    return true;
}

void PageSwitch::setCurrentPage(unsigned page) {
    if (page >= 1 && page <= maxPage && page != currentPage) {
        currentPage = page;
        if (pageHandler) pageHandler(currentPage);
    }
    // Read after the handler has run, so if the handler changes the page itself, the texts show
    // the final one. A refused page also gets here: typing 9 with a maximum of 5 on page 2 puts
    // "2" back in the field.
    const std::string shown = std::to_string(currentPage);
    pageInput->setText(shown);
    pageLabel->setText(shown);
    refreshArrows();
}

void PageSwitch::refreshArrows() {
    prevButton->setEnabled(currentPage > 1);
    nextButton->setEnabled(currentPage < maxPage);
}

void PageSwitch::setMaxPage(unsigned n) {
    // Stored before the comparison because setCurrentPage checks against it: on page 7 with n = 3,
    // the switch moves to 3 and the handler gets 3.
    maxPage = n == 0 ? 1 : n;
    // Going to n itself would be ignored for 0 and leave the page above the maximum.
    if (n < currentPage) {
        setCurrentPage(maxPage);
        return;
    }
    refreshArrows();
}

void PageSwitch::setInputEnable(bool enabled) {
    pageInput->setVisible(enabled);
    pageLabel->setVisible(!enabled);
}

void PageSwitch::onMenuClick(engine::Object* sender) {
    if (sender == prevButton && currentPage > 1) setCurrentPage(currentPage - 1);
    if (sender == nextButton && currentPage < maxPage) setCurrentPage(currentPage + 1);
    playClickSound();
}

void PageSwitch::editBoxReturn(engine::EditBox* box) {
    const std::string& text = box->getText();
    // Text without a leading number parses to 0, which setCurrentPage refuses while restoring the
    // shown page. Empty text changes nothing.
    if (!text.empty()) setCurrentPage(static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 10)));
}

}  // namespace ui
