/*
 * Checks how dal::gNature builds its tree of nature groups and marks them from the server's
 * replies. The first reply builds the items for the character's profession; later replies keep
 * those items and rewrite their learned and raisable state. Tests send replies through update()
 * and look items up by group id, and some hold on to an item across replies, which works only
 * because the tree is not rebuilt.
 */
#include "dal/Nature.h"

#include <string>
#include <vector>

#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/ServiceFixture.h"

namespace {

struct Raised {
    void onUpdate() { ++updates; }
    int updates = 0;
};

// A warrior: the warrior's natures are groups 3 (natures 31, 32) and 4 (41); the others are for
// every profession (7) or the mage (2), so not in his tree.
class NatureTest : public support::ServiceFixture {
protected:
    std::string character() const override { return R"({"level": 12, "profession": 1})"; }
    void SetUp() override {
        support::ServiceFixture::SetUp();
        nature = dal::gNature;
        ASSERT_NE(nature, nullptr);
        nature->natureUpdateEvent.attach(shared::bind(&Raised::onUpdate, &raised));
    }
    // Level 3 and 2 points are the same in each reply; the arguments are comma-separated nature
    // ids, and an empty string gives an empty list.
    void update(const std::string& learned, const std::string& raisable) {
        deliver(R"({"message": "natures", "level": 3, "points": 2, "learned": [)" + learned + R"(], "raisable": [)" +
                raisable + "]}");
    }
    dal::Nature* nature = nullptr;
    Raised raised;
};

}  // namespace

// The id goes out as 16 bits, low byte first: 0x0129 becomes 2901.
TEST_F(NatureTest, RequestsMatchTheirWireLayout) {
    support::expectGoldenRequests(server, {
        {"natureSpellUpgrade", [&] { nature->natureSpellUpgrade(); }, 40, ""},
        {"natureSpellAddPoint", [&] { nature->natureSpellAddPoint(0x0129); }, 41, "2901"},
        {"natureSpellRebuild", [&] { nature->natureSpellRebuild(); }, 42, ""},
    });
}

TEST_F(NatureTest, TheTreeIsBuiltOnceFromTheProfessionsNatures) {
    EXPECT_FALSE(nature->treeBuilt);
    EXPECT_TRUE(nature->items.empty());
    update("", "");
    ASSERT_TRUE(nature->treeBuilt);
    // The root plus groups 3 and 4. The root is found under 1000 and takes index 0.
    ASSERT_EQ(nature->items.size(), 3u);
    const dal::NatureItem* root = nature->findNatureItem(1000);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->index, 0);
    EXPECT_EQ(root->natureId, 1001);
    const dal::NatureItem* fury = nature->findNatureItem(3);
    ASSERT_NE(fury, nullptr);
    EXPECT_EQ(fury->index, 1);
    EXPECT_EQ(fury->natureId, 31);  // the lowest nature id of the group
    EXPECT_EQ(fury->needLevel, 2);
    EXPECT_EQ(nature->findNatureItem(4)->index, 2);
    EXPECT_EQ(nature->findNatureItem(4)->needLevel, 5);
    // A group outside the tree gives null, so a caller must check before using the result.
    EXPECT_EQ(nature->findNatureItem(1), nullptr);
    EXPECT_EQ(nature->findNatureItem(6), nullptr);
    EXPECT_EQ(nature->findNatureItem(0x10003), fury);  // the group id is used as 16 bits

    // The same address after a second reply shows that the item was kept and not built anew.
    const dal::NatureItem* before = fury;
    update("", "");
    EXPECT_EQ(nature->items.size(), 3u);
    EXPECT_EQ(nature->findNatureItem(3), before);
}

TEST_F(NatureTest, LearnedAndRaisableFlagsComeFreshWithEachReply) {
    // 32 is the second nature of group 3, hence level 2 below. 11, 999 and 21 belong to no item of
    // this tree and must change nothing.
    update("32, 11, 999", "41, 21");
    EXPECT_EQ(nature->natureLevel, 3);
    EXPECT_EQ(nature->naturePoints, 2);
    // This reference and skin below are read again after the next reply, so they depend on the
    // items staying in place.
    const dal::NatureItem& fury = *nature->findNatureItem(3);
    EXPECT_TRUE(fury.learned);
    EXPECT_EQ(fury.natureId, 32);
    EXPECT_EQ(fury.level, 2);
    EXPECT_FALSE(fury.raisable);
    const dal::NatureItem& skin = *nature->findNatureItem(4);
    EXPECT_FALSE(skin.learned);
    EXPECT_TRUE(skin.raisable);
    EXPECT_EQ(skin.nextNatureId, 41);

    // With 32 no longer listed as learned, the level falls back to 0; the same id in the other
    // list now makes it the next nature.
    update("", "32");
    EXPECT_FALSE(fury.learned);
    EXPECT_EQ(fury.level, 0);
    EXPECT_TRUE(fury.raisable);
    EXPECT_EQ(fury.nextNatureId, 32);
    EXPECT_FALSE(skin.raisable);
    EXPECT_EQ(skin.nextNatureId, 0);
    EXPECT_EQ(raised.updates, 2);
}

TEST_F(NatureTest, CountsOfAFullSixteenBitsAreRead) {
    // 256 learned ids: read modulo 256 the count would be 0 and the ids would become the rest.
    std::string learned = "41";
    // 41 plus 255 times 999, an id no item has, makes 256 ids.
    for (int i = 1; i < 256; ++i) learned += ", 999";
    update(learned, "32");
    EXPECT_TRUE(nature->findNatureItem(4)->learned);
    // 32 comes after all the learned ids, so finding it shows that the reader passed over exactly
    // 256 of them.
    EXPECT_TRUE(nature->findNatureItem(3)->raisable);
    EXPECT_EQ(nature->findNatureItem(3)->nextNatureId, 32);
}
