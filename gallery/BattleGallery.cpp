/*
 * Draws battle pictures without a server by feeding hand-built reply bodies into the session and
 * moving a test clock by fixed steps. Nearly every picture begins with a new fight: the start
 * reply goes in first, then the scene is made, then the creatures and the ready notice follow. The
 * view functions change that fight through further replies or direct calls on its field, and save
 * the screen at a chosen moment. Scene and session are set once in writeAll and shared by all the
 * helpers, so none of them works before it.
 */
#include "BattleGallery.h"

#include "ReplyBody.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Novice.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "entities/TemplateLoader.h"
#include "scene/game/Game.h"
#include "scene/game/GameScene.h"
#include "scene/game/Monster.h"
#include "scene/game/Player.h"
#include "scene/game/guild/UIGuildStoryLayer.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"

namespace {

using engine::testing::TestClock;

// The same uid goes into the character, the hero's creature reply and one guild member, which ties
// the three together as the own player.
constexpr std::uint32_t OwnUid = 1001;
constexpr int ArenaBattle = 6;
constexpr int GuildBattle = 11;
constexpr std::uint32_t Wolf = 101;
constexpr std::uint32_t Boss = 102;
// This spell sits in slots 0 and 4 of the sample bar, with different cool-downs (2000 and 1500
// ms).
constexpr std::uint16_t CastSpell = 11;
constexpr unsigned PastTutorial = 22;
constexpr std::size_t AutoFightGuide = 26;

enum Opcode : std::uint16_t {
    GameStart = 501,
    Creature = 502,
    Wave = 503,
    GameReady = 504,
    CastAnswer = 506,
    GuildTeam = 540,
};

// Six slots, slot 2 empty (passive spells stay off the bar, so slot 3 holds the quicker cut).
struct BarSlot {
    std::uint8_t slot;
    std::uint16_t spell, coolDownMs, mana;
};
constexpr BarSlot SixSlots[] = {{0, 11, 2000, 10}, {1, 21, 5000, 40}, {2, 0, 0, 0},
                                {3, 12, 3000, 20}, {4, 11, 1500, 5},  {5, 21, 4000, 30}};

// State and kills of each guild member: five waiting, twelve ranked.
constexpr std::pair<std::uint8_t, std::uint16_t> Members[] = {{3, 1}, {3, 7}, {3, 0}, {3, 2}, {3, 4},  {2, 9},
                                                              {2, 3}, {4, 5}, {4, 6}, {2, 8}, {2, 10}, {4, 11}};
// Index into the member table: entry 1 is {3, 7}, so the own player is a waiting member with 7
// kills.
constexpr std::size_t OwnMember = 1;

// Gives null for a null scene too, so callers can pass startFight's result on unchecked and test
// only the overlay.
scene::game::guild::UIGuildStoryLayer* overlayOf(scene::GameScene* battle) {
    return battle ? engine::testing::findByType<scene::game::guild::UIGuildStoryLayer>(battle) : nullptr;
}

}  // namespace

BattleGallery::BattleGallery(std::string outputFolder) : screen(std::move(outputFolder)) {}

// A template parse failure returns before the screen or session exists, so there is nothing to
// tear down. On the normal path the screen is cleared while the session and templates are still
// there, and both are destroyed even when a picture failed.
bool BattleGallery::writeAll() {
    if (!entities::TemplateLoader::getInstance()->parse()) return false;
    scene = screen.start();
    session = dal::FrontServer::getInstance();
    dal::gCharacter->selfInfo.uid = OwnUid;
    dal::gCharacter->selfInfo.level = 30;
    dal::gNovice->step = PastTutorial;  // every slot shows and no lesson pauses the battle
    dal::gNovice->flags.set(AutoFightGuide);
    const bool ok = drawEach(*this, {&BattleGallery::guildViews, &BattleGallery::spellBar, &BattleGallery::bossAndWave});
    screen.clear();
    dal::FrontServer::destroyInstance();
    entities::TemplateLoader::destroyInstance();
    engine::log("gallery: %d battle pictures in %s", screen.getWritten(), screen.getFolder().c_str());
    return ok;
}

