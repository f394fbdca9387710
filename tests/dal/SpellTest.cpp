/*
 * Checks the spell service against scripted messages: the bytes its requests send, the skills it
 * keeps by grid and the spell bar. The fixture logs in a warrior, because the skills kept depend
 * on the character's profession, and records the two update events by name. Tests deliver a
 * message, read the fields and then compare the recorded names.
 */
#include "dal/Spell.h"

#include <string>
#include <vector>

#include "entities/SkillItemTpl.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/ServiceFixture.h"

namespace {

struct Raised {
    void onSpell() { names.push_back("spell"); }
    void onBar() { names.push_back("bar"); }
    std::vector<std::string> names;
};

// A warrior: skill 11 sits on grid 1, the natural entry of group 1 on grid 2; skill 21 is a mage's.
class SpellTest : public support::ServiceFixture {
protected:
    std::string character() const override { return R"({"level": 12, "profession": 1})"; }
    void SetUp() override {
        support::ServiceFixture::SetUp();
        spell = dal::gSpell;
        ASSERT_NE(spell, nullptr);
        spell->spellUpdateEvent.attach(shared::bind(&Raised::onSpell, &raised));
        spell->spellBarEvent.attach(shared::bind(&Raised::onBar, &raised));
    }
    dal::Spell* spell = nullptr;
    Raised raised;
};

using Names = std::vector<std::string>;

}  // namespace

// A skill id takes two bytes, lowest first, so 0x0B01 is sent as 010B. The bar position is one
// byte ahead of it, and skill 0 clears that position.
TEST_F(SpellTest, RequestsMatchTheirWireLayout) {
    support::expectGoldenRequests(server, {
        {"spellAddpoint", [&] { spell->spellAddpoint(0x0B01); }, 31, "010B"},
        {"spellSwitch", [&] { spell->spellSwitch(); }, 32, ""},
        {"spellRebuild", [&] { spell->spellRebuild(); }, 33, ""},
        {"spellEnableDouble", [&] { spell->spellEnableDouble(); }, 34, ""},
        {"spellBarSet", [&] { spell->spellBarSet(2, 11); }, 37, "02 0B00"},
        {"spellBarSet clearing", [&] { spell->spellBarSet(0, 0); }, 37, "00 0000"},
    });
}

TEST_F(SpellTest, SkillsAreKeyedByGridForTheProfession) {
    // Four learned entries leave two: 11 at grid 1, and 1, the group number of a natural skill, at
    // grid 2.
    deliver(R"({"message": "spells", "double": 1, "set": 1, "points": 4, "learned": [11, 21, 999, 1], "next": [11]})");
    EXPECT_TRUE(spell->doubleEnabled);
    EXPECT_EQ(spell->currentSet, 1);
    EXPECT_EQ(spell->skillPoints, 4);
    // 21 is no warrior skill and 999 no skill at all; 11 and natural group 1 keep their grids.
    ASSERT_EQ(spell->learnedSkills.size(), 2u);
    EXPECT_EQ(spell->learnedSkills.at(1)->skillId, 11);
    EXPECT_EQ(spell->learnedSkills.at(2)->groupId, 1);
    ASSERT_EQ(spell->nextSkills.size(), 1u);

    // This message has no learned list, and the skills held are emptied all the same, so they are
    // replaced and not merged.
    deliver(R"({"message": "spells", "double": 2, "next": []})");
    EXPECT_FALSE(spell->doubleEnabled);  // only 1 means true
    EXPECT_TRUE(spell->learnedSkills.empty());
    EXPECT_TRUE(spell->nextSkills.empty());
    EXPECT_EQ(raised.names, (Names{"spell", "spell"}));
}

TEST_F(SpellTest, TheSpellBarIsReplaced) {
    // The 0 in the middle is kept, so 12 stays in the third place.
    deliver(R"({"message": "spell_bar", "spells": [11, 0, 12]})");
    EXPECT_EQ(spell->spellBar, (std::vector<std::uint16_t>{11, 0, 12}));
    deliver(R"({"message": "spell_bar", "spells": []})");
    EXPECT_TRUE(spell->spellBar.empty());
    EXPECT_EQ(raised.names, (Names{"bar", "bar"}));
}
