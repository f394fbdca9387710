/*
 * Builds a battle field from hand-filled templates, so no server or parsed table has to supply the
 * creatures and the spell. The constructor fills the wolf and spell templates, then the field,
 * then its creatures and projectiles. The projectiles wait in spells_ until launch() casts them.
 * The field and the projectiles are each retained here and given back in the destructor.
 */
#include "support/SampleField.h"

#include <memory>

#include "engine/Node.h"
#include "entities/GameCreatureMonsterInfo.h"
#include "entities/GameSpellInfo.h"
#include "entities/spell/CommandFlyEffectTpl.h"
#include "scene/game/Creature.h"
#include "scene/game/Game.h"
#include "scene/game/Spell.h"

namespace support {

SampleField::SampleField(engine::Node& parent, bool full) {
    wolf_.monsterId = 101;
    wolf_.resKey = "wolf";
    wolf_.name = "Forest wolf";
    wolf_.level = 3;
    auto fly = std::make_unique<entities::spell::CommandFlyEffectTpl>();
    fly->data = "fire_ball";
    fly->duration = 1e6f;  // in flight for as long as anyone looks
    fly->repeat = true;
    fly->aim = false;  // the stand-in's pictures leave rotated sprites out
    fly->start.kind = entities::spell::CommandPosition::SELF_GRID_CENTER;
    fly->start.offset = engine::Point(200, 60);
    fly->destination.kind = entities::spell::CommandPosition::TARGET_HIT_POINT;
    fly->destination.offset = engine::Point(0, 40);
    set_.commands.push_back(std::move(fly));
    spell_.spellId = 777;
    // The spell keeps a pointer to set_, so both are members and the object cannot be copied.
    spell_.commandSet = &set_;
    field = scene::game::Game::createWithDefaultType(entities::GameType{6});
    field->retain();
    field->setPosition(480, 320);
    parent.addChild(field);
    // An empty field has no projectiles: launch() and the destructor's loop then do nothing.
    if (!full) return;
    for (std::uint32_t team : {1u, 2u}) {
        // A grid is a single bit, not an index: 1, 2, 4, 8, 16, 32, six for each team.
        for (std::uint32_t grid = 1; grid <= 32; grid <<= 1) {
            auto* info = new entities::GameCreatureMonsterInfo(wolf_);
            info->team = static_cast<std::int32_t>(team);
            info->grid = static_cast<std::int32_t>(grid);
            info->hp = info->maxHp = 1000000;
            info->addBuff(entities::GameBuffType{7}, 3);
            info->addBuff(entities::GameBuffType{2}, 3);
            field->onCreatureAdd(info);
            info->release();
            field->findCreature(team, grid)->onBuffChange();
        }
    }
    for (std::uint16_t grid = 1; grid <= 32; grid <<= 1) {
        entities::GameSpellInfo* info = entities::GameSpellInfo::create(spell_);
        // The top two bits carry the team and the low bits the grid: for grid 4 the caster is
        // 0x4004 (team 1) and the target 0x8004 (team 2).
        info->casterMask = static_cast<std::uint16_t>(0x4000 | grid);
        info->targetMask = static_cast<std::uint16_t>(0x8000 | grid);
        scene::game::Spell* flying = scene::game::Spell::createWithSpellInfo(*field, info);
        flying->retain();
        spells_.push_back(flying);
    }
}

SampleField::~SampleField() {
    // The projectiles were created on the field, so they are abandoned and released before it
    // goes.
    for (scene::game::Spell* flying : spells_) {
        flying->abandon();
        flying->release();
    }
    field->removeFromParent();
    field->release();
}

void SampleField::launch() {
    for (scene::game::Spell* flying : spells_) flying->cast();
}

void SampleField::hitAll() {
    for (scene::game::Creature* creature : field->creatures) {
        // Creature slots may be null and are skipped.
        if (creature) creature->removeHp(1, 123, entities::DamageType{}, false);
    }
}

}  // namespace support
