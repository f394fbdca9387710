/*
 * Runs the workshop service against a test server and checks both directions: the bytes its
 * requests put on the wire, and the events, kept refining result and lists that follow from the
 * answers. SetUp replaces the item and recipe tables and attaches a recorder to resultEvent; a
 * test then calls the service or delivers a packet and compares what was recorded. The group
 * counts need a fixed order: initMakeRuls builds the groups, calculateCanMake works out the
 * amounts for the current bag and level, and getCanMake reads them. Arguments such as 12 or 17 are
 * uids from the start state, while 2003 or 2004 are template ids.
 */
#include "dal/Workshop.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dal/Bag.h"
#include "entities/ItemInfo.h"
#include "entities/MakeRuleTpl.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"

namespace {

// Products of every kind the recipe groups sort by, added to the sample items.
constexpr const char* ExtraItems = R"(
  <item tplid="1101" name="Bronze blade" icon="b" description="" quality="2" recycle_price="1">
    <equip equip_type="4" need_level="20" need_profession="1" max_strength="10" param1="0" param2="0" param3=""/></item>
  <item tplid="1102" name="Scale coat" icon="b" description="" quality="3" recycle_price="1">
    <equip equip_type="3" need_level="35" need_profession="7" max_strength="10" param1="0" param2="0" param3=""/></item>
  <item tplid="1103" name="Hero blade" icon="b" description="" quality="5" recycle_price="1">
    <equip equip_type="4" need_level="45" need_profession="1" max_strength="10" param1="0" param2="0" param3=""/></item>
  <item tplid="1104" name="Ash staff" icon="b" description="" quality="2" recycle_price="1">
    <equip equip_type="4" need_level="20" need_profession="2" max_strength="10" param1="0" param2="0" param3=""/></item>
  <item tplid="1105" name="Old blade" icon="b" description="" quality="2" recycle_price="1">
    <equip equip_type="4" need_level="80" need_profession="1" max_strength="10" param1="0" param2="0" param3=""/></item>
  <item tplid="2004" name="Great jade" icon="b" description="" quality="3" recycle_price="1">
    <prop prop_type="1" max_stack="99" param1="6" param2="2" param3="200"/></item>
  <item tplid="2005" name="Odd gem" icon="b" description="" quality="3" recycle_price="1">
    <prop prop_type="1" max_stack="99" param1="9" param2="1" param3="1"/></item>
  <item tplid="2060750" name="Scroll" icon="b" description="" quality="3" recycle_price="1">
    <prop prop_type="3" max_stack="99" param1="2" param2="0" param3="0"/></item>
  <item tplid="2060801" name="High scroll" icon="b" description="" quality="4" recycle_price="1">
    <prop prop_type="3" max_stack="99" param1="2" param2="0" param3="0"/></item>
)";

// 2004 needs only a material counted 0 times; 9999 and 2202 have no place; 1002 (level 5) and 1105 (level 80) lie
// outside the making tabs.
constexpr const char* Recipes = R"(<?xml version="1.0" encoding="utf-8"?>
<rules>
  <rule target="1101" cost="1"><needs><item tplid="2001" count="3"/><item tplid="2401" count="2"/></needs></rule>
  <rule target="1102" cost="1"><needs><item tplid="2401" count="1"/><note/></needs></rule>
  <rule target="1103" cost="1"><needs><item tplid="2001" count="1"/></needs></rule>
  <rule target="1104" cost="1"><needs><item tplid="2001" count="1"/></needs></rule>
  <rule target="1105" cost="1"><needs><item tplid="2001" count="1"/></needs></rule>
  <rule target="1002" cost="1"><needs><item tplid="2001" count="1"/></needs></rule>
  <rule target="2003" cost="1"><needs><item tplid="2001" count="3"/></needs></rule>
  <rule target="2004" cost="1"><needs><item tplid="2001" count="0"/></needs></rule>
  <rule target="2005" cost="1"><needs><item tplid="2001" count="1"/></needs></rule>
  <rule target="2060750" cost="1"><needs><item tplid="2001" count="1"/></needs></rule>
  <rule target="2060801" cost="1"><needs><item tplid="2001" count="1"/></needs></rule>
  <rule target="2201" cost="1"><needs><item tplid="2401" count="1"/></needs></rule>
  <rule target="2202" cost="1"><needs><item tplid="2401" count="1"/></needs></rule>
  <rule target="9999" cost="1"><needs><item tplid="2401" count="1"/></needs></rule>
</rules>)";