// The server's cast answer covers every button; the spell's finish starts its cool-down.
bool BattleGallery::spellBar() {
    // Two separate fights show two moments of one cast. Both get the same cast answer; only the
    // second also triggers the finish event, by hand, so the first picture stays in the casting
    // state.
    scene::GameScene* battle = startFight(ArenaBattle, true);
    if (!battle || !battle->getField()->hero) return false;
    feedReply(*session, CastAnswer, ReplyBody().u16(CastSpell).u16(0x4001).u16(0x8004));
    TestClock::advance(0.2f);
    bool ok = screen.save("battle_spell_bar_casting");
    battle = startFight(ArenaBattle, true);
    if (!battle || !battle->getField()->hero) return false;
    feedReply(*session, CastAnswer, ReplyBody().u16(CastSpell).u16(0x4001).u16(0x8004));
    battle->getField()->hero->finishEvent.trigger(CastSpell);
    TestClock::advance(0.6f);
    // The save stands before "&& ok" so that this picture is still written when the earlier one
    // failed. The other views join their results in the same order.
    return screen.save("battle_spell_bar_cooling") && ok;
}

// The last of three waves names itself; its boss's title drains a third of its bars.
bool BattleGallery::bossAndWave() {
    scene::GameScene* battle = startFight(ArenaBattle, true);
    if (!battle) return false;
    feedWave(1, 3);
    feedWave(3, 3);
    feedMonster(2, 2, Boss, 300);
    TestClock::advance(0.5f);
    // Read only after the clock has moved, once the creature reply has had time to take effect on
    // the field.
    scene::game::Monster* boss = battle->getField()->boss;
    if (!boss) return false;
    bool ok = screen.save("battle_wave_text");
    battle = startFight(ArenaBattle, true);
    feedWave(3, 3);
    feedMonster(2, 2, Boss, 300);
    TestClock::advance(0.5f);
    // The scene is tested this late because the feeds above go through the session and never touch
    // the battle pointer.
    boss = battle ? battle->getField()->boss : nullptr;
    if (!boss) return false;
    // 150 is half of the 300 health points the boss was fed with. The hit is applied directly on
    // the monster, with no server reply, and the picture follows 0.8 seconds later.
    boss->removeHp(150, 150, entities::DamageType{}, false);
    TestClock::advance(0.8f);
    return screen.save("battle_boss_mid_drain") && ok;
}

bool BattleGallery::guildViews() {
    // Before any fight the scene waits for one.
    if (!openScene(GuildBattle)) return false;
    TestClock::advance(0.5f);
    bool ok = screen.save("guild_battle_waiting");
    if (!startFight(GuildBattle, true)) return false;
    ok = screen.save("guild_battle_vs") && ok;
    scene::GameScene* battle = startFight(GuildBattle, true);
    feedGuildTeam();
    // With the steps inside startFight (0.5) and feedGuildTeam (0.1) this picture comes about 3.6
    // seconds after the ready notice, against 0.5 for the VS picture.
    TestClock::advance(3.0f);
    ok = screen.save("guild_battle_fighting") && ok;
    battle = startFight(GuildBattle, true);
    feedGuildTeam();
    scene::game::guild::UIGuildStoryLayer* overlay = overlayOf(battle);
    // A found overlay also proves that battle is not null, so the field can be read in the second
    // half of the test.
    if (!overlay || !battle->getField()->hero) return false;
    battle->getField()->hero->offlineEvent.trigger();
    overlay->onDirClick(scene::game::guild::UIGuildStoryLayer::OpenRanking);
    TestClock::advance(1.0f);
    ok = screen.save("guild_battle_hero_down_panels") && ok;
    // Without the hero's creature reply the own player has no fighter on the field, which makes
    // this the watching view.
    battle = startFight(GuildBattle, false);
    feedGuildTeam();
    if (!overlayOf(battle)) return false;
    overlayOf(battle)->onDirClick(scene::game::guild::UIGuildStoryLayer::OpenRanking);
    TestClock::advance(1.0f);
    return screen.save("guild_battle_watching_panels") && ok;
}

