/*
 * Checks a single item slot through its display calls: a bare template, an owned equipment or
 * prop, empty, and locked. Each test shows something in the slot and then reads its parts, such as
 * icon, amount label, quality frame, glow and selling badge. Many tests show a second thing in the
 * same slot, because leftovers from the previous item are what a reused slot can get wrong.
 * Whether an item is usable is judged against the character that the fixture sets up.
 */
#include "ui/bag/ItemSlot.h"

#include <gtest/gtest.h>

#include "dal/Character.h"
#include "engine/FrameCache.h"
#include "engine/Scene.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "entities/ItemInfo.h"
#include "support/AvatarArt.h"
#include "support/LogLines.h"
#include "support/UiScene.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"

namespace {

using ui::bag::ItemSlot;

// Level 10 and profession 1 match the fixture's character exactly, so an item from here is usable
// until a test changes a field. The highest strength is 5.
entities::ItemEquipTpl equipTpl(const char* icon, int quality) {
    entities::ItemEquipTpl tpl;
    tpl.tplid = 1001;
    tpl.kind = 1;
    tpl.quality = quality;
    tpl.icon = icon;
    tpl.needLevel = 10;
    tpl.needProfession = 1;
    tpl.maxStrength = 5;
    return tpl;
}

class ItemSlotTest : public support::UiSceneTest {
protected:
    ItemSlotTest() {
        // The three sizes differ (60, 50 and 64), so a test can tell by size alone which image is
        // shown.
        engine::testing::registerImage("items/sword.png", 60, 60);
        engine::testing::registerImage("items/shield.png", 50, 50);
        engine::testing::registerImage("items/default.png", 64, 64);
        // These values are the limits that the tint test probes from both sides: level 10,
        // profession 1, rank 3.
        character.selfInfo.level = 10;
        character.selfInfo.profession = 1;
        character.selfInfo.rankLevel = 3;
        slot = ItemSlot::create();
        slot->setPosition(engine::Point(480, 320));
        scene->addChild(slot);
    }

    // The item keeps a pointer to tpl, so the template must outlive the item; pass a named
    // variable, not a temporary.
    entities::ItemEquipInfo equip(const entities::ItemEquipTpl& tpl, uint8_t strength) {
        entities::ItemEquipInfo item;
        item.tpl = &tpl;
        item.uid = 77;
        item.grid = 25;
        item.strengthLevel = strength;
        return item;
    }

    engine::Rgb tint() const { return slot->icon->getNormalImage()->getColor(); }
    engine::Texture* texture(const char* file) const { return engine::TextureCache::getInstance()->find(file); }

