/*
 * Runs WeakNoviceMessage entries by hand and checks when they are done. With the main city
 * present, onExecute() raises weakNoviceShowEvent and then ends at once, shows a FunctionOpen card
 * or shows a building guide; an entry that showed something stays open until that has ended. The
 * tests find the shown node by its type among a layer's children, end it and look at isDone().
 */
#include "ui/weaknovice/WeakNoviceMessage.h"

#include <gtest/gtest.h>

#include <string>

#include "dal/Novice.h"
#include "engine/Log.h"
#include "scene/main/MainCityLayer.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/MainScene.h"
#include "shared/Retainer.h"
#include "support/CityScene.h"
#include "support/LogLines.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "ui/weaknovice/BuildingOpenBase.h"
#include "ui/weaknovice/FunctionOpen.h"
#include "ui/weaknovice/NoviceHoroscope.h"

namespace {

using ui::weaknovice::WeakNoviceMessage;

struct Shows {
    int count = 0;
    void on() { ++count; }
};

class WeakNoviceMessageTest : public support::CitySceneTest {
protected:
    void SetUp() override {
        // The counter is attached after the base set-up, so shows raised while the city starts are
        // not counted.
        support::CitySceneTest::SetUp();
        dal::gNovice->weakNoviceShowEvent.attach(shared::bind(&Shows::on, &shows));
    }
    // Runs an entry as the queue would; it is done when it ended at once.
    WeakNoviceMessage* run(dal::WeakNoviceType type) {
        WeakNoviceMessage* entry = WeakNoviceMessage::create(type);
        // Replacing held lets go of the previous entry, so a returned pointer is to be used only
        // until the next run().
        held = shared::Retainer(entry);
        entry->onExecute();
        return entry;
    }
    Shows shows;
    shared::Retainer held;
};

TEST_F(WeakNoviceMessageTest, TypesShownElsewhereEndAtOnceWithoutAFlag) {
    for (dal::WeakNoviceType type : {dal::WEAK_NOVICE_TECHNOLOGY_UPGRADE, dal::WEAK_NOVICE_ARMY_CHANGE,
                                     dal::WEAK_NOVICE_GUILD_DONATE, dal::WEAK_NOVICE_STORY_OPEN,
                                     static_cast<dal::WeakNoviceType>(40)}) {
        shows.count = 0;
        // A type at or past FlagCount has no flag, so it must not reach flags.reset() or
        // checkWeakNovice().
        const bool flagged = type < dal::Novice::FlagCount;
        if (flagged) dal::gNovice->flags.reset(type);
        WeakNoviceMessage* entry = run(type);
        EXPECT_TRUE(entry->isDone()) << type;
        EXPECT_EQ(shows.count, 1) << type << ": the guide start is raised first";
        EXPECT_EQ(dal::gNovice->runningWeakNovice, dal::WEAK_NOVICE_NONE) << type;
        if (flagged) {
            EXPECT_FALSE(dal::gNovice->checkWeakNovice(type)) << type;
        }
    }
}

TEST_F(WeakNoviceMessageTest, CardTypesShowTheirCard) {
    struct Case {
        dal::WeakNoviceType type;
        int card;
    };
    const Case cases[] = {{dal::WEAK_NOVICE_WORKSHOP_OPEN, 2},  {dal::WEAK_NOVICE_GUILD_OPEN, 3},
                          {dal::WEAK_NOVICE_GOLD_MARKET_OPEN, 4}, {dal::WEAK_NOVICE_SOUL_MARKET_OPEN, 5},
                          {dal::WEAK_NOVICE_HOROSCOPE_OPEN, 1}, {dal::WEAK_NOVICE_FRIENDS_OPEN, 6},
                          {dal::WEAK_NOVICE_STAMP_OPEN, 10},    {dal::WEAK_NOVICE_TUTORIAL_WINDOW_OPEN, 11}};
    for (const Case& c : cases) {
        // All flags are cleared, so that one set by an earlier case cannot affect this one.
        dal::gNovice->flags.reset();
        WeakNoviceMessage* entry = run(c.type);
        ui::weaknovice::FunctionOpen* card = nullptr;
        // The card is picked out by its type; if there were several, the last child would win.
        for (engine::Node* child : city->getMenuLayer()->getChildren())
            if (auto* found = dynamic_cast<ui::weaknovice::FunctionOpen*>(child)) card = found;
        ASSERT_NE(card, nullptr) << c.type;
        EXPECT_EQ(card->getKind(), c.card) << c.type;
        EXPECT_FALSE(entry->isDone()) << c.type << ": the entry waits for the card";
        card->end();
        // This entry has two stages: the card's end starts a NoviceHoroscope guide, and the entry
        // is done only when that guide finishes too.
        if (c.type == dal::WEAK_NOVICE_HOROSCOPE_OPEN) {
            EXPECT_FALSE(entry->isDone()) << "the horoscope card goes on with its guide";
            ui::weaknovice::NoviceHoroscope* guide = nullptr;
            // The guide may sit on the running scene or on the menu layer, so both are searched.
            for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
                if (auto* found = dynamic_cast<ui::weaknovice::NoviceHoroscope*>(child)) guide = found;
            for (engine::Node* child : city->getMenuLayer()->getChildren())
                if (auto* found = dynamic_cast<ui::weaknovice::NoviceHoroscope*>(child)) guide = found;
            ASSERT_NE(guide, nullptr);
            guide->finish();
        }
        EXPECT_TRUE(entry->isDone()) << c.type << ": the card's end ends the entry";
        EXPECT_EQ(dal::gNovice->runningWeakNovice, dal::WEAK_NOVICE_NONE);
    }
}

TEST_F(WeakNoviceMessageTest, BuildingRevealTypesShowTheirGuideOnTheirLayer) {
    struct Case {
        dal::WeakNoviceType type;
        bool onCityLayer;
    };
    const Case cases[] = {{dal::WEAK_NOVICE_ARENA_OPEN, true},       {dal::WEAK_NOVICE_WAREHOUSE_OPEN, true},
                          {dal::WEAK_NOVICE_TECHNOLOGY_OPEN, true},  {dal::WEAK_NOVICE_MAZE_OPEN, true},
                          {dal::WEAK_NOVICE_REWARD_HALL_OPEN, false}, {dal::WEAK_NOVICE_SLAVE_OPEN, false}};
    // The warehouse guide needs its quest unfinished.
    deliver(R"({"message": "quests", "quests": [{"id": 1026, "progress": 0, "target": 1}]})");
    for (const Case& c : cases) {
        dal::gNovice->flags.reset();
        WeakNoviceMessage* entry = run(c.type);
        // Both branches are cast to Node to give the conditional one common type for the two
        // layers.
        engine::Node* layer = c.onCityLayer ? static_cast<engine::Node*>(city->getCityLayer())
                                            : static_cast<engine::Node*>(city->getMenuLayer());
        ui::weaknovice::BuildingOpenBase* guide = nullptr;
        for (engine::Node* child : layer->getChildren())
            if (auto* found = dynamic_cast<ui::weaknovice::BuildingOpenBase*>(child)) guide = found;
        ASSERT_NE(guide, nullptr) << c.type;
        // The cases share one base class, so the cast alone does not tell which guide was found.
        EXPECT_EQ(guide->getType(), c.type);
        EXPECT_FALSE(entry->isDone()) << c.type << ": the entry waits for the guide";
        guide->finish();
        EXPECT_TRUE(entry->isDone()) << c.type;
        // The flags were cleared at the top of the loop, so this one was set during the case.
        EXPECT_TRUE(dal::gNovice->checkWeakNovice(c.type)) << c.type;
    }
}

TEST_F(WeakNoviceMessageTest, WithoutTheMainCityNothingStarts) {
    city->removeFromParent();
    // Cleared together with the removal, so the fixture keeps no pointer to a city that may be
    // gone.
    city = nullptr;
    WeakNoviceMessage* entry = run(dal::WEAK_NOVICE_WORKSHOP_OPEN);
    EXPECT_TRUE(entry->isDone());
    // Zero shows sets this apart from the types that end at once inside the city: there the event
    // is still raised before the entry ends.
    EXPECT_EQ(shows.count, 0);
    EXPECT_EQ(dal::gNovice->runningWeakNovice, dal::WEAK_NOVICE_NONE);
}

}  // namespace
