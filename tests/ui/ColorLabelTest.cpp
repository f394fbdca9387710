#include "ui/ColorLabel.h"

#include <gtest/gtest.h>

#include "engine/Label.h"
#include "testing/EngineFixture.h"
#include "testing/NodeQueries.h"

namespace {

class ColorLabelTest : public ::testing::Test {
protected:
    engine::testing::EngineFixture engineState;
};

TEST_F(ColorLabelTest, RunsAppendSideBySideWithTheirSpacing) {
    ui::ColorLabel* label = ui::ColorLabel::create();
    label->setString("Sell", engine::Rgb{255, 255, 255}, 20, "HelveticaNeue-Bold");
    struct Case {
        signed char spacing;
        std::string shown;
    };
    for (const Case& c : {Case{0, " Axe "}, Case{1, " Axe"}, Case{2, "Axe "}, Case{-1, "Axe"}}) {
        label->setString(c.spacing, "Axe", engine::Rgb{0, 255, 0}, 20, "HelveticaNeue-Bold");
        EXPECT_EQ(static_cast<engine::Label*>(label->getChildren().back())->getText(), c.shown);
    }
    const auto& runs = label->getChildren();
    // "Sell" is 40 wide, " Axe " 50, " Axe" and "Axe " 40 each.
    EXPECT_FLOAT_EQ(runs[1]->getPositionX(), 40);
    EXPECT_FLOAT_EQ(runs[2]->getPositionX(), 90);
    EXPECT_EQ(label->getContentSize(), (engine::Size(40 + 50 + 40 + 40 + 30, 20)));
}

TEST_F(ColorLabelTest, LongRunIsCutAtAWholeCharacterWithin511Bytes) {
    ui::ColorLabel* label = ui::ColorLabel::create();
    std::string text(509, 'x');
    text += "\xE6\x98\x9F";
    label->setString(0, text.c_str(), engine::Rgb{255, 255, 255}, 20, "HelveticaNeue");
    const std::string shown = static_cast<engine::Label*>(label->getChildren().back())->getText();
    EXPECT_EQ(shown, " " + std::string(509, 'x'));
}

}  // namespace
