// A new character's forced tutorial played by touches over loopback against the game server's
// new-character scenario, with the monitor switching scenes as after a real login.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "dal/AssetsLoader.h"
#include "dal/Character.h"
#include "dal/Map.h"
#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/Enums.h"
#include "scene/MessageQueue.h"
#include "scene/Monitor.h"
#include "scene/SceneMgr.h"
#include "scene/map/NoviceMark.h"
#include "shared/Retainer.h"
#include "support/AvatarArt.h"
#include "support/CityScene.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"
#include "support/UiResources.h"
#include "testing/JavaHandlers.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/drama/DramaLayer.h"
#include "ui/ArmyAvatar.h"
#include "ui/army/AvatarItem.h"
#include "ui/army/ArmyWindow.h"
#include "ui/army/FormationPanel.h"
#include "ui/army/formation/ArmyItem.h"
#include "ui/novice/GainSkill.h"
#include "ui/novice/MaskLayer.h"
#include "ui/novice/NicknameLayer.h"
#include "ui/novice/NoviceSpellUpgrade.h"
#include "ui/novice/NoviceStoryFight.h"
#include "ui/quest/QuestDoneWindow.h"
#include "ui/upgrade/GiftWindow.h"
#include "ui/upgrade/LevelUpWindow.h"
#include "ui/weaknovice/ArmyGuideBase.h"
#include "ui/weaknovice/FunctionOpen.h"
#include "ui/weaknovice/NoviceDrag.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/WeakNoviceBase.h"
#include "engine/ColorLayer.h"
#include "engine/MenuItemSprite.h"
#include "ui/Button.h"
#include "ui/rollingsubtitle/RollingSubtitleView.h"

namespace {

using engine::testing::TestClock;
using engine::testing::TouchInput;

class NoviceRunTest : public support::ServiceFixture {
protected:
    NoviceRunTest() : ServiceFixture({"--new-character"}) {}
    std::string character() const override { return R"({"uid": 3101, "profession": 1})"; }

