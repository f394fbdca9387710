// Monster, map, story, army, skill, spell and spell command tables.
#include <gtest/gtest.h>

#include "LogLines.h"
#include "support/TableSet.h"
#include "entities/MapUnitBuildingTpl.h"
#include "entities/MapUnitMonsterTpl.h"
#include "entities/MapUnitPropTpl.h"
#include "entities/TemplateLoader.h"
#include "entities/spell/CommandAoYiTpl.h"
#include "entities/spell/CommandBackTpl.h"
#include "entities/spell/CommandBlackTpl.h"
#include "entities/spell/CommandDelayTpl.h"
#include "entities/spell/CommandDoWorkTpl.h"
#include "entities/spell/CommandEffectTpl.h"
#include "entities/spell/CommandFinishTpl.h"
#include "entities/spell/CommandFlyEffectTpl.h"
#include "entities/spell/CommandMotionTpl.h"
#include "entities/spell/CommandRushTpl.h"
#include "entities/spell/CommandSoundTpl.h"
#include "navmesh/MapData.h"
#include "navmesh/NavigateMesh.h"

using namespace entities;
using entitiestest::logged;
using support::parsedWith;
using support::TableSet;

namespace {

// Counts every command of a tree by type, walking all the lists a command holds.
void countKinds(const spell::CommandList& list, std::map<int32_t, int>& kinds) {
    for (const auto& command : list) {
        // The command is counted before its lists are entered, so a command without lists of its
        // own simply ends the recursion there.
        ++kinds[command->type];
        // Frame triggers keep their commands one level deeper than end lists do: each trigger has
        // a frame and a command list of its own. The capture by reference lets every level add to
        // the same map.
        auto frames = [&](const std::vector<spell::CommandAtFrame>& triggers) {
            for (const auto& t : triggers) countKinds(t.commands, kinds);
        };
        // The casts are separate checks, one for each type that holds commands. A new command type
        // with a nested list needs a line here, or whatever it holds goes uncounted and the kind
        // test below can fail although the sample has that kind.
        if (auto* c = dynamic_cast<const spell::CommandRushTpl*>(command.get())) countKinds(c->endCommands, kinds);
        if (auto* c = dynamic_cast<const spell::CommandMotionTpl*>(command.get())) {
            frames(c->frameTriggers);
            countKinds(c->endCommands, kinds);
        }
        if (auto* c = dynamic_cast<const spell::CommandEffectTpl*>(command.get())) {
            frames(c->frameTriggers);
            countKinds(c->endCommands, kinds);
        }
        // A flying effect has two lists, one for the end of the flight and one for its own end,
        // and both are walked.
        if (auto* c = dynamic_cast<const spell::CommandFlyEffectTpl*>(command.get())) {
            countKinds(c->flightEndCommands, kinds);
            countKinds(c->endCommands, kinds);
        }
        if (auto* c = dynamic_cast<const spell::CommandAoYiTpl*>(command.get())) countKinds(c->endCommands, kinds);
        if (auto* c = dynamic_cast<const spell::CommandDelayTpl*>(command.get())) countKinds(c->endCommands, kinds);
    }
}

// Guards the sample data as well as the reader. Every command type must occur somewhere in the
// sample tree, and set 11 is then followed down through its nesting: a rush, the motion in its end
// list, and the work command that the motion triggers at frame 3.
TEST(FighterTables, SampleCommandTreeHoldsEveryKind) {
    TableSet set;
    ASSERT_TRUE(set.parse());
    std::map<int32_t, int> kinds;
    for (const auto& [id, commandSet] : gTemplate->spellCommandSets()) countKinds(commandSet->commands, kinds);
    // This relies on the command types being consecutive numbers from RUSH to SOUND. A type
    // outside that range would not be checked. Indexing the map creates a 0 for a type that never
    // occurred, so such a type fails the expectation instead of throwing.
    for (int32_t type = spell::CommandTpl::RUSH; type <= spell::CommandTpl::SOUND; ++type) {
        EXPECT_GT(kinds[type], 0) << "command type " << type;
    }
    const auto& slash = gTemplate->findSpellCommandSet(11)->commands;
    // The sizes and casts are asserted, not just expected, because the lines after them index the
    // list or use the pointer.
    ASSERT_EQ(slash.size(), 2u);
    auto* rush = dynamic_cast<const spell::CommandRushTpl*>(slash[0].get());
    ASSERT_NE(rush, nullptr);
    EXPECT_EQ(rush->destination.kind, spell::CommandPosition::TARGET_GRID_CENTER);
    EXPECT_EQ(rush->destination.offset, engine::Point(-60, 0));
    // The list is read with at(), so an empty end list throws and fails the test instead of
    // reading past the end.
    auto* motion = dynamic_cast<const spell::CommandMotionTpl*>(rush->endCommands.at(0).get());
    ASSERT_NE(motion, nullptr);
    EXPECT_EQ(motion->data, "attack");
    ASSERT_EQ(motion->frameTriggers.size(), 1u);
    EXPECT_EQ(motion->frameTriggers[0].frame, 3u);
    auto* work = dynamic_cast<const spell::CommandDoWorkTpl*>(motion->frameTriggers[0].commands.at(0).get());
    ASSERT_NE(work, nullptr);
    EXPECT_TRUE(work->beatBack);
    EXPECT_FLOAT_EQ(work->shakeDecay, 0.5f);
    auto* sound = dynamic_cast<const spell::CommandSoundTpl*>(slash[1].get());
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->maleSound, "audio/slash.mp3");
    EXPECT_EQ(sound->femaleSound, "audio/slash_f.mp3");
    auto* fire = dynamic_cast<const spell::CommandSoundTpl*>(gTemplate->findSpellCommandSet(21)->commands.at(1).get());
    ASSERT_NE(fire, nullptr);
    // An empty sound name stays empty. It does not get the audio folder in front, as the two names
    // of set 11 have, so code can still test for "no separate female sound" with a plain empty
    // check.
    EXPECT_EQ(fire->femaleSound, "");
}

