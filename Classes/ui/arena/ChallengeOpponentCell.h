/*
 * Declares the opponent card that the arena window reuses for changing opponents. It keeps only
 * the uid as data; the rest of its state lives in child nodes.
 */
#pragma once

#include <cstdint>

#include "engine/Sprite.h"

namespace engine {
class Label;
class Node;
class Object;
}  // namespace engine

namespace ui {
class CharacterAvatar;
}

namespace ui::arena {

// One challengeable opponent: avatar, name plate, level, ranking and a challenge button.
class ChallengeOpponentCell : public engine::Sprite {
public:
    // Also the basis for centring the name plate and the labels inside the card.
    static constexpr float kWidth = 230;
    static constexpr float kHeight = 260;

    static ChallengeOpponentCell* create();

    bool init() override;
    // Needs a card whose init succeeded, as it writes to the labels directly.
    void setOpponentData(const char* name, unsigned short level, unsigned short ranking, unsigned int uid);
    void clickChallenge(engine::Object* sender);

    unsigned int getUid() const { return uid; }
    CharacterAvatar* getAvatar() const { return avatar; }
    // Null if the name plate or the mark's own image could not be loaded.
    engine::Sprite* getVipMark() const { return vipMark; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Label* getRankingLabel() const { return rankingLabel; }
    engine::Node* getChallengeButton() const { return challengeButton; }

private:
    void showAvatarOf(unsigned int uid);

    engine::Node* avatarHolder = nullptr;
    // Null until a cached record has been found for some opponent.
    CharacterAvatar* avatar = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* rankingLabel = nullptr;
    engine::Sprite* vipMark = nullptr;
    engine::Node* challengeButton = nullptr;
    // Stays 0 until setOpponentData is called.
    unsigned int uid = 0;
};

}  // namespace ui::arena
