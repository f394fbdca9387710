/*
 * Shows one quest at a time with its description, progress, rewards and the buttons that act on
 * it. Choosing a quest by id stores the id for the button handlers and lays the rows out from top
 * to bottom, each measured from the lower edge of the one above, so the order of the layout steps
 * matters. The tab must be set before the content, because reward amounts are worked out from it
 * while the quest is being shown. Quest data is looked up by id when needed, not kept in the
 * panel.
 */
#include "ui/quest/ContentPanel.h"

#include <utility>

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Quest.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemLabel.h"
#include "entities/ItemTpl.h"
#include "entities/QuestInfo.h"
#include "entities/QuestTpl.h"
#include "entities/RewardQuestInfo.h"
#include "scene/SceneMgr.h"
#include "scene/SceneType.h"
#include "shared/StringUtils.h"
#include "ui/ClickSound.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/quest/DescribeLableNode.h"
#include "ui/quest/QuestGoTable.h"
#include "ui/quest/RewardItemCell.h"

namespace ui::quest {

namespace {

constexpr const char* kBold = "HelveticaNeue-Bold";
constexpr engine::Rgb kCaption{255, 200, 60};

const char* text(const char* key) { return GameUtils::getLocalizedString(key); }

// The daily multiplier applies to the currencies and points, not to item 4.
bool multipliedOnDaily(std::uint32_t tplid) { return tplid >= 1 && tplid <= 7 && tplid != 4; }

engine::Label* caption(const char* key, float x, float y) {
    engine::Label* label = engine::Label::create(text(key), kBold, 20);
    label->setColor(kCaption);
    label->setPosition(x, y);
    return label;
}

}  // namespace

ContentPanel* ContentPanel::create() { return engine::createAutoreleased<ContentPanel>(); }

bool ContentPanel::init() {
    if (!engine::Layer::init()) return false;
    title = engine::Label::create("", kBold, 20, engine::Size(400, 0), engine::TextHAlignment::Left,
                                  engine::TextVAlignment::Top);
    title->setAnchorPoint(engine::Point(0, 0.5f));
    title->setPosition(-167, 152);
    addChild(title);
    guide = caption("quest.guide", -163, 105);
    addChild(guide);
    description = DescribeLableNode::create();
    description->setPosition(110, -20);
    addChild(description);
    engine::Label* progressText = engine::Label::create("0/0", "HelveticaNeue", 18);
    progressText->setColor(engine::Rgb{20, 250, 20});
    progress = engine::MenuItemLabel::create(progressText, this, &ContentPanel::onClickTarget);
    engine::Menu* progressMenu = engine::Menu::create();
    // With the menu at the panel's origin, the progress item's coordinates can be compared with
    // those of the panel's direct children, as showQuest does.
    progressMenu->setPosition(0, 0);
    progressMenu->addChild(progress);
    addChild(progressMenu);
    rewardTitle = caption("quest.reward", -147, -40);
    addChild(rewardTitle);
    for (std::size_t i = 0; i < rewardCells.size(); ++i) {
        RewardItemCell* cell = RewardItemCell::createRewardItemCell();
        cell->setScale(0.9f);
        // Cells fill two columns row by row: index 3 goes to x 150, y -180. The x set here is
        // final, since showRewards changes only the y.
        cell->setPosition(-100 + 250 * static_cast<float>(i % 2), -100 - 80 * static_cast<float>(i / 2));
        cell->setVisible(false);
        addChild(cell);
        rewardCells[i] = cell;
    }
    drawButton = Scale9Button::create(text("btn.getreward"), shared::bind(&ContentPanel::onClickDraw, this), SCALE9_BUTTON_NORMAL);
    goButton = Scale9Button::create(text("btn.go.goal"), shared::bind(&ContentPanel::onClickGo, this), SCALE9_BUTTON_NORMAL);
    dropButton = Scale9Button::create(text("btn.drop.quest"), shared::bind(&ContentPanel::onClickDrop, this), SCALE9_BUTTON_NORMAL);
    // Draw and go share one spot; showQuest shows one of them, depending on whether the target is
    // reached.
    drawButton->setPosition(320, -240);
    goButton->setPosition(320, -240);
    dropButton->setPosition(-50, -240);
    dropButton->setVisible(false);
    for (Scale9Button* button : {drawButton, goButton, dropButton}) addChild(button);
    return true;
}

void ContentPanel::onEnter() {
    engine::Layer::onEnter();
    const int current = scene::SceneMgr::currentScene;
    // Checked on each entry because the scene may differ: going to a quest's goal is disabled with
    // no scene or during a game.
    goButton->setEnabled(current != scene::SCENE_NONE && current != scene::SCENE_GAME);
}

void ContentPanel::setQuestType(std::uint8_t questTab) {
    tab = questTab;
    dropButton->setVisible(tab == kBountyTab);
}

void ContentPanel::setDoQuestHandle(shared::function<void()> handler) { doQuestHandler = std::move(handler); }

// Calls the handler where it is stored, unlike onClickGo, which takes it out first.
void ContentPanel::closeQuestWin() {
    if (doQuestHandler) doQuestHandler();
}

void ContentPanel::setQuestContent(std::uint32_t id) {
    questId = id;
    // showRewards only turns on the cells it fills, so without this a quest with one reward shown
    // after one with two would keep the old second cell.
    for (RewardItemCell* cell : rewardCells) cell->setVisible(false);
    // Id 0 means no quest is selected: texts are emptied, and go, draw and progress are hidden.
    if (id == 0) {
        title->setText("");
        description->setContentLines({});
        goButton->setVisible(false);
        drawButton->setVisible(false);
        progress->setVisible(false);
        return;
    }
    if (const entities::QuestInfo* quest = dal::gQuest->findQuestById(id)) showQuest(*quest);
}

void ContentPanel::showQuest(const entities::QuestInfo& quest) {
    title->setText(quest.tpl->name);
    // The template marks line breaks with "@#", so "a@#b" gives two lines. The lines must be set
    // before the height is read below.
    description->setContentLines(shared::stringSplit(quest.tpl->description, std::string("@#")));
    const engine::Rect guideBox = guide->getBoundingBox();
    const engine::Size lines = description->getContentSize();
    description->setPosition(description->getPositionX(), guideBox.minY() - 4 - lines.height / 2);
    const float descriptionBottom = description->getBoundingBox().minY();

    auto* progressText = static_cast<engine::Label*>(progress->getLabel());
    progressText->setText(GameUtils::formatLocalized("quest.progress", "dd", int{quest.progress}, int{quest.target}));
    // The item takes over the size of its new text, because the placement below depends on it.
    progress->setContentSize(progressText->getContentSize());
    const engine::Size progressSize = progress->getContentSize();
    // The anchor terms hold the left edge at -170 and the top 15 below the description. With an
    // 80x20 item, anchor 0.5 and a description bottom of 30, the position is (-130, 5).
    progress->setPosition(-170 + progressSize.width * progress->getAnchorPoint().x,
                          descriptionBottom - 15 - progressSize.height * (1 - progress->getAnchorPoint().y));
    progress->setVisible(true);
    const float progressBottom = progress->getBoundingBox().minY();
    const float titleHeight = rewardTitle->getContentSize().height;
    rewardTitle->setPositionY(progressBottom - 20 - titleHeight * (1 - rewardTitle->getAnchorPoint().y));
    showRewards(quest);

    const bool finished = quest.reachedTarget();
    goButton->setVisible(!finished);
    drawButton->setVisible(finished);
    if (finished) drawButton->setEnabled(true);
}

void ContentPanel::showRewards(const entities::QuestInfo& quest) {
    const float rewardBottom = rewardTitle->getBoundingBox().minY();
    // Counts accepted rewards only, so skipped ones leave no gap in the grid. The third accepted
    // one has shown = 2 and starts the second row, at rewardBottom - 120.
    std::size_t shown = 0;
    for (const entities::DropItem& drop : quest.tpl->rewards) {
        // Rewards beyond the number of cells are not displayed.
        if (shown == rewardCells.size()) break;
        if (!drop.tpl) continue;
        // Items of kind 1 are left out when the profession check fails.
        if (drop.tpl->kind == 1 && !drop.checkNeedProfession()) continue;
        RewardItemCell* cell = rewardCells[shown];
        cell->setVisible(true);
        cell->setItemData(drop.tpl->tplid, rewardAmount(quest, drop.tpl->tplid, drop.count));
        cell->setPositionY(rewardBottom - 40 - 80 * static_cast<float>(shown / 2));
        ++shown;
    }
}

// Bounty amounts grow with level and offer quality: 10 at level 20 and quality 3 gives 600, or 200
// when no offer is found. Daily amounts use dailyExtra instead, so an extra of 2 gives 400 for
// item 1, while item 4 stays at 10. On other tabs the count is unchanged.
std::uint32_t ContentPanel::rewardAmount(const entities::QuestInfo& quest, std::uint32_t tplid, std::uint32_t count) const {
    const std::uint32_t level = dal::gCharacter->selfInfo.level;
    if (tab == kBountyTab) {
        const entities::RewardQuestInfo* offer = dal::gQuest->getRewardQuestInfoWithID(quest.tpl->questId);
        return count * level * (offer ? offer->quality : 1);
    }
    if (tab == kDailyTab && multipliedOnDaily(tplid)) return count * static_cast<std::uint32_t>(quest.tpl->dailyExtra) * level;
    return count;
}

void ContentPanel::onClickGo(engine::Object*) {
    // The handler closes the window this panel belongs to: nothing of the panel is read after it.
    const std::uint32_t id = questId;
    // Moving the handler into a local keeps the callable alive while it runs, even if it destroys
    // the panel and its members.
    const shared::function<void()> handler = std::move(doQuestHandler);
    if (handler) handler();
    // Looked up only now, from the copied id, so no quest pointer is held across the handler.
    if (const entities::QuestInfo* quest = dal::gQuest->findQuestById(id)) goToQuest(*quest->tpl);
    playClickSound();
}

void ContentPanel::onClickDraw(engine::Object*) {
    dal::gQuest->draw(questId);
    playClickSound();
}

void ContentPanel::onClickDrop(engine::Object*) {
    // The id is fixed when the question is asked, so selecting another quest while the box is open
    // doesn't change which one is dropped.
    dropQuestId = questId;
    TipBox::confirm(text("quest.drop.quest.confirm"), shared::bind_observer(&ContentPanel::onDropQuest, this, observer), true, 0, false);
    playClickSound();
}

void ContentPanel::onDropQuest(TipBoxState state) {
    // Any answer but confirm changes nothing, and 0 is the id of an empty selection.
    if (state == TIPBOX_STATE_CONFIRM && dropQuestId != 0) dal::gQuest->dropQuest(dropQuestId);
}

void ContentPanel::onClickTarget(engine::Object*) { playClickSound(); }

}  // namespace ui::quest
