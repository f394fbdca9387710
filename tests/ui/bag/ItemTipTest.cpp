/*
 * Checks the text, colour and alignment of the lines an item tip builds for bare templates, for
 * the player's own items and for items of another player. Most cases adjust the fixture's sword or
 * a local template, call ItemTip::create, flatten the content node with linesOf or textsOf and
 * search the result. One case measures drawn boxes in world space instead. The fixture supplies
 * the character, bag and world that the expected lines depend on, and an item instance points at
 * its template, so the template has to outlive it.
 */
#include "ui/bag/ItemTip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameUtils.h"
#include "dal/Bag.h"
#include "dal/Character.h"
#include "dal/World.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "entities/PlayerPublicInfo.h"
#include "support/LogLines.h"
#include "support/TableSet.h"
#include "support/UiScene.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"
#include "ui/LayoutBox.h"

namespace {

using entities::ItemEquipInfo;
using entities::ItemEquipTpl;
using ui::bag::ItemTip;

const engine::Rgb Grey{240, 240, 240};
const engine::Rgb Red{255, 0, 0};
const engine::Rgb Green{71, 229, 116};
const engine::Rgb White{255, 255, 255};
const engine::Rgb Yellow{235, 255, 0};
const engine::Rgb Inactive{125, 125, 125};

// One label of the tip, with the alignment of the content line it belongs to ('L' left, 'C' centred).
struct Line {
    std::string text;
    engine::Rgb colour;
    char align;
    bool operator==(const Line&) const = default;
};

// Walks depth first and records a label before its children, so the lines come out in child order.
// The alignment is passed down unchanged, because nested labels share the placement of the content
// line that holds them.
void collect(const engine::Node* node, char align, std::vector<Line>& lines) {
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
        lines.push_back({label->getText(), label->getColor(), align});
    }
    for (const engine::Node* child : node->getChildren()) collect(child, align, lines);
}

// Flattens the direct children of the content node into lines. A sprite at that level stands for a
// separator and becomes "---" in White, whatever its real colour is.
std::vector<Line> linesOf(const ItemTip* tip) {
    std::vector<Line> lines;
    const float width = tip->content->getContentSize().width;
    for (const engine::Node* child : tip->content->getChildren()) {
        // A centred line sits at x 0. A left line that fills the whole width would sit there too,
        // so a child as wide as the content also counts as left.
        const bool left = child->getPositionX() != 0 || child->getContentSize().width == width;
        if (dynamic_cast<const engine::Sprite*>(child)) {
            lines.push_back({"---", White, left ? 'L' : 'C'});
            continue;
        }
        collect(child, left ? 'L' : 'C', lines);
    }
    return lines;
}

std::vector<std::string> textsOf(const ItemTip* tip) {
    std::vector<std::string> texts;
    for (const Line& line : linesOf(tip)) texts.push_back(line.text);
    return texts;
}

