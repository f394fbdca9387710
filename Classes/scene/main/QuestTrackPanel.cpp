/*
 * Shows the tracked quest as a button with two lines of text, and turns a tap into opening the
 * window where the quest can be advanced. setQuest stores the quest and fills the labels;
 * onQuestClicked reads it back and passes it to openFor, which chooses by condition type.
 * setArrowState runs the hint arrow from an idle clock that a tap restarts, so its caller has to
 * repeat the call with true until the arrow appears.
 */
#include "scene/main/QuestTrackPanel.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/AssetsLoader.h"
#include "dal/Quest.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/Enums.h"
#include "entities/QuestInfo.h"
#include "entities/QuestTpl.h"
#include "scene/main/PlayerGates.h"
#include "shared/MachTimer.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/TipText.h"
#include "ui/arena/ArenaWindow.h"
#include "ui/army/ArmyWindow.h"
#include "ui/cdlist/CDListWindow.h"
#include "ui/friends/FriendWindow.h"
#include "ui/guild/GuildWindow.h"
#include "ui/horoscope/HoroscopeWindow.h"
#include "ui/impose/ImposeWindow.h"
#include "ui/market/MarketWindow.h"
#include "ui/maze/MazeWindow.h"
#include "ui/quest/QuestWindow.h"
#include "ui/quest/RewardQuestWindow.h"
#include "ui/story/StoryWindow.h"
#include "ui/tech/TechWindow.h"
#include "ui/updateresource/UpdateResourceWindow.h"
#include "ui/upgrade/UpgradeWindow.h"
#include "ui/workshop/WorkshopWindow.h"