// Splices the extra items in just before the last closing tag, so they join the sample items as
// siblings. If the sample file cannot be read, the text is empty, rfind returns npos and insert
// throws std::out_of_range, which fails the test during SetUp instead of letting it run on a
// half-filled table.
std::string sampleItemsWith(const std::string& extra) {
    std::ifstream file(support::sampleDir() + "tpl/item.xml");
    std::stringstream text;
    text << file.rdbuf();
    std::string items = text.str();
    items.insert(items.rfind("</items>"), extra);
    return items;
}

// What resultEvent carried: "<opcode>:<0|1>".
struct Results {
    // Folding opcode and outcome into one text lets a single vector comparison check the opcodes,
    // the outcomes and their order; a successful 964 is kept as "964:1".
    void onResult(std::uint16_t opcode, bool success) {
        names.push_back(std::to_string(opcode) + ":" + (success ? "1" : "0"));
    }
    std::vector<std::string> names;
};

using Targets = std::vector<std::vector<std::uint32_t>>;

// A level-29 warrior with the helmet worn, the sword and a medal in the bag, 7 rubies, 3 holy
// stones, a strengthening stone, a hole opener and a jade; one ruby lies in the storehouse.
class WorkshopTest : public support::ServiceFixture {
protected:
    // Level 29 is one short of the 30 at which CountsFollowTheBagAndTheLevelLocks sees scroll
    // 2060750 become makeable. Profession 1 matches blades 1101 and 1103 and leaves out staff
    // 1104, which needs profession 2.
    std::string character() const override { return R"({"level": 29, "profession": 1, "gold": 100000})"; }
    std::string startState() const override {
        // The tests name stacks by uid, so the uids differ from the template ids. The storehouse
        // stack, uid 19, has the same template as uid 13 on purpose: a count that took it in would
        // see 16 rubies instead of 7.
        return R"({"bag": [{"tplid": 1002, "grid": 1, "uid": 11}, {"tplid": 1001, "grid": 20, "uid": 12},
                  {"tplid": 2001, "grid": 21, "uid": 13, "count": 7}, {"tplid": 2401, "grid": 22, "uid": 14, "count": 3},
                  {"tplid": 2201, "grid": 23, "uid": 15, "count": 1}, {"tplid": 2202, "grid": 24, "uid": 16, "count": 1},
                  {"tplid": 2002, "grid": 25, "uid": 17, "count": 1}, {"tplid": 1007, "grid": 26, "uid": 18, "expires_in": 60},
                  {"tplid": 2001, "grid": 200, "uid": 19, "count": 9}]})";
    }
    void SetUp() override {
        // Both tables are written before the base SetUp, and the global service pointer is read
        // after it. The recipe tests depend on the extra items and the recipes being in the tables
        // the service reads.
        tables.write("tpl/item.xml", sampleItemsWith(ExtraItems));
        tables.write("tpl/make_rule.xml", Recipes);
        support::ServiceFixture::SetUp();
        workshop = dal::gWorkshop;
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // the pointer without checking it again.
        ASSERT_NE(workshop, nullptr);
        workshop->resultEvent.attach(shared::bind(&Results::onResult, &results));
    }
    // Turns recipe pointers into plain target ids. An empty list is added before its recipes are
    // looked at, so empty sub-groups stay in the result and a comparison also proves which
    // position a recipe landed in.
    static Targets targetsOf(const dal::Workshop::RuleGroup& group) {
        Targets targets;
        for (const auto& sub : group) {
            targets.emplace_back();
            for (const entities::MakeRuleTpl* recipe : sub) targets.back().push_back(recipe->target);
        }
        return targets;
    }
    // Keeps the order in which the service returned the items; nothing is sorted here, so
    // comparing the result checks the service's own ordering.
    std::vector<std::uint64_t> sortedUids(std::uint8_t tab) const {
        std::vector<std::uint64_t> uids;
        for (const entities::ItemInfo* item : workshop->getSortItemsByType(tab)) uids.push_back(item->uid);
        return uids;
    }
    // The count covers everything recorded since names was last cleared, not just the newest
    // request. A timeout ends this helper but not the calling test, whose own expectations then
    // run on what has arrived.
    void waitForResults(std::size_t count) {
        ASSERT_TRUE(server.runUntil([&] { return results.names.size() >= count; }));
    }

    dal::Workshop* workshop = nullptr;
    Results results;
};

using Uids = std::vector<std::uint64_t>;
using Names = std::vector<std::string>;

