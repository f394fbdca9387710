/*
 * Shows a manual with topic buttons on the left and a scrolling page on the right. The init call
 * creates the buttons, the scroll view and the localized texts of each topic, then selects topic
 * 1. Selecting a topic builds a new page from the stored texts and hands it to the scroll view,
 * whose scrolling moves the bar through the delegate call. Topic ids start at 1 and serve as
 * button tags, map keys and parts of the text keys.
 */
#include "ui/help/TutorialWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/ScrollBar.h"
#include "ui/bag/BagArt.h"

namespace ui::help {

namespace {

constexpr float kPageWidth = 520;
constexpr float kPageHeight = 430;
constexpr const char* kFont = "HelveticaNeue";

// Paragraphs per section, by topic.
const std::vector<int> kSections[TutorialWindow::kTopics] = {{2, 3, 3, 3}, {2, 2, 1, 2}, {2, 2, 2}, {1, 1, 2}};

// A positive width wraps the text inside it and lets the height grow; a width of 0 gives a label
// without a fixed box. The bottom-left anchor suits setTurorialId, which stacks labels upwards.
engine::Label* pageLabel(const std::string& text, float size, const engine::Rgb& colour, float width) {
    engine::Label* label = width > 0 ? engine::Label::create(text, kFont, size, engine::Size(width, 0),
                                                             engine::TextHAlignment::Left, engine::TextVAlignment::Top)
                                     : engine::Label::create(text, kFont, size);
    label->setAnchorPoint(engine::Point(0, 0));
    label->setColor(colour);
    return label;
}

}  // namespace

TutorialWindow* TutorialWindow::open() {
    return openWindow<TutorialWindow>(&TutorialWindow::init);
}

TutorialWindow::~TutorialWindow() = default;

bool TutorialWindow::init() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_HELP);
    if (!initWithBackground(FrameSprite::create("ui/common/window_2.png"), true, 22, 46)) return false;
    engine::Sprite* title = FrameSprite::create("ui/help/tutorial/title.png");
    title->setPositionY(background->getContentSize().height / 2 - 36);
    addChild(title);
    engine::Sprite* frame = FrameSprite::create("ui/common/window_bg.png");
    frame->setPosition(3, -24);
    addChild(frame);
    initLeft();
    initRight();
    // Selecting needs the buttons, the groups and the scroll view, so both sides must be built
    // first.
    setTurorialId(1);
    return true;
}

void TutorialWindow::initLeft() {
    buttonBox = LayoutBox::create();
    for (int id = 1; id <= kTopics; ++id) {
        Button* button = Button::create(FrameSprite::create("ui/help/tutorial/btn_title_n.png"),
                                        FrameSprite::create("ui/help/tutorial/btn_title_p.png"),
                                        FrameSprite::create("ui/help/tutorial/btn_title_p.png"),
                                        Button::Handler(shared::bind(&TutorialWindow::onMenuClick, this)));
        // The tag carries the topic id back to onMenuClick and lets setTurorialId find the chosen
        // button.
        button->setTag(id);
        engine::Sprite* label = FrameSprite::create("ui/help/tutorial/title" + std::to_string(id) + ".png");
        label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->addChild(label);
        buttonBox->addChild(button);
        topicButtons.push_back(button);
    }
    buttonBox->layoutVertically(6);
    buttonBox->setPosition(-285, 65);
    addChild(buttonBox);
}

void TutorialWindow::initRight() {
    scrollView = engine::ScrollView::create(engine::Size(kPageWidth, kPageHeight));
    scrollView->setDirection(engine::ScrollDirection::Vertical);
    // The view's own touch handling is off, since onEnter registers it with the dispatcher at the
    // window's priority and without swallowing.
    scrollView->setTouchEnabled(false);
    scrollView->setDelegate(this);
    scrollView->setPosition(-152, -212);
    addChild(scrollView);
    scrollBar = ScrollBar::createAssociative(scrollView);
    if (scrollBar) {
        scrollBar->setPosition(377, -210);
        addChild(scrollBar);
    }
    for (int id = 1; id <= kTopics; ++id) groups[id] = buildGroup(id, kSections[id - 1]);
}

