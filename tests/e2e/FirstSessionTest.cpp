// The whole first session over loopback: the login, every service's start state (devserver's
// first_session.json), a battle on the entered map played to its stop, then the session torn
// down twice and a second login on fresh services.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dal/AssetsLoader.h"
#include "dal/Bag.h"
#include "dal/Buff.h"
#include "dal/Building.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "dal/Daily.h"
#include "dal/Friends.h"
#include "dal/FrontServer.h"
#include "dal/Game.h"
#include "dal/Guild.h"
#include "dal/Mail.h"
#include "dal/Map.h"
#include "dal/Novice.h"
#include "dal/Quest.h"
#include "dal/Sign.h"
#include "dal/Subject.h"
#include "dal/UpdateResource.h"
#include "dal/Vip.h"
#include "engine/Label.h"
#include "entities/AssetsSectionInfo.h"
#include "entities/QuestTpl.h"
#include "entities/MapInfo.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/game/GameScene.h"
#include "shared/AutoObserver.h"
#include "shared/Event.h"
#include "shared/Retainer.h"
#include "shared/function.h"
#include "support/BattleStop.h"
#include "support/FirstSession.h"
#include "support/ServiceFixture.h"
#include "support/ServiceGlobals.h"
#include "ui/rollingsubtitle/RollingSubtitleView.h"

namespace {

// How often each named event was raised since it was watched.
class EventTally {
public:
    // Works for an event of any signature: A... is deduced from the event, and the matching
    // Counter ignores the arguments. Watch before the pushes arrive, since earlier raises are not
    // counted.
    template <class... A>
    void watch(shared::Event<void(A...)>& event, const std::string& name) {
        // counts[name] creates the entry at zero, so a watched event that is never raised still
        // shows up when the maps are compared. The address stays good while more names are added,
        // because std::map does not move its elements.
        auto counter = std::make_unique<Counter<A...>>(&counts[name]);
        // The binding gets a raw pointer to the counter. Moving the unique_ptr into the list does
        // not move the counter itself, but the tally has to live as long as the events can be
        // raised.
        event.attach(shared::bind(&Counter<A...>::on, counter.get()));
        counters_.push_back(std::move(counter));
    }

