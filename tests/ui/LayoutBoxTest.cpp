/*
 * Checks the container that arranges its children in a row, a column or a grid centred on its
 * origin. Children of known size are added first, then a layout call sets their positions and the
 * size of the box, which are compared with values worked out by hand. The positions are the
 * centres of the children.
 */
#include "ui/LayoutBox.h"

#include <gtest/gtest.h>

#include "engine/Sprite.h"

#include "testing/EngineFixture.h"

namespace {

engine::Node* sized(float w, float h) {
    engine::Node* node = engine::Sprite::create();
    // The rectangle gives the sprite its size without any picture being loaded.
    static_cast<engine::Sprite*>(node)->setTextureRect(engine::Rect(0, 0, w, h));
    return node;
}

class LayoutBoxTest : public ::testing::Test {
protected:
    engine::testing::EngineFixture engineState;
};

TEST_F(LayoutBoxTest, RowCentresTheChildrenOnTheOrigin) {
    ui::LayoutBox* box = ui::LayoutBox::create();
    engine::Node* a = sized(100, 40);
    engine::Node* b = sized(100, 60);
    box->addChild(a);
    box->addChild(b);
    // The width is 100 + 40 + 100 = 240, so the row starts at -120 and the centres lie at -120 +
    // 50 = -70 and at 70. The height is that of the tallest child.
    box->layoutHorizontally(40);
    EXPECT_FLOAT_EQ(a->getPositionX(), -70);
    EXPECT_FLOAT_EQ(b->getPositionX(), 70);
    EXPECT_EQ(box->getContentSize(), (engine::Size(240, 60)));
}

TEST_F(LayoutBoxTest, ColumnStacksFromTheTopAndAlignsRecordedChildren) {
    ui::LayoutBox* box = ui::LayoutBox::create();
    struct Case {
        float height;
        float y;
    };
    // With gaps of 10 these three make a column 120 high whose top is at 60. The centres are 60 -
    // 15 = 45, then 60 - 30 - 10 - 25 = -5, then -50.
    const Case cases[] = {{30, 45}, {50, -5}, {20, -50}};
    std::vector<engine::Node*> children;
    for (const Case& c : cases) {
        children.push_back(sized(200, c.height));
        box->addChild(children.back());
    }
    engine::Node* left = sized(80, 10);
    engine::Node* right = sized(80, 10);
    // The widest child makes the column reach from -100 to 100. A child 80 wide with a margin of 5
    // is therefore centred at -100 + 5 + 40 = -55, or at 55 on the right.
    box->addChild(left, ui::LAYOUT_ALIGN_LEFT, 5.0f);
    box->addChild(right, ui::LAYOUT_ALIGN_RIGHT, 5.0f);
    box->layoutVertically(10);
    EXPECT_FLOAT_EQ(box->getContentSize().height, 30 + 50 + 20 + 10 + 10 + 4 * 10);
    // The first three alone give a 120-high column: check that one too.
    ui::LayoutBox* three = ui::LayoutBox::create();
    std::vector<engine::Node*> own;
    for (const Case& c : cases) {
        own.push_back(sized(200, c.height));
        three->addChild(own.back());
    }
    three->layoutVertically(10);
    EXPECT_EQ(three->getContentSize(), (engine::Size(200, 120)));
    for (size_t i = 0; i < own.size(); ++i) EXPECT_FLOAT_EQ(own[i]->getPositionY(), cases[i].y);
    EXPECT_FLOAT_EQ(left->getPositionX(), -55);
    EXPECT_FLOAT_EQ(right->getPositionX(), 55);
}

TEST_F(LayoutBoxTest, GridFillsRowsAndLeavesExtraCellsEmpty) {
    ui::LayoutBox* box = ui::LayoutBox::create();
    std::vector<engine::Node*> children;
    for (int i = 0; i < 5; ++i) {
        children.push_back(sized(50, 50));
        box->addChild(children.back());
    }
    // The size is 3 * 50 + 2 * 10 = 170 by 2 * 50 + 20 = 120, which puts the first centre at -85 +
    // 25 = -60 and 60 - 25 = 35. The short second row starts at the left and is not centred.
    box->layoutWithGrid(2, 3, 10, 20);
    EXPECT_EQ(box->getContentSize(), (engine::Size(170, 120)));
    const engine::Point places[] = {{-60, 35}, {0, 35}, {60, 35}, {-60, -35}, {0, -35}};
    for (size_t i = 0; i < children.size(); ++i) EXPECT_EQ(children[i]->getPosition(), places[i]) << i;
}

TEST_F(LayoutBoxTest, EmptyBoxKeepsItsSizeAndOpacitySkipsPlainChildren) {
    ui::LayoutBox* box = ui::LayoutBox::create();
    box->layoutVertically(10);
    box->layoutHorizontally(10);
    // Counting the gaps of an empty grid would give a size of 1 by 1, so the box must return
    // before that.
    box->layoutWithGrid(2, 2, 1, 1);
    EXPECT_EQ(box->getContentSize(), (engine::Size(0, 0)));
    engine::Node* spacer = engine::Node::create();
    auto* sprite = static_cast<engine::Sprite*>(sized(10, 10));
    // The plain node comes first, so the opacity has to pass over it and still reach the sprite.
    box->addChild(spacer);
    box->addChild(sprite);
    box->setOpacity(100);
    EXPECT_EQ(box->getOpacity(), 100);
    EXPECT_EQ(sprite->getOpacity(), 100);
}

}  // namespace