    dal::Character character;
    ItemSlot* slot = nullptr;
};

TEST_F(ItemSlotTest, StartsEmptyWithNothingShown) {
    EXPECT_EQ(slot->getContentSize(), engine::Size(90, 90));
    EXPECT_EQ(slot->locked, 0);
    EXPECT_EQ(slot->tplid, 0u);
    EXPECT_FALSE(slot->icon->isVisible());
    EXPECT_FALSE(slot->sellingBadge->isVisible());
    EXPECT_EQ(slot->amountLabel->getPosition(), engine::Point(17, -18));
}

TEST_F(ItemSlotTest, AmountTextAndAnchor) {
    struct Case {
        unsigned amount;
        bool shown;
        const char* text;
        float anchorX;
        float x;
    };
    // A single item shows no number. Up to 99 the text is centred at x 22, and from 100 it is
    // anchored by its right edge at x 30, so longer numbers grow to the left. From 10000 it counts
    // whole ten-thousands and drops the rest: 15000 gives 1W.
    const Case cases[] = {{1, false, "", 0, 0},           {2, true, "2", 0.5f, 22},       {99, true, "99", 0.5f, 22},
                          {100, true, "100", 1.0f, 30},   {9999, true, "9999", 1.0f, 30}, {10000, true, "1W", 1.0f, 30},
                          {15000, true, "1W", 1.0f, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // Cleared first, so that a text left by the previous case cannot pass for the new one.
        slot->amountLabel->setText("");
        slot->setAmount(c.amount);
        EXPECT_EQ(slot->amountLabel->isVisible(), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(slot->amountLabel->getText(), c.text);
        EXPECT_FLOAT_EQ(slot->amountLabel->getAnchorPoint().x, c.anchorX);
        EXPECT_EQ(slot->amountLabel->getPosition(), engine::Point(c.x, -23));
    }
}

TEST_F(ItemSlotTest, QualityFrameFromQualityTwo) {
    for (int quality : {0, 1, 2}) {
        SCOPED_TRACE(quality);
        const entities::ItemEquipTpl tpl = equipTpl("sword.png", quality);
        slot->displayItem(tpl);
        EXPECT_EQ(slot->qualityFrame->isVisible(), quality >= 2);
        EXPECT_EQ(slot->tplid, 1001u);
        // A bare template is not an owned item, so the uid stays 0.
        EXPECT_EQ(slot->uid, 0u);
    }
    // The loop ended on quality 2, so that frame must still be up.
    EXPECT_TRUE(slot->qualityFrame->isShowingFrame(engine::FrameCache::getInstance()->find("ui/common/quality_2.png")));
}

TEST_F(ItemSlotTest, MissingIconShowsTheDefaultAndGreysIt) {
    const entities::ItemEquipTpl sword = equipTpl("sword.png", 1);
    const entities::ItemEquipTpl missing = equipTpl("missing.png", 1);
    // The sword goes first to leave a 60 by 60 disabled image behind, which the 64 by 64 default
    // must then replace.
    slot->displayItem(sword);
    EXPECT_EQ(slot->icon->getNormalImage()->getTexture(), texture("items/sword.png"));
    EXPECT_EQ(slot->icon->getDisabledImage()->getContentSize(), engine::Size(60, 60));
    slot->displayItem(missing);
    EXPECT_EQ(slot->icon->getNormalImage()->getTexture(), texture("items/default.png"));
    EXPECT_EQ(slot->icon->getNormalImage()->getContentSize(), engine::Size(64, 64));
    // The disabled look is the default icon's, not the sword left over from before.
    EXPECT_EQ(slot->icon->getDisabledImage()->getContentSize(), engine::Size(64, 64));
}

TEST_F(ItemSlotTest, RedTintWhenTheCharacterCannotUseIt) {
    struct Case {
        const char* what;
        uint16_t needLevel;
        uint32_t profession;
        int equipType;
        int rank;
        bool red;
    };
    // The character has level 10, profession 1 and rank 3. Equip type 7 is a medal, and only there
    // does param1 count as a needed rank: 4 is above 3 and turns red, 3 does not, while type 1
    // with 9 stays white. The medal at rank follows a red case, so it also shows that the tint is
    // reset.
    const Case cases[] = {{"usable", 10, 1, 1, 0, false},     {"level too low", 11, 1, 1, 0, true},
                          {"other profession", 10, 6, 1, 0, true}, {"medal above rank", 10, 1, 7, 4, true},
                          {"medal at rank", 10, 1, 7, 3, false},   {"rank ignored off medals", 10, 1, 1, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        entities::ItemEquipTpl tpl = equipTpl("sword.png", 1);
        tpl.needLevel = c.needLevel;
        tpl.needProfession = c.profession;
        tpl.equipType = c.equipType;
        tpl.param1 = c.rank;
        slot->displayItem(equip(tpl, 0), true);
        EXPECT_EQ(tint(), (c.red ? engine::Rgb{255, 0, 0} : engine::Rgb{255, 255, 255}));
        EXPECT_EQ(slot->uid, 77u);
        EXPECT_EQ(slot->grid, 25u);
    }
    entities::ItemEquipTpl high = equipTpl("sword.png", 1);
    high.needLevel = 50;
    // With false as the second argument the check is skipped, and even level 50 against 10 keeps
    // its own colours.
    slot->displayItem(equip(high, 0), false);
    EXPECT_EQ(tint(), (engine::Rgb{255, 255, 255}));
}

TEST_F(ItemSlotTest, PropShowsCountAndTintsByLevel) {
    entities::ItemPropBoxTpl tpl;
    tpl.kind = 2;
    tpl.propType = 2;
    tpl.icon = "shield.png";
    // One level above the character's 10, so the prop must turn red just as equipment does.
    tpl.needLevel = 11;
    entities::ItemPropInfo prop;
    prop.tpl = &tpl;
    prop.count = 12;
    slot->displayItem(prop, true);
    EXPECT_EQ(slot->amountLabel->getText(), "12");
    EXPECT_EQ(tint(), (engine::Rgb{255, 0, 0}));
}

TEST_F(ItemSlotTest, GlowsOnlyAtMaxStrength) {
    // The figure's name ends in the item's quality, 3 here, and it must be registered before the
    // slot asks for it.
    support::registerFigure("effect/ui/zbhr_3", 100, 100);
    const entities::ItemEquipTpl tpl = equipTpl("sword.png", 3);
    // One below the template's highest strength of 5, so there is no glow yet.
    slot->displayItem(equip(tpl, 4), false);
    EXPECT_FALSE(slot->glow->isVisible());
    slot->displayItem(equip(tpl, 5), false);
    EXPECT_TRUE(slot->glow->isVisible());
    EXPECT_FLOAT_EQ(slot->glow->getScale(), 1.25f);
    engine::testing::TestClock::runFrames(2);
    EXPECT_TRUE(support::loops(slot->glow, "effect/ui/zbhr_3"));
}

TEST_F(ItemSlotTest, MissingGlowStaysHiddenAndLogsOnce) {
    // Quality 4 asks for a figure that this test does not register. Showing the item twice would
    // log twice if the slot did not remember the first miss.
    const entities::ItemEquipTpl tpl = equipTpl("sword.png", 4);
    slot->displayItem(equip(tpl, 5), false);
    slot->displayItem(equip(tpl, 5), false);
    EXPECT_FALSE(slot->glow->isVisible());
    const auto lines = engine::logcapture::lines();
    // Once per process: an earlier test of this program may have logged it already.
    EXPECT_LE(std::count(lines.begin(), lines.end(), "item glow animation missing: effect/ui/zbhr_4"), 1);
}

TEST_F(ItemSlotTest, SellingBadgeNeedsAPrice) {
    // The slot is still empty here, so there is no price and the badge stays hidden.
    slot->setSelling(true);
    EXPECT_FALSE(slot->sellingBadge->isVisible());
    entities::ItemEquipTpl tpl = equipTpl("sword.png", 1);
    tpl.recyclePrice = -1;
    slot->displayItem(tpl);
    slot->setSelling(true);
    EXPECT_FALSE(slot->sellingBadge->isVisible());
    EXPECT_EQ(slot->sellingBadge->runningActionCount(), 0u) << "a hidden badge does not wobble";
    // The slot reads the price through its pointer to this template, so the new value counts at
    // the next setSelling() without another displayItem().
    tpl.recyclePrice = 20;
    slot->setSelling(true);
    EXPECT_TRUE(slot->sellingBadge->isVisible());
    EXPECT_EQ(slot->sellingBadge->runningActionCount(), 1u);
    // Emptying the slot must also stop the wobble, not merely hide the badge.
    slot->displayEmpty();
    EXPECT_FALSE(slot->sellingBadge->isVisible());
    EXPECT_EQ(slot->sellingBadge->runningActionCount(), 0u);
    EXPECT_EQ(slot->tplid, 0u);
}

TEST_F(ItemSlotTest, LockedAndEmptyClearTheItem) {
    const entities::ItemEquipTpl tpl = equipTpl("sword.png", 3);
    slot->displayItem(tpl);
    slot->displayLocked();
    EXPECT_EQ(slot->locked, 1);
    EXPECT_EQ(slot->itemTpl, nullptr);
    EXPECT_FALSE(slot->icon->isVisible());
    EXPECT_FALSE(slot->qualityFrame->isVisible());
    // Emptying also lifts the lock, so a locked slot needs no separate unlock.
    slot->displayEmpty();
    EXPECT_EQ(slot->locked, 0);
}

// The background keeps the frame it was last given; one changed from outside is set again.
TEST_F(ItemSlotTest, BackgroundFollowsEmptyAndLocked) {
    engine::FrameCache* frames = engine::FrameCache::getInstance();
    engine::SpriteFrame* empty = frames->frameByName(slot->emptyFrameName);
    engine::SpriteFrame* locked = frames->frameByName(slot->lockedFrameName);
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(locked, nullptr);
    // If both names gave the same picture, the checks below would pass whatever the slot did.
    ASSERT_FALSE(engine::Sprite::createWithFrame(locked)->isShowingFrame(empty));
    slot->displayLocked();
    EXPECT_TRUE(slot->background->isShowingFrame(locked));
    slot->displayEmpty();
    // The second call finds the empty frame already in place and must leave it there.
    slot->displayEmpty();
    EXPECT_TRUE(slot->background->isShowingFrame(empty));
    slot->background->setFrame(locked);
    slot->displayEmpty();
    EXPECT_TRUE(slot->background->isShowingFrame(empty));
}

TEST_F(ItemSlotTest, TapHandsTheSlotToItsHandler) {
    const entities::ItemEquipTpl tpl = equipTpl("sword.png", 1);
    slot->displayItem(tpl);
    engine::testing::TestClock::runFrames(1);
    // This tap comes before there is a handler, so it must neither fail nor be kept for later: one
    // sender is counted below, not two.
    engine::testing::TouchInput::tapNode(slot->icon);
    support::Calls calls;
    slot->setClickHandler(shared::bind(&support::Calls::onObject, &calls));
    engine::testing::TouchInput::tapNode(slot->icon);
    ASSERT_EQ(calls.senders.size(), 1u);
    // The handler receives the slot, not the icon button that was tapped, so it can read the item
    // from its sender.
    EXPECT_EQ(calls.senders[0], slot);
}

}  // namespace
