/*
 * Cycles a single icon through a creature's buff list on a timer. The list is read afresh from the
 * retained creature info at each step, so buffs gained or lost in between are picked up without
 * any notification.
 */
#include "scene/game/GameBuffShuffler.h"

#include "entities/GameCreatureInfo.h"
#include "scene/game/GameBuffIcon.h"

namespace scene::game {

GameBuffShuffler* GameBuffShuffler::create(entities::GameCreatureInfo* info) {
    return engine::createAutoreleased<GameBuffShuffler>(info);
}

GameBuffShuffler::~GameBuffShuffler() {
    if (info_) info_->release();
}

bool GameBuffShuffler::init(entities::GameCreatureInfo* info) {
    if (!engine::Node::init() || info == nullptr || info->buffs.empty()) return false;
    // Retained before it is stored, so the destructor releases only what was really taken.
    info->retain();
    info_ = info;
    const entities::GameBuffInfo& first = info->buffs.front();
    icon_ = GameBuffIcon::createWithGameBuffInfo(first.type, first.activeStacks);
    icon_->setScale(IconScale);
    addChild(icon_);
    schedule(&GameBuffShuffler::next, Period);
    return true;
}

void GameBuffShuffler::next(float) {
    ++index_;
    updateIcon();
}

void GameBuffShuffler::updateIcon() {
    // With every buff gone the icon keeps showing the last one.
    if (info_->buffs.empty()) return;
    // Covers both the end of the list and a list that shrank: index 3 of 3 buffs starts over at 0.
    if (index_ >= info_->buffs.size()) index_ = 0;
    const entities::GameBuffInfo& buff = info_->buffs[index_];
    icon_->resetBuff(buff.type, buff.activeStacks);
}

}  // namespace scene::game
