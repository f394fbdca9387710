/*
 * Checks the worn-equipment side of the bag window: head row, worn slots, level-gated buttons, the
 * counting score, buff icons with their tips, and the property panel. The fixture logs in with a
 * fixed character and opens the window once. The tests then push server messages through deliver()
 * and read the labels of the panel that is already open, so they also show that it follows changes
 * without being reopened. Anything timed needs the test clock moved by hand before the labels are
 * read.
 */
#include "ui/bag/EquipmentPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/BuffInfo.h"
#include "ui/Button.h"
#include "ui/LayoutBox.h"
#include "ui/bag/BagItemTip.h"
#include "ui/bag/BagScreen.h"
#include "ui/bag/BagWindow.h"
#include "ui/bag/BuffBar.h"
#include "ui/bag/BuffIcon.h"
#include "ui/bag/BuffTipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/PropertyPanel.h"
#include "ui/vip/VipTag.h"

namespace {

using ui::bag::BuffIcon;
using ui::bag::EquipmentPanel;

// A level-22 warrior without a guild or active VIP, wearing a helmet and a sword, with buffs.
class EquipmentPanelTest : public bagtest::BagScreenTest {
protected:
    std::string character() const override {
        return R"({"level": 22, "profession": 1, "nickname": "Ada", "vip_level": 3, "rank_level": 2,
                   "rank_experience": 40})";
    }
    // Grids 1 and 4 are the head and weapon positions. The buff times lie around the minute
    // boundary, at 61, 60 and 0 seconds, and type 99 stands for a type that has no icon.
    std::string startState() const override {
        return R"({"score": 100, "bag": [{"tplid": 1002, "grid": 1, "uid": 1}, {"tplid": 1001, "grid": 4, "uid": 2}],
                   "buffs": [{"type": 1, "value": 20, "seconds": 61}, {"type": 4, "value": 35, "seconds": 60},
                             {"type": 99, "value": 1, "seconds": 0}]})";
    }
    void SetUp() override {
        bagtest::BagScreenTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the code below would go on without a usable scene.
        if (HasFatalFailure()) return;
        ui::bag::BagWindow::open(0);
        frames(1);
        window = bagtest::findIn<ui::bag::BagWindow>(scene);
        ASSERT_NE(window, nullptr);
        panel = window->getEquipmentPanel();
    }
    // The text on the label, which lags behind panel->getShownScore() while a count is running.
    std::string shownScore() const { return panel->getScoreLabel()->getText(); }

    // Both pointers are borrowed from the scene tree and hold only as long as the window stays
    // open.
    ui::bag::BagWindow* window = nullptr;
    EquipmentPanel* panel = nullptr;
};

TEST_F(EquipmentPanelTest, HeadRowAndWornSlots) {
    EXPECT_NE(engine::testing::findLabel(panel, "Ada"), nullptr);
    EXPECT_EQ(panel->getLevelLabel()->getText(), "22");
    EXPECT_FALSE(panel->getGuildSprite()->isVisible()) << "guild id 0";
    EXPECT_EQ(panel->getGuildLabel()->getText(), "");
    EXPECT_TRUE(panel->getVipTag()->isGray()) << "VIP not active";
    EXPECT_FALSE(panel->getVipTag()->getLevelLabel()->isVisible());
    EXPECT_EQ(panel->getItemSlot(entities::EQUIP_POSITION_HEAD)->tplid, 1002u);
    EXPECT_EQ(panel->getItemSlot(entities::EQUIP_POSITION_WEAPON)->tplid, 1001u);
    EXPECT_EQ(panel->getItemSlot(entities::EQUIP_POSITION_RING_1)->itemTpl, nullptr);
    // The panel has no slot for position 10, and the lookup must answer null instead of some other
    // slot.
    EXPECT_EQ(panel->getItemSlot(static_cast<entities::EquipPositionType>(10)), nullptr);
    EXPECT_EQ(shownScore(), "100");
}

TEST_F(EquipmentPanelTest, ShortcutsOpenAboveTheirLevels) {
    const struct {
        int level;
        bool advice;
        bool stamp;
    } cases[] = {{22, false, false}, {23, true, false}, {44, true, false}, {45, true, true}};
    // The rows stand on both sides of each limit: the advice button shows from level 23 (22 hides
    // it), the stamp button from level 45 (44 hides it).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        deliver(R"({"message": "level", "level": )" + std::to_string(c.level) + "}");
        EXPECT_EQ(panel->getScoreAdviceButton()->isVisible(), c.advice);
        EXPECT_EQ(panel->getStampButton()->isVisible(), c.stamp);
    }
}

TEST_F(EquipmentPanelTest, AScoreChangeCountsUpAndASecondOneRestartsFromTheStoredScore) {
    deliver(R"({"message": "property", "score": 1100})");
    // The stored score jumps to 1100 at once; only the label counts its way there from 100.
    EXPECT_EQ(panel->getShownScore(), 1100u);
    engine::testing::TestClock::advance(0.25f);
    frames(1);
    const int midway = std::stoi(shownScore());
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 1100);
    // Arrives in mid-count. The label must leave its halfway number and start again from the
    // stored 1100, and the bound of 1200 allows one frame's progress, a tenth of the 1000 points
    // to go.
    deliver(R"({"message": "property", "score": 2100})");
    frames(1);
    EXPECT_LE(std::stoi(shownScore()), 1200) << "the second count starts from 1100";
    engine::testing::TestClock::advance(0.6f);
    frames(2);
    EXPECT_EQ(shownScore(), "2100");
}