// Matches text, colour and alignment together, so a line with the right words in the wrong colour
// does not count.
bool has(const std::vector<Line>& lines, const Line& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool hasText(const ItemTip* tip, const std::string& text) {
    const auto texts = textsOf(tip);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string attributeName(uint32_t type) { return entities::getNameFromEnum(static_cast<entities::AttributeType>(type)); }

class ItemTipTest : public support::UiSceneTest {
protected:
    ItemTipTest() {
        engine::testing::registerImage("ui/common/line.png", 8, 2);
        // Without texts every key stands for itself, so each line is checked by the key it shows.
        tables.remove("localized.txt");
        GameUtils::purgeGameUtils();
        tables.parse();
        // Level 10 is below the sword's needed level 12, so the level row is expected in Red,
        // while profession 1 meets the sword's requirement.
        character.selfInfo.level = 10;
        character.selfInfo.profession = 1;
        character.selfInfo.uid = 1;
        sword.tplid = 1001;
        sword.kind = 1;
        sword.quality = 2;
        sword.name = "Sword";
        sword.needLevel = 12;
        sword.needProfession = 1;
        sword.equipType = 4;
        sword.maxStrength = 10;
        sword.recyclePrice = 100;
        // Pairs of attribute type and value. The two types print differently: 24 shows its enum
        // name with the value, while 9 shows the text key tip.attr_9.
        sword.attributes = {{24, 40}, {9, 5}};
    }

    // Stores the address of the template without copying it, so a change to the template after
    // this call is seen through the item. The default grid 25 lies in the bag; the suit cases pass
    // grid 4 for a worn sword.
    ItemEquipInfo instance(const ItemEquipTpl& tpl, uint8_t strength, uint16_t itemGrid = 25) {
        ItemEquipInfo item;
        item.tpl = &tpl;
        item.uid = 5;
        item.grid = itemGrid;
        item.strengthLevel = strength;
        return item;
    }

    support::TableSet tables;
    dal::Character character;
    dal::Bag bag;
    dal::World world;
    ItemEquipTpl sword;
};

// needProfession is a bit mask. 7 sets all three bits and prints the unlimited text, 5 is binary
// 101 and lists archer before warrior, and 2 leaves the mage alone. The character has profession
// 1, so 2 is unmet and red, as is the empty mask 0 with its empty list.
TEST_F(ItemTipTest, ProfessionLists) {
    const std::string warrior = entities::getNameFromEnum(entities::PROFESSION_WARRIOR);
    const std::string archer = entities::getNameFromEnum(entities::PROFESSION_ARCHER);
    struct Case {
        uint32_t bits;
        std::string list;
        bool unmet;
    };
    const Case cases[] = {{7, " tip.unlimit", false}, {5, " " + archer + ", " + warrior, false}, {0, "", true},
                          {2, " " + std::string(entities::getNameFromEnum(entities::PROFESSION_MAGE)), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        sword.needProfession = c.bits;
        const std::vector<Line> lines = linesOf(ItemTip::create(sword));
        EXPECT_TRUE(has(lines, {c.list, c.unmet ? Red : Grey, 'L'}));
    }
}

// The first three lines are checked by position because the header order matters; the rest are
// searched for anywhere in the tip.
TEST_F(ItemTipTest, TemplateLinesInOrder) {
    ItemTip* tip = ItemTip::create(sword);
    const std::vector<Line> lines = linesOf(tip);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], (Line{"Sword", engine::Rgb{90, 255, 0}, 'C'}));
    EXPECT_EQ(lines[1], (Line{"tip.max_strength", engine::Rgb{201, 201, 201}, 'C'}));
    EXPECT_EQ(lines[2].text, "---");
    EXPECT_TRUE(has(lines, {" 12", Red, 'L'}));
    EXPECT_TRUE(has(lines, {attributeName(24) + " +40", White, 'L'}));
    EXPECT_TRUE(has(lines, {"tip.attr_9", Green, 'L'}));
    // A weapon template shows two empty gem holes; no bound flag and no price.
    const auto texts = textsOf(tip);
    // Counted exactly, so a third hole would fail as well as a missing one.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "tip.uninlay"), 2);
    EXPECT_FALSE(hasText(tip, "tip.bind_false"));
    EXPECT_FALSE(hasText(tip, "tip.price"));
    EXPECT_EQ(tip->getContentSize(), tip->content->getContentSize());
}

// At strength 0 the title is the plain name; at 3 it switches to the tip.equip_name key. An
// instance prints the base value as " 40", without the plus sign a template shows, and the bonus
// follows as a green label of its own.
TEST_F(ItemTipTest, StrengthAddsTheBonusAndNamesTheLevel) {
    const ItemEquipInfo plain = instance(sword, 0);
    EXPECT_TRUE(hasText(ItemTip::create(plain, nullptr), "Sword"));
    const ItemEquipInfo strong = instance(sword, 3);
    const std::vector<Line> lines = linesOf(ItemTip::create(strong, nullptr));
    EXPECT_EQ(lines[0].text, "tip.equip_name");
    EXPECT_TRUE(has(lines, {attributeName(24) + " 40", White, 'L'}));
    EXPECT_TRUE(has(lines, {"+27", Green, 'L'}));  // trunc(3 x (0.1 x 40 + 5))
    EXPECT_TRUE(has(lines, {"+16", Green, 'L'}));  // trunc(3 x (0.1 x 5 + 5))
    EXPECT_TRUE(has(lines, {"tip.bind_false", Grey, 'L'}));
    EXPECT_TRUE(has(lines, {"tip.price", engine::Rgb{250, 250, 250}, 'L'}));
}

// The drawn box of a label in world space.
engine::Rect worldBox(const engine::Label* label) {
    const engine::Point low = label->convertToWorldSpace(engine::Point(0, 0));
    const engine::Size size = label->getContentSize();
    const engine::Point high = label->convertToWorldSpace(engine::Point(size.width, size.height));
    return engine::Rect(low, engine::Size(high.x - low.x, high.y - low.y));
}

// The union of the drawn boxes of the labels under a content line.
engine::Rect drawnBox(engine::Node* line) {
    // The line may itself be a label, so it is added to the labels found under it. Meeting the
    // same label twice does no harm to a union.
    std::vector<engine::Label*> labels = engine::testing::findAll<engine::Label>(line);
    if (auto* label = dynamic_cast<engine::Label*>(line)) labels.push_back(label);
    // Starts from a real label box, since an empty rectangle at the origin could stretch the
    // union. at(0) throws when the line holds no label, so a row without text cannot pass
    // unnoticed.
    engine::Rect box = worldBox(labels.at(0));
    for (const engine::Label* label : labels) box = box.unionWith(worldBox(label));
    return box;
}

// Mend: the strengthened attribute lines were placed by their corner, 66 to 101 points right of
// the other left rows and half a line high, over the row above.
TEST_F(ItemTipTest, StrengthenedAttributeLinesStartWithTheLeftRowsInsideTheTip) {
    const ItemEquipInfo strong = instance(sword, 3);
    ItemTip* tip = ItemTip::create(strong, nullptr);
    // The content box stands its lines around its own origin.
    const float half = tip->content->getContentSize().width / 2;
    const float left = tip->content->convertToWorldSpace(engine::Point(-half, 0)).x;
    const float right = tip->content->convertToWorldSpace(engine::Point(half, 0)).x;
    std::vector<engine::Rect> leftRows;
    for (engine::Node* child : tip->content->getChildren())
        if (child->getPositionX() != 0 && !dynamic_cast<engine::Sprite*>(child)) leftRows.push_back(drawnBox(child));
    ASSERT_GE(leftRows.size(), 4u) << "profession, level and two attribute rows";
    for (std::size_t i = 0; i < leftRows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(leftRows[i].minX(), left, 0.01f);
        EXPECT_LE(leftRows[i].maxX(), right + 0.01f);
        // World y grows upwards and the rows are stored from top to bottom, so the top of each row
        // may reach the bottom of the one before it but not pass it. The 0.01 allows for float
        // rounding.
        if (i > 0) {
            EXPECT_LE(leftRows[i].maxY(), leftRows[i - 1].minY() + 0.01f) << "below the row before";
        }
    }
}

TEST_F(ItemTipTest, RandomLinesByQuality) {
    struct Case {
        int quality;
        bool line;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{4, true}}) {
        SCOPED_TRACE(c.quality);
        sword.quality = c.quality;
        EXPECT_EQ(hasText(ItemTip::create(sword), "tip.random_param"), c.line);
    }
    // The loop leaves the sword at quality 4, which this item sees through its template pointer.
    // Its own attribute {2, 7} is expected as a green line reading +7.
    ItemEquipInfo item = instance(sword, 0);
    item.attributes = {{2, 7}};
    EXPECT_TRUE(has(linesOf(ItemTip::create(item, nullptr)), {attributeName(2) + " +7", Green, 'L'}));
}

