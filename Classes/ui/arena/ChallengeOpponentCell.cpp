/*
 * Draws one opponent card and turns a click on its button into a challenge. The nodes are built
 * once in init, and setOpponentData then refills the same card whenever the list changes. The
 * stored uid links the two halves: it is set together with the visible data and handed to
 * ArenaWindow::challenge on a click. The avatar and the VIP mark depend on a cached player record,
 * which may be absent.
 */
#include "ui/arena/ChallengeOpponentCell.h"

#include "GameUtils.h"
#include "dal/World.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "entities/PlayerPublicInfo.h"
#include "ui/Button.h"
#include "ui/CharacterAvatar.h"
#include "ui/arena/ArenaWindow.h"

namespace ui::arena {

namespace {

constexpr const char* kFont = "HelveticaNeue-Bold";
// Shared by the plate, the name and the VIP mark, so the three stay on one line.
constexpr float kPlateY = 235;
constexpr float kLevelY = 205;

// The label has no parent yet; the caller must add it.
engine::Label* cellLabel(const engine::Point& at) {
    engine::Label* label = engine::Label::create("", kFont, 20);
    label->setPosition(at);
    return label;
}

}  // namespace

ChallengeOpponentCell* ChallengeOpponentCell::create() { return engine::createAutoreleased<ChallengeOpponentCell>(); }

bool ChallengeOpponentCell::init() {
    if (!engine::Sprite::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    avatarHolder = engine::Node::create();
    avatarHolder->setPosition(125, 15);
    addChild(avatarHolder);
    if (engine::Sprite* plate = engine::Sprite::createWithFrameName("ui/arena/player_name_bg.png")) {
        plate->setPosition(kWidth / 2, kPlateY);
        addChild(plate);
        // Made only if the plate exists, so vipMark can stay null and every use of it is checked.
        // It is added further down, after the name label.
        vipMark = engine::Sprite::createWithFrameName("ui/common/vip_icon_list.png");
    }
    nameLabel = cellLabel(engine::Point(kWidth / 2, kPlateY));
    nameLabel->setColor(engine::Rgb{255, 255, 0});
    addChild(nameLabel);
    if (vipMark) {
        vipMark->setScale(0.8f);
        // Half of 230 is 115, so the mark stands at x 35, left of the centred name.
        vipMark->setPosition(kWidth / 2 - 80, kPlateY);
        vipMark->setVisible(false);
        addChild(vipMark);
    }
    levelLabel = cellLabel(engine::Point(kWidth / 2, kLevelY));
    addChild(levelLabel);
    rankingLabel = cellLabel(engine::Point(60, 15));
    addChild(rankingLabel);
    challengeButton = Button::create("ui/arena/challenge_n.png", "ui/arena/challenge_p.png",
                                     shared::bind(&ChallengeOpponentCell::clickChallenge, this));
    challengeButton->setPosition(190, 30);
    addChild(challengeButton);
    return true;
}

// Safe to repeat on a used card: each text is overwritten, and a null name becomes an empty one.
// The uid changes with the texts, so a click challenges the opponent shown.
void ChallengeOpponentCell::setOpponentData(const char* name, unsigned short level, unsigned short ranking,
                                            unsigned int opponentUid) {
    nameLabel->setText(name ? name : "");
    levelLabel->setText(GameUtils::formatLocalized("level2", "u", static_cast<unsigned>(level)));
    rankingLabel->setText(GameUtils::formatLocalized("arena_ranking", "d", int(ranking)));
    uid = opponentUid;
    showAvatarOf(opponentUid);
}

void ChallengeOpponentCell::showAvatarOf(unsigned int opponentUid) {
    const entities::PlayerPublicInfo* record = dal::gWorld->fetchPlayerPublicInfoFromCache(opponentUid, 0);
    if (!record) {
        // The old avatar stays; the mark would claim a VIP state nobody told us.
        if (vipMark) vipMark->setVisible(false);
        engine::log("arena opponent %u has no cached record", opponentUid);
        return;
    }
    // The avatar is created at the first record found and updated from then on, so a card never
    // stacks two. If creation fails the pointer stays null, and the next call tries again.
    if (avatar) {
        avatar->updateWithPublicInfo(*record);
    } else if ((avatar = CharacterAvatar::createWithPublicInfo(*record))) {
        avatarHolder->addChild(avatar);
    }
    if (vipMark) vipMark->setVisible(record->vipActive);
}

void ChallengeOpponentCell::clickChallenge(engine::Object*) { ArenaWindow::challenge(uid); }

}  // namespace ui::arena