bool assertedEndingWith(const std::string& text) {
    // The length is compared first because line.size() - text.size() is unsigned: for a line
    // shorter than the text it would wrap to a huge position and compare would throw.
    for (const std::string& line : engine::logcapture::assertionLines())
        if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0) return true;
    return false;
}

}  // namespace

TEST_F(WorkshopTest, EveryRequestMatchesItsBytes) {
    // Each row holds a label, the call, the opcode and the expected body. Numbers go out with the
    // low byte first: uids take eight bytes, template ids four, the product count two and a hole
    // index one. So 2060801, which is 0x1F7201, becomes 01721F00, and 300, which is 0x012C,
    // becomes 2C01. Values with differing bytes show up a swapped order or a field that is too
    // narrow.
    support::expectGoldenRequests(server, {
        {"strength", [&] { workshop->strength(0x0102030405060708ull, 15); }, 950, "0807060504030201 0F00000000000000"},
        {"inlay", [&] { workshop->inlay(12, 17, 2); }, 952, "0C00000000000000 1100000000000000 02"},
        {"openHole", [&] { workshop->openHole(12, 1); }, 954, "0C00000000000000 01"},
        {"removeInlay", [&] { workshop->removeInlay(12, 3); }, 956, "0C00000000000000 03"},
        {"getLoatWashInfo", [&] { workshop->getLoatWashInfo(12); }, 958, "0C00000000000000"},
        {"wash", [&] { workshop->wash(12, 0x05); }, 959, "0C00000000000000 05"},
        {"replaceWashInfo", [&] { workshop->replaceWashInfo(12); }, 961, "0C00000000000000"},
        {"product", [&] { workshop->product(2060801, 300); }, 963, "01721F00 2C01"},
        {"changeGemstone", [&] { workshop->changeGemstone(17, 2004); }, 965, "1100000000000000 D4070000"},
    });
}

// The six requests are sent without waiting in between, so the recorded order also shows that the
// answers come back in request order. Each answer's opcode is one above its request's, for example
// 963 and 964, and a refusal raises the event just as a success does.
TEST_F(WorkshopTest, EachAnswerRaisesTheResultWithItsOpcode) {
    workshop->strength(12, 0);
    workshop->inlay(12, 17, 0);
    workshop->openHole(12, 0);
    workshop->removeInlay(12, 0);
    workshop->product(2003, 1);
    workshop->changeGemstone(17, 2004);
    waitForResults(6);
    // The server answers on the bag: the sword has no holes and 2004 is no sample gemstone.
    EXPECT_EQ(results.names, (Names{"951:1", "953:0", "955:0", "957:0", "964:1", "966:0"}));
}

// The value 2 is the telling case: a client that took any non-zero byte as success would report
// "964:1" for it.
TEST_F(WorkshopTest, OnlyAByteOfOneIsSuccess) {
    struct Case {
        int byte;
        const char* expected;
    } cases[] = {{0, "964:0"}, {1, "964:1"}, {2, "964:0"}};
    for (const Case& c : cases) {
        // Cleared so that each case compares its own answer alone. The check follows deliver
        // directly, so the answer has to be handled by the time deliver returns.
        results.names.clear();
        deliver(R"({"message": "workshop_make", "result": )" + std::to_string(c.byte) + "}");
        EXPECT_EQ(results.names, Names{c.expected}) << c.byte;
    }
}

TEST_F(WorkshopTest, AScriptedFailedMakeReachesTheWindow) {
    // Scripts the answer to opcode 963. Without it the same product call succeeds, as
    // EachAnswerRaisesTheResultWithItsOpcode shows with "964:1".
    server.command(R"({"cmd": "on", "opcode": 963, "packets": [{"message": "workshop_make", "result": 0}]})");
    workshop->product(2003, 1);
    waitForResults(1);
    EXPECT_EQ(results.names, Names{"964:0"});
}

