/*
 * Tests the barrack panel inside a real army window: the numbers of the selected type, the order
 * of checks before an upgrade, the army strip and the way to the nature windows. Barrack level,
 * army records and soul are pushed in before the panel opens, then the tests select a type and
 * compare labels, toasts and requests. A test that opens the panel several times closes the window
 * in between, because the lookup goes by type. The last test builds a strip item by itself to see
 * what happens without its picture.
 */
#include "ui/army/BarrackPanel.h"

#include "ui/HeroWindowFixture.h"
#include "engine/Sprite.h"
#include "dal/SentRequest.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "testing/ResourceHooks.h"
#include "ui/army/ArmyStrip.h"
#include "ui/army/ArmyTypeArt.h"
#include "ui/army/ArmyWindow.h"
#include "ui/army/TransferWindow.h"
#include "ui/army/UpgradeWindow.h"
#include "ui/army/barrack/ArmyItem.h"

namespace {

using engine::testing::TouchInput;
using ui::army::BarrackPanel;

// The two colours of the soul label: red when the soul doesn't cover the cost, gold when it does.
const engine::Rgb Red{255, 0, 0};
const engine::Rgb Gold{255, 203, 90};

// Barrack level 6; type 0 at its last level with nature 2, type 1 at level 1 with nature 1, type 2
// (magic only) at level 1 without a nature; no record of type 5.
class BarrackPanelTest : public support::HeroWindowTest {
protected:
    // The base SetUp comes first, as deliver and setWallet work on the state it builds. The 5000
    // soul is more than the 1000 an upgrade of type 1 costs, so tests about other things aren't
    // stopped by it.
    void SetUp() override {
        support::HeroWindowTest::SetUp();
        deliver(R"({"message": "buildings", "buildings": [{"type": 1, "level": 6}]})");
        deliver(R"({"message": "armies", "armies": [{"type": 0, "level": 3, "nature": 2}, {"type": 1, "level": 1, "nature": 1},
            {"type": 2, "level": 1, "nature": 0}, {"type": 3, "level": 1, "nature": 0}, {"type": 4, "level": 2, "nature": 3}]})");
        setWallet(0, 5000, 0, 0);
    }

    // Keeps the window in the field for close() and lets one frame pass before the panel is used.
    // The result is null if no window came up.
    BarrackPanel* open() {
        ui::army::ArmyWindow::open(ui::army::ARMY_TAB_BARRACK);
        window = engine::testing::findByType<ui::army::ArmyWindow>(scene);
        engine::testing::TestClock::runFrames(1);
        return window ? window->barrackPanel : nullptr;
    }
    // Needs an earlier open() that found a window. The frame after the call gives the window time
    // to go before the next one is opened.
    void close() {
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
    // Sends a real touch, so a disabled button isn't pressed. The selected type's button is
    // disabled, which makes selecting it again harmless.
    void select(BarrackPanel* panel, int type) {
        TouchInput::tapNode(panel->getArmyItemByType(static_cast<entities::ArmyType>(type))->getButton());
    }

    ui::army::ArmyWindow* window = nullptr;
};

TEST_F(BarrackPanelTest, RowsShowTheSelectedTypesNumbersSpellAndNature) {
    BarrackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->selectedType, entities::ARMY_SENTRY);
    struct Case {
        int type;
        const char* firstTitle;
        const char* firstValue;
        const char* level;
        const char* spellIcon;
        bool hasNature;
        const char* natureName;
    };
    // The order matters: type 0 is selected on opening and its button is off, so it comes last,
    // when a tap on it can work again. Type 2 has no physical attack, so its first row is the
    // magic one.
    for (const Case& c : {Case{2, "Magic attack:", "15", "1", "ui/army/icon_spell_4102.png", false, ""},
                          Case{1, "Physical attack:", "21", "1", "ui/army/icon_spell_4012.png", true, "Physical attack"},
                          Case{0, "Physical attack:", "60", "3", "ui/army/icon_spell_4100.png", true, "Magic attack"}}) {
        SCOPED_TRACE(c.type);
        select(panel, c.type);
        EXPECT_EQ(panel->selectedType, static_cast<entities::ArmyType>(c.type));
        EXPECT_EQ(panel->statTitles[0]->getText(), c.firstTitle);
        EXPECT_EQ(panel->statValues[0]->getText(), c.firstValue);
        EXPECT_EQ(panel->levelLabel->getText(), c.level);
        EXPECT_NE(engine::testing::findSprite(panel->getSpellBtn(), c.spellIcon), nullptr);
        EXPECT_EQ(panel->natureSlot->isVisible(), c.hasNature);
        EXPECT_EQ(panel->getChangeBtn()->isVisible(), c.hasNature);
        // The hint stands in for the nature: either the slot with its change button shows or the
        // hint does, not both.
        EXPECT_EQ(panel->natureTip->isVisible(), !c.hasNature);
        if (c.hasNature) {
            EXPECT_EQ(panel->natureName->getText(), c.natureName);
        }
        EXPECT_FALSE(panel->getArmyItemByType(static_cast<entities::ArmyType>(c.type))->getButton()->isEnabled());
    }
    // Type 0 is still selected from the last case and is at its last level, 3, so the text takes
    // the place of a cost.
    EXPECT_EQ(panel->costLabel->getText(), "Highest level reached");
}

