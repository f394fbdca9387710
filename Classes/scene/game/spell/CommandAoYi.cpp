/*
 * Plays the caster's big-move show, then runs the template's end commands with no target. execute
 * starts two timelines at once: a sequence on the caster, which grows, holds, shrinks back and
 * calls onEnd, and one on the field, which calls showAoYi after half a second. The bursts, the
 * portrait and the band are sprites on the field that remove themselves when their own sequences
 * end. These timelines do not wait for each other, so a change to one timing has to be checked
 * against the others.
 */
#include "scene/game/spell/CommandAoYi.h"

#include "engine/Animation.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "entities/GameCreaturePlayerInfo.h"
#include "entities/spell/CommandAoYiTpl.h"
#include "scene/game/Animate.h"
#include "scene/game/Creature.h"
#include "scene/game/Game.h"
#include "scene/game/Player.h"
#include "scene/game/Spell.h"

namespace scene::game::spell {

namespace {

// A caster that is no player, and a player whose profession has no case, gets the female warrior.
// Gender 1 picks the male picture, any other value the female one.
const char* portraitOf(Creature& caster) {
    Player* player = caster.toPlayer();
    if (player == nullptr) return "scene/game/aoyi/warrior_f.png";
    const entities::PlayerPublicInfo& pub = player->getPlayerInfo().publicInfo;
    const bool male = pub.gender == 1;
    switch (pub.profession) {
        case 2: return male ? "scene/game/aoyi/mage_m.png" : "scene/game/aoyi/mage_f.png";
        case 4: return male ? "scene/game/aoyi/archer_m.png" : "scene/game/aoyi/archer_f.png";
        case 1: return male ? "scene/game/aoyi/warrior_m.png" : "scene/game/aoyi/warrior_f.png";
        default: return "scene/game/aoyi/warrior_f.png";
    }
}

// Plays the effect once at the point with the given speed, then waits and goes.
void burst(Game& field, const char* name, float delayPerUnit, const engine::Point& at, float linger) {
    engine::Animation* animation = field.createEffect(name);
    // A missing animation skips only this burst; the rest of the show goes on.
    if (animation == nullptr) return;
    animation->setDelayPerUnit(delayPerUnit);
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setPosition(at);
    field.addChild(sprite, Game::EffectZ);
    sprite->runAction(engine::Sequence::create(Animate::create(animation), engine::Delay::create(linger),
                                               engine::RemoveSelf::create()));
}

}  // namespace

CommandAoYi* CommandAoYi::create(const entities::spell::CommandTpl& tpl, Spell& spell) {
    return engine::autoreleased(new CommandAoYi(tpl, spell));
}

CommandAoYi::CommandAoYi(const entities::spell::CommandTpl& tpl, Spell& spell) : Command(tpl, spell) {
    // The parameter hides the method tpl(), hence this->. The method reads tpl_, so it can be used
    // only once the base constructor has run.
    end_ = buildList(this->tpl().endCommands);
    spell.getField().preloadEffect("ty/aoyi_guangqiu");
    spell.getField().preloadEffect("ty/aoyi_sankai");
}

// The cast is unchecked, so create must be given a CommandAoYiTpl.
const entities::spell::CommandAoYiTpl& CommandAoYi::tpl() const { return static_cast<const entities::spell::CommandAoYiTpl&>(tpl_); }

void CommandAoYi::execute() {
    Creature& caster = spell_->getCaster();
    Game& field = spell_->getField();
    caster.pushMotion("prepare", true, 0, 0, true);
    // onEnd comes after 0.1 + 0.3 + 1.0 + 0.15 + 0.3 = 1.85 seconds. The portrait starts at 0.5
    // and lasts 1.1, so it is gone at 1.6, before the end commands run.
    caster.runAction(engine::Sequence::create(engine::Delay::create(0.1f), engine::ScaleTo::create(0.3f, 1.3f),
                                              engine::Delay::create(1.0f), engine::ScaleTo::create(0.15f, 1.0f),
                                              engine::Delay::create(0.3f), later(&CommandAoYi::onEnd)));
    field.darken(200, 1.4f);
    burst(field, "ty/aoyi_sankai", 0.2f, caster.getPosition(), 0.5f);
    engine::Sprite* flash = Game::createSprite("scene/game/aoyi_bg.png");
    flash->setScaleY(0.1f);
    field.addChild(flash);
    flash->runAction(engine::Sequence::create(engine::Delay::create(0.1f), engine::RemoveSelf::create()));
    burst(field, "ty/aoyi_guangqiu", 0.15f, caster.getPosition() + engine::Point(0, 40), 0);
    field.runAction(engine::Sequence::create(engine::Delay::create(0.5f), later(&CommandAoYi::showAoYi)));
}

void CommandAoYi::executeSingle(Creature*) { execute(); }

void CommandAoYi::onEnd() { runList(end_, nullptr); }

void CommandAoYi::showAoYi() {
    Game& field = spell_->getField();
    engine::Sprite* portrait = Game::createSprite(portraitOf(spell_->getCaster()));
    portrait->setPosition(engine::Point(0, 150));
    // Starts clear, so that the portrait does not show in full before FadeIn begins.
    portrait->setOpacity(0);
    portrait->setFlipX(mirrored());
    field.addChild(portrait, Game::EffectZ);
    portrait->runAction(engine::Sequence::create(engine::FadeIn::create(0.2f), engine::Delay::create(0.6f),
                                                 engine::ScaleTo::create(0.2f, 1.0f, 0.7f), engine::FadeOut::create(0.1f),
                                                 engine::RemoveSelf::create()));
    // Runs beside the sequence above: its wait of 0.8 equals the fade of 0.2 plus the hold of 0.6,
    // so the drop begins just as the portrait is squashed.
    portrait->runAction(engine::Sequence::create(engine::Delay::create(0.8f),
                                                 engine::MoveBy::create(0.2f, engine::Point(0, -30))));
    engine::Sprite* band = Game::createSprite("scene/game/aoyi_bg.png");
    band->setPosition(engine::Point(0, 20));
    band->setScaleY(0.4f);
    // Hidden until Show runs at 0.3 seconds; the four scalings of 0.15 then make the band pulse
    // for 0.6.
    band->setVisible(false);
    field.addChild(band, Game::EffectZ);
    band->runAction(engine::Sequence::create(
        engine::Delay::create(0.3f), engine::Show::create(), engine::ScaleTo::create(0.15f, 1.0f, 0.2f),
        engine::ScaleTo::create(0.15f, 1.0f, 0.3f), engine::ScaleTo::create(0.15f, 1.0f, 0.2f),
        engine::ScaleTo::create(0.15f, 1.0f, 0.3f), engine::RemoveSelf::create()));
}

}  // namespace scene::game::spell
