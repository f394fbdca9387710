/*
 * Lays out one subject in a scroll view and lets the player take its tier rewards. Each uiUpdate
 * builds a new content node from the bottom up: y is the running height, and each add method
 * returns the height where the next part starts. Only the subject's id is kept between builds; the
 * template and the progress are looked up in dal::gSubject each time. A tap on a tier's button
 * passes the threshold stored in its tag to drawSubjectReward.
 */
#include "ui/subject/SubjectDetailPanel.h"

#include <algorithm>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Subject.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "entities/ItemTpl.h"
#include "entities/SubjectTpl.h"
#include "ui/BaseWindow.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollBar.h"
#include "ui/TipInfo.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"
#include "ui/subject/SubjectTexts.h"

namespace ui::subject {

namespace {

constexpr const char* kBold = "HelveticaNeue-Bold";
constexpr float kTextSize = 18;
constexpr float kGap = 12;
constexpr unsigned kRowSlots = 4;
constexpr float kViewWidth = 475;
constexpr float kViewHeight = 465;
const engine::Rgb kTierColour{249, 230, 1};
const engine::Rgb kInfoColour{3, 162, 186};
const engine::Rgb kRed{255, 0, 0};

// Makes a label without a set width, anchored at its lower left corner so that rows can place it
// by their base height.
engine::Label* lineLabel(const std::string& text, const engine::Rgb& colour) {
    engine::Label* label = engine::Label::create(text, kBold, kTextSize);
    label->setAnchorPoint(engine::Point(0, 0));
    label->setColor(colour);
    return label;
}

// The width is set but the height is left at 0, so callers read the label's bounding box to find
// where the next part can start.
engine::Label* boxLabel(const std::string& text, float width, const engine::Rgb& colour) {
    engine::Label* label = engine::Label::create(text, kBold, kTextSize, engine::Size(width, 0),
                                                 engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    label->setAnchorPoint(engine::Point(0, 0));
    label->setColor(colour);
    return label;
}

// Drawn rewards are recorded by threshold, not by tier index. No progress record means nothing was
// taken.
bool isTaken(const entities::SubjectProgress* record, std::uint32_t threshold) {
    return record && std::find(record->drawn.begin(), record->drawn.end(), threshold) != record->drawn.end();
}

// The rows of a tier from the bottom up: the lowest holds the remainder, a tier without drops
// one empty row.
std::vector<unsigned> rowSizes(std::size_t drops) {
    if (drops == 0) return {0};
    std::vector<unsigned> rows;
    // Ten drops leave a rest of 2 and give rows of 2, 4, 4; eight leave 0 and give 4, 4. After the
    // first row the number left is a multiple of four, so the unsigned counter below lands exactly
    // on 0 and does not wrap.
    const unsigned rest = unsigned(drops % kRowSlots);
    rows.push_back(rest == 0 ? kRowSlots : rest);
    for (std::size_t left = drops - rows.front(); left > 0; left -= kRowSlots) rows.push_back(kRowSlots);
    return rows;
}

// Measures a slot that is never added to the scene. The background is set first, as on the slots
// that addTier shows.
engine::Size slotSize() {
    bag::ItemSlot* probe = bag::ItemSlot::create();
    probe->setBg("ui/common/slot_bg.png");
    return probe->getContentSize();
}

}  // namespace

SubjectDetailPanel* SubjectDetailPanel::create(const entities::SubjectTpl& subject) {
    auto* panel = new SubjectDetailPanel();
    if (!panel->initWithTpl(subject)) {
        delete panel;
        return nullptr;
    }
    return engine::autoreleased(panel);
}

SubjectDetailPanel::~SubjectDetailPanel() = default;

bool SubjectDetailPanel::initWithTpl(const entities::SubjectTpl& subject) {
    if (!engine::Layer::init()) return false;
    subjectId = subject.id;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_SUBJECT);
    setContentSize(engine::Size(kWidth, kHeight));
    engine::Sprite* titleBar = FrameSprite::create("ui/subject/subject_title_bg.png");
    const engine::Size bar = titleBar->getContentSize();
    titleBar->setPosition(kWidth / 2, kHeight - 3 - bar.height / 2);
    addChild(titleBar);
    titleLabel = engine::Label::create(subject.name, kBold, 24);
    titleLabel->setPosition(bar.width / 2, bar.height / 2);
    titleBar->addChild(titleLabel);
    scrollView = engine::ScrollView::create(engine::Size(kViewWidth, kViewHeight));
    scrollView->setDirection(engine::ScrollDirection::Vertical);
    // The view's own touch handling is off because onEnter registers it with the dispatcher at the
    // window's touch priority.
    scrollView->setTouchEnabled(false);
    scrollView->setDelegate(this);
    scrollView->setPosition(10, 10);
    addChild(scrollView);
    scrollBar = ScrollBar::createAssociative(scrollView);
    if (scrollBar) {
        scrollBar->setPosition(485, 10);
        addChild(scrollBar);
    }
    dal::gSubject->subjectListEvent.attach(shared::bind_observer(&SubjectDetailPanel::onListReplaced, this, observer));
    uiUpdate();
    return true;
}

void SubjectDetailPanel::onEnter() {
    engine::Layer::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(scrollView, BaseWindow::kTouchPriority,
                                                                             false);
}

void SubjectDetailPanel::onExit() {
    // Undoes the registration from onEnter, so the dispatcher keeps no handler for a view that has
    // left the scene.
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(scrollView);
    engine::Layer::onExit();
}

void SubjectDetailPanel::scrollViewDidScroll(engine::ScrollView*) {
    if (scrollBar && scrollBar->isVisible()) scrollBar->updataPos();
}

const entities::SubjectTpl* SubjectDetailPanel::findTpl() const { return dal::gSubject->findSubjectTpl(subjectId); }

void SubjectDetailPanel::onListReplaced() {
    const entities::SubjectTpl* subject = findTpl();
    if (!subject) {
        // This may release the last reference to the panel, so nothing may touch its members
        // afterwards.
        removeFromParent();
        return;
    }
    titleLabel->setText(subject->name);
    uiUpdate();
}

void SubjectDetailPanel::uiUpdate() {
    const entities::SubjectTpl* subject = findTpl();
    if (!subject) return;
    // The stored rows point into the old content, which setContainer replaces below, so they are
    // dropped before new ones are added.
    tiers.clear();
    const SubjectTexts texts(*subject);
    const entities::SubjectProgress* record = dal::gSubject->findSubject(subjectId);
    engine::Node* content = engine::Node::create();
    float y = 50;
    // Goes from the last tier to the first, since y grows upwards and the first tier has to end on
    // top. The test comes before the decrement takes effect, so the unsigned index stops after 0
    // and an empty list is skipped.
    for (std::size_t i = subject->tiers.size(); i-- > 0;) y = addTier(content, *subject, i, y);
    engine::Sprite* rewardTitle = FrameSprite::create("ui/subject/reward_title.png");
    rewardTitle->setAnchorPoint(engine::Point(0.5f, 0));
    rewardTitle->setPosition(kViewWidth / 2, y - slotSize().height / 2);
    content->addChild(rewardTitle);
    y = rewardTitle->getBoundingBox().maxY();
    // Without a progress record the line shows a value of 0.
    progressLabel = boxLabel(texts.progressLine(record ? record->value : 0), 380, kInfoColour);
    y = addIconRow(content, "ui/subject/txt_subject_progress.png", progressLabel, y);
    y = addIconRow(content, "ui/subject/txt_subject_condition.png", boxLabel(subject->heading, 380, kInfoColour), y);
    y = addTimeRow(content, *subject, y);
    engine::Label* description = boxLabel(subject->secondText, 470, engine::Rgb{255, 255, 255});
    description->setPosition(0, y + kGap);
    content->addChild(description);
    y = description->getBoundingBox().maxY();
    content->setContentSize(engine::Size(kViewWidth, y));
    scrollView->setContainer(content);
    scrollView->setContentSize(content->getContentSize());
    // Puts the top of the content at the top of the view. A content height of 900 gives 465 - 900
    // = -435; a height of 300 gives 165, which lifts short content to the top as well.
    scrollView->setContentOffset(engine::Point(0, kViewHeight - y));
    if (scrollBar) scrollBar->refresh();
}

// Draws one tier upwards from y: the slot rows, then the tier's line above them, with the button
// beside the lowest row. Returns the height above the line plus a gap, where the next tier starts.
float SubjectDetailPanel::addTier(engine::Node* content, const entities::SubjectTpl& subject, std::size_t index,
                                  float y) {
    const entities::SubjectRewardTier& tier = subject.tiers[index];
    const entities::SubjectProgress* record = dal::gSubject->findSubject(subjectId);
    const engine::Size slot = slotSize();
    TierRow row;
    row.threshold = tier.target;
    const std::vector<unsigned> sizes = rowSizes(tier.drops.size());
    row.rows = unsigned(sizes.size());
    std::size_t end = tier.drops.size();
    // Taken before the loop moves y, so the button is centred on the lowest row.
    const float lowest = y + slot.height / 2;
    for (unsigned count : sizes) {
        // The drops are used up from the end because the lowest row is drawn first. With six drops
        // the rows are 2 and 4: the lowest shows drops 4 and 5, the one above shows 0 to 3, so
        // they read in order from the top. An empty tier adds no slot, but its row of 0 still
        // raises y and leaves room for the button.
        const std::size_t first = end - count;
        for (std::size_t d = first; d < end; ++d) {
            const entities::DropItem& drop = tier.drops[d];
            bag::ItemSlot* cell = bag::ItemSlot::create();
            cell->setBg("ui/common/slot_bg.png");
            // A drop without a template still gets a slot with its amount, but no item.
            if (drop.tpl) cell->displayItem(*drop.tpl);
            cell->setAmount(drop.count);
            cell->setTouchPriority(BaseWindow::kTouchPriority);
            cell->setStandard(true);
            // Touches that begin on a slot are passed on, so the list can still be dragged from
            // there.
            cell->setSwallowsTouches(false);
            cell->setClickHandler(bag::ItemSlot::Handler(shared::bind(&SubjectDetailPanel::onSlotClick, this)));
            // Slots are placed by their centre: a slot 80 wide would sit at 52, 138, 224 and 310.
            cell->setPosition(12 + slot.width / 2 + float(d - first) * (slot.width + 6), y + slot.height / 2);
            content->addChild(cell);
            row.slots.push_back(cell);
        }
        end = first;
        y += slot.height + kGap;
    }
    const bool taken = isTaken(record, tier.target);
    // The reward can be taken once, when the value has reached the target; an equal value is
    // enough.
    const bool ready = !taken && record && record->value >= tier.target;
    row.button = Scale9Button::create(GameUtils::getLocalizedString(taken ? "btn.subject_taken" : "btn.subject_take"),
                                      65, shared::bind(&SubjectDetailPanel::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    // The tag carries the threshold to onMenuClick, which has no other link from the button to its
    // tier.
    row.button->setTag(int(tier.target));
    row.button->setEnabled(ready);
    row.button->setScale(0.9f);
    row.button->setPosition(410, lowest);
    content->addChild(row.button);
    row.line = boxLabel(SubjectTexts(subject).tierLine(tier.target), 460, kTierColour);
    row.line->setPosition(12, y);
    content->addChild(row.line);
    tiers.push_back(row);
    return row.line->getBoundingBox().maxY() + kGap;
}

// Lines up the tops of icon and text, then returns whichever needs more height. With y at 100, an
// icon 30 high and a text 22 high, the text spans 112 to 134, the icon hangs from 134, and the
// result is 142.
float SubjectDetailPanel::addIconRow(engine::Node* content, const char* iconName, engine::Label* text, float y) {
    engine::Sprite* icon = FrameSprite::create(iconName);
    icon->setAnchorPoint(engine::Point(0, 1));
    text->setPosition(icon->getContentSize().width + 5, y + kGap);
    const float top = text->getBoundingBox().maxY();
    icon->setPosition(0, top);
    content->addChild(icon);
    content->addChild(text);
    return std::max(top, y + kGap + icon->getContentSize().height);
}

float SubjectDetailPanel::addTimeRow(engine::Node* content, const entities::SubjectTpl& subject, float y) {
    engine::Sprite* icon = FrameSprite::create("ui/subject/txt_subject_time.png");
    icon->setAnchorPoint(engine::Point(0, 0));
    icon->setPosition(0, y + kGap);
    content->addChild(icon);
    timeAreaLabel = lineLabel(SubjectTexts::timeArea(subject.startTime, subject.endTime), kInfoColour);
    timeAreaLabel->setPosition(icon->getContentSize().width + 5, y + kGap);
    content->addChild(timeAreaLabel);
    // The time left is computed from the clock when the row is built.
    timeLeftLabel = lineLabel(SubjectTexts::timeLeft(subject.endTime - engine::Clock::nowSeconds()), kRed);
    timeLeftLabel->setPosition(timeAreaLabel->getBoundingBox().maxX() + 5, y + kGap);
    content->addChild(timeLeftLabel);
    // The three parts share one base height, so the tallest decides where the next part starts.
    return y + kGap + std::max({icon->getContentSize().height, timeAreaLabel->getContentSize().height,
                                timeLeftLabel->getContentSize().height});
}

void SubjectDetailPanel::onMenuClick(engine::Object* sender) {
    auto* button = dynamic_cast<Scale9Button*>(sender);
    if (!button) return;
    // The button changes before the request goes out, so a second tap cannot draw the same tier
    // again. The next uiUpdate sets its state anew from the progress record.
    button->setText(GameUtils::getLocalizedString("btn.subject_taken"));
    button->setEnabled(false);
    dal::gSubject->drawSubjectReward(subjectId, std::uint32_t(button->getTag()));
    playClickSound();
}

void SubjectDetailPanel::onSlotClick(engine::Object* sender) {
    auto* slot = dynamic_cast<bag::ItemSlot*>(sender);
    // A slot whose tplid is 0 has no item to describe and only gives the click sound.
    if (slot && slot->tplid != 0) {
        if (bag::ItemTip* tip = bag::ItemTip::create(slot->tplid)) TipInfo::show(slot->background, tip, true, true);
    }
    playClickSound();
}

}  // namespace ui::subject
