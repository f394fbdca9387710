/*
 * Draws one day's row from the state of the sign-in service. layout creates the fixed nodes once,
 * and setCellData refills them whenever the table assigns a day, replacing the reward slots and
 * choosing between taken, ready to sign and waiting. The row stores no sign-in state of its own: a
 * press asks the service to draw, and the result appears when the row is filled again.
 */
#include "ui/sign/SignCell.h"

#include <string>

#include "GameUtils.h"
#include "dal/Sign.h"
#include "engine/CharMapLabel.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "entities/QuestTpl.h"
#include "scene/Monitor.h"
#include "ui/ClickSound.h"
#include "ui/DigitLabel.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/SpriteLoad.h"
#include "ui/TipInfo.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"

namespace ui::sign {

namespace {

constexpr float kRowWidth = 760;
constexpr float kRowHeight = 75;
constexpr float kStateX = 660;
constexpr std::uint32_t kSignShare = 15;

}  // namespace

SignCell* SignCell::create() { return engine::createAutoreleased<SignCell>(); }

SignCell::~SignCell() = default;

bool SignCell::init() {
    if (!engine::TableCell::init()) return false;
    layout();
    return true;
}

void SignCell::layout() {
    const float middle = kRowHeight / 2;
    // The row background is optional; the other nodes are placed from the constants and do not
    // depend on it.
    if (engine::NineSlice* row = engine::NineSlice::createWithFrameName("ui/common/rank_item_bg.png",
                                                                        engine::Rect(10, 10, 10, 10))) {
        row->setContentSize(engine::Size(kRowWidth, kRowHeight));
        row->setAnchorPoint(engine::Point(0, 0));
        addChild(row);
    }
    glow = engine::Sprite::create();
    glow->setPosition(kRowWidth / 2 + 5, middle);
    addChild(glow);
    engine::Sprite* icon = FrameSprite::create("ui/sign/days_icon.png");
    icon->setPosition(icon->getContentSize().width / 2 + 20, middle);
    addChild(icon);
    dayLabel = DigitLabel::create("0", "ui/chars/sign_days_num.png", 14, 20, '0');
    dayLabel->setPosition(75, middle - 10);
    addChild(dayLabel);
    holder = engine::Sprite::create();
    holder->setPosition(200, middle);
    addChild(holder);
    takenMark = FrameSprite::create("ui/sign/got_icon.png");
    takenMark->setPosition(kStateX, middle);
    addChild(takenMark);
    signButton = Scale9Button::create(GameUtils::getLocalizedString("btn.sign"),
                                      shared::bind(&SignCell::clickGetReward, this), SCALE9_BUTTON_NORMAL);
    // Same place as the taken mark, which works because showState makes exactly one of the two
    // visible.
    signButton->setPosition(kStateX, middle);
    addChild(signButton);
}

void SignCell::setCellData(std::uint8_t day) {
    dayLabel->setText(std::to_string(unsigned(day)));
    // Reward slots hang on the cell itself under one shared tag, so the loop below repeats until
    // none is left. Otherwise a reused cell would show the former day's rewards beneath the new
    // ones.
    holder->removeAllChildren();
    while (engine::Node* old = getChildByTag(kSlotTag)) old->removeFromParent();
    addRewardSlots(day);
    showState(day);
}

void SignCell::addRewardSlots(std::uint8_t day) {
    const entities::SignDropInfo* drops = dal::gSign->getRewardList(day);
    // A day without a reward list simply shows no slots.
    if (!drops) return;
    float x = 220;
    for (const entities::DropItem& drop : drops->rewards) {
        // A skipped drop takes up no room, because x advances only after a slot is added: with the
        // second of three drops missing its template, the others stand at 220 and 340.
        if (!drop.tpl) continue;
        bag::ItemSlot* slot = bag::ItemSlot::create();
        slot->setTag(kSlotTag);
        slot->setScale(0.9f);
        slot->setPosition(x, 72);
        slot->setTouchPriority(-128);
        slot->setStandard(true);
        // Lets a drag that begins on a slot reach the table as well.
        slot->setSwallowsTouches(false);
        slot->displayItem(*drop.tpl);
        slot->setAmount(drop.count);
        slot->setClickHandler(bag::ItemSlot::Handler(shared::bind(&SignCell::clickIcon, this)));
        addChild(slot);
        x += 120;
    }
}

void SignCell::showState(std::uint8_t day) {
    const unsigned signedDays = dal::gSign->signedDays;
    const bool taken = day <= signedDays;
    // With signedDays at 3 and today unsigned, days 1 to 3 are taken, day 4 is next and days 5 to
    // 7 wait. Once signedToday is set, no row is next.
    const bool next = !taken && day == signedDays + 1 && !dal::gSign->signedToday;
    signButton->setVisible(!taken);
    // A waiting day keeps its button visible but disabled.
    signButton->setEnabled(next);
    takenMark->setVisible(taken);
    // A reused cell may still be running the animation from its former day, so it is stopped
    // before a new one can start.
    glow->stopAllActions();
    // The animation is started only for the next day, and the glow stays hidden if starting it
    // fails.
    glow->setVisible(next && runAnimationOn(glow, "effect/ui/qdtx.animate.plist", "effect/ui/qdtx", 0.2f, true));
    glow->setScaleX(0.98f);
}

void SignCell::clickGetReward(engine::Object*) {
    // One press signs once: the state reply's redraw sets the button again.
    signButton->setEnabled(false);
    dal::gSign->draw();
    playClickSound();
    scene::Monitor::promptShare(kSignShare);
}

void SignCell::clickIcon(engine::Object* sender) {
    auto* slot = dynamic_cast<bag::ItemSlot*>(sender);
    // A sender that is not a slot, or a slot with template id 0, shows no tip.
    if (!slot || slot->tplid == 0) return;
    if (bag::ItemTip* tip = bag::ItemTip::create(slot->tplid)) TipInfo::show(slot->background, tip, false, true);
}

}  // namespace ui::sign
