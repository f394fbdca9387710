/*
 * Supplies the functions the guide tour's table uses to raise a guide or to tap it. A raise
 * function returns the object the tour holds while the guide runs, or null when nothing needs
 * holding. The horoscope card and the arena packs take time, so each gets an object of this class
 * with a scheduled method that polls until done or out of time. A tap function returns true when
 * it made the touch itself; false leaves the tour to tap the hole's centre.
 */
#include "GuideTourReveals.h"

#include "GuideTourWalk.h"
#include "PeerWait.h"
#include "SceneWalk.h"
#include "dal/AssetsLoader.h"
#include "dal/WeakNoviceType.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Scene.h"
#include "scene/Monitor.h"
#include "scene/main/MainMenuLayer.h"
#include "testing/NodeQueries.h"
#include "testing/TouchInput.h"
#include "ui/arena/ArenaWindow.h"
#include "ui/arena/ChallengeOpponentCell.h"
#include "ui/weaknovice/BuildingOpenArena.h"
#include "ui/weaknovice/FunctionOpen.h"
#include "ui/horoscope/StarFortuneItem.h"
#include "ui/horoscope/StarFortuneLayer.h"
#include "ui/horoscope/StarFortuneWindow.h"
#include "ui/weaknovice/NoviceGold.h"
#include "ui/weaknovice/NoviceHoroscope.h"
#include "ui/weaknovice/NoviceSoul.h"
#include "ui/weaknovice/TechUpgrade.h"
#include "ui/weaknovice/WeakNoviceBase.h"
#include "ui/weaknovice/WeakNoviceMessage.h"

namespace {

// Shared by the guides that are shown directly. The null tells the tour that there is nothing to
// keep alive.
engine::Object* showOnCityMenu(ui::weaknovice::WeakNoviceBase* guide) {
    guide->show(engine::testing::findByType<scene::main::MainMenuLayer>(engine::testing::runningScene()));
    return nullptr;
}

}  // namespace

// reachLevel<18> arrives here with 18, and nothing is left for the tour to hold.
engine::Object* GuideTourReveals::endGiftChain(std::uint16_t level) {
    scene::Monitor::getInstance()->onGiftMsgEnd(level);
    return nullptr;
}

// The message is created and run here directly. It is retained because the card outlasts this
// call, and the destructor gives that reference back. The polling is scheduled before the message
// runs, so it is in place when the card comes up.
engine::Object* GuideTourReveals::horoscopeCard() {
    auto* reveals = engine::autoreleased(new GuideTourReveals());
    auto* message = ui::weaknovice::WeakNoviceMessage::create(dal::WEAK_NOVICE_HOROSCOPE_OPEN);
    message->retain();
    reveals->message_ = message;
    engine::Director::getInstance()->getScheduler()->schedule(reveals, &GuideTourReveals::tapCard, kTapSeconds, false);
    message->onExecute();
    return reveals;
}

GuideTourReveals::~GuideTourReveals() {
    // Null for the object that waits for the arena's packs, which has no message.
    if (message_) message_->release();
}

// The card swallows taps while it builds and while its icon flies; then it hands over to its guide.
void GuideTourReveals::tapCard(float dt) {
    waited_ += dt;
    auto* card = engine::testing::findByType<ui::weaknovice::FunctionOpen>(engine::testing::runningScene());
    if (card) {
        cardSeen_ = true;
        const engine::Point at = SceneWalk::screenCentre();
        engine::testing::TouchInput::tap(at);
        engine::log("demo: guide tour: NoviceHoroscope's card: tapped at (%.0f, %.0f)", static_cast<double>(at.x),
                    static_cast<double>(at.y));
    }
    // A missing card means two things: before the first sighting it has yet to appear, after it
    // the card is over. cardSeen_ tells them apart. The time limit also ends a card that never
    // goes; at even half-second beats the 40th call reaches 20 and goes on, the 41st stops.
    if ((cardSeen_ && !card) || waited_ > kCardSeconds)
        engine::Director::getInstance()->getScheduler()->unschedule(this, &GuideTourReveals::tapCard);
}

namespace {

// For a box at (100, 40) sized 60 by 20 this gives (130, 50).
engine::Point centreOf(const engine::Node* node) {
    const engine::Rect box = engine::testing::worldBoundingBox(node);
    return box.origin + engine::Point(box.size.width / 2, box.size.height / 2);
}

}  // namespace

