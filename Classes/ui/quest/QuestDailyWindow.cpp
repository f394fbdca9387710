/*
 * Shows the player's standing and the score against the next reward tier on the left, with the
 * list of activities beside it. init builds the left side first, because onRefresh writes to its
 * labels, and creates the list after that. From then on three events of dal::gDaily call
 * onRefresh, which reads the values again from the shared dal objects, rebuilds the reward items
 * and updates the list. The draw button only calls DailyActiveReward and changes nothing on screen
 * itself.
 */
#include "ui/quest/QuestDailyWindow.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "GameUtils.h"
#include "dal/Arena.h"
#include "dal/Character.h"
#include "dal/Daily.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/QuestTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/LayoutBox.h"
#include "ui/Scale9Button.h"
#include "ui/SpriteLoad.h"
#include "ui/bag/PropertyLabels.h"
#include "ui/quest/ItemSlot.h"
#include "ui/quest/QuestDailyList.h"

namespace ui::quest {

namespace {

constexpr engine::Rgb kWhite{255, 255, 255};
constexpr engine::Rgb kGreen{0, 255, 0};
constexpr engine::Rgb kYellow{255, 255, 0};
constexpr float kPlateX = -330;
constexpr float kCaptionX = -425;
constexpr float kFirstCaptionY = 110;
constexpr float kCaptionStep = 30;
// One caption more than there are value labels: the last one heads the reward items.
constexpr const char* kCaptions[] = {"quest.daily.level", "quest.daily.places", "quest.daily.rank",
                                     "quest.daily.curr",  "quest.daily.target", "quest.daily.item"};

engine::Label* addText(engine::Node* parent, const std::string& words, const char* font, const engine::Point& at) {
    engine::Label* label = engine::Label::create(words, font, 20);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

bool unfinished(const entities::DailyTpl& entry) { return entry.progress < entry.total; }

}  // namespace

QuestDailyWindow* QuestDailyWindow::create(shared::function<void()> leaveHandler) {
    auto* window = new QuestDailyWindow();
    if (!window->init(std::move(leaveHandler))) {
        delete window;
        return nullptr;
    }
    return engine::autoreleased(window);
}

bool QuestDailyWindow::init(shared::function<void()> leaveHandler) {
    if (!engine::Layer::init()) return false;
    leave = std::move(leaveHandler);
    initLeftUI();
    // list is still null here, which onRefresh checks for; the list loads its own rows when it is
    // created.
    onRefresh();
    initContent();
    // Attached once the widgets are built, so no event can reach a half-built window.
    dal::gDaily->activeUpdateEvent.attach(shared::bind_observer(&QuestDailyWindow::onRefresh, this, observer));
    dal::gDaily->activeResetEvent.attach(shared::bind_observer(&QuestDailyWindow::onRefresh, this, observer));
    dal::gDaily->rewardUpdateEvent.attach(shared::bind_observer(&QuestDailyWindow::onRefresh, this, observer));
    return true;
}

void QuestDailyWindow::initLeftUI() {
    engine::Sprite* plate = fixedSprite("ui/quest/daily_title_bg.png");
    plate->setPosition(kPlateX, 150);
    addChild(plate);
    addText(plate, GameUtils::getLocalizedString("quest.daily.title"), "HelveticaNeue-Bold",
            engine::Point(plate->getContentSize().width / 2, plate->getContentSize().height / 2));
    float y = kFirstCaptionY;
    for (std::size_t i = 0; i < std::size(kCaptions); ++i, y -= kCaptionStep) {
        engine::Label* caption = addText(this, GameUtils::getLocalizedString(kCaptions[i]), "HelveticaNeue-Bold",
                                         engine::Point(kCaptionX, y));
        caption->setAnchorPoint(engine::Point(0, 0.5f));
        caption->setColor(kYellow);
        // Stops at the sixth caption, before y is stepped down again. Five steps of 30 from 110
        // leave y at -40, so the reward box goes to -110.
        if (i >= values.size()) break;
        // Starts 10 past the end of its caption, whose width depends on the localized text.
        values[i] = addText(this, "0", "HelveticaNeue-Bold",
                            engine::Point(kCaptionX + caption->getContentSize().width + 10, y));
        values[i]->setAnchorPoint(engine::Point(0, 0.5f));
    }
    rewardBox = LayoutBox::create();
    rewardBox->setPosition(kPlateX + 15, y - 70);
    addChild(rewardBox);
    drawButton = Scale9Button::create(GameUtils::getLocalizedString("btn.subject_take"),
                                      Scale9Button::Handler(shared::bind(&QuestDailyWindow::onMenuClick, this)),
                                      SCALE9_BUTTON_NORMAL);
    drawButton->setPosition(kPlateX, -260);
    addChild(drawButton);
    // The two lines take the reward box's place, at -110 and -140; onRefresh shows either them or
    // the box.
    for (std::size_t i = 0; i < endLabels.size(); ++i) {
        const char* key = i == 0 ? "quest.daily.end1" : "quest.daily.end2";
        endLabels[i] = addText(this, GameUtils::getLocalizedString(key), "HelveticaNeue",
                               engine::Point(kPlateX, rewardBox->getPositionY() - kCaptionStep * static_cast<float>(i)));
        endLabels[i]->setColor(kGreen);
    }
}

void QuestDailyWindow::initContent() {
    // Hands the handler over for good; the window does not use leave after this.
    list = QuestDailyList::create(std::move(leave));
    list->setPosition(-212, -280);
    addChild(list);
}

void QuestDailyWindow::onRefresh() {
    const dal::Daily& daily = *dal::gDaily;
    values[0]->setText(std::to_string(dal::gCharacter->selfInfo.level));
    values[1]->setText(std::to_string(dal::gArena->ranking));
    values[2]->setText(bag::rankName(dal::gCharacter->selfInfo.rankLevel));
    values[3]->setText(std::to_string(daily.getCurrScore()));
    values[4]->setText(std::to_string(daily.getScores()));
    const bool receivable = daily.getReceive();
    values[3]->setColor(receivable ? kGreen : kWhite);
    showRewards();
    if (list) list->onUpdate();
    drawButton->setEnabled(receivable);
    // The day is done only when no entry is unfinished and no reward is waiting. With 5 of 5
    // everywhere but a reward still to draw, the box stays; once getReceive turns false, the end
    // lines replace it. An empty entries list also passes none_of.
    const bool dayDone = std::none_of(daily.entries.begin(), daily.entries.end(), unfinished) && !receivable;
    rewardBox->setVisible(!dayDone);
    for (engine::Label* label : endLabels) label->setVisible(dayDone);
}

void QuestDailyWindow::showRewards() {
    // Emptied on each refresh, so items of an earlier tier do not pile up.
    rewardBox->removeAllChildren();
    const auto& tiers = entities::gTemplate->dailyRewards();
    const auto tier = tiers.find(dal::gDaily->getScores());
    // The tier is found by its exact score, not the nearest one; without a match the box stays
    // empty.
    if (tier == tiers.end()) return;
    for (const entities::DropItem& drop : tier->second->rewards) {
        if (!drop.tpl) continue;
        if (ItemSlot* slot = ItemSlot::create(*drop.tpl, static_cast<int>(drop.count))) rewardBox->addChild(slot);
    }
    rewardBox->layoutWithGrid(2, 2, 20, 10);
}

void QuestDailyWindow::onMenuClick(engine::Object* sender) {
    if (sender == drawButton) dal::gDaily->DailyActiveReward();
}

}  // namespace ui::quest