// A position is a kind name, a plus sign and an offset in braces. Shortened names are accepted, so
// SELF gives SELF_GRID_CENTER and SELF_T gives SELF_TEAM_CENTER, but a name with something extra
// at its end, such as TARGET_HIT_POINT_X, is refused, as is a text without the plus. An unreadable
// offset after a good name is no failure: it leaves the offset at (0, 0).
TEST(FighterTables, PositionTexts) {
    const struct {
        const char* text;
        bool parsed;
        uint32_t kind;
        engine::Point offset;
    } cases[] = {
        {"TARGET_HIT_POINT+{0,30}", true, spell::CommandPosition::TARGET_HIT_POINT, {0, 30}},
        {"SELF+{1,2}", true, spell::CommandPosition::SELF_GRID_CENTER, {1, 2}},
        {"TARGET+{0,0}", true, spell::CommandPosition::TARGET_GRID_CENTER, {0, 0}},
        {"SELF_T+{-5.5,4}", true, spell::CommandPosition::SELF_TEAM_CENTER, {-5.5f, 4}},
        {"TARGET_GRID_LINE+{3,-3}", true, spell::CommandPosition::TARGET_GRID_LINE, {3, -3}},
        {"TARGET_TEAM_CENTER+junk", true, spell::CommandPosition::TARGET_TEAM_CENTER, {0, 0}},
        {"ENEMY+{1,1}", false, 0, {}},
        {"TARGET_HIT_POINT_X+{1,1}", false, 0, {}},
        {"TARGET_HIT_POINT{1,1}", false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        spell::CommandPosition position;
        EXPECT_EQ(position.parseFromString(c.text), c.parsed);
        // Kind and offset are compared only for texts that parse. In the failing rows those two
        // columns are fillers and promise nothing about what a failed parse leaves behind.
        if (c.parsed) {
            EXPECT_EQ(position.kind, c.kind);
            EXPECT_EQ(position.offset, c.offset);
        }
    }
    // A null text, as for an absent attribute, is reported as a failed parse and is not
    // dereferenced.
    spell::CommandPosition none;
    EXPECT_FALSE(none.parseFromString(nullptr));
}

// Bad input costs as little as possible. The unknown event "oops" is logged and its rush kept, the
// unknown command "dance" is dropped, and a rush with an unreadable position stays in the list. A
// second set for spell 11 is logged and leaves the first one in place.
TEST(FighterTables, CommandReaderLogsUnknownNamesAndBadPositions) {
    TableSet set;
    const auto& t = parsedWith(set, "config/spellCommandSet.xml", R"(<s>
        <root spell_id="11"><rush duration="1"><end><back delay="2"/></end><oops/></rush><dance/><rush to="NOWHERE+{1,1}"/><rush/></root>
        <root spell_id="11"><finish/></root></s>)");
    const auto& commands = t.findSpellCommandSet(11)->commands;
    // Four elements leave three commands, the three rushes. If the second root had replaced the
    // first, there would be a single finish command here.
    ASSERT_EQ(commands.size(), 3u);
    auto* rush = dynamic_cast<const spell::CommandRushTpl*>(commands[0].get());
    ASSERT_EQ(rush->endCommands.size(), 1u);
    EXPECT_FLOAT_EQ(dynamic_cast<const spell::CommandBackTpl*>(rush->endCommands[0].get())->delay, 2.0f);
    auto* plain = dynamic_cast<const spell::CommandRushTpl*>(commands[2].get());
    // A rush without a "to" attribute keeps the defaults, kind 0 and no offset.
    EXPECT_EQ(plain->destination.kind, 0u);
    EXPECT_EQ(plain->destination.offset, engine::Point(0, 0));
    EXPECT_TRUE(entitiestest::loggedInOrder({"unrecognize spell command event oops", "unrecognize spell command=dance",
                                             "parse spell command position fail",
                                             "duplicate spell command set when spell_id=11"}));
}

// Spell 12 finds its commands through its group, 11, so the spells of a group can share one set.
// Entry 900 finds them through its own id; it is reachable by findSpellBase but not by findSpell.
// The comparisons are between pointers, so they prove that the very same set is used and not a
// copy.
TEST(FighterTables, SpellsTakeCommandSetsByGroupOrOwnId) {
    TableSet set;
    ASSERT_TRUE(set.parse());
    EXPECT_EQ(gTemplate->findSpell(12)->commandSet, gTemplate->findSpellCommandSet(11));  // group 11
    EXPECT_EQ(gTemplate->findSpell(31)->commandSet, nullptr);                             // no set for group 31
    EXPECT_EQ(gTemplate->findSpellBase(900)->commandSet, gTemplate->findSpellCommandSet(900));
    EXPECT_EQ(gTemplate->findSpell(900), nullptr);
    EXPECT_EQ(gTemplate->findSpell(12)->neededSpells, std::vector<int32_t>{11});
    EXPECT_TRUE(gTemplate->findSpell(31)->passive);
    // This overload looks up by group and a second number, not by spell id: 11 and 2 lead to spell
    // 12.
    EXPECT_EQ(gTemplate->findSpell(11u, 2u)->spellId, 12);
}

// A later row of the same army type overrides the texts and the sound of the earlier one but does
// not clear its levels. The second Griffin row has no levels, and still level 3 from the first row
// is found afterwards.
TEST(FighterTables, ArmyRowsAndNatures) {
    TableSet set;
    const auto& t = parsedWith(set, "tpl/army.xml", R"(<a>
        <army type="2" name="Griffin" description="d" reskey="g" spell_name="s" spell_description="sd" spell_tab="4,5" sound="">
          <levels><level level="1" cost="10" hp="5"/><level level="3" cost="30" crit_rate="7"/></levels></army>
        <army type="2" name="Griffin II" description="d" reskey="g" spell_name="s" spell_description="sd" sound="wing"/>
        <natures><nature type="3" level="2" value="9" description="x"/></natures></a>)");
    const ArmyTpl* griffin = t.findArmy(ArmyType(2));
    ASSERT_NE(griffin, nullptr);
    EXPECT_EQ(griffin->name, "Griffin II");
    EXPECT_EQ(griffin->sound, "audio/wing.mp3");
    // Levels are stored at the index of their own number, so levels 1 and 3 need four slots. Slots
    // 0 and 2 are never listed and hold a default entry with cost 0, which callers must not take
    // for a real level.
    ASSERT_EQ(griffin->levels.size(), 4u);
    EXPECT_EQ(griffin->levels[0].cost, 0u);
    EXPECT_EQ(griffin->levels[2].cost, 0u);
    EXPECT_EQ(t.findArmyLevel(ArmyType(2), 3)->critRate, 7);
    EXPECT_EQ(t.findArmy(ArmyType(0)), nullptr);
    EXPECT_EQ(t.findArmyNature(ArmyNatureType(3), 2)->value, 9);
    // Natures are matched on type and level together; level 2 existing does not make level 1
    // answer.
    EXPECT_EQ(t.findArmyNature(ArmyNatureType(3), 1), nullptr);
}

// One role element yields two tables: the grid entries read by findSkill and the natural entries
// read by findNature. Grid entries are keyed by their SkillId. A natural element appears in both
// tables and is keyed by its Groupid, as the lookups with 4 and 8 show.
TEST(FighterTables, SkillGridsAndNaturalLists) {
    TableSet set;
    const auto& t = parsedWith(set, "config/skill.xml", R"(<s>
        <Role roleid="1"><Pro><GredId>1</GredId><SkillId>11</SkillId><TotalLevel>5</TotalLevel><Groupid>9</Groupid></Pro>
          <natural><GredId>2</GredId><Groupid>4</Groupid></natural></Role>
        <Other roleid="3"><natural><GredId>7</GredId><Groupid>8</Groupid></natural></Other></s>)");
    const SkillItemTpl* slash = t.findSkill(1, 11);
    ASSERT_NE(slash, nullptr);
    EXPECT_EQ(slash->totalLevel, 5);
    EXPECT_EQ(slash->groupId, 0);  // grid entries read no group
    EXPECT_EQ(t.findSkill(1)->entries.size(), 2u);  // the natural element also counts as a grid entry
    EXPECT_EQ(t.findNature(1)->entries.at(4)->gridId, 2);
    EXPECT_EQ(t.findSkill(3, 8)->gridId, 7);  // any element name after the first Role is a role
}

// The units of a map are kept in file order, so the indexes below follow the sample file, and
// inserting a unit there shifts them. The conversion methods return null when a unit is of another
// kind, as for the prop asked for as a monster.
TEST(WorldTables, SampleMapsMeshesAndUnits) {
    TableSet set;
    ASSERT_TRUE(set.parse());
    const MapTpl* forest = gTemplate->maps().at(1).get();
    ASSERT_EQ(forest->units.size(), 5u);
    EXPECT_EQ(forest->units[0]->toBuilding()->resKey, "camp");
    const MapUnitMonsterTpl* wolf = forest->units[1]->toMonster();
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(wolf->monster->sound, "audio/wolf_hit.mp3");
    EXPECT_TRUE(wolf->patrols);
    EXPECT_EQ(wolf->words, std::vector<std::string>{"Grr..."});
    EXPECT_EQ(forest->units[2]->toMonster()->monster->sound, "");
    EXPECT_EQ(forest->units[3]->toProp()->resKeyArcher, "bow_drop");
    EXPECT_EQ(forest->units[3]->toMonster(), nullptr);
    EXPECT_EQ(gTemplate->maps().at(2)->units[0]->toMonster()->words,
              (std::vector<std::string>{"Who goes there?", "Turn back."}));

    const navmesh::MapData* cave = gTemplate->maps().at(2)->mesh;
    EXPECT_EQ(cave->background, "cave");
    navmesh::NavigateMesh nav;
    // The mesh has to be loaded before a path is asked for.
    nav.loadMeshData(*cave);
    const auto path = nav.pathFinding(navmesh::Vertex(50, 50), navmesh::Vertex(120, 180));
    ASSERT_EQ(path.size(), 2u);
    // The way to (120, 180) is not straight. It has two points, and the first is the turning point
    // at (100, 100); the start itself is not part of the path.
    EXPECT_EQ(path[0], navmesh::Vertex(100, 100));
    // The path to (250, 50) stops at (200, 50), so a caller must not assume that the last point
    // equals the requested target.
    EXPECT_EQ(nav.pathFinding(navmesh::Vertex(50, 50), navmesh::Vertex(250, 50)).back(), navmesh::Vertex(200, 50));
}

// Shows how far each failure spreads. In "gap" the polygon ids jump from 0 to 2, which rejects the
// whole mesh and with it map 1, which names that mesh. In map 2 the unknown monster 555 and the
// unknown element "tree" cost only themselves, so the map remains with no units.
TEST(WorldTables, MapReaderFailures) {
    TableSet set;
    const auto& t = parsedWith(set, "tpl/map.xml", R"(<m>
        <navmesh reskey="gap" bg="b"><poly id="0" mask="1"><v x="0" y="0"/><v x="0" y="1"/><v x="1" y="0"/><v x="0" y="0"/><adjoin v="-1,-1,-1"/></poly>
          <poly id="2" mask="1"><v x="0" y="0"/><v x="0" y="1"/><v x="1" y="0"/><v x="0" y="0"/><adjoin v="-1,-1,-1"/></poly></navmesh>
        <navmesh reskey="huge" bg="b"><poly id="4000000000" mask="1"/></navmesh>
        <navmesh reskey="ok" bg="first"/><navmesh reskey="ok" bg="second"/>
        <map map_id="1" reskey="gap"/><map map_id="2" reskey="ok"><units><monster tplid="1" monster_id="555"/><tree/></units></map></m>)");
    EXPECT_TRUE(entitiestest::loggedInOrder({"bad navmesh data when reskey=gap", "bad navmesh data when reskey=huge",
                                             "bad map data, can not find navmesh, when reskey=gap"}));
    EXPECT_EQ(t.maps().count(1), 0u);
    ASSERT_EQ(t.maps().count(2), 1u);
    EXPECT_TRUE(t.maps().at(2)->units.empty());
    // Of two meshes with the same key the first one stays.
    EXPECT_EQ(t.maps().at(2)->mesh->background, "first");
}

// A story whose map or chapter is missing is dropped, while the stories after it are still read. A
// script name that climbs out of its folder or is absolute costs only the script: the story is
// kept with an empty one, the same value as for a story that names none. Map 1 is not in this text
// and comes from the set's other tables.
TEST(WorldTables, StoriesSkipOnlyTheBrokenOne) {
    TableSet set;
    const auto& t = parsedWith(set, "tpl/story.xml", R"(<s><chapters><chapter chapter_id="1" pre_chapter_id="0" name="c" level_min="1" level_max="2"/></chapters>
        <stories>
          <story story_id="1" chapter_id="1" map_id="77" mode="1" name="no map" level_min="1" level_max="2"/>
          <story story_id="2" chapter_id="9" map_id="1" mode="1" name="no chapter" level_min="1" level_max="2"/>
          <story story_id="3" chapter_id="1" map_id="1" mode="2" name="climbs" level_min="1" level_max="2" script="../etc/passwd"/>
          <story story_id="4" chapter_id="1" map_id="1" mode="2" name="absolute" level_min="1" level_max="2" script="/tmp/x.lua"/>
          <story story_id="5" chapter_id="1" map_id="1" mode="3" name="fine" level_min="1" level_max="2" script="story5.lua"/>
          <story story_id="6" chapter_id="1" map_id="1" mode="1" name="none" level_min="1" level_max="2"/>
        </stories></s>)");
    EXPECT_TRUE(logged("can not found map when parse story=1"));
    EXPECT_TRUE(logged("can not found chapter when parse story id=2"));
    EXPECT_TRUE(logged("refused story script name=../etc/passwd when story id=3"));
    EXPECT_EQ(t.findStory(1), nullptr);
    EXPECT_EQ(t.findStory(2), nullptr);
    ASSERT_NE(t.findStory(3), nullptr);
    EXPECT_EQ(t.findStory(3)->script, "");
    EXPECT_EQ(t.findStory(4)->script, "");
    EXPECT_EQ(t.findStory(5)->script, "story5.lua");
    EXPECT_EQ(t.findStory(5)->map->mapId, 1u);
    EXPECT_EQ(t.findStory(6)->script, "");
}

TEST(WorldTables, PagesDramasAndMazeRewards) {
    TableSet set;
    // The replacement table has to be written before parse() reads the set. Its two mazes drop
    // different items, A and B, so that a lookup landing in the wrong maze shows up.
    set.write("config/mazeReward.xml", R"(<m><maze type="1"><drop level="1"><item name="A" count="2" color="3"/></drop></maze>
        <maze type="2"><drop level="1"><item name="B" count="1" color="1"/></drop></maze></m>)");
    ASSERT_TRUE(set.parse());
    EXPECT_EQ(gTemplate->fetchDropInfoInLevel(2, 1)->rewards.at(0).name, "A");
    EXPECT_EQ(gTemplate->fetchDropInfoInLevel(0, 1), nullptr);
    const auto& page = *gTemplate->chapterDisplayRules().at(0);
    ASSERT_EQ(page.entries->size(), 2u);
    auto* story = dynamic_cast<ChapterDisplayRuleTpl::Story*>(page.entries->at(0));
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getStoryIdByMode(STORY_MODE_HERO), 2);
    // A mode for which the entry has no story answers 0, so 0 must not be used as a story id.
    EXPECT_EQ(story->getStoryIdByMode(StoryModeType(4)), 0);
    // The entries of a page share a base type and are told apart by dynamic_cast: here a story is
    // followed by a line.
    EXPECT_NE(dynamic_cast<ChapterDisplayRuleTpl::Line*>(page.entries->at(1)), nullptr);
    const DramaTpl* drama = gTemplate->dramas().at(1).get();
    ASSERT_EQ(drama->lines.size(), 2u);
    EXPECT_TRUE(drama->lines[1].reverse);
    EXPECT_EQ(drama->lines[1].direction, 1);
    EXPECT_EQ(drama->lines[0].textLength, drama->lines[0].text.size());
}

}  // namespace