// Text keys come from the topic, section and paragraph numbers, each counted from 1. For topic 1
// the second section has 3 paragraphs: its title is tutorial.group1.title2 and its texts are
// tutorial.group1.title2_1 to title2_3.
TutorialWindow::TutorialGroup TutorialWindow::buildGroup(int id, const std::vector<int>& paragraphCounts) {
    TutorialGroup group;
    group.id = id;
    for (size_t t = 0; t < paragraphCounts.size(); ++t) {
        const std::string key = "tutorial.group" + std::to_string(id) + ".title" + std::to_string(t + 1);
        TutorialItem item;
        item.title = GameUtils::getLocalizedString(key.c_str());
        for (int n = 1; n <= paragraphCounts[t]; ++n)
            item.paragraphs.push_back(GameUtils::getLocalizedString((key + "_" + std::to_string(n)).c_str()));
        group.items.push_back(item);
    }
    return group;
}

void TutorialWindow::onEnter() {
    BaseWindow::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(scrollView, kTouchPriority, false);
}

void TutorialWindow::onExit() {
    BaseWindow::onExit();
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(scrollView);
}

void TutorialWindow::scrollViewDidScroll(engine::ScrollView*) {
    if (scrollBar && scrollBar->isVisible()) scrollBar->updataPos();
}

Button* TutorialWindow::getTopicButton(int id) const {
    // Ids start at 1 and the vector at 0; an id outside 1 to 4 gives null.
    return id >= 1 && id <= kTopics ? topicButtons[size_t(id - 1)] : nullptr;
}

void TutorialWindow::setTurorialId(int id) {
    // The chosen topic's button is disabled, so it cannot be picked again while its page is shown.
    // An unknown id enables all the buttons and keeps the current page.
    for (Button* button : topicButtons) button->setEnabled(button->getTag() != id);
    auto found = groups.find(id);
    if (found == groups.end()) return;
    engine::Node* page = engine::Node::create();
    float y = 0;
    const std::vector<TutorialItem>& items = found->second.items;
    // Since y grows upwards from the bottom of the page, sections and their paragraphs are laid in
    // reverse and each heading comes after its texts.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        for (size_t n = item->paragraphs.size(); n-- > 0;) {
            engine::Label* paragraph = pageLabel(item->paragraphs[n], 22, engine::Rgb{249, 230, 207}, 493);
            paragraph->setPosition(28, y);
            page->addChild(paragraph);
            y += paragraph->getContentSize().height;
            engine::Sprite* dot = FrameSprite::create("ui/help/tutorial/dot.png");
            dot->setAnchorPoint(engine::Point(0, 0));
            // By now y is the paragraph's top edge, so the dot sits 22 below it, beside the first
            // line of the text.
            dot->setPosition(0, y - 22);
            page->addChild(dot);
            // The first paragraph gets the wider gap of 12 below its heading; the others stand 5
            // apart.
            y += n == 0 ? 12 : 5;
        }
        engine::Label* heading = pageLabel(item->title, 24, engine::Rgb{255, 216, 0}, 0);
        heading->setPosition(0, y);
        page->addChild(heading);
        y += heading->getContentSize().height + 12;
    }
    // Takes off the gap added above the topmost heading. With paragraphs 50 and 25 high and a
    // heading of 30, y ends at 25 + 5 + 50 + 12 + 30 + 12 = 134, and the page is 122 high.
    const float height = float(int(y - 12));
    page->setContentSize(engine::Size(kPageWidth, height));
    scrollView->setContainer(page);
    scrollView->setContentSize(page->getContentSize());
    // Aligns the top of the page with the top of the view: a page 1000 high gets the offset 430 -
    // 1000 = -570. The bar is refreshed last, when size and offset are final.
    scrollView->setContentOffset(engine::Point(0, kPageHeight - height));
    if (scrollBar) scrollBar->refresh();
}

void TutorialWindow::onMenuClick(engine::Object* sender) {
    if (auto* button = dynamic_cast<Button*>(sender)) setTurorialId(button->getTag());
    playClickSound();
}

}  // namespace ui::help