// Any missing link, from a guide of another type to an absent star, returns false, and the tour
// taps the hole instead. A drag hand that is not there does the same, which limits the drag to its
// own step.
bool GuideTourReveals::dragHoroscopeStar(ui::weaknovice::WeakNoviceBase* guide) {
    auto* horoscope = dynamic_cast<ui::weaknovice::NoviceHoroscope*>(guide);
    ui::horoscope::StarFortuneWindow* window = horoscope && horoscope->getDrag() ? horoscope->getStarFortuneWindow() : nullptr;
    ui::horoscope::StarFortuneLayer* layer = window ? window->getLayer() : nullptr;
    ui::horoscope::StarFortuneItem* star = layer ? layer->getItemByIndex(kFirstBagPlace) : nullptr;
    ui::horoscope::StarFortuneItem* place = layer ? layer->getItemByIndex(0) : nullptr;
    if (!star || !place) return false;
    // Both ends are worked out before the first touch, so a star moving under the drag cannot
    // shift them.
    const engine::Point from = centreOf(star);
    const engine::Point to = centreOf(place);
    engine::testing::TouchInput::touchDown(from);
    engine::testing::TouchInput::touchMove(to);
    engine::testing::TouchInput::touchUp(to);
    engine::log("demo: guide tour: NoviceHoroscope: dragged the bag's first star from (%.0f, %.0f) to (%.0f, %.0f)",
                static_cast<double>(from.x), static_cast<double>(from.y), static_cast<double>(to.x),
                static_cast<double>(to.y));
    return true;
}

engine::Object* GuideTourReveals::showGold() { return showOnCityMenu(ui::weaknovice::NoviceGold::create()); }

engine::Object* GuideTourReveals::showSoul() { return showOnCityMenu(ui::weaknovice::NoviceSoul::create()); }

engine::Object* GuideTourReveals::showTechUpgrade() {
    return showOnCityMenu(ui::weaknovice::TechUpgrade::create());
}

namespace {

const char* const kArenaPacks[] = {"arena", "res20-24"};

// One missing pack is enough to hold the arena back.
bool arenaPacksReady() {
    for (const char* pack : kArenaPacks)
        if (!dal::AssetsLoader::getInstance()->isModAssetsReady(pack)) return false;
    return true;
}

}  // namespace

// Packs already present are not fetched again. The wait is scheduled even when both are there, so
// the quest is then asked for at its first beat, not within this call.
engine::Object* GuideTourReveals::fetchArenaPacks() {
    for (const char* pack : kArenaPacks)
        if (!dal::AssetsLoader::getInstance()->isModAssetsReady(pack)) dal::AssetsLoader::getInstance()->startDownload(pack);
    auto* reveals = engine::autoreleased(new GuideTourReveals());
    engine::Director::getInstance()->getScheduler()->schedule(reveals, &GuideTourReveals::awaitArenaPacks, kTapSeconds,
                                                             false);
    return reveals;
}

void GuideTourReveals::awaitArenaPacks(float dt) {
    waited_ += dt;
    const bool ready = arenaPacksReady();
    // Being ready wins over the time limit: packs found on the same beat that passes 20 seconds
    // still lead to the quest.
    if (!ready && waited_ <= kCardSeconds) return;
    // Unscheduled before either outcome, so the command goes out at most once.
    engine::Director::getInstance()->getScheduler()->unschedule(this, &GuideTourReveals::awaitArenaPacks);
    if (!ready) return engine::log("demo: guide tour: the arena's asset packs did not come in");
    // The log line itself carries the command to the guide server, prefixed as the tour's own
    // commands are, and the expected push is announced right after it.
    engine::log("%s%s", GuideTourWalk::kServerCommand, R"({"cmd": "guide_quest", "quest": 1023, "target": 1})");
    PeerWait::expectPush();
}

// Until the window and its first opponent's button exist this returns false, so the earlier steps
// are tapped at the hole.
bool GuideTourReveals::tapArenaChallenge(ui::weaknovice::WeakNoviceBase* guide) {
    auto* arena = dynamic_cast<ui::weaknovice::BuildingOpenArena*>(guide);
    ui::arena::ArenaWindow* window = arena ? arena->getArenaWindow() : nullptr;
    ui::arena::ChallengeOpponentCell* cell = window ? window->getChallengeOpponentCellByIndex(0) : nullptr;
    engine::Node* button = cell ? cell->getChallengeButton() : nullptr;
    if (!button) return false;
    const engine::Point at = centreOf(button);
    engine::testing::TouchInput::tap(at);
    // The step is read after the tap, so the line gives the step the guide is on by then.
    engine::log("demo: guide tour: BuildingOpenArena step %d: tapped the first challenge at (%.0f, %.0f)",
                arena->getStep(), static_cast<double>(at.x), static_cast<double>(at.y));
    return true;
}
