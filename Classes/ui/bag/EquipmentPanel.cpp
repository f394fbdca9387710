/*
 * Shows the player's own equipment with the head data, score, buffs and avatar. init() builds the
 * parts once, and bag and character updates both run onBagUpdate(), which fills them again from
 * the shared data. While setRefresh(false) holds the panel those updates are dropped, and
 * switching it on again makes up for them with a single redraw. Clicks lead on to an item's tip or
 * to the stamp and score windows.
 */
#include "ui/bag/EquipmentPanel.h"

#include "dal/Bag.h"
#include "dal/Character.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "scene/Monitor.h"
#include "ui/Button.h"
#include "ui/CharacterAvatar.h"
#include "ui/ClickSound.h"
#include "ui/LabelAlterInterval.h"
#include "ui/TipInfo.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/BagItemTip.h"
#include "ui/bag/BuffBar.h"
#include "ui/bag/EquipmentParts.h"
#include "ui/bag/ItemSlot.h"
#include "ui/scoreadvance/ScoreAdvanceWindow.h"
#include "ui/stonestamp/StoneStampWin.h"
#include "ui/vip/VipTag.h"

namespace ui::bag {

namespace {

// Both limits are exclusive: the stamp button first shows at level 45 and the score advice at
// level 23.
constexpr std::uint16_t StampAboveLevel = 44;
constexpr std::uint16_t AdviceAboveLevel = 22;
constexpr float ScoreBarY = -165;

const entities::PlayerPublicInfo& self() { return dal::gCharacter->selfInfo; }

}  // namespace

EquipmentPanel* EquipmentPanel::create() { return engine::createAutoreleased<EquipmentPanel>(); }

EquipmentPanel::~EquipmentPanel() = default;

bool EquipmentPanel::init() {
    if (!engine::Layer::init()) return false;
    // Taken before the first onBagUpdate(), so showScore() finds no difference and writes the
    // number at once instead of counting up from 0.
    score = self().property.score;
    refresh = true;
    addEquipmentBackground(*this);

    const EquipmentHead head = addEquipmentHead(*this);
    levelLabel = head.level;
    nicknameLabel = head.nickname;
    guildSprite = head.guildSprite;
    guildLabel = head.guild;
    vipTag = head.vipTag;

    stampButton = Button::create(bagSprite("ui/stamp/stamp_icon.png"), bagSprite("ui/stamp/stamp_icon.png"),
                                 Button::Handler(shared::bind_observer(&EquipmentPanel::onStampClick, this, autoObserver)));
    stampButton->setPosition(-90, 160);
    addChild(stampButton);

    scoreLabel = addScoreBar(*this, ScoreBarY);
    scoreAdviceButton = Button::create(
        bagSprite("ui/common/btn_up_n.png"), bagSprite("ui/common/btn_up_p.png"),
        Button::Handler(shared::bind_observer(&EquipmentPanel::onScoreAdvanceClick, this, autoObserver)));
    scoreAdviceButton->setAnchorPoint(engine::Point(0, 0.5f));
    addChild(scoreAdviceButton);

    addSlots();
    addDressButton(*this);
    buffBar = BuffBar::create();
    buffBar->setPosition(3, -202);
    addChild(buffBar);
    avatar = CharacterAvatar::createWithPublicInfo(self());
    // The avatar is optional: the panel works without one, and onBagUpdate() tests for it again.
    if (avatar) {
        avatar->setPositionY(-70);
        addChild(avatar);
    }
    dal::gBag->bagUpdateEvent.attach(shared::bind_observer(&EquipmentPanel::onBagUpdate, this, autoObserver));
    dal::gCharacter->infoUpdateEvent.attach(shared::bind_observer(&EquipmentPanel::onBagUpdate, this, autoObserver));
    // Has to stay behind everything above, because it uses the labels, buttons and slots without
    // null checks and returns at once unless refresh is set.
    onBagUpdate();
    return true;
}

void EquipmentPanel::addSlots() {
    const EquipSlots made = addEquipSlots(*this, [this] {
        return ClickableNode::Handler(shared::bind_observer(&EquipmentPanel::onSlotClick, this, autoObserver));
    });
    for (std::size_t i = 0; i < SlotCount; ++i) slots[i] = made[i];
}

ItemSlot* EquipmentPanel::getItemSlot(entities::EquipPositionType position) const { return slotAt(slots, position); }

// Only the change from held to free redraws; a repeated setRefresh(true) does nothing more.
// BagWindow::checkEquip() relies on this when it frees and holds the panel in one go to let a
// single redraw through.
void EquipmentPanel::setRefresh(bool on) {
    const bool wasHeld = !refresh;
    refresh = on;
    if (on && wasHeld) onBagUpdate();
}

void EquipmentPanel::showScore() {
    const std::uint32_t now = self().property.score;
    if (now == score) {
        scoreLabel->setText(unsignedText(now));
    } else {
        // A count still running is stopped first, or two actions would write to the same label.
        // The new one starts from the last target, not from the digits on screen: if 100 to 150 is
        // cut short by a score of 180, it runs from 150 to 180.
        scoreLabel->stopAllActions();
        scoreLabel->runAction(LabelAlterInterval::create(ScoreCountSeconds, static_cast<int>(score), static_cast<int>(now)));
        // Stored at once rather than at the end of the count, so an update that brings the same
        // score does not start the count again.
        score = now;
    }
}

void EquipmentPanel::onBagUpdate() {
    if (!refresh) return;
    showScore();
    // The button stands 2 to the right of the number, so its place is worked out again on each
    // update from the label's current width.
    scoreAdviceButton->setPosition(scoreLabel->getPositionX() + scoreLabel->getContentSize().width + 2,
                                   scoreLabel->getPositionY());
    scoreAdviceButton->setVisible(self().level > AdviceAboveLevel);
    stampButton->setVisible(self().level > StampAboveLevel);
    const EquipmentHead head{levelLabel, nicknameLabel, guildSprite, guildLabel, vipTag};
    showHead(head, self(), self().guildId != 0);
    // Steps through the enum by number, so the values from HEAD to MEDAL must have no gaps, and
    // each needs a slot, as the result of getItemSlot() is used unchecked. Positions with nothing
    // worn are cleared explicitly, or an item taken off would stay in the picture.
    for (std::uint32_t position = entities::EQUIP_POSITION_HEAD; position <= entities::EQUIP_POSITION_MEDAL; ++position) {
        const auto kind = static_cast<entities::EquipPositionType>(position);
        ItemSlot* slot = getItemSlot(kind);
        if (const entities::ItemEquipInfo* worn = dal::gBag->findEquipAtEquipPosition(kind)) {
            slot->displayItem(*worn, true);
        } else {
            slot->displayEmpty();
        }
    }
    if (avatar) avatar->updateWithPublicInfo(self());
}

void EquipmentPanel::onSlotClick(engine::Object* sender) {
    auto* slot = dynamic_cast<ItemSlot*>(sender);
    playClickSound();
    // Grid 0 means there is nothing to describe. The click sound has been played by then, so such
    // a slot still answers audibly.
    if (!slot || slot->grid == 0) return;
    // Looked up at the time of the click, because the bag may have changed since the slot was
    // drawn, above all while the panel is held.
    if (const entities::ItemInfo* item = dal::gBag->findItemByGrid(slot->grid)) {
        TipInfo::show(slot->background, BagItemTip::create(*item, true, true, &self()), true, true);
    }
}

void EquipmentPanel::onStampClick(engine::Object*) { stonestamp::StoneStampWin::open(); }

void EquipmentPanel::onScoreAdvanceClick(engine::Object*) {
    // This panel belongs to the bag window being closed, so no member is used from here on. A
    // score window that is already open is closed as well before a new one opens.
    scene::Monitor::getInstance()->closeWindowByType(WINDOW_BAG);
    scene::Monitor::getInstance()->closeWindowByType(WINDOW_SCORE_ADVANCE);
    scoreadvance::ScoreAdvanceWindow::open();
}

}  // namespace ui::bag