namespace scene::main {

namespace {

constexpr engine::Rgb kTitleColour{47, 255, 62};

}  // namespace

QuestTrackPanel* QuestTrackPanel::create() {
    auto* panel = new QuestTrackPanel();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool QuestTrackPanel::init() {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAIN);
    ui::Button* button = ui::Button::create("scene/main/menu/main_quest_bg.png", "scene/main/menu/main_quest_bg.png",
                                            shared::bind(&QuestTrackPanel::onQuestClicked, this));
    if (!button) return false;
    addChild(button);
    setContentSize(button->getContentSize());
    titleLabel = engine::Label::create("", "HelveticaNeue-Bold", 20);
    titleLabel->setColor(kTitleColour);
    titleLabel->setAnchorPoint(engine::Point(0, 0.5f));
    titleLabel->setPosition(engine::Point(2, 48));
    button->addChild(titleLabel);
    progressLabel = engine::Label::create("", "HelveticaNeue-Bold", 20);
    progressLabel->setAnchorPoint(engine::Point(0, 0.5f));
    progressLabel->setPosition(engine::Point(15, 21));
    button->addChild(progressLabel);
    arrow = engine::Sprite::create();
    arrow->setRotation(180);
    arrow->setPosition(engine::Point(getContentSize().width - 60, 0));
    arrow->setVisible(false);
    addChild(arrow, 1);
    idleStart = shared::MachTimer::timestamp();
    return true;
}

void QuestTrackPanel::setQuest(const entities::QuestInfo* tracked) {
    // The panel keeps only the pointer, so the quest has to stay alive until another setQuest call
    // replaces it. A null clears the pointer and leaves the old texts on the labels, but a tap
    // then opens no window.
    quest = tracked;
    if (!tracked) return;
    const entities::QuestTpl& tpl = *tracked->tpl;
    titleLabel->setText(GameUtils::formatLocalized(
        "quest.track_title", "ss",
        GameUtils::getLocalizedString(entities::getNameFromEnum(static_cast<entities::QuestType>(tpl.type))),
        tpl.name.c_str()));
    // Progress is copied into the text here, so a later change to the quest shows after another
    // setQuest call.
    progressLabel->setText(GameUtils::formatLocalized(
        "quest.track_progress", "suu",
        GameUtils::getLocalizedString(entities::getNameFromEnum(static_cast<entities::QuestCondType>(tpl.condType))),
        static_cast<unsigned>(tracked->progress), static_cast<unsigned>(tracked->target)));
}

// Starts the arrow once the idle time has reached kArrowDelay. A call with true before that leaves
// the clock alone: with idleStart at 100, calls at 101 and 102 return early and one at 103 shows
// the arrow. A call with false hides it and restarts the wait.
void QuestTrackPanel::setArrowState(bool shown) {
    std::int64_t now = shared::MachTimer::timestamp();
    if (shown) {
        if (!arrowShown && now - idleStart < kArrowDelay) return;
        if (!arrowShown) {
            arrowShown = true;
            arrow->setVisible(true);
            engine::AnimationCache* cache = engine::AnimationCache::getInstance();
            cache->addAnimationFile("effect/guide/arrow.animate.plist");
            if (engine::Animation* animation = cache->animationByName("effect/guide/arrow")) {
                animation->setDelayPerUnit(0.15f);
                arrow->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
            }
        }
        idleStart = now;
        return;
    }
    // The repeating action has to stop here, since the next showing starts a new one and the two
    // would run together.
    if (arrowShown) {
        arrowShown = false;
        arrow->stopAllActions();
        arrow->setVisible(false);
    }
    idleStart = now;
}

void QuestTrackPanel::onQuestClicked(engine::Object* /*sender*/) {
    // Runs before the checks below, so a tap resets the arrow even when it opens nothing.
    setArrowState(false);
    if (menuType == MENU_TYPE_MAP) {
        ui::TipText::showStandard(GameUtils::getLocalizedString("quest.already_in_map"));
        return;
    }
    if (quest) openFor(*quest);
    ui::playClickSound();
}

void QuestTrackPanel::openFor(const entities::QuestInfo& tracked) {
    const entities::QuestTpl& tpl = *tracked.tpl;
    std::uint16_t level = PlayerGates::level();
    switch (tpl.condType) {
    case 2: ui::army::ArmyWindow::open(ui::army::ARMY_TAB_BARRACK); break;
    // param1 is taken as the building type; values outside 0 to 3 fall back to 0, so a param1 of 7
    // opens the window for type 0.
    case 3: ui::upgrade::UpgradeWindow::open(entities::BuildingType(tpl.param1 >= 0 && tpl.param1 <= 3 ? tpl.param1 : 0)); break;
    case 4: ui::tech::TechWindow::open(); break;
    // This case takes the story window's argument from param3, while case 7 takes it from param1.
    case 5: ui::story::StoryWindow::open(static_cast<std::uint16_t>(tpl.param3)); break;
    case 7: ui::story::StoryWindow::open(static_cast<std::uint16_t>(tpl.param1)); break;
    case 6:
    case 22: ui::arena::ArenaWindow::open(false); break;
    case 10:
        // Either the guide flag or the level is enough: level 16 opens the window without the
        // flag, level 15 needs it.
        if (PlayerGates::guideSet(20) || level > 15) ui::friends::FriendWindow::open(ui::friends::FRIEND_TAB_ADD, 0);
        break;
    case 11:
    case 12:
    case 30:
    case 31: ui::guild::GuildWindow::open(); break;
    case 13: ui::cdlist::CDListWindow::open(); break;
    case 14:
        if (PlayerGates::guideSet(2) || level > 10) ui::workshop::WorkshopWindow::open(0, -1);
        break;
    case 15: ui::workshop::WorkshopWindow::open(2, -1); break;
    case 16: ui::workshop::WorkshopWindow::open(3, -1); break;
    case 23: ui::workshop::WorkshopWindow::open(1, -1); break;
    case 17: ui::market::MarketWindow::open(); break;
    case 21: ui::impose::ImposeWindow::open(); break;
    case 24:
        // With its assets ready, this condition sends the quest id to the quest service instead of
        // opening a window. Without them, or without the service, the resource update window
        // opens.
        if (dal::AssetsLoader::getInstance()->isRewardQuestSourceReady() && dal::gQuest) {
            dal::gQuest->csFightHunter(tpl.questId);
        } else {
            ui::updateresource::UpdateResourceWindow::open();
        }
        break;
    case 25: ui::horoscope::HoroscopeWindow::open(); break;
    case 26:
    case 27: ui::maze::MazeWindow::open(); break;
    case 28: ui::quest::RewardQuestWindow::open(); break;
    case 29: ui::quest::QuestWindow::open(); break;
    default: break;
    }
}

}  // namespace scene::main