TEST_F(WorkshopTest, RefiningKeepsTheLastAnswerAndAcceptingEmptiesIt) {
    workshop->wash(12, 0);
    waitForResults(1);
    EXPECT_EQ(results.names, Names{"960:1"});
    EXPECT_EQ(workshop->washInfo->itemId, 12u);
    ASSERT_EQ(workshop->washInfo->attributes.size(), 2u);
    EXPECT_EQ(workshop->washInfo->attributes[1].type, 7u);
    EXPECT_EQ(workshop->washInfo->attributes[1].value, 26u) << "rolled from the sample 12";

    // The attribute carries the largest 16-bit type and the largest 32-bit value, so a narrower or
    // signed field on the way into washInfo would change the numbers checked below.
    deliver(R"({"message": "workshop_wash", "item_id": 77, "attributes": [[65535, 4294967295]]})");
    EXPECT_EQ(workshop->washInfo->itemId, 77u);
    ASSERT_EQ(workshop->washInfo->attributes.size(), 1u) << "replaced, not appended";
    EXPECT_EQ(workshop->washInfo->attributes[0].type, 65535u);
    EXPECT_EQ(workshop->washInfo->attributes[0].value, 4294967295u);

    workshop->replaceWashInfo(77);
    // Three results in total: two 960s, from the wash and from the delivered answer, and then the
    // 962 for this call.
    waitForResults(3);
    EXPECT_EQ(results.names.back(), "962:0") << "the server keeps no result of 77; the client empties its own";
    EXPECT_TRUE(workshop->washInfo->attributes.empty());
}

TEST_F(WorkshopTest, ACutRefiningAnswerLeavesTheKeptOneWhole) {
    // The second packet is for item 13 and announces three attributes but carries one pair. Had
    // the client filled washInfo while still reading, the item id would now be 13; the kept answer
    // for item 12 must survive, and the broken packet must raise no result of its own.
    deliver(R"({"message": "workshop_wash", "item_id": 12, "attributes": [[1, 2]]},
               {"opcode": 960, "body": [["u64", 13], ["u16", 3], ["u16", 1], ["u32", 9]]})");
    EXPECT_EQ(workshop->washInfo->itemId, 12u);
    EXPECT_EQ(workshop->washInfo->attributes.size(), 1u);
    EXPECT_EQ(results.names, Names{"960:1"});
}

// Follows each recipe to its place. Blade 1101 (level 20) and coat 1102 (level 35) go to the first
// two making lists, while 1103, with quality 5 and level 45, goes to the upgrades. Staff 1104 is
// left out for its profession, yet 1102 stays although it asks for profession 7. Gem 2004, with
// param1 6, lands in the fifth gem list, and 2202 appears in none.
TEST_F(WorkshopTest, RecipesFallIntoTheirGroups) {
    workshop->initMakeRuls();
    EXPECT_TRUE(workshop->rulesReady);
    EXPECT_EQ(targetsOf(workshop->makeRules), (Targets{{1101}, {1102}, {}, {}, {}, {}}));
    EXPECT_EQ(targetsOf(workshop->upgradeRules), (Targets{{1103}, {}, {}, {}}));
    EXPECT_EQ(targetsOf(workshop->gemRules), (Targets{{2003}, {}, {}, {}, {2004}, {}, {}, {}}));
    EXPECT_EQ(targetsOf(workshop->tokenRules), (Targets{{2201}, {2060750}, {2060801}, {}}));
    EXPECT_TRUE(assertedEndingWith("equip make over index!")) << "levels 5 and 80";
    EXPECT_TRUE(support::logged("workshop: recipe 9999 makes an item without a template, skipped"));
    EXPECT_TRUE(support::logged("workshop: recipe 2005 makes a gem of type 9, skipped"));
    // The second argument is a zero-based list index, so 2 picks the third token list.
    EXPECT_EQ(workshop->getMakeItems(dal::Workshop::GROUP_TOKEN, 2).front()->target, 2060801u);
    EXPECT_EQ(workshop->getMakeItems(7, 0).front()->target, 1103u) << "any other group is the upgrades";

    // A second call must leave the groups as they are; building again on top would list 1101
    // twice.
    workshop->initMakeRuls();
    EXPECT_EQ(targetsOf(workshop->makeRules)[0].size(), 1u) << "built once";
}