// Clears the previous picture's nodes first, so scenes don't pile up. The single frame runs even
// when creation failed, and the caller then gets null.
scene::GameScene* BattleGallery::openScene(int type) {
    screen.clear();
    scene::GameScene* battle = scene::GameScene::createWithDefaultType(type);
    if (battle) scene->addChild(battle);
    TestClock::runFrames(1);
    return battle;
}

scene::GameScene* BattleGallery::startFight(int type, bool withHero) {
    // Must come before the scene is made: a scene opened with no battle in the session only waits
    // for one, as the first guild picture shows.
    feedStart(type);
    scene::GameScene* battle = openScene(type);
    if (!battle) return nullptr;
    if (withHero) feedHero();
    for (std::uint16_t grid : {1, 2, 4}) feedMonster(2, grid, Wolf, 100);
    feedReply(*session, GameReady, ReplyBody());
    TestClock::advance(0.5f);  // the born rushes end
    return battle;
}

void BattleGallery::feedStart(int type) {
    ReplyBody body;
    body.u8(static_cast<std::uint8_t>(type));
    // Only a guild battle's start carries the two sides. Guild 5, "Owls", is also the guild
    // written into the hero's reply.
    if (type == GuildBattle) body.u32(5).str("Owls").u16(4).u32(8).str("Elk").u16(0);
    feedReply(*session, GameStart, body);
}

void BattleGallery::feedHero() {
    ReplyBody body;
    // Begins with the same fields as feedMonster: team 1, grid 1, health twice, then a 3 where a
    // monster has a 1, and the id.
    body.u8(1).u16(1).u32(300).u32(300).u8(3).u32(OwnUid).u16(0).u16(50).u32(OwnUid).u16(0);
    // profession, gender, nickname, level, VIP level and state, guild, stamp, score, weapon
    body.u8(1).u8(1).str("Demo").u16(30).u16(0).u8(0).u32(5).str("Owls").u16(0).u32(0).u32(0);
    body.u16(static_cast<std::uint16_t>(std::size(SixSlots)));
    for (const BarSlot& slot : SixSlots) {
        body.u8(slot.slot).u16(slot.spell);
        // An empty slot ends after its spell number, so rows differ in length: five rows of 7
        // bytes and one of 3, which with the count makes 40 bytes. Writing the two extra fields
        // for slot 2 would shift everything after it.
        if (slot.spell) body.u16(slot.coolDownMs).u16(slot.mana);
    }
    feedReply(*session, Creature, body);
}

void BattleGallery::feedMonster(std::uint8_t team, std::uint16_t grid, std::uint32_t monsterId, std::uint32_t maxHp) {
    // maxHp fills both health fields, so the creature starts at full health.
    feedReply(*session, Creature, ReplyBody().u8(team).u16(grid).u32(maxHp).u32(maxHp).u8(1).u32(monsterId));
}

void BattleGallery::feedGuildTeam() {
    ReplyBody body;
    body.u16(static_cast<std::uint16_t>(std::size(Members)));
    for (std::size_t i = 0; i < std::size(Members); ++i) {
        // Other members get 2000 plus their index: member 0 is 2000, member 1 is the own uid 1001,
        // member 2 is 2002.
        const std::uint32_t uid = i == OwnMember ? OwnUid : 2000 + static_cast<std::uint32_t>(i);
        body.u16(static_cast<std::uint16_t>(i)).u32(uid).u16(0).u8(2).u8(0).str("m" + std::to_string(i));
        // The table holds state before kills, but the reply wants kills first, hence second before
        // first.
        body.u16(static_cast<std::uint16_t>(10 + i)).u16(0).u16(Members[i].second).u8(Members[i].first);
    }
    feedReply(*session, GuildTeam, body);
    TestClock::advance(0.1f);
}

void BattleGallery::feedWave(std::uint8_t current, std::uint8_t count) {
    feedReply(*session, Wave, ReplyBody().u8(current).u8(count));
}