// One of the two members is worn, so the title reads 1/2 and both bonuses stay Inactive, as they
// need two and three pieces. The title is Yellow for the worn sword. For a sword in grid 25 the
// count is the same, as the worn one still counts, but the title is Inactive.
TEST_F(ItemTipTest, SuitWornOrBagged) {
    entities::SuitTpl suit;
    suit.name = "Guard";
    suit.members = {1001, 1002};
    suit.bonus2 = {{2, 30}};
    suit.bonus3 = {{9, 4}};
    sword.suit = &suit;
    ItemEquipInfo* worn = new ItemEquipInfo(instance(sword, 0, 4));
    bag.grids[4] = worn;
    const std::vector<Line> wornLines = linesOf(ItemTip::create(*worn, nullptr));
    EXPECT_TRUE(has(wornLines, {"Guard(1/2)", Yellow, 'L'}));
    EXPECT_TRUE(has(wornLines, {"(2)" + attributeName(2) + " +30", Inactive, 'L'}));
    EXPECT_TRUE(has(wornLines, {"(3)tip.attr_9", Inactive, 'L'}));
    const ItemEquipInfo bagged = instance(sword, 0, 25);
    EXPECT_TRUE(has(linesOf(ItemTip::create(bagged, nullptr)), {"Guard(1/2)", Inactive, 'L'}));
}

