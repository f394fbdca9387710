/*
 * Checks the technology window and its upgrade box against technology levels, building levels,
 * crystal, diamonds and a running research. Each test sets that state through the fixture, opens
 * the window or the box, and then reads labels, buttons, toasts and sent messages. Several tests
 * change the state or let time pass while the window is open, to see which parts follow by
 * themselves.
 */
#include "ui/tech/TechWindow.h"

#include "ui/CityWindowFixture.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/LayoutBox.h"
#include "ui/tech/TechItem.h"
#include "ui/tech/UpgradeBox.h"

namespace {

using ui::tech::TechItem;
using ui::tech::TechWindow;
using ui::tech::UpgradeBox;

class TechWindowTest : public support::CityWindowFixture {
protected:
    TechWindow* openTech() {
        TechWindow::open();
        auto* tech = static_cast<TechWindow*>(window(ui::WINDOW_TECH));
        EXPECT_NE(tech, nullptr);
        return tech;
    }
    // Looked up on each use, because a click can close the box; null then means that it is gone.
    static UpgradeBox* box() { return static_cast<UpgradeBox*>(window(ui::WINDOW_TECH_UPGRADE)); }
};

TEST_F(TechWindowTest, TheGridHoldsTwelveItemsAndTheGoldOneFirst) {
    // Only two technologies have a record, yet the grid shows all twelve.
    technologies(R"({"type": 0, "level": 1}, {"type": 3, "level": 1})");
    TechWindow* tech = openTech();
    EXPECT_EQ(tech->getGrid()->getChildren().size(), 12u);
    ASSERT_NE(tech->getGoldItem(), nullptr);
    EXPECT_EQ(tech->getGoldItem()->getTag(), 0);
    EXPECT_EQ(tech->getGoldItem()->getNameLabel()->getText(), "Gold income");
    EXPECT_EQ(tech->getGoldItem()->getEffectLabel()->getText(), "100 gold per hour");
    EXPECT_EQ(tech->getItem(3)->getEffectLabel()->getText(), "+15");
    EXPECT_EQ(tech->getItem(3)->getLevelLabel()->getText(), "1");
}

TEST_F(TechWindowTest, TheTopRowToastsAndOpensNoBox) {
    technologies(R"({"type": 0, "level": 2})");
    TechWindow* tech = openTech();
    click(tech->getGoldItem()->getButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"This technology is at its top level."});
    EXPECT_EQ(box(), nullptr);
    // Type 5 has no record, so its box opens and offers level 1.
    click(tech->getItem(5)->getButton());
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getType(), entities::TechnologyType(5));
    EXPECT_EQ(box()->getTitle()->getText(), "Army magic defence level 1");
}

TEST_F(TechWindowTest, AtTheInstitutesLevelTheBoxShowsItsPlate) {
    buildings(R"({"type": 2, "level": 1})");
    technologies(R"({"type": 0, "level": 1})");
    // Gold stands at level 1 and the next step needs the institute at level 2, while the building
    // is still at 1. The plate then replaces both buttons.
    UpgradeBox::open(entities::TECHNOLOGY_GOLD, 1);
    ASSERT_NE(box(), nullptr);
    EXPECT_TRUE(box()->getLimitPlate()->isVisible());
    EXPECT_EQ(box()->getLimitLabel()->getText(), "Needs institute level 2");
    EXPECT_FALSE(box()->getUpgradeButton()->isVisible());
    EXPECT_FALSE(box()->getFinishButton()->isVisible());
    EXPECT_EQ(box()->getCurrentEffect()->getText(), "Gold income +100 gold per hour");
}

TEST_F(TechWindowTest, ResearchNeedsTheCrystalAndClosesTheBox) {
    // One short of the price; the exact 200 set further down is enough.
    setCharacter(20, R"("crystal": 199)");
    UpgradeBox::open(entities::TECHNOLOGY_GOLD, 0);  // costs 200
    ASSERT_NE(box(), nullptr);
    EXPECT_FALSE(box()->checkCrystalEnough());
    click(box()->getUpgradeButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough crystal."});
    EXPECT_TRUE(sentOpcodes().empty());
    // The refused click left the box open, and it sees the new crystal without being opened again.
    setCharacter(20, R"("crystal": 200)");
    EXPECT_TRUE(box()->checkCrystalEnough());
    click(box()->getUpgradeButton());  // the box is gone after this
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"00"});
}

TEST_F(TechWindowTest, CrystalIsNotRefreshedWhileResearchRuns) {
    setCharacter(20, R"("crystal": 300)");
    cooldowns(R"({"kind": 1, "seconds": 5})");
    resetClock();
    TechWindow* tech = openTech();
    EXPECT_EQ(tech->getCrystalLabel()->getText(), "300");
    EXPECT_TRUE(tech->getWaitingLabel()->isVisible());
    EXPECT_EQ(tech->getWaitingLabel()->getText(), "Research 00:00:05");
    setCharacter(20, R"("crystal": 500)");
    EXPECT_EQ(tech->getCrystalLabel()->getText(), "300");
    // One second past the five of the cooldown.
    wait(6.0f);
    EXPECT_TRUE(tech->getReadyLabel()->isVisible());
    EXPECT_FALSE(tech->getFinishButton()->isVisible());
    // The 500 came while research ran and was held back; the label catches up at the end without a
    // further message.
    EXPECT_EQ(tech->getCrystalLabel()->getText(), "500");
}

TEST_F(TechWindowTest, FinishingResearchCostsItsSinglePrecisionPrice) {
    cooldowns(R"({"kind": 1, "seconds": 90})");
    // With 90 seconds left, 11 diamonds are refused and 12 are accepted, which pins the rounded
    // price at 12.
    setCharacter(20, R"("diamonds": 11)");
    resetClock();
    TechWindow* tech = openTech();
    click(tech->getFinishButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough diamonds."});
    setCharacter(20, R"("diamonds": 12)");
    resetClock();
    click(tech->getFinishButton());
    // Enough diamonds lead to a question first, and the request is checked after it is answered
    // with yes.
    answerTipBox(true);
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"01"});
}

TEST_F(TechWindowTest, TheBoxTurnsReadyOnceTheResearchEnds) {
    cooldowns(R"({"kind": 1, "seconds": 3})");
    resetClock();
    // The cooldown names no technology, and a box opened for army HP still shows the finish
    // button.
    UpgradeBox::open(entities::TECHNOLOGY_ARMY_HP, 0);
    ASSERT_NE(box(), nullptr);
    EXPECT_TRUE(box()->getFinishButton()->isVisible());
    EXPECT_EQ(box()->getStateLabel()->getText(), "running");
    // Passes the three seconds with the box open, so the change to ready has to come from the box
    // itself.
    wait(4.5f);
    EXPECT_TRUE(box()->getUpgradeButton()->isVisible());
    EXPECT_EQ(box()->getStateLabel()->getText(), "ready");
}

}  // namespace