    void SetUp() override {
        support::ServiceFixture::SetUp();
        if (HasFatalFailure()) return;
        support::registerCityArt();
        engine::testing::registerImage("map/forest01.pvr.ccz", 1600, 1200);
        support::startUiScene();
        // The formation's slots and figures and the story pages at sizes near the real art, so that a
    // drop meets a slot and a tap a stage.
        engine::testing::registerSheet("ui/army.1.plist", {support::frame("ui/army/formation_bg.png", 880, 420),
                                                           support::frame("ui/army/army_type_n.png", 100, 100)});
        engine::testing::registerSheet("ui/story.1.plist", {support::frame("ui/story/bg.png", 900, 420)});
        for (const char* figure : {"sentry", "swordsman"})
            support::registerFigure(std::string("body/") + figure + "/game/stand", 1000, 800);
        enterAsAfterLogin();
    }
    void TearDown() override {
        ui::drama::DramaLayer::destroyInstance();
        scene::MessageQueue::destroyInstance();
        dal::AssetsLoader::destroyInstance();
        support::ServiceFixture::TearDown();
        support::stopUiScene();
        ui::rollingsubtitle::RollingSubtitleView::destroyInstance();
    }
    // What the monitor does at a login: its handlers, then the map or the city.
    void enterAsAfterLogin() {
        scene::Monitor::getInstance()->ensureStart();
        if (dal::gMap->mapInfo) scene::SceneMgr::switchToMap(true, false);
        else scene::SceneMgr::switchToMain();
        TestClock::runFrames(2);
        collect();
    }
    // A restarted client: the scenes and the session go, a new connection logs in and enters.
    void restart() {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        TestClock::runFrames(2);
        ui::drama::DramaLayer::destroyInstance();
        ui::novice::MaskLayer::destroyInstance();
        scene::MessageQueue::destroyInstance();
        collect();
        support::ServiceFixture::TearDown();
        logIn();
        enterAsAfterLogin();
    }
    void collect() {
        for (std::string& request : deliver("")) requests_.push_back(std::move(request));
    }
    static std::string status() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        ui::novice::MaskLayer* mask = ui::novice::MaskLayer::getInstance();
        ui::drama::DramaLayer* drama = ui::drama::DramaLayer::sharedDramaLayer();
        std::string text = "step " + std::to_string(dal::gNovice->step) + ", scene " +
                           std::to_string(scene::SceneMgr::currentScene);
        if (running)
            for (engine::Node* child : running->getChildren()) text += " [" + engine::testing::className(child) + "]";
        text += mask->isShown() ? ", mask '" + mask->getText() + "'" + (mask->isBare() ? " bare" : "") : ", no mask";
        if (drama->isDialogueActive()) text += ", drama " + std::to_string(drama->getDramaId());
        for (auto* guide : engine::testing::findAll<ui::weaknovice::WeakNoviceBase>(running)) {
            text += ", guide " + engine::testing::className(guide);
            if (guide->getMask() && guide->getMask()->getClearRect()) {
                const engine::Point at = guide->getMask()->getClearRect()->getPosition();
                const engine::Size size = guide->getMask()->getClearRect()->getContentSize();
                text += " hole " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)) + " " +
                        std::to_string(int(size.width)) + "x" + std::to_string(int(size.height));
            }
        }
        return text;
    }

    template <class T>
    static T* shown() {
        T* found = engine::testing::findByType<T>(engine::testing::runningScene());
        return found && engine::testing::isEffectivelyVisible(found) ? found : nullptr;
    }
    static engine::Point centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    // A popup's button under a guide's mask waits for the guide; false when none took the tap.
    static bool tapPopup() {
        engine::Node* button = nullptr;
        if (auto* level = shown<ui::upgrade::LevelUpWindow>()) button = level->getButton();
        else if (auto* gift = shown<ui::upgrade::GiftWindow>())
            button = gift->getTakeButton()->isVisible() ? gift->getTakeButton() : gift->getNextButton();
        else if (auto* done = shown<ui::quest::QuestDoneWindow>()) button = done->getDrawButton();
        if (!button) return false;
        // The guides and their masks, held so that the report's handlers compare with live ones.
        std::vector<shared::Retainer> guides;
        std::vector<const engine::TouchHandler*> blockers;
        engine::Scene* running = engine::testing::runningScene();
        for (auto* guideMask : engine::testing::findAll<ui::weaknovice::HighlightMask>(running)) {
            guides.emplace_back(guideMask);
            blockers.push_back(guideMask);
        }
        for (auto* guide : engine::testing::findAll<ui::weaknovice::WeakNoviceBase>(running)) {
            guides.emplace_back(guide);
            blockers.push_back(guide);
        }
        for (const auto& offer : TouchInput::tapNode(button).offers)
            if (offer.claimed) return std::find(blockers.begin(), blockers.end(), offer.handler) == blockers.end();
        return true;
    }
    // The last lines of the log, for a run that stopped.
    static std::string logTail() {
        const std::vector<std::string> lines = engine::logcapture::lines();
        std::string text;
        for (size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i) text += lines[i] + "\n";
        return text;
    }
    static bool ringShown() {
        ui::novice::MaskLayer* mask = ui::novice::MaskLayer::getInstance();
        return mask->isShown() && mask->getRing() && mask->getRing()->isVisible();
    }
    // The pointer shown now, when it has a ring or a hole: the handler that must pass its target's taps.
    static engine::TouchHandler* pointer() {
        if (ringShown()) return ui::novice::MaskLayer::getInstance();
        auto* guide = shown<ui::weaknovice::WeakNoviceBase>();
        return guide && guide->getMask() && guide->getMask()->getClearRect() ? guide->getMask() : nullptr;
    }
    // Records a tap on the pointed target that its pointer claimed.
    void passed(const engine::DispatchReport& report, const engine::TouchHandler* by) {
        for (const auto& offer : report.offers)
            if (offer.handler == by && offer.claimed) refused_.push_back(status());
    }
    // A tap in the screen's corner, away from every target, while a pointer shows: the pointer or the
    // lesson's own layer takes it and nothing under them sees it.
    // A pointer that lets the player walk (the weapon on the ground) swallows nothing.
    void strayTap() {
        engine::TouchHandler* by = pointer();
        if (!by || (by == ui::novice::MaskLayer::getInstance() && !ui::novice::MaskLayer::getInstance()->isSwallowing()))
            return;
        const engine::DispatchReport report = TouchInput::tap(engine::Point(2, 2));
        if (!report.offers.empty() && report.offers.back().claimed && report.offers.back().swallowed) return;
        strayPassed_.push_back(status());
    }
    // The step the server holds: the last one sent, 0 before any.
    std::uint32_t lastStepSent() const {
        const std::vector<std::string> steps = bodiesOf("1201");
        return steps.empty() ? 0 : static_cast<std::uint32_t>(std::stoul(steps.back().substr(2, 2) + steps.back().substr(0, 2), nullptr, 16));
    }
    std::vector<std::string> bodiesOf(const std::string& opcode) const {
        std::vector<std::string> bodies;
        for (const std::string& request : requests_)
            if (request.rfind("opcode=" + opcode + " ", 0) == 0) bodies.push_back(request.substr(request.find("body=") + 5));
        return bodies;
    }
    // One tap on what the tutorial shows now; false when nothing asks for one.
    bool act() {
        ui::drama::DramaLayer* drama = ui::drama::DramaLayer::sharedDramaLayer();
        ui::novice::MaskLayer* mask = ui::novice::MaskLayer::getInstance();
        const engine::Point centre(480, 320);
        if (tapPopup()) return true;
        if (drama->isDialogueActive()) {
            TouchInput::tap(centre);
        } else if (auto* card = shown<ui::weaknovice::FunctionOpen>()) {
            if (card->getFrames() <= ui::weaknovice::FunctionOpen::BuildFrame || card->isPlaying()) return false;
            TouchInput::tap(centre);
        } else if (auto* gain = shown<ui::novice::GainSkill>()) {
            if (!gain->getIcon()) return false;
            TouchInput::tapNode(gain->getIcon());
        } else if (auto* naming = shown<ui::novice::NicknameLayer>()) {
            if (naming->getProposedName().empty()) return false;
            TouchInput::tapNode(naming->getConfirmItem());
        } else if (auto* mark = shown<scene::map::NoviceMark>()) {
            TouchInput::tap(mark->getParent()->convertToWorldSpace(engine::Point()));
        } else if (ringShown()) {
            engine::Sprite* ring = mask->getRing();
            passed(TouchInput::tap(ring->getParent()->convertToWorldSpace(ring->getPosition())), mask);
        } else if (auto* army = shown<ui::weaknovice::ArmyGuideBase>(); army && army->getDrag()) {
            // The player presses on the unit the hand starts from.
            ui::army::ArmyWindow* window = army->getArmyWindow();
            auto* unit = window && window->formationPanel
                             ? static_cast<ui::army::formation::ArmyItem*>(window->formationPanel->getItemByIndex(0))
                             : nullptr;
            if (!unit) return false;
            // The figure hangs off the finger by what the placeholder art makes of it: let go where
            // the carried figure covers the slot.
            ui::army::FormationPanel* panel = window->formationPanel;
            const engine::Point slot = centreOf(panel->getMarker(3));
            TouchInput::touchDown(centreOf(unit->getBackground()));
            TouchInput::touchMove(slot);
            ui::ArmyAvatar* carried = panel->getDragAvatar()->getSoldier(0);
            if (!carried) return false;
            const engine::Rect figure = carried->getRect();
            const engine::Point drop = slot - (figure.origin - slot) - engine::Point(figure.size.width / 2, figure.size.height / 2);
            TouchInput::touchMove(drop);
            TouchInput::touchUp(drop);
        } else if (auto* spell = shown<ui::novice::NoviceSpellUpgrade>(); spell && !spell->isPassingThrough() &&
                                                                         spell->getTargetNode()) {
            // The tip's button lies inside the lesson's wider hole: its own filter lets only the button through.
            const engine::DispatchReport report = TouchInput::tapNode(spell->getTargetNode());
            passed(report, spell);
            passed(report, spell->getMask());
        } else if (auto* guide = shown<ui::weaknovice::WeakNoviceBase>()) {
            if (!guide->getMask() || !guide->getMask()->getClearRect()) return false;
            passed(TouchInput::tap(centreOf(guide->getMask()->getClearRect())), guide->getMask());
        } else {
            return false;
        }
        return true;
    }
    // The lesson of step 21 has ended with the step.
    static bool finished() {
        return dal::gNovice->step == entities::FORCE_NOVICE_DONE && !shown<ui::novice::NoviceSpellUpgrade>();
    }
    // Step 1 restarts in its battle, steps 19 and 21 once their lessons point at the menu (the notice of
    // the level that came with step 18 shows first).
    static bool restartDue(const std::set<std::uint32_t>& restarts, const std::set<std::uint32_t>& restarted) {
        const std::uint32_t step = dal::gNovice->step;
        if (!restarts.count(step) || restarted.count(step)) return false;
        switch (step) {
            case 1: return scene::SceneMgr::currentScene == scene::SCENE_GAME;
            case 19: return shown<ui::novice::NoviceStoryFight>() != nullptr;
            case 21: return shown<ui::novice::NoviceSpellUpgrade>() != nullptr;
            default: return true;
        }
    }
    static size_t lessonsShown() {
        engine::Scene* running = engine::testing::runningScene();
        return engine::testing::findAll<ui::weaknovice::WeakNoviceBase>(running).size() +
               engine::testing::findAll<ui::weaknovice::FunctionOpen>(running).size();
    }
    // A level notice holds the tutorial until it ends: seconds under it take no step and start no card or
    // guide. A guide that was already running may close it (the building reveal closes every window),
    // which ends it too.
    void checkNoticeHolds() {
        if (!shown<ui::upgrade::LevelUpWindow>()) return;
        noticeLevels_.push_back(dal::gCharacter->selfInfo.level);
        const size_t sent = bodiesOf("1201").size();
        const size_t lessons = lessonsShown();
        for (int i = 0; i < 6 && shown<ui::upgrade::LevelUpWindow>(); ++i) {
            if (bodiesOf("1201").size() != sent || lessonsShown() > lessons || !dal::gNovice->waitingQuestUpdate) {
                noticePassed_.push_back(status());
                return;
            }
            TestClock::advance(0.5f);
            collect();
        }
    }
    static int javaCallsOf(const std::string& method, const std::string& name) {
        int count = 0;
        for (const auto& call : engine::testing::javaCalls())
            count += call.method == method && !call.args.empty() && call.args[0].asString() == name;
        return count;
    }
    std::vector<std::string> requests_;
    std::vector<std::string> refused_;
    std::vector<std::string> strayPassed_;
    std::vector<std::string> noticePassed_;
    std::vector<int> noticeLevels_;
};