// The count for another player comes from world.playerCache and not from the owner object passed
// in. Without an entry for uid 42 it is 0/2, although the item shown belongs to the suit; with
// both members cached it is 2/2 and the two-piece bonus turns Yellow.
TEST_F(ItemTipTest, OtherPlayersSuitCountsFromTheCache) {
    entities::SuitTpl suit;
    suit.name = "Guard";
    suit.members = {1001, 1002};
    suit.bonus2 = {{2, 30}};
    sword.suit = &suit;
    entities::PlayerPublicInfo owner;
    owner.uid = 42;
    const ItemEquipInfo item = instance(sword, 0, 4);
    EXPECT_TRUE(hasText(ItemTip::create(item, &owner), "Guard(0/2)"));
    // Copied after sword.suit is set, so the helmet carries the same suit pointer; just its
    // template id differs.
    ItemEquipTpl helmet = sword;
    helmet.tplid = 1002;
    auto* cached = new entities::PlayerPublicInfo();
    cached->uid = 42;
    cached->equipment = {new ItemEquipInfo(instance(sword, 0, 4)), new ItemEquipInfo(instance(helmet, 0, 1))};
    world.playerCache[{42, 0}] = cached;
    const std::vector<Line> lines = linesOf(ItemTip::create(item, &owner));
    EXPECT_TRUE(has(lines, {"Guard(2/2)", Yellow, 'L'}));
    EXPECT_TRUE(has(lines, {"(2)" + attributeName(2) + " +30", Yellow, 'L'}));
}

TEST_F(ItemTipTest, MedalValidity) {
    ItemEquipTpl medal = sword;
    medal.equipType = 7;
    const int64_t now = engine::Clock::nowSeconds();
    struct Case {
        int64_t end;
        const char* text;
    };
    // 90000 seconds is 25 hours and selects the first text, 60 seconds selects the third, and a
    // time already past selects the timeout text. A permanent medal has a null text, meaning that
    // no validity line may appear.
    const Case cases[] = {{now + 90000, "tip.valid_time1"},
                          {now + 60, "tip.valid_time3"},
                          {now - 10, "tip.valid_timeout"},
                          {ItemEquipInfo::kPermanentMedal, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end - now);
        ItemEquipInfo item = instance(medal, 0);
        item.expireTime = c.end;
        ItemTip* tip = ItemTip::create(item, nullptr);
        for (const char* key : {"tip.valid_time1", "tip.valid_time2", "tip.valid_time3", "tip.valid_timeout"}) {
            // Each key is checked, the expected one for presence and the others for absence, so
            // two validity lines at once would fail. The null test comes first because std::string
            // must not be built from a null pointer.
            EXPECT_EQ(hasText(tip, key), c.text && std::string(c.text) == key) << key;
        }
        // The medal is a copy of the sword and keeps its recycle price 100 and maximum strength
        // 10, so these rows are missing because of the equipment type and not for lack of data.
        EXPECT_FALSE(hasText(tip, "tip.price"));
        EXPECT_FALSE(hasText(tip, "tip.max_strength"));
    }
    EXPECT_TRUE(hasText(ItemTip::create(medal), "tip.valid_date"));
}

