/*
 * Drives the map service with JSON messages from a scripted server and checks both the state it
 * holds and the events it raises. Every event handler appends a short string to one list, and
 * take() empties that list, so a comparison covers what was raised since the last take(), in
 * order. A map has to be entered before units are delivered, because units that arrive without a
 * map are dropped. Entering over a loaded map logs an assertion, so tests that change maps on
 * purpose call clearAll() first.
 */
#include "dal/Map.h"

#include <string>
#include <vector>

#include "dal/Story.h"
#include "entities/MapInfo.h"
#include "entities/MapSettlementInfo.h"
#include "entities/MapTpl.h"
#include "entities/MapUnitBoxInfo.h"
#include "entities/MapUnitBuildingInfo.h"
#include "entities/MapUnitMonsterInfo.h"
#include "entities/MapUnitMonsterTpl.h"
#include "entities/MapUnitPlayerInfo.h"
#include "entities/MapUnitPropInfo.h"
#include "entities/MazeMapInfo.h"
#include "entities/PlayerPublicInfo.h"
#include "entities/StoryMapInfo.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"

namespace {

using Names = std::vector<std::string>;

// The handlers share one list, so comparing it checks the order across different events as well as
// their arguments.
struct Raised {
    void onEnter() { names.push_back("enter"); }
    void onReload() { names.push_back("reload"); }
    // Keeps the id as text rather than the pointer, so the entry can still be compared once the
    // unit is gone.
    void onAdd(entities::MapUnitInfo* unit) { names.push_back("add:" + std::to_string(unit->unitId)); }
    void onRemove(entities::MapUnitInfo* unit) { names.push_back("remove:" + std::to_string(unit->unitId)); }
    void onTeleport(std::uint32_t id) { names.push_back("teleport:" + std::to_string(id)); }
    // Looks at the map at the moment of the event: "exit:loaded" means that handlers can still
    // read mapInfo, "exit:gone" that it was cleared too early for them.
    void onExit() { names.push_back("exit:" + std::string(dal::gMap->mapInfo ? "loaded" : "gone")); }
    void onBox(std::uint32_t id) { names.push_back("box:" + std::to_string(id)); }
    void onPass() { names.push_back("pass"); }
    void onSettlement() { names.push_back("settlement"); }
    void onDie(std::uint32_t id) { names.push_back("die:" + std::to_string(id)); }
    Names names;
};

// Builds one map_unit message. The extra fields are given without a leading comma, and the result
// has no brackets around it, so several units can be joined with ", " and passed to a single
// deliver(). For example, unit(5, 1) gives {"message": "map_unit", "id": 5, "type": 1}.
std::string unit(std::uint32_t id, int type, const std::string& more = "") {
    return R"({"message": "map_unit", "id": )" + std::to_string(id) + R"(, "type": )" + std::to_string(type) +
           (more.empty() ? "" : ", " + more) + "}";
}

class MapTest : public support::ServiceFixture {
protected:
    // gMap is read after the base set-up has run, and the assertion stops here on null before
    // anything is attached through the pointer.
    void SetUp() override {
        support::ServiceFixture::SetUp();
        map = dal::gMap;
        ASSERT_NE(map, nullptr);
        // The bound handlers hold the address of the raised member, so they may be called only
        // while this fixture object lives.
        map->mapEnterEvent.attach(shared::bind(&Raised::onEnter, &raised));
        map->mapReloadEvent.attach(shared::bind(&Raised::onReload, &raised));
        map->unitAddEvent.attach(shared::bind(&Raised::onAdd, &raised));
        map->unitRemoveEvent.attach(shared::bind(&Raised::onRemove, &raised));
        map->unitTeleportEvent.attach(shared::bind(&Raised::onTeleport, &raised));
        map->mapExitEvent.attach(shared::bind(&Raised::onExit, &raised));
        map->boxContentEvent.attach(shared::bind(&Raised::onBox, &raised));
        map->mapPassEvent.attach(shared::bind(&Raised::onPass, &raised));
        map->settlementEvent.attach(shared::bind(&Raised::onSettlement, &raised));
        map->playerDieEvent.attach(shared::bind(&Raised::onDie, &raised));
    }
    // The forest (map 1, a story map of story 1) entered, its events forgotten.
    void enter(const std::string& fields = R"("map_id": 1, "story": 1)") {
        // The fields are pasted in as raw JSON, so a caller that passes its own replaces the
        // default map_id and story together.
        deliver(R"({"message": "map_enter", )" + fields + "}");
        take();
    }
    // Swapping leaves the recorder empty, so entries are consumed: a second call in a row returns
    // nothing unless something was raised between.
    Names take() {
        Names names;
        names.swap(raised.names);
        return names;
    }