TEST_F(NoviceRunTest, TapsLeadANewCharacterThroughTheTutorialAndRestartsResumeAtTheServersStep) {
    std::uint32_t strayAt = UINT32_MAX;
    const std::set<std::uint32_t> restarts{1, 7, 10, 14, 19, 21};
    std::set<std::uint32_t> restarted;
    for (int i = 0; i < 2500 && !finished(); ++i) {
        TestClock::advance(0.7f);
        collect();
        if (restartDue(restarts, restarted)) {
            restarted.insert(dal::gNovice->step);
            collect();
            const std::uint32_t stored = lastStepSent();
            restart();
            TestClock::advance(0.7f);
            EXPECT_EQ(dal::gNovice->step, stored) << "resumed at the server's step";
            ui::novice::MaskLayer* mask = ui::novice::MaskLayer::getInstance();
            EXPECT_FALSE(mask->isShown() && mask->isBare() && !shown<ui::weaknovice::WeakNoviceBase>() &&
                         !ui::drama::DramaLayer::sharedDramaLayer()->isDialogueActive() && !shown<ui::novice::NicknameLayer>())
                << "a mask without its pointer after a restart at " << status();
        }
        if (dal::gNovice->step != strayAt && pointer()) {
            strayAt = dal::gNovice->step;
            strayTap();
            collect();
        }
        checkNoticeHolds();
        // Every answer to the taps is handled before frames run again: the same run whatever the load.
        if (act()) collect();
    }
    collect();
    ASSERT_TRUE(finished()) << status() << "\n" << logTail();
    EXPECT_EQ(restarted, restarts);
    EXPECT_EQ(bodiesOf("1201"), (std::vector<std::string>{"0200", "0300", "0500", "0600", "0800", "0A00", "0B00", "0C00",
                                                         "0D00", "0E00", "0F00", "1000", "1100", "1200", "1300", "1400",
                                                         "1500", "1600"}))
        << "each step sent once, in order";
    const std::vector<std::string> flags = bodiesOf("1203");
    EXPECT_EQ(std::count(flags.begin(), flags.end(), "1A00"), 1) << "the auto-fight flag set once";
    EXPECT_EQ(bodiesOf("5").size(), 1u) << "the name is set once";
    EXPECT_EQ(javaCallsOf("ga_eventLog", "Name"), 1);
    EXPECT_EQ(javaCallsOf("appsflyer_event", "tutorial_completed"), 1);
    EXPECT_EQ(bodiesOf("901").size(), 6u) << "quests 1001 to 1006 drawn";
    EXPECT_EQ(bodiesOf("211").size(), 1u) << "one unit put into the formation";
    EXPECT_EQ(dal::gCharacter->selfInfo.level, 7);
    // Level 5's notice may come after the barrack's reveal has started, which closes every window.
    std::erase(noticeLevels_, 5);
    EXPECT_EQ(noticeLevels_, (std::vector<int>{2, 3, 4, 6, 7})) << "the level notices seen";
    EXPECT_FALSE(ui::novice::MaskLayer::getInstance()->isShown()) << "the city is free: " << status();
    EXPECT_EQ(noticePassed_, std::vector<std::string>{}) << "the tutorial moved on under a level notice";
    EXPECT_EQ(refused_, std::vector<std::string>{}) << "a pointer claimed a tap on its own target";
    EXPECT_EQ(strayPassed_, std::vector<std::string>{}) << "a stray tap got past a pointer";
}

}  // namespace