// A recycle price of -1 turns the price row into a red "no price" text. The price and bound rows
// describe an owned item, so the tip for the bare template leaves both out.
TEST_F(ItemTipTest, PropPricesAndBoundFlag) {
    entities::ItemPropTokenTpl token;
    token.kind = 2;
    token.propType = 3;
    token.quality = 1;
    token.name = "Token";
    token.param1 = 2;
    token.recyclePrice = -1;
    entities::ItemPropInfo prop;
    prop.tpl = &token;
    prop.count = 3;
    prop.bound = true;
    const std::vector<Line> lines = linesOf(ItemTip::create(prop, nullptr));
    EXPECT_TRUE(has(lines, {"tip.no_price", Red, 'L'}));
    EXPECT_TRUE(has(lines, {"tip.bind_true", Red, 'L'}));
    EXPECT_TRUE(has(lines, {"tip.compose", engine::Rgb{234, 239, 95}, 'L'}));
    ItemTip* templateTip = ItemTip::create(token);
    EXPECT_FALSE(hasText(templateTip, "tip.no_price"));
    EXPECT_FALSE(hasText(templateTip, "tip.bind_true"));
}

// An unknown kind still returns a tip, but one of size 0 with an assertion in the log. An unknown
// id returns null instead.
TEST_F(ItemTipTest, UnknownKindIsEmptyAndLogged) {
    entities::ItemTpl odd;
    odd.kind = 9;
    ItemTip* tip = ItemTip::create(odd);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getContentSize(), engine::Size(0, 0));
    EXPECT_TRUE(support::loggedStartingWith("[assert] Classes/ui/bag/ItemTip:"));
    // Reads the newest log line, so this check has to run before another call can log something.
    EXPECT_TRUE(support::loggedStartingWith("[assert]") && engine::logcapture::lines().back().ends_with(": wrong item tpl type"));
    // The explicit uint32_t picks the overload that looks a template up by id.
    EXPECT_EQ(ItemTip::create(uint32_t{987654}), nullptr);
    EXPECT_NE(ItemTip::create(uint32_t{1001}), nullptr);
}

TEST_F(ItemTipTest, GemLinesWithTheOwnersStampBonus) {
    const entities::ItemTpl* ruby = entities::gTemplate->findItemTpl(2001);
    ASSERT_NE(ruby, nullptr);
    ItemEquipInfo item = instance(sword, 0);
    // Two slots hold no gem, but just the one with its flag set counts as an empty hole, so
    // tip.uninlay is expected once.
    item.gemSlots = {{true, ruby}, {false, nullptr}, {true, nullptr}};
    const auto own = textsOf(ItemTip::create(item, nullptr));
    EXPECT_EQ(std::count(own.begin(), own.end(), "tip.uninlay"), 1);
    EXPECT_EQ(std::count(own.begin(), own.end(), "+2"), 0);
    entities::PlayerPublicInfo owner;
    owner.uid = 42;
    owner.stampLevel = 2;  // the third row: 25 %
    const std::vector<Line> lines = linesOf(ItemTip::create(item, &owner));
    EXPECT_TRUE(has(lines, {"+2", Green, 'L'}));  // trunc(10 x 0.25)
}

}  // namespace