    dal::Map* map = nullptr;
    Raised raised;
};

}  // namespace

TEST_F(MapTest, EveryRequestMatchesItsBytes) {
    // A map has to be loaded here, or the null check on mapInfo at the end would prove nothing
    // about exit().
    enter();
    // Each row holds a label, the call, the opcode and the body in hex, low byte first: 1.5f is
    // 0x3FC00000 and goes out as 0000C03F, and 0x01020304 as 04030201. The exit row stands last
    // because it drops the map.
    support::expectGoldenRequests(server, {
        {"move", [&] { map->move(1.5f, -2.0f); }, 601, "0000C03F 000000C0"},
        {"reborn", [&] { map->reborn(); }, 608, ""},
        {"removeNpc", [&] { map->removeNpc(0x01020304); }, 609, "04030201"},
        {"interact", [&] { map->interact(7); }, 610, "07000000"},
        {"exit", [&] { map->exit(); }, 620, ""},
    });
    EXPECT_EQ(map->mapInfo, nullptr) << "exit forgets the map";
}

TEST_F(MapTest, TheMapBodyMakesTheMapOfItsTypeAndBindsItsMesh) {
    // Type 1 must give a story map, type 5 a maze map, and type 2 a map that converts to neither.
    struct Case {
        const char* name;
        std::string fields;
        std::int32_t type;
    } cases[] = {
        {"story", R"("map_id": 1, "type": 1, "story": 3, "first": true, "x": 12.5, "y": 40)", 1},
        {"maze", R"("map_id": 2, "type": 5, "value16": 513, "value8": 7, "passed": true)", 5},
        {"plain", R"("map_id": 1, "type": 2)", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the second and third entries would hit a loaded map and log the assertion
        // that is checked to be absent further down.
        map->clearAll();
        deliver(R"({"message": "map_enter", )" + c.fields + "}");
        EXPECT_EQ(take(), (Names{"enter"}));
        ASSERT_NE(map->mapInfo, nullptr);
        EXPECT_EQ(map->getType(), c.type);
        EXPECT_EQ(map->mapInfo->toStory() != nullptr, c.type == 1);
        EXPECT_EQ(map->mapInfo->toMaze() != nullptr, c.type == 5);
        EXPECT_TRUE(map->mesh.checkPointCanWork(engine::Point(50, 50))) << "the mesh of the map is bound";
    }
    map->clearAll();
    deliver(R"({"message": "map_enter", "map_id": 1, "type": 1, "story": 3, "first": true, "x": 12.5, "y": 40})");
    EXPECT_EQ(map->mapInfo->toStory()->storyId, 3);
    EXPECT_FLOAT_EQ(map->mapInfo->entryX, 12.5f);
    EXPECT_FLOAT_EQ(map->mapInfo->entryY, 40.0f);
    EXPECT_FALSE(map->mapInfo->passed);
    // A path between two far points shows that the mesh can be searched, not just that single
    // points can be tested on it.
    EXPECT_FALSE(map->mesh.pathFinding(engine::Point(10, 250), engine::Point(390, 10)).empty());
    // Asking uses up the flag, so the order of these two calls matters.
    EXPECT_TRUE(map->checkIsFirst());
    EXPECT_FALSE(map->checkIsFirst()) << "the first caller only";
    // The reload arrives on a loaded map with no clearAll(), which for map_enter would log an
    // assertion. 513 is 0x0201, so keeping only one of its bytes would give 1 or 2.
    deliver(R"({"message": "map_reload", "map_id": 2, "type": 5, "value16": 513, "value8": 7, "passed": true})");
    EXPECT_FALSE(support::loggedStartingWith("[assert]")) << "a reload replaces without an assertion";
    EXPECT_EQ(take(), (Names{"enter", "reload"}));
    EXPECT_EQ(map->mapInfo->toMaze()->value16, 513);
    EXPECT_EQ(map->mapInfo->toMaze()->value8, 7);
    EXPECT_TRUE(map->mapInfo->passed);
    // The reload message carries no "first" field, so the new map does not report a first visit.
    EXPECT_FALSE(map->checkIsFirst());
}

TEST_F(MapTest, ASecondEntryReplacesTheMapAfterTheAssertion) {
    enter();
    // Puts a unit on the first map, so that the empty unit list at the end shows the old units
    // going with their map.
    deliver(unit(1, 3, R"("tplid": 2)"));
    deliver(R"({"message": "map_enter", "map_id": 2, "type": 2})");
    EXPECT_TRUE(support::loggedStartingWith("[assert] dal/Map"));
    // Neither "remove:1" nor an exit entry appears: replacing a map drops its units without
    // telling the listeners.
    EXPECT_EQ(take(), (Names{"add:1", "enter"}));
    EXPECT_EQ(map->mapInfo->map->mapId, 2u);
    EXPECT_TRUE(map->units.empty());
}

TEST_F(MapTest, AnUnknownMapTemplateLoadsNoMapAndRaisesNothing) {
    enter();
    // The first pass starts with map 1 loaded and shows that a failed entry drops the old map too;
    // the second starts with none.
    for (const char* message : {"map_enter", "map_reload"}) {
        SCOPED_TRACE(message);
        // Clears the log so the second pass cannot succeed on the line logged by the first.
        engine::logcapture::clear();
        deliver(std::string(R"({"message": ")") + message + R"(", "map_id": 99})");
        EXPECT_TRUE(support::logged("can not find map tempalte, when map_id=99"));
        EXPECT_EQ(map->mapInfo, nullptr);
        EXPECT_EQ(take(), Names{});
    }
    // With no map loaded, getType() falls back to 1, the story type, so its result alone does not
    // tell that a map is there.
    EXPECT_EQ(map->getType(), 1);
    EXPECT_FALSE(map->isTriggerStoryScript());
    deliver(unit(1, 9));
    EXPECT_TRUE(map->units.empty()) << "no unit without a map";
}

TEST_F(MapTest, EachUnitTypeMakesItsRecord) {
    enter();
    // made tells whether an add event is expected, asserted whether the map logs an assertion. The
    // two are independent: a monster without a template is refused with an assertion, a building
    // without one is made all the same, and an unknown type or a coordinate that is not finite is
    // refused without an assertion.
    struct Case {
        std::string packet;
        bool made;
        bool asserted;
    } cases[] = {
        {unit(1, 1), true, false},
        {unit(3, 3, R"("tplid": 2)"), true, false},
        {unit(5, 5), true, false},
        {unit(6, 6, R"("tplid": 1)"), true, false},
        {unit(9, 9), true, false},
        {unit(12, 12, R"("tplid": 4)"), true, false},
        {unit(13, 3, R"("tplid": 99)"), false, true},
        {unit(14, 6, R"("tplid": 2)"), true, true},
        {unit(15, 7), false, false},
        {unit(16, 3, R"("tplid": 2, "x": Infinity)"), false, false},
        {unit(17, 1, R"("y": NaN)"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packet);
        // The assertion check looks through the whole log, so lines of earlier rows have to go
        // first.
        engine::logcapture::clear();
        deliver(c.packet);
        EXPECT_EQ(take().size(), c.made ? 1u : 0u);
        EXPECT_EQ(support::loggedStartingWith("[assert] dal/Map"), c.asserted);
    }
    EXPECT_EQ(map->units.at(1)->toSilverBox() != nullptr, true);
    // Template 2 resolves to monster 101, so the record is linked through to the monster behind
    // its template.
    EXPECT_EQ(map->units.at(3)->toMonster()->tpl->monster->monsterId, 101u);
    EXPECT_FALSE(map->units.at(3)->toMonster()->flag);
    EXPECT_EQ(map->units.at(5)->unitType, entities::MAP_UNIT_TELEPORT);
    EXPECT_NE(map->units.at(6)->toBuilding()->tpl, nullptr);
    EXPECT_NE(map->units.at(9)->toBigPrizeBox(), nullptr);
    EXPECT_NE(map->units.at(12)->toProp()->tpl, nullptr);
    EXPECT_EQ(map->units.at(14)->toBuilding()->tpl, nullptr) << "a monster template is no building's";
    // Of the three units sent as type 3, only id 3 was made; 13 had no template and 16 an infinite
    // x.
    EXPECT_EQ(map->getMonsterCount(), 1);
}

TEST_F(MapTest, PlayerUnitsWaitForTheirPublicRecords) {
    enter();
    // Units 40 and 41 share uid and area, while 42 has the same uid in another area. The brief for
    // uid 7 in area 3 must therefore release the first two, in order of arrival, and leave 42
    // waiting.
    deliver(unit(40, 10, R"("uid": 7, "area": 3, "dead": true)") + ", " + unit(41, 10, R"("uid": 7, "area": 3)") + ", " +
            unit(42, 10, R"("uid": 7, "area": 4)"));
    EXPECT_EQ(take(), Names{});
    EXPECT_EQ(map->pendingPlayers.size(), 3u);
    deliver(R"({"message": "player_brief", "uid": 7, "area": 3, "nickname": "rival"})");
    EXPECT_EQ(take(), (Names{"add:40", "add:41"}));
    ASSERT_EQ(map->pendingPlayers.size(), 1u);
    const entities::MapUnitPlayerInfo* player = map->units.at(40)->toPlayer();
    ASSERT_NE(player->publicInfo, nullptr);
    EXPECT_EQ(player->publicInfo->nickname, "rival");
    // The dead flag came with the unit message, so it has to survive the wait for the brief.
    EXPECT_TRUE(player->dead);
    EXPECT_EQ(map->selfUnit, nullptr);

    deliver(unit(43, 10, R"("uid": 1001, "area": 0)"));
    EXPECT_EQ(take(), (Names{"add:43"})) << "the own record is known at once";
    EXPECT_EQ(map->selfUnit, map->units.at(43));
    // State 0 raises the event but leaves dead false. No unit has id 1, so the second message
    // raises nothing.
    deliver(R"({"message": "map_player_die", "id": 43, "state": 0}, {"message": "map_player_die", "id": 1, "state": 1})");
    EXPECT_EQ(take(), (Names{"die:43"}));
    EXPECT_FALSE(map->selfUnit->dead);
    deliver(R"({"message": "map_unit_remove", "id": 43})");
    EXPECT_EQ(take(), (Names{"remove:43"}));
    EXPECT_EQ(map->selfUnit, nullptr) << "removing the own unit forgets it";
}

TEST_F(MapTest, ARemovedOrTakenPendingPlayerNeverComesBack) {
    enter();
    // The player with id 50 is queued although a box already has that id; the clash is settled
    // only when its brief arrives.
    deliver(unit(40, 10, R"("uid": 7, "area": 3)") + ", " + unit(50, 9) + ", " + unit(50, 10, R"("uid": 8, "area": 3)"));
    deliver(R"({"message": "map_unit_remove", "id": 40})");
    EXPECT_EQ(map->pendingPlayers.size(), 1u);
    // Throws away the box's add entry, so the next take() shows only what the briefs cause.
    take();
    deliver(R"({"message": "player_brief", "uid": 7, "area": 3}, {"message": "player_brief", "uid": 8, "area": 3})");
    EXPECT_EQ(take(), Names{}) << "neither the removed player nor the one whose id is taken is added";
    EXPECT_TRUE(support::logged("bad server data, duplicate map unit!"));
    EXPECT_TRUE(map->pendingPlayers.empty());
    EXPECT_NE(map->units.at(50)->toBox(), nullptr) << "the present unit stays";
}

TEST_F(MapTest, DuplicateIdsAreLoggedAndBoxContentsAppended) {
    enter();
    deliver(unit(5, 1) + ", " + unit(5, 9));
    EXPECT_EQ(take(), (Names{"add:5"}));
    EXPECT_TRUE(support::logged("bad server data, duplicate map unit!"));
    // The second message adds to the first, giving 1 + 2 = 3 entries, and the unknown item 9999
    // keeps its place. Box 77 is not on the map, so its contents raise nothing.
    deliver(R"({"message": "map_box_content", "id": 5, "items": [[2001, 2]]},
        {"message": "map_box_content", "id": 5, "items": [[9999, 1], [2002, 3]]},
        {"message": "map_box_content", "id": 77, "items": [[2001, 1]]})");
    EXPECT_EQ(take(), (Names{"box:5", "box:5"}));
    const entities::MapUnitBoxInfo* box = map->units.at(5)->toBox();
    EXPECT_TRUE(box->contentsKnown);
    ASSERT_EQ(box->contents.size(), 3u);
    EXPECT_EQ(box->contents[0].count, 2u);
    EXPECT_EQ(box->contents[1].tpl, nullptr) << "an unknown item stays as none";
    EXPECT_EQ(box->contents[2].needProfession, 7);
}

TEST_F(MapTest, MovesAndTeleportsOfKnownUnits) {
    enter();
    deliver(unit(3, 3, R"("tplid": 2)"));
    // A move changes the position without an event, while a teleport raises one. Unit 8 does not
    // exist, so both of its messages are ignored. The final position is that of the teleport,
    // which comes last.
    deliver(R"({"message": "map_move", "id": 3, "x": 5, "y": 6}, {"message": "map_move", "id": 8, "x": 1, "y": 1},
        {"message": "map_teleport", "id": 8, "x": 1, "y": 1}, {"message": "map_teleport", "id": 3, "x": 7, "y": 8})");
    EXPECT_EQ(take(), (Names{"add:3", "teleport:3"}));
    EXPECT_FLOAT_EQ(map->units.at(3)->position.x, 7);
    EXPECT_FLOAT_EQ(map->units.at(3)->position.y, 8);
}

TEST_F(MapTest, SettlementPassAndExit) {
    enter();
    deliver(R"({"message": "map_settlement", "grade": 5, "experience": 300, "attack": 4, "deaths": 3, "damage_taken": 2,
        "vip_experience": 30, "friend_bonus": 1, "team_bonus": 2, "buff_bonus": 3, "other_bonus": 4}, {"message": "map_pass"})");
    EXPECT_EQ(take(), (Names{"settlement", "pass"}));
    ASSERT_NE(map->settlement, nullptr);
    const entities::MapSettlementInfo& s = *map->settlement;
    // Comparing all the fields as one list shows every wrong value in a single failure.
    EXPECT_EQ(std::vector<std::uint32_t>({s.grade, s.experience, s.attackGrade, s.deathsGrade, s.damageTakenGrade,
                                          s.vipExperience, s.friendBonus, s.teamBonus, s.buffBonus, s.otherBonus}),
              (std::vector<std::uint32_t>{5, 300, 4, 3, 2, 30, 1, 2, 3, 4}));
    EXPECT_TRUE(map->mapInfo->passed);
    map->autoFight = true;
    // The exit event comes while the map is still loaded, and the clearing follows it. Unit 1 goes
    // without a remove entry.
    deliver(unit(1, 1) + R"(, {"message": "map_exit"})");
    EXPECT_EQ(take(), (Names{"add:1", "exit:loaded"}));
    EXPECT_EQ(map->mapInfo, nullptr);
    EXPECT_EQ(map->settlement, nullptr);
    EXPECT_TRUE(map->units.empty());
    EXPECT_TRUE(map->autoFight) << "kept over the exit";
}

TEST_F(MapTest, TheStoryScriptRunsOnTheTutorialMapAndOnStoriesNotYetPlayed) {
    // With no map loaded the type reads as 1, yet no script may run, so the type alone cannot
    // decide.
    EXPECT_EQ(map->getType(), 1);
    EXPECT_FALSE(map->isTriggerStoryScript());
    enter(R"("map_id": 1, "story": 2)");
    EXPECT_TRUE(map->isTriggerStoryScript());
    // Progress is written straight into the story service; an entry of 1 for story 2 is enough to
    // stop its script.
    dal::gStory->progress[2] = 1;
    EXPECT_FALSE(map->isTriggerStoryScript());
    map->clearAll();
    // This entry names no story, so here the script depends on the map type and not on progress.
    enter(R"("map_id": 1, "type": 4)");
    EXPECT_TRUE(map->isTriggerStoryScript());
    map->clearAll();
    enter(R"("map_id": 1, "type": 5)");
    EXPECT_FALSE(map->isTriggerStoryScript());
}

TEST_F(MapTest, LocalMonstersTakeIdsFrom100000AcrossMaps) {
    enter();
    map->addLocalMonster(2, engine::Point(1, 2), false);
    map->addLocalMonster(3, engine::Point(3, 4), true);
    EXPECT_EQ(take(), (Names{"add:100000", "add:100001"}));
    EXPECT_EQ(map->units.at(100000)->toMonster()->tpl->tplid, 2);
    EXPECT_EQ(map->getMonsterCount(), 2);
    // Clearing the map does not reset the id counter: 100000 and 100001 are used, so the next
    // local monster gets 100002.
    map->clearAll();
    enter(R"("map_id": 2, "type": 2)");
    // The server takes 100003, the id that the second local monster below will try. That monster
    // is dropped as a duplicate, but the counter still moves on to 100004, so a taken id is not
    // tried again.
    deliver(unit(100003, 5));
    map->addLocalMonster(1, engine::Point(), false);
    map->addLocalMonster(1, engine::Point(), false);
    EXPECT_EQ(take(), (Names{"add:100003", "add:100002"}));
    EXPECT_TRUE(support::logged("bad server data, duplicate map unit!"));
    EXPECT_EQ(map->nextLocalId, 100004u);
    EXPECT_EQ(map->getMonsterCount(), 0) << "map 2's monster is an NPC";
}
