/*
 * Plays one sound for the spell, chosen by the caster's gender, however many targets it is called
 * for.
 */
#include "scene/game/spell/CommandSound.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "entities/GameCreaturePlayerInfo.h"
#include "entities/spell/CommandSoundTpl.h"
#include "scene/game/Game.h"
#include "scene/game/Player.h"
#include "scene/game/Spell.h"

namespace scene::game::spell {

CommandSound* CommandSound::create(const entities::spell::CommandTpl& tpl, Spell& spell) {
    return engine::autoreleased(new CommandSound(tpl, spell));
}

CommandSound::CommandSound(const entities::spell::CommandTpl& tpl, Spell& spell) : Command(tpl, spell) {}

const entities::spell::CommandSoundTpl& CommandSound::tpl() const { return static_cast<const entities::spell::CommandSoundTpl&>(tpl_); }

void CommandSound::execute() {
    if (done_) return;
    done_ = true;
    Player* player = spell_->getCaster().toPlayer();
    // Only a player with gender 0 counts; monsters and other casters use the male sound.
    const bool heroine = player && player->getPlayerInfo().publicInfo.gender == 0;
    // A heroine without a female sound falls back to the male one. A caster who is no heroine
    // never gets the female sound, so an empty male name means silence.
    const std::string& file = heroine && !tpl().femaleSound.empty() ? tpl().femaleSound : tpl().maleSound;
    if (file.empty()) return;
    // A name that fails the check is logged and never reaches the audio engine.
    if (!Game::isPlainName(file)) return engine::log("sound: bad name, missing");
    engine::Audio::getInstance()->playEffect(file);
}

void CommandSound::executeSingle(Creature*) { execute(); }

}  // namespace scene::game::spell
