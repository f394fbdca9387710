/*
 * Shows one application to the guild and sends the answer to it. updateCell copies the applicant's
 * facts into the labels and keeps just the uid, and the two buttons pass that uid to guildVerify,
 * so an answer still names the right applicant if the list has shifted since the row was drawn. A
 * uid of 0 means the row has no applicant, and the buttons then send nothing.
 */
#include "ui/guild/admin/ApprovalCell.h"

#include "GameUtils.h"
#include "dal/Guild.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/guild/GuildUtils.h"

namespace ui::guild {

namespace {

// Must match the row size that ApprovalWindow reports to the table.
const engine::Size kRowSize(723, 66);
const engine::Rgb kValueColour{200, 166, 130};

engine::Label* rowLabel(engine::Node* row, float x) {
    engine::Label* label = engine::Label::create("", "HelveticaNeue", 18);
    label->setPosition(x, kRowSize.height / 2);
    row->addChild(label);
    return label;
}

}  // namespace

ApprovalCell* ApprovalCell::create(unsigned index) {
    auto* cell = new ApprovalCell();
    if (!cell->initWithIndex(index)) {
        delete cell;
        return nullptr;
    }
    // From here the autorelease pool owns the cell; the failure path above has to delete it
    // itself.
    cell->autorelease();
    return cell;
}

bool ApprovalCell::initWithIndex(unsigned index) {
    if (!engine::TableCell::init()) return false;
    setContentSize(kRowSize);
    setBackground("ui/guild/cell_bg.png");
    vipIcon = FrameSprite::create("ui/common/vip_icon_list.png");
    vipIcon->setPosition(30, kRowSize.height / 2);
    addChild(vipIcon);
    nameLabel = rowLabel(this, 100);
    levelLabel = rowLabel(this, 215);
    levelLabel->setDimensions(engine::Size(240, 0));
    levelLabel->setColor(kValueColour);
    scoreLabel = rowLabel(this, 340);
    scoreLabel->setColor(kValueColour);
    agreeButton = Scale9Button::create(GameUtils::getLocalizedString("btn_txt_agree"), 70,
                                       shared::bind(&ApprovalCell::onAgree, this), SCALE9_BUTTON_NORMAL);
    agreeButton->setPosition(500, kRowSize.height / 2);
    addChild(agreeButton);
    ignoreButton = Scale9Button::create(GameUtils::getLocalizedString("btn_txt_igone"), 70,
                                        shared::bind(&ApprovalCell::onIgnore, this), SCALE9_BUTTON_NORMAL);
    ignoreButton->setPosition(644, kRowSize.height / 2);
    addChild(ignoreButton);
    // Comes last because updateCell writes to the icon and labels created above.
    updateCell(index);
    return true;
}

// Replaces the row's background, on creation and again whenever the highlight changes.
void ApprovalCell::setBackground(const char* frame) {
    engine::NineSlice* made = engine::NineSlice::createWithFrameName(frame);
    // Falls back to an empty slice when the frame is missing, so the row keeps a valid background
    // node.
    if (!made) made = engine::NineSlice::create();
    made->setPreferredSize(kRowSize);
    made->setAnchorPoint(engine::Point(0, 0.5f));
    made->setPosition(0, kRowSize.height / 2);
    // Null on the first call, from initWithIndex, when there is nothing to take away.
    if (background) removeChild(background, true);
    background = made;
    // Order -1 keeps a background swapped in later behind the labels and buttons, which were added
    // earlier.
    addChild(background, -1);
}

void ApprovalCell::updateCell(unsigned index) {
    if (!dal::gGuild || index >= dal::gGuild->verifyItems.size()) {
        engine::log("guild approvals: row %u is outside the list", index);
        // Clears the former applicant, so that a recycled row cannot answer for them.
        uid = 0;
        return;
    }
    const entities::GuildVerifyItem& item = *dal::gGuild->verifyItems[index];
    uid = item.uid;
    vipIcon->setVisible(item.vip);
    nameLabel->setText(item.nickname);
    // Level 12 reads "Lvl:12".
    levelLabel->setText("Lvl:" + std::to_string(item.level));
    scoreLabel->setText(std::to_string(item.value2));
}

void ApprovalCell::selectCell() { setBackground("ui/guild/cell_bg_select.png"); }

void ApprovalCell::unSelectCell() { setBackground("ui/guild/cell_bg.png"); }

void ApprovalCell::onAgree(engine::Object*) {
    // The second argument is the answer: 0 agrees, 1 ignores. The row stays as it is here;
    // ApprovalWindow reacts to the result event.
    if (dal::gGuild && uid != 0) dal::gGuild->guildVerify(uid, 0);
    playClickSound();
}

void ApprovalCell::onIgnore(engine::Object*) {
    if (dal::gGuild && uid != 0) dal::gGuild->guildVerify(uid, 1);
    playClickSound();
}

}  // namespace ui::guild
