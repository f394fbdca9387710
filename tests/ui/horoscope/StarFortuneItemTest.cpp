/*
 * Tests a single star cell on its own, without the windows that place it. Each test starts from a
 * freshly created item and follows one side of it: its first state, the switch between open and
 * closed, its labels, and the loading of its animation. Loading either swaps the button's image or
 * fails with a log line and changes nothing.
 */
#include "ui/horoscope/StarFortuneItem.h"

#include <gtest/gtest.h>

#include "GameUtils.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/AvatarArt.h"
#include "support/LogLines.h"
#include "support/TableSet.h"
#include "support/UiScene.h"
#include "testing/TestClock.h"
#include "ui/Button.h"

namespace {

using ui::horoscope::StarFortuneItem;

class StarFortuneItemTest : public support::UiSceneTest {
protected:
    // Members are built before this body runs, so the item already exists when the tables are
    // parsed. Creating it therefore must not need them.
    StarFortuneItemTest() {
        GameUtils::purgeGameUtils();
        tables.parse();
    }

    support::TableSet tables;
    StarFortuneItem* item = StarFortuneItem::create();
};

// The button sits at the middle of the 53 by 53 cell in whole numbers: 53 / 2 gives 26.
TEST_F(StarFortuneItemTest, StartsAsADisabledOpenCell) {
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), (engine::Size(53, 53)));
    EXPECT_EQ(item->getButton()->getPosition(), (engine::Point(26, 26)));
    EXPECT_FALSE(item->getButton()->isEnabled());
    EXPECT_EQ(item->getNameLabel()->getPosition(), (engine::Point(53, 20)));
    EXPECT_FALSE(item->getLevelLabel()->isVisible());
    EXPECT_EQ(item->getLockMark()->getPosition(), (engine::Point(75, 75)));
    EXPECT_FALSE(item->getLockMark()->isVisible());
    EXPECT_FALSE(item->getClosedMark()->isVisible());
    EXPECT_TRUE(item->isOpen());
    EXPECT_FALSE(item->isLocked());
}

// An open place without a star hides the whole item, while a closed one shows its mark. Visibility
// is a flag on each node, so the button can report visible although the item around it is hidden.
TEST_F(StarFortuneItemTest, OpenAndClosedPlacesShowOpposites) {
    item->setOpen(false);
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->getClosedMark()->isVisible());
    EXPECT_FALSE(item->getButton()->isVisible());
    EXPECT_FALSE(item->getNameLabel()->isVisible());
    item->setOpen(true);
    EXPECT_FALSE(item->isVisible());
    EXPECT_FALSE(item->getClosedMark()->isVisible());
    EXPECT_TRUE(item->getButton()->isVisible());
    EXPECT_TRUE(item->getLevelLabel()->isVisible());
}

TEST_F(StarFortuneItemTest, QualityColoursBothLabelsAndLevelIsLocalized) {
    item->setQualityType(static_cast<entities::HoroscopeQualityType>(4));
    item->setLevel(7);
    item->setLock(true);
    EXPECT_EQ(item->getNameLabel()->getColor(), (engine::Rgb{204, 48, 255}));
    EXPECT_EQ(item->getLevelLabel()->getColor(), (engine::Rgb{204, 48, 255}));
    EXPECT_EQ(item->getLevelLabel()->getText(), "Lv.7");
    EXPECT_EQ(item->getLevel(), 7);
    EXPECT_TRUE(item->getLockMark()->isVisible());
}

// The icon name is completed to effect/zx/star_ram, so the figure has to be registered under that
// path before the call.
TEST_F(StarFortuneItemTest, EffectLoopsTheStarAnimationAsTheNormalImage) {
    support::registerFigure("effect/zx/star_ram", 53, 53);
    ASSERT_TRUE(item->initWithEffect("star_ram"));
    scene->addChild(item);
    engine::testing::TestClock::runFrames(1);
    EXPECT_TRUE(support::loops(item->getButton()->getNormalImage(), "effect/zx/star_ram"));
    EXPECT_FLOAT_EQ(support::delayOf("effect/zx/star_ram"), 0.1f);
}

// Three names are refused for their characters or for being empty; the last one is plain but has
// no animation. The pointer comparison shows that a failed load leaves the button's old image in
// place.
TEST_F(StarFortuneItemTest, NamesThatAreNotPlainOrHaveNoAnimationLoadNothing) {
    const struct {
        const char* icon;
        const char* log;
    } cases[] = {{"../ui/common/window", "star icon name is not plain: \"../ui/common/window\""},
                 {"star ram", "star icon name is not plain: \"star ram\""},
                 {"", "star icon name is not plain: \"\""},
                 {"star_missing", "star animation missing: effect/zx/star_missing"}};
    for (const auto& c : cases) {
        engine::Sprite* before = item->getButton()->getNormalImage();
        EXPECT_FALSE(item->initWithEffect(c.icon)) << c.icon;
        EXPECT_EQ(item->getButton()->getNormalImage(), before) << c.icon;
        EXPECT_TRUE(support::logged(c.log)) << c.icon;
    }
}

}  // namespace
