/*
 * Draws one bounty offer and handles accepting, quickly finishing and dropping it. The cell stores
 * only the offer's index and looks the offer up in dal::gQuest for drawing and for each click, so
 * it holds no pointer that could go stale. setCellData fills the texts and lets the offer's state
 * decide which buttons show. Accepting and quick finishing share onMenuClick, which tells them
 * apart by the sender, while dropping and the VIP offer first ask through a confirm box whose
 * answer arrives in a callback.
 */
#include "ui/quest/RewardQuestCell.h"

#include <array>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "dal/Quest.h"
#include "dal/Vip.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/CDListInfo.h"
#include "entities/ItemTpl.h"
#include "entities/QuestInfo.h"
#include "entities/QuestTpl.h"
#include "entities/RewardQuestInfo.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/Scale9Button.h"
#include "ui/SpriteLoad.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/vip/VipWindow.h"

namespace ui::quest {

namespace {

constexpr std::uint32_t kQuickFinishPrivilege = 7;
// Appears only in the messages; whether quick finish is allowed depends on the privilege, so
// changing this number alone does not change who may use it.
constexpr int kQuickFinishVipLevel = 5;
// The reward loop compares template ids with these two constants to pick the gold and experience
// labels.
constexpr std::uint32_t kGoldItem = 1;
constexpr std::uint32_t kExperienceItem = 5;
constexpr std::array<engine::Rgb, 5> kQualityColours{
    engine::Rgb{255, 255, 255}, engine::Rgb{90, 255, 0}, engine::Rgb{0, 222, 255}, engine::Rgb{204, 48, 255},
    engine::Rgb{255, 150, 0}};

const char* text(const char* key) { return GameUtils::getLocalizedString(key); }

void toast(const std::string& message) { TipText::show(message, 30, 1.8f, 0.6f); }

// A missing bounty-accept record counts as 0, which also keeps the guild tip in onMenuClick from
// showing.
std::int32_t acceptsLeft() {
    const entities::CDListInfo* accepts = dal::gCDList->findCDList(entities::CDLIST_BOUNTY_ACCEPT);
    return accepts ? accepts->count : 0;
}

}  // namespace

RewardQuestCell* RewardQuestCell::createWithRewardQuestListIndex(std::uint8_t index) {
    return engine::createAutoreleased<RewardQuestCell>(index);
}

// Builds the controls once; setCellData can then be called again to show another offer in the same
// cell.
bool RewardQuestCell::initWithRewardQuestListIndex(std::uint8_t offerIndex) {
    if (!engine::TableCell::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    engine::Sprite* background = fixedSprite("ui/rewardquest/quest_bg.png");
    background->setAnchorPoint(engine::Point(0, 0));
    addChild(background);
    const engine::Size size = background->getContentSize();
    engine::Sprite* paper = fixedSprite("ui/rewardquest/paper_icon.png");
    paper->setPosition(20 + paper->getContentSize().width / 2, size.height / 2);
    addChild(paper);
    nameLabel = engine::Label::create("name", "HelveticaNeue", 18);
    addChild(nameLabel);
    descriptionLabel = engine::Label::create("dec", "HelveticaNeue", 16, engine::Size(280, 30), engine::TextHAlignment::Left);
    descriptionLabel->setAnchorPoint(engine::Point(0, 1));
    addChild(descriptionLabel);
    engine::Sprite* rewards = fixedSprite("ui/rewardquest/rewards.png");
    rewards->setPosition(430, 22);
    addChild(rewards);
    experienceLabel = rewardLabel("ui/common/icon_exp_n.png", 480);
    goldLabel = rewardLabel("ui/common/icon_gold_n.png", 600);
    dropButton = Button::create("ui/rewardquest/drop_quest.png", "ui/rewardquest/drop_quest.png",
                                shared::bind(&RewardQuestCell::clickDropQuest, this));
    // The alarm icon is optional: without its sprite the drop button is simply left plain.
    if (engine::Sprite* alarm = findSprite("ui/rewardquest/alarm_icon.png")) {
        alarm->setPositionX(-18);
        dropButton->addChild(alarm);
    }
    dropButton->setPosition(465, 47);
    addChild(dropButton);
    // Makes a fresh binding for each button; both lead to onMenuClick.
    const auto handler = [this] { return shared::bind(&RewardQuestCell::onMenuClick, this); };
    acceptButton = Scale9Button::create(text("btn.accept"), handler(), SCALE9_BUTTON_NORMAL);
    quickButton = Scale9Button::create(text("btn.finish.quick"), 130, handler(), SCALE9_BUTTON_NORMAL);
    // Has no handler and is disabled, as it serves only as a label for the finished state.
    finishedButton = Scale9Button::create(text("btn.finished"), SCALE9_BUTTON_NORMAL);
    finishedButton->setEnabled(false);
    // The three buttons lie on the same spot, which works because setCellData shows at most one of
    // them.
    for (Scale9Button* button : {acceptButton, quickButton, finishedButton}) {
        button->setPosition(785, size.height / 2);
        addChild(button);
    }
    setContentSize(size);
    // Must follow the creation of the labels and buttons, which it uses without null checks.
    setCellData(offerIndex);
    return true;
}

// Places an icon centred on x and starts the number at the icon's right edge, so an icon 30 wide
// at x 480 puts the label at 495. Returns the label so the caller can set the amount later.
engine::Label* RewardQuestCell::rewardLabel(const char* icon, float x) {
    engine::Sprite* sprite = fixedSprite(icon);
    sprite->setPosition(x, 20);
    addChild(sprite);
    engine::Label* label = leftLabel("0", "HelveticaNeue", 18, engine::Rgb{255, 255, 255});
    label->setPosition(x + sprite->getContentSize().width / 2, 20);
    addChild(label);
    return label;
}

// Run before the offer is examined, so an empty row shows no buttons left over from the offer
// drawn before.
void RewardQuestCell::hideControls() {
    acceptButton->setVisible(false);
    quickButton->setVisible(false);
    finishedButton->setVisible(false);
    dropButton->setVisible(false);
}

void RewardQuestCell::setCellData(std::uint8_t offerIndex) {
    index = offerIndex;
    const entities::RewardQuestInfo* offer = dal::gQuest->getRewardQuestInfoWithIdx(index);
    hideControls();
    if (!offer || !offer->tpl) {
        // An offer the tables lack keeps its place as an empty row.
        nameLabel->setText("");
        descriptionLabel->setText("");
        experienceLabel->setText("");
        goldLabel->setText("");
        return;
    }
    const entities::QuestTpl& tpl = *offer->tpl;
    nameLabel->setText(tpl.name);
    // Qualities count from 1, so quality 3 uses entry 2, the colour 0, 222, 255. A quality outside
    // 1 to 5 leaves the colour unchanged.
    if (offer->quality >= 1 && offer->quality <= kQualityColours.size()) nameLabel->setColor(kQualityColours[offer->quality - 1]);
    // An accepted quest supplies its own progress and target. Before acceptance there is no such
    // entry, so the line starts at 0 with the template's count, for example "Title (0/10)", and
    // later reads "Title (3/10)".
    const entities::QuestInfo* accepted = dal::gQuest->findQuestById(tpl.questId);
    const char* format = "%s (%u/%u)";
    char goal[512];
    // snprintf cuts a long title to fit the 512 bytes, including the terminating null.
    std::snprintf(goal, sizeof goal, format, tpl.bountyTitle.c_str(), accepted ? unsigned{accepted->progress} : 0u,
                  accepted ? unsigned{accepted->target} : tpl.count);
    descriptionLabel->setText(goal);
    // Placed after the text is set because the position depends on its width: a centred name 80
    // wide goes to x 140, so its left edge lines up with the description at 100.
    nameLabel->setPosition(nameLabel->getContentSize().width / 2 + 100, 45);
    descriptionLabel->setPosition(100, 30);
    const std::uint32_t level = dal::gCharacter->selfInfo.level;
    for (const entities::DropItem& drop : tpl.rewards) {
        if (!drop.tpl) continue;
        // The template's count is multiplied by the player's level and the offer's quality: a
        // count of 10 at level 20 and quality 3 shows 600. Rewards other than gold and experience
        // are not displayed.
        const std::string amount = std::to_string(drop.count * level * offer->quality);
        if (drop.tpl->tplid == kExperienceItem) experienceLabel->setText(amount);
        if (drop.tpl->tplid == kGoldItem) goldLabel->setText(amount);
    }
    acceptButton->setEnabled(true);
    quickButton->setEnabled(true);
    // State 1 shows accept, state 2 shows quick finish together with drop, and state 3 shows the
    // finished label. Any other state leaves the row without buttons.
    acceptButton->setVisible(offer->state == 1);
    quickButton->setVisible(offer->state == 2);
    dropButton->setVisible(offer->state == 2);
    finishedButton->setVisible(offer->state == 3);
}

// The offer is looked up again because it may have changed since the row was drawn. If it is gone,
// the click only makes its sound.
void RewardQuestCell::onMenuClick(engine::Object* sender) {
    const entities::RewardQuestInfo* offer = dal::gQuest->getRewardQuestInfoWithIdx(index);
    if (offer && offer->tpl) {
        if (sender == acceptButton) {
            dal::gQuest->csreceiveQuest(index);
            const bool guildless = dal::gCharacter->selfInfo.guildId == 0;
            // The tip appears only when the accept count is not zero, the quest rewards guild
            // donation and the player has no guild.
            if (acceptsLeft() != 0 && offer->tpl->getGuildDonateReward() != 0 && guildless) toast(text("quest.donate.tip1"));
        } else if (sender == quickButton) {
            quickFinish();
        }
    }
    playClickSound();
}

// Uses the offer without a null check, so it relies on onMenuClick having checked both offer and
// template just before. The privilege decides first. Without it, a player whose VIP is active only
// gets a message naming the level, while one whose VIP is not active is asked whether to open the
// VIP window.
void RewardQuestCell::quickFinish() {
    const entities::RewardQuestInfo* offer = dal::gQuest->getRewardQuestInfoWithIdx(index);
    if (dal::gVip->getPrivilege(static_cast<entities::VipPrivilegeType>(kQuickFinishPrivilege)) == 1) {
        dal::gQuest->csFinishQuest(offer->tpl->questId);
    } else if (dal::gCharacter->selfInfo.vipActive) {
        toast(GameUtils::formatLocalized("vip_level_open", "d", kQuickFinishVipLevel));
    } else {
        const std::string question = GameUtils::formatLocalized("open_vip_level_confirm", "d", kQuickFinishVipLevel);
        TipBox::confirm(question.c_str(), shared::bind_observer(&RewardQuestCell::confirmOpenVip, this, observer), true, 0, false);
    }
}

void RewardQuestCell::clickDropQuest(engine::Object*) {
    const entities::RewardQuestInfo* offer = dal::gQuest->getRewardQuestInfoWithIdx(index);
    // The quest id is kept at the moment of the click, so the later answer applies to the quest
    // the player was asked about even if this index holds another offer by then. 0 marks that
    // there was no offer.
    dropQuestId = offer && offer->tpl ? offer->tpl->questId : 0;
    TipBox::confirm(text("quest.drop.quest.confirm"), shared::bind_observer(&RewardQuestCell::onConfirmDropQuest, this, observer), true, 0, false);
}

// Drops nothing on any answer but confirm, or when no quest id was kept.
void RewardQuestCell::onConfirmDropQuest(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM && dropQuestId != 0) dal::gQuest->dropQuest(dropQuestId);
}

// Answer to the question asked in quickFinish; it opens the VIP window but does not finish the
// quest, so the player has to press quick finish again.
void RewardQuestCell::confirmOpenVip(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) vip::VipWindow::open();
}

}  // namespace ui::quest
