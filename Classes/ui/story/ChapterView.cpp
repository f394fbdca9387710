/*
 * Builds one chapter page from its display rule and routes touches on it. Initialization lays down
 * background and title, then the reward box where the mode has one, then walks the rule's entries,
 * adding markers and connecting lines up to the first locked stage. Progress, locks and picked
 * rewards are read from dal::gStory while building, so a finished view keeps the state of that
 * moment. Clicks end in a drop list, a toast or a StoryDropWindow.
 */
#include "ui/story/ChapterView.h"

#include <algorithm>

#include "GameUtils.h"
#include "dal/Story.h"
#include "engine/Sprite.h"
#include "entities/StoryTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/FrameSprite.h"
#include "ui/TipText.h"
#include "ui/droplist/UIDropListBox.h"
#include "ui/story/StoryDropWindow.h"
#include "ui/story/StoryNode.h"

namespace ui::story {

namespace {

using Rule = entities::ChapterDisplayRuleTpl;

// The entries mix stages and lines in one list, so the cast doubles as the type test: null means
// the entry is of another kind.
const Rule::Story* stageAt(const Rule& rule, std::size_t index) { return dynamic_cast<Rule::Story*>(rule.entries->at(index)); }

const Rule::Line* lineAt(const Rule& rule, std::size_t index) { return dynamic_cast<Rule::Line*>(rule.entries->at(index)); }

std::uint8_t gradeOf(std::uint16_t storyId) {
    auto passed = dal::gStory->progress.find(storyId);
    return passed == dal::gStory->progress.end() ? 0 : passed->second;
}

engine::Sprite* placed(const std::string& frame, float x, float y) {
    engine::Sprite* sprite = FrameSprite::create(frame);
    sprite->setPosition(x, y);
    return sprite;
}

}  // namespace

ChapterView* ChapterView::createWithDisplayRule(const entities::ChapterDisplayRuleTpl* rule, entities::StoryModeType mode) {
    auto* view = new ChapterView();
    if (!view->initWithDisplayRule(rule, mode)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ChapterView::initWithDisplayRule(const entities::ChapterDisplayRuleTpl* rule, entities::StoryModeType storyMode) {
    if (!rule || !engine::Node::init()) return false;
    engine::Sprite* background = FrameSprite::create("ui/story/bg.png");
    setContentSize(background->getContentSize());
    addChild(background);
    if (storyMode != entities::STORY_MODE_NORMAL) addChild(FrameSprite::create("ui/story/fire.png"));
    // Both members must be set before the calls below: addRewardBox matches picked records against
    // them, and addStages looks up stage ids by mode.
    chapterId = rule->id;
    mode = storyMode;
    addChild(placed(rule->name, 347, 184));
    if (mode != entities::STORY_MODE_HELL) addRewardBox();
    return addStages(*rule);
}

void ChapterView::addRewardBox() {
    const auto& picked = dal::gStory->pickedChapters;
    const bool taken = std::any_of(picked.begin(), picked.end(), [this](const dal::Story::PickedChapterRecord& record) {
        // Chapter and mode must both match, so a reward taken in normal mode leaves the hero box
        // of the same chapter unpicked.
        return record.chapterId == chapterId && record.value == mode;
    });
    rewardBox = placed(taken ? "ui/story/box_picked.png" : "ui/story/box.png", -368, 172);
    addChild(rewardBox);
    addChild(placed("ui/story/chapter_txt.png", -370, 110));
}

bool ChapterView::addStages(const entities::ChapterDisplayRuleTpl& rule) {
    bool examined = false;
    bool drawn = false;
    for (std::size_t i = 0; i < rule.entries->size(); ++i) {
        const Rule::Story* stage = stageAt(rule, i);
        if (!stage) continue;
        const std::uint16_t storyId = stage->getStoryIdByMode(mode);
        if (!entities::gTemplate->findStory(storyId)) continue;
        // Set once a template is found, even if the marker itself cannot be built; only a chapter
        // without any such stage makes initialization fail.
        examined = true;
        const bool locked = !dal::gStory->isStoryCanPlay(storyId);
        // A line sits just before the stage it leads to: with stage, line, stage, the marker at
        // index 2 takes the line at index 1. Until a marker has been drawn there is nothing to
        // connect from, so the line is left out.
        const Rule::Line* line = i >= 2 && drawn ? lineAt(rule, i - 1) : nullptr;
        if (line) addChild(placed(line->image, line->x, line->y), 1);
        if (StoryNode* node = StoryNode::createWithDisplayRule(*stage, mode, gradeOf(storyId), locked)) {
            node->setPosition(stage->x, stage->y);
            addChild(node, 2, int(i));
            drawn = true;
        }
        // The first locked stage is still shown, as the next goal, and ends the walk; later
        // entries are not examined.
        if (locked) {
            allOpen = false;
            return true;
        }
    }
    return examined;
}

void ChapterView::handleClick(engine::Touch* touch) {
    // The box is null in hell mode, hence the check before the hit test.
    if (rewardBox && GameUtils::containsTouchLocation(rewardBox, touch)) {
        openRewardList();
        return;
    }
    for (engine::Node* child : getChildren()) {
        auto* node = dynamic_cast<StoryNode*>(child);
        if (node && GameUtils::containsTouchLocation(node->getStageSprite(), touch)) {
            onStoryClick(*node);
            return;
        }
    }
}

void ChapterView::openRewardList() const {
    const auto& chapters = entities::gTemplate->storyChapters();
    auto chapter = chapters.find(chapterId);
    if (chapter == chapters.end()) return;
    const auto& drops = mode == entities::STORY_MODE_NORMAL ? chapter->second->normalDrops : chapter->second->heroDrops;
    droplist::UIDropListBox::open(drops, nullptr, droplist::DROP_LIST_PASS);
}

void ChapterView::onStoryClick(const StoryNode& node) {
    // A locked marker names the stage's minimum level, whatever condition keeps it locked.
    if (node.isLocked()) {
        const std::string text = GameUtils::formatLocalized("open_on_level", "d", int(node.getStoryTpl()->levelMin));
        TipText::show(text, 30, 1.8f, 0.6f);
        return;
    }
    StoryDropWindow::open(*node.getStoryTpl());
}

}  // namespace ui::story