TEST_F(EquipmentPanelTest, AWornSlotOpensItsTipWithPutOff) {
    tap(panel->getItemSlot(entities::EQUIP_POSITION_WEAPON));
    const auto* tip = bagtest::findIn<ui::bag::BagItemTip>(scene);
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(tip->getPutOffButton(), nullptr);
    EXPECT_EQ(tip->getItemUid(), 2u);
}

TEST(BuffIconChoice, IconsFollowTypeAndStrength) {
    // The rows probe the edges of the strength bands. For type 1, 20 still gets the first icon and
    // 21 the second, while 100 gets the fourth and 101 the fifth. Type 4 has narrower bands, with
    // 50 in the fourth and 51 in the fifth. Type 10 changes once, after 100. A negative value
    // falls in the lowest band, and type 6 has no icon, so its path is empty.
    const struct {
        int type;
        int value;
        const char* icon;
    } cases[] = {
        {1, 20, "items/icon2030101.png"},  {1, 21, "items/icon2030102.png"}, {1, 100, "items/icon2030104.png"},
        {1, 101, "items/icon2030105.png"}, {2, -5, "items/icon2030201.png"}, {5, 70, "items/icon2030503.png"},
        {4, 10, "items/icon2030401.png"},  {4, 20, "items/icon2030402.png"}, {4, 35, "items/icon2030403.png"},
        {4, 50, "items/icon2030404.png"},  {4, 51, "items/icon2030405.png"}, {10, 100, "items/icon2010301.png"},
        {10, 101, "items/icon2010302.png"}, {11, 9, "items/icon2010201.png"}, {6, 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuffIcon::iconFor(static_cast<std::uint8_t>(c.type), c.value), c.icon) << c.type << "/" << c.value;
    }
}

TEST_F(EquipmentPanelTest, BuffIconsShowMinutesRoundedUp) {
    const ui::LayoutBox* row = panel->getBuffBar()->getRow();
    ASSERT_EQ(row->getChildren().size(), 3u);
    std::vector<std::string> minutes;
    for (engine::Node* child : row->getChildren()) {
        // The cast relies on the row holding nothing but BuffIcon children, in the order of the
        // buff list.
        minutes.push_back(static_cast<BuffIcon*>(child)->getMinutesLabel()->getText());
    }
    EXPECT_EQ(minutes, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_EQ(static_cast<BuffIcon*>(row->getChildren()[2])->getIconButton(), nullptr) << "a type without an icon";

    // Two seconds later the first buff has 61 - 2 = 59 s left, which rounds up to 1 minute. The
    // label is read after one tick of the bar.
    engine::testing::TestClock::setWallClock(Now + 2);
    engine::testing::TestClock::advance(ui::bag::BuffBar::TickSeconds);
    frames(1);
    EXPECT_EQ(static_cast<BuffIcon*>(row->getChildren()[0])->getMinutesLabel()->getText(), "1") << "59 s left";

    deliver(R"({"message": "buffs", "buffs": [{"type": 10, "value": 150, "seconds": 600}]})");
    ASSERT_EQ(panel->getBuffBar()->getRow()->getChildren().size(), 1u) << "a new list replaces the row";
}

TEST_F(EquipmentPanelTest, ABuffTipNamesItsEffectAndTicks) {
    EXPECT_EQ(ui::bag::BuffTipInfo::effectText(1, 20), "Strength +20");
    EXPECT_EQ(ui::bag::BuffTipInfo::effectText(10, 15), "Experience +15%");
    // A type without an effect text gives an empty string.
    EXPECT_EQ(ui::bag::BuffTipInfo::effectText(7, 15), "");
    auto* tip = ui::bag::BuffTipInfo::createWithBuffInfo(entities::BuffInfo{1, 20, 61});
    // The tip has to be in the running scene before the clock moves: 61 s reads 00:01:01, and one
    // second later 60 s reads 00:01:00.
    scene->addChild(tip);
    EXPECT_EQ(tip->getTimeLabel()->getText(), "Time left: 00:01:01");
    engine::testing::TestClock::advance(1.0f);
    EXPECT_EQ(tip->getTimeLabel()->getText(), "Time left: 00:01:00");
}

TEST_F(EquipmentPanelTest, PropertyPanelShowsTheRecordsNumbers) {
    // Every value equals the number of its label, so a swapped pair would show up in the loop
    // below. The blood field takes label 12, between value11 and value13.
    deliver(R"({"message": "property", "value1": 1, "value2": 2, "value3": 3, "value4": 4, "value5": 5,
               "value6": 6, "value7": 7, "value8": 8, "value9": 9, "value10": 10, "value11": 11, "blood": 12,
               "value13": 13, "score": 500})");
    ui::bag::PropertyPanel* property = window->getPropertyPanel();
    for (std::size_t n = 1; n <= 13; ++n) EXPECT_EQ(property->getValueLabel(n)->getText(), std::to_string(n));
    // The 40 is the rank_experience from character(); this message does not carry it.
    EXPECT_EQ(property->getFameLabel()->getText(), "40 / 100");
    EXPECT_EQ(property->getScoreLabel()->getText(), "500");
    EXPECT_NE(engine::testing::findLabel(property, "Soldier"), nullptr);
    EXPECT_EQ(property->getValueLabel(6)->getPositionX(), property->getValueLabel(13)->getPositionX())
        << "the own panel's last left row stays in the column";
}

}  // namespace