    std::map<std::string, int> counts;

private:
    // A common base with a virtual destructor, so that one list can own counters of different
    // signatures and delete them properly.
    struct AnyCounter {
        virtual ~AnyCounter() = default;
    };
    template <class... A>
    struct Counter : AnyCounter {
        explicit Counter(int* count) : count(count) {}
        void on(A...) { ++*count; }
        int* count;
    };
    std::vector<std::unique_ptr<AnyCounter>> counters_;
};

// The events the start-state pushes raise, by service: the map's units are three, the character's
// info comes with the full update and the attributes; the tutorial's step raises nothing.
const std::map<std::string, int> StartEvents = {
    {"character: info", 2},     {"vip", 1},
    {"tutorial: flags", 1},     {"building: buildings", 1}, {"building: technologies", 1},
    {"buff: buffs", 1},         {"bag: open count", 1},     {"bag: bag", 1},
    {"cooldowns", 1},           {"quest: quests", 1},       {"quest: bounties", 1},
    {"map: entered", 1},        {"map: units", 3},          {"mail: list", 1},
    {"friends: friends", 1},    {"friends: applies", 1},    {"sign: week", 1},
    {"subject: level gift", 1}, {"subject: first charge", 1}, {"subject: bulletins", 1},
    {"daily: progress", 1},     {"daily: drawn", 1},        {"update rewards", 1},
    {"guild: info", 1},         {"guild: members", 1},      {"guild: self", 1},
};

// The grids hold pointers and an empty grid is null, so this counts items and not grids: the
// sample has 40 open grids but 4 items.
std::size_t heldItems() {
    const auto& grids = dal::gBag->grids;
    return static_cast<std::size_t>(std::count_if(grids.begin(), grids.end(), [](auto* item) { return item; }));
}

// Also false when the section is not known, so the pointer is never followed when null.
bool rewardDrawn(int section) {
    const entities::AssetsSectionInfo* info = dal::AssetsLoader::getInstance()->findSectionInfo(section);
    return info && info->rewardDrawn;
}

// Takes the first entry of the quest type; without one the progress reads as 0.
std::size_t dailyProgress(std::uint8_t questType) {
    for (const entities::DailyTpl& entry : dal::gDaily->entries)
        if (entry.questType == questType) return entry.progress;
    return 0;
}

// What the monitor's login-ready handler reads, as it stands when the notice arrives.
struct AtLoginReady {
    // Copies the values at the moment of the notice. Reading the services after the login would
    // show the same figures whatever the order of the pushes; here a push that came later leaves
    // its field at 0.
    void onReady() {
        levelGift = dal::gSubject->levelGift;
        signedDays = dal::gSign->signedDays;
    }
    std::uint16_t levelGift = 0;
    std::uint8_t signedDays = 0;
};

class FirstSessionTest : public support::ServiceFixture {
protected:
    std::string character() const override { return support::firstSessionCharacter(); }
    std::string startState() const override { return support::firstSessionStart(); }
    // The listeners must be attached before the login, because the start state is pushed during
    // it. Each call begins with a new tally, so the counts of an earlier session and its battle do
    // not add to the next one. The old tally is deleted here, so the services that pointed to its
    // counters have to be gone by then.
    void beforeLogin() override {
        tally = std::make_unique<EventTally>();
        EventTally& t = *tally;
        t.watch(dal::gCharacter->infoUpdateEvent, "character: info");
        t.watch(dal::gVip->vipUpdateEvent, "vip");
        t.watch(dal::gNovice->flagsEvent, "tutorial: flags");
        t.watch(dal::gBuilding->buildingUpdateEvent, "building: buildings");
        t.watch(dal::gBuilding->technologyUpdateEvent, "building: technologies");
        t.watch(dal::gBuff->buffUpdateEvent, "buff: buffs");
        t.watch(dal::gBag->openCountEvent, "bag: open count");
        t.watch(dal::gBag->bagUpdateEvent, "bag: bag");
        t.watch(dal::gCDList->cdUpdateEvent, "cooldowns");
        t.watch(dal::gQuest->questUpdateEvent, "quest: quests");
        t.watch(dal::gQuest->rewardListEvent, "quest: bounties");
        t.watch(dal::gMap->mapEnterEvent, "map: entered");
        t.watch(dal::gMap->unitAddEvent, "map: units");
        t.watch(dal::gMail->mailListEvent, "mail: list");
        t.watch(dal::gFriends->friendsUpdateEvent, "friends: friends");
        t.watch(dal::gFriends->applyUpdateEvent, "friends: applies");
        t.watch(dal::gSign->signUpdateEvent, "sign: week");
        t.watch(dal::gSubject->levelGiftEvent, "subject: level gift");
        t.watch(dal::gSubject->firstChargeEvent, "subject: first charge");
        t.watch(dal::gSubject->bulletinEvent, "subject: bulletins");
        t.watch(dal::gDaily->activeUpdateEvent, "daily: progress");
        t.watch(dal::gDaily->rewardUpdateEvent, "daily: drawn");
        t.watch(dal::gUpdateResource->rewardUpdateEvent, "update rewards");
        t.watch(dal::gGuild->guildInfoEvent, "guild: info");
        t.watch(dal::gGuild->guildMemberListEvent, "guild: members");
        t.watch(dal::gGuild->guildSpellEvent, "guild: self");
        // Assigned in place: the values go back to 0 while the address given to the binding below
        // stays the same.
        atReady = AtLoginReady{};
        dal::gCharacter->loginReadyEvent.attach(shared::bind(&AtLoginReady::onReady, &atReady));
    }
    // The asset loader is a singleton that rewardDrawn reads through getInstance, so it is
    // destroyed here, after the base fixture's teardown, and no section's drawn state reaches the
    // next test.
    void TearDown() override {
        support::ServiceFixture::TearDown();
        dal::AssetsLoader::destroyInstance();
    }