// With -1 for both indices getCanMake gives the number of recipes in the group that can be made;
// with both indices set it gives how many pieces one recipe yields. At level 29 only 2201 counts
// among the tokens. Each scroll costs one ruby, so it jumps from 0 to 7 once its level, 30 or 50,
// is reached; the cases sit on both sides of each limit.
TEST_F(WorkshopTest, CountsFollowTheBagAndTheLevelLocks) {
    workshop->initMakeRuls();
    struct Case {
        int level;
        std::uint16_t tokens;  // makeable token recipes
        std::uint16_t scroll, highScroll;
    } cases[] = {{29, 1, 0, 0}, {30, 2, 7, 0}, {49, 2, 7, 0}, {50, 3, 7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        deliver(R"({"message": "level", "level": )" + std::to_string(c.level) + "}");
        // The amounts are worked out again after each level change, before they are read.
        workshop->calculateCanMake();
        EXPECT_EQ(workshop->getCanMake(dal::Workshop::GROUP_TOKEN, -1, -1), c.tokens);
        EXPECT_EQ(workshop->getCanMake(dal::Workshop::GROUP_TOKEN, 1, 0), c.scroll);
        EXPECT_EQ(workshop->getCanMake(dal::Workshop::GROUP_TOKEN, 2, 0), c.highScroll);
    }
    // The scarcest material decides, rounded down: 7 / 3 gives 2 and 3 / 2 gives 1, so one blade
    // can be made.
    EXPECT_EQ(workshop->getCanMake(dal::Workshop::GROUP_MAKE, 0, 0), 1) << "3 of 7 rubies and 2 of 3 stones";
    EXPECT_EQ(workshop->getCanMake(dal::Workshop::GROUP_MAKE, 1, 0), 3) << "the note is no material";
    EXPECT_EQ(workshop->getCanMake(dal::Workshop::GROUP_MAKE, -1, -1), 2);
    // 7 / 3 gives 2; with the nine stored rubies it would be 16 / 3, which is 5.
    EXPECT_EQ(workshop->getCanMake(dal::Workshop::GROUP_GEM, 0, 0), 2) << "the storehouse's rubies do not count";
    EXPECT_EQ(workshop->getCanMake(dal::Workshop::GROUP_GEM, 4, -1), 0) << "a recipe of notes only";
    EXPECT_EQ(workshop->getCanMake(dal::Workshop::GROUP_UPGRADE, 0, 0), 7);
}

// Mend: a material needed 0 times no longer divides by zero, and a count beyond 65535 stays there.
TEST_F(WorkshopTest, MakeCountsSkipNotesAndStopAt65535) {
    entities::MakeRuleTpl recipe;
    // The recipe is built by hand, so the groups are not needed here. The {0, 0} entry plays the
    // part of a note and must neither limit the amount nor be used as a divisor.
    recipe.materials = {{2401, 1}, {0, 0}};
    struct Case {
        const char* name;
        std::string stacks;
        std::uint16_t expected;
    } cases[] = {
        {"3 stones", "", 3},
        {"80003 stones", R"({"tplid": 2401, "grid": 30, "uid": 30, "count": 40000},
                            {"tplid": 2401, "grid": 31, "uid": 31, "count": 40000})", 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The update adds to the bag and leaves the first 3 stones there: 3 + 40000 + 40000 is
        // 80003. A 16-bit count that wrapped would show 14467 instead of stopping at 65535.
        if (!c.stacks.empty()) deliver(R"({"message": "bag_update", "items": [)" + c.stacks + "]}");
        EXPECT_EQ(workshop->getCanMakeCount(recipe), c.expected);
    }
    // With no real material nothing limits the amount, so the answer has to be 0 and not the upper
    // limit of 65535.
    recipe.materials = {{0, 0}};
    EXPECT_EQ(workshop->getCanMakeCount(recipe), 0) << "only notes";
    recipe.materials.clear();
    EXPECT_EQ(workshop->getCanMakeCount(recipe), 0) << "no materials";
}

// The numbers are uids, and their order matters as much as their presence. The holy stones (14),
// the medal (18) and the storehouse ruby (19) appear under no tab.
TEST_F(WorkshopTest, EachTabListsItsItemsHighestFirst) {
    struct Case {
        std::uint8_t tab;
        Uids expected;
    } cases[] = {
        {0, {11, 12, 15}},          // equipment, the worn first, and the strengthening stone
        {1, {}},                    //
        {2, {11, 12, 17, 13, 16}},  // equipment, gems by type, the hole opener
        {3, {11, 12}},              // no medal
        {4, {17, 13}},              // the jade (type 6) before the ruby
        {5, {}},
    };
    // The tab is an 8-bit integer, which a stream would print as a character, hence the cast.
    for (const Case& c : cases) EXPECT_EQ(sortedUids(c.tab), c.expected) << int(c.tab);
}

// Reset touches slot 0 alone: the other three selections stay, and the list keeps its four slots.
TEST_F(WorkshopTest, ResetClearsTheFirstSelection) {
    ASSERT_EQ(workshop->selectedItems.size(), 4u);
    workshop->selectedItems = {12, 13, 14, 15};
    workshop->reset();
    EXPECT_EQ(workshop->selectedItems, (Uids{0, 13, 14, 15}));
}