TEST_F(BarrackPanelTest, SoulTurnsRedBelowTheCost) {
    // 999 and 1000 lie on either side of the cost of 1000: having exactly the cost is enough and
    // stays gold.
    for (auto [soul, colour] : {std::pair{999u, Red}, std::pair{1000u, Gold}}) {
        SCOPED_TRACE(soul);
        setWallet(0, soul, 0, 0);
        BarrackPanel* panel = open();
        select(panel, 1);
        EXPECT_EQ(panel->costLabel->getText(), "1000");
        EXPECT_EQ(panel->soulLabel->getText(), std::to_string(soul));
        EXPECT_EQ(panel->soulLabel->getColor(), colour);
        close();
    }
}

TEST_F(BarrackPanelTest, UpgradePressChecksLastLevelThenBarrackThenSoul) {
    // The cases are chosen so that the order shows. In the second one both the barrack, 1 where 2
    // is needed, and the soul, 0, fall short, and just the barrack is named. A refused press sends
    // nothing; the accepted one sends type 1 as the byte 01.
    struct Case {
        const char* name;
        int barrack;
        int type;
        std::uint32_t soul;
        std::vector<std::string> toasts;
        std::vector<std::string> requests;
    };
    const std::vector<Case> cases = {
        {"last level", 6, 0, 5000, {"Highest level reached"}, {}},
        {"barrack short before soul", 1, 0, 0, {"Needs barrack level 2"}, {}},
        {"soul short", 6, 1, 999, {"Not enough soul."}, {}},
        {"upgrade", 6, 1, 1000, {}, {sent(205, "01")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deliver(R"({"message": "buildings", "buildings": [{"type": 1, "level": )" + std::to_string(c.barrack) + "}]}");
        // Type 0 has to come down from level 3, or the last-level toast would win over the
        // barrack's. The message names type 0 alone; the later cases go on with type 1 as SetUp
        // left it.
        if (c.barrack == 1) deliver(R"({"message": "armies", "armies": [{"type": 0, "level": 1, "nature": 2}]})");
        setWallet(0, c.soul, 0, 0);
        BarrackPanel* panel = open();
        select(panel, c.type);
        // Empties the toasts collected so far, so that the comparison after the tap sees just what
        // the tap caused.
        toasts();
        TouchInput::tapNode(panel->getUpgradeBtn());
        EXPECT_EQ(toasts(), c.toasts);
        // deliver returns the requests that were waiting, which makes it the check for both a sent
        // and a withheld upgrade.
        EXPECT_EQ(deliver(""), c.requests);
        close();
    }
}

TEST_F(BarrackPanelTest, ListStartsByLevelWithinTheArrowsRange) {
    // One type is 115 wide. Level 60 starts the list one type further on, and level 70 three, 3 *
    // 115 = 345; that is the end of the range, so higher levels start there too.
    for (auto [level, offset] : {std::pair{59u, 0.f}, std::pair{60u, -115.f}, std::pair{70u, -345.f},
                                 std::pair{85u, -345.f}, std::pair{100u, -345.f}}) {
        SCOPED_TRACE(level);
        setLevel(level);
        BarrackPanel* panel = open();
        EXPECT_EQ(panel->getStrip()->getScrollView()->getContentOffset().x, offset);
        close();
    }
}

TEST_F(BarrackPanelTest, ArrowsStepOneTypeInsideTheirRange) {
    BarrackPanel* panel = open();
    ui::army::ArmyStrip* strip = panel->getStrip();
    // The list is at its start, so the left arrow has nowhere to go and the offset stays 0.
    strip->getLeftArrow()->activate(nullptr);
    EXPECT_EQ(strip->getScrollView()->getContentOffset().x, 0);
    // Three steps reach the end at -345 and the fourth press changes nothing. The extra press must
    // not be stored up either: one step back from there gives -230.
    for (float expected : {-115.f, -230.f, -345.f, -345.f}) {
        strip->getRightArrow()->activate(nullptr);
        EXPECT_EQ(strip->getScrollView()->getContentOffset().x, expected);
    }
    strip->getLeftArrow()->activate(nullptr);
    EXPECT_EQ(strip->getScrollView()->getContentOffset().x, -230);
}

TEST_F(BarrackPanelTest, NatureWindowsOpenFromLevelFortyOnly) {
    setLevel(39);
    BarrackPanel* panel = open();
    // Type 1 has a nature. For a type without one the change button is hidden and couldn't be
    // tapped.
    select(panel, 1);
    toasts();
    TouchInput::tapNode(panel->getChangeBtn());
    TouchInput::tapNode(panel->getNatureUpgradeBtn());
    // Each of the two buttons checks the level for itself, hence the same toast twice.
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Nature changes open at character level 40",
                                                  "Nature changes open at character level 40"}));
    EXPECT_EQ(engine::testing::findByType<ui::army::TransferWindow>(scene), nullptr);
    close();
    setLevel(40);
    panel = open();
    select(panel, 1);
    TouchInput::tapNode(panel->getChangeBtn());
    EXPECT_NE(engine::testing::findByType<ui::army::TransferWindow>(scene), nullptr);
    // The transfer window is open by now, so the button is activated directly and the check
    // doesn't depend on a touch getting past that window.
    panel->getNatureUpgradeBtn()->activate(nullptr);
    EXPECT_NE(engine::testing::findByType<ui::army::UpgradeWindow>(scene), nullptr);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(BarrackPanelTest, ATypeWithoutARecordLeavesThePanelAsItWasAndALockedOneIsRefused) {
    BarrackPanel* panel = open();
    select(panel, 1);
    // The guard has no record. The selection moves to it, but the labels keep type 1's numbers, 21
    // and level 1, as there is nothing to fill them with.
    panel->onArmyItemClick(panel->getArmyItemByType(entities::ARMY_GUARD));
    EXPECT_EQ(panel->selectedType, entities::ARMY_GUARD);
    EXPECT_EQ(panel->statValues[0]->getText(), "21");
    EXPECT_EQ(panel->levelLabel->getText(), "1");
    auto* locked = panel->getArmyItemByType(entities::ARMY_MDS);
    EXPECT_TRUE(locked->isLocked());
    // The handler is called directly, which shows that it refuses a locked item itself and doesn't
    // rely on the button. The selection stays on the guard.
    panel->onArmyItemClick(locked);
    EXPECT_EQ(panel->selectedType, entities::ARMY_GUARD);
}

}  // namespace

namespace {

// Gives the item a handler to be created with. The test doesn't click, so the method has nothing
// to do.
struct Clicks {
    void onItem(ui::army::barrack::ArmyItem*) {}
};

TEST_F(BarrackPanelTest, PicturesNamedFromValuesAreLeftOutWhenMissing) {
    engine::testing::setStrictResources();
    Clicks clicks;
    auto* item = ui::army::barrack::ArmyItem::create(entities::ARMY_KNIGHT,
                                                     ui::army::barrack::ArmyItem::Handler(shared::bind(&Clicks::onItem, &clicks)));
    ASSERT_NE(item, nullptr);
    // A picture for the knight would be a fifth child. The item is created without it, so a
    // missing file costs the picture and not the whole item.
    EXPECT_EQ(item->getButton()->childCount(), 4u);  // the three skins and the name
    // The icon function answers null for a missing picture, so its callers have to check before
    // they add it.
    EXPECT_EQ(ui::army::art::natureIcon(3), nullptr);
}

}  // namespace
