/*
 * Checks a row of page dots: where they sit around the node and which one shows the lit image.
 */
#include "ui/Pagebar.h"

#include <gtest/gtest.h>

#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "support/UiScene.h"

namespace {

class PagebarTest : public support::UiSceneTest {
protected:
    // Compares the dot's frame with the cached lit one. The bar must have a child tagged with this
    // number.
    bool lit(ui::Pagebar* bar, int dot) {
        auto* sprite = static_cast<engine::Sprite*>(bar->getChildByTag(dot));
        return sprite->isShowingFrame(engine::FrameCache::getInstance()->frameByName("ui/common/pagebar_1.png"));
    }
};

TEST_F(PagebarTest, DotsAreCentredOnTheNode) {
    ui::Pagebar* bar = ui::Pagebar::createWithPageCount(3, 10);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->getChildren().size(), 3u);
    EXPECT_FLOAT_EQ(bar->getChildByTag(0)->getPositionX(), -26);
    EXPECT_FLOAT_EQ(bar->getChildByTag(1)->getPositionX(), 0);
    EXPECT_FLOAT_EQ(bar->getChildByTag(2)->getPositionX(), 26);
    // Before a page is set the bar reports -2, which is no dot's tag.
    EXPECT_EQ(bar->getCurrentPage(), -2);
    EXPECT_EQ(ui::Pagebar::createWithPageCount(0, 10), nullptr);
}

TEST_F(PagebarTest, OnlyTheCurrentDotIsLit) {
    ui::Pagebar* bar = ui::Pagebar::createWithPageCount(3, 10);
    bar->setCurrentPage(1);
    EXPECT_TRUE(lit(bar, 1));
    bar->setCurrentPage(2);
    EXPECT_FALSE(lit(bar, 1));
    EXPECT_TRUE(lit(bar, 2));
    // Dots count from 0, so 3 is past the last one and the bar stays on 2.
    bar->setCurrentPage(3);
    EXPECT_EQ(bar->getCurrentPage(), 2);
    EXPECT_TRUE(lit(bar, 2));
}

}  // namespace