    // What each service holds of the start state, against the sample's figures.
    static void expectStartState() {
        // One row for each figure, all brought to std::size_t so that sizes, small integers and
        // flags share one comparison; a drawn reward counts as 1 and an undrawn one as 0.
        struct Held {
            const char* what;
            std::size_t value;
            std::size_t expected;
        } held[] = {
            {"score", dal::gCharacter->selfInfo.property.score, 1200},
            {"vip kind", dal::gVip->vipKind, 1},
            {"tutorial step", dal::gNovice->step, 12},
            {"guides done, the guild's first join among them", dal::gNovice->flags.count(), 4},
            {"buildings", dal::gBuilding->buildings.size(), 2},
            {"technologies", dal::gBuilding->technologies.size(), 1},
            {"buffs", dal::gBuff->buffs.size(), 1},
            {"open grids", dal::gBag->openCount, 40},
            {"items held", heldItems(), 4},
            {"cooldowns", dal::gCDList->cdLists.size(), 2},
            {"quests", dal::gQuest->quests.size(), 2},
            {"bounties", dal::gQuest->rewardQuests.size(), 1},
            {"map units", dal::gMap->units.size(), 3},
            {"section 1 reward drawn", rewardDrawn(1), 1},
            {"section 2 reward drawn", rewardDrawn(2), 0},
            {"mails", dal::gMail->mails.size(), 2},
            {"friends", dal::gFriends->friends.size(), 2},
            {"applies", dal::gFriends->applies.size(), 1},
            {"days signed", dal::gSign->signedDays, 2},
            {"level gift", dal::gSubject->levelGift, 10},
            {"bulletins", dal::gSubject->bulletins.size(), 1},
            {"daily progress of quest type 1", dailyProgress(1), 2},
            {"guild", dal::gGuild->guildInfo.guildId, 7},
            {"guild members", dal::gGuild->members.size(), 2},
        };
        // EXPECT and not ASSERT, so one run reports every figure that differs, each under its
        // name.
        for (const Held& h : held) EXPECT_EQ(h.value, h.expected) << h.what;
        // A null map ends only this helper, before the type is asked for; the calling test goes
        // on.
        ASSERT_NE(dal::gMap->mapInfo, nullptr);
        EXPECT_EQ(dal::gMap->getType(), entities::MapInfo::STORY);
    }

    std::unique_ptr<EventTally> tally;
    AtLoginReady atReady;
};

}  // namespace

TEST_F(FirstSessionTest, EveryServiceGetsItsStartStateABattleEndsAndTheSessionIsBuiltAgain) {
    // Compares whole maps: a missing name, an extra one or a different count fails. The names
    // given to watch must therefore match the keys of StartEvents letter for letter.
    EXPECT_EQ(tally->counts, StartEvents);
    expectStartState();
    EXPECT_EQ(atReady.levelGift, 10) << "the level gift comes before the login-ready notice";
    EXPECT_EQ(atReady.signedDays, 2) << "the week comes before the login-ready notice";

    // Created before the battle scene, so that it is in place when the stop is raised.
    support::BattleStop stop;
    engine::Director::getInstance()->replaceScene(scene::GameScene::scene(1));
    dal::gMap->interact(21);
    // Waits for both the stop and the map's passed mark, since either one alone would not show
    // that the battle and its result on the map are through. The limit is 20.
    ASSERT_TRUE(server.runUntil([&] { return stop.stopped && dal::gMap->mapInfo->passed; }, 20))
        << "the battle did not end";
    deliver("");
    EXPECT_TRUE(stop.win);
    EXPECT_EQ(dal::gGame->gameInfo, nullptr) << "the stop clears the battle";
    EXPECT_NE(dal::gMap->settlement, nullptr);

    // The first call releases the services; the second finds no instance and has to do nothing.
    // The globals are checked after both.
    dal::FrontServer::destroyInstance();
    dal::FrontServer::destroyInstance();  // nothing left: no second release
    EXPECT_TRUE(support::allServiceGlobalsNull());

    // Logs in again within the same test, so the services are built anew after a full release. The
    // counts below equal StartEvents only if they began again from zero.
    logIn();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(tally->counts, StartEvents) << "the fresh services get the start state again";
    expectStartState();
    // A notice pushed after the second login reaches the banner only if it is attached to the new
    // service's event and not just to the one destroyed above.
    deliver(R"({"message": "notice", "type": 7, "text": "again"})");
    EXPECT_EQ(ui::rollingsubtitle::RollingSubtitleView::instance()->getLabel()->getText(), "again")
        << "the banner listens to the new friends service";
}
