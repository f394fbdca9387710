/*
 * Builds one row of the rescue list and refills it when the table reuses it. initWithCell lays out
 * the fixed parts with empty labels and avatar buttons without pictures, then updateCell fills
 * them from the request at the given index in dal::gSlave->rescues. updateCell also stores both
 * uids, and clicks work from those rather than from the index.
 */
#include "ui/slave/HelpItemCell.h"

#include "dal/Slave.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/RescueItem.h"
#include "shared/function.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/bag/player/PlayerWindow.h"
#include "ui/slave/SlaveUtils.h"

namespace ui::slave {

namespace {

constexpr const char* kFont = "HelveticaNeue";

// The button takes one sprite for each state, so the same file is made into two separate nodes.
void showAvatar(Button* button, const entities::UserInfo& player) {
    const std::string file = SlaveUtils::avatarFile(player.profession, player.gender);
    button->setNormalImage(engine::Sprite::create(file));
    button->setSelectedImage(engine::Sprite::create(file));
}

}  // namespace

// A cell that fails to initialise is deleted here and null is returned; a finished one is
// autoreleased, so it lives on only if something retains it.
HelpItemCell* HelpItemCell::create(unsigned int index) {
    auto* cell = new HelpItemCell();
    if (!cell->initWithCell(index)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

Button* HelpItemCell::avatarAt(float x, float y) {
    engine::Sprite* head = FrameSprite::create("ui/slave/slave_head_bg.png");
    head->setPosition(x, y);
    addChild(head);
    Button* avatar = Button::create();
    // Both avatars and the rescue button share this handler, which tells them apart by comparing
    // the sender with the stored pointers.
    avatar->setClickHandler(shared::bind(&HelpItemCell::onMenuClick, this));
    avatar->setPosition(x, y);
    addChild(avatar);
    return avatar;
}

engine::Label* HelpItemCell::captioned(const char* caption, float x, float y) {
    engine::Sprite* sprite = FrameSprite::create(caption);
    sprite->setPosition(x, y);
    addChild(sprite);
    engine::Label* label = SlaveUtils::label("", kFont, 20);
    SlaveUtils::placeBeside(label, sprite, 20);
    addChild(label);
    return label;
}

bool HelpItemCell::initWithCell(unsigned int index) {
    if (!engine::TableCell::init()) return false;
    background = FrameSprite::create("ui/slave/help_cell_bg.png");
    background->setAnchorPoint(engine::Point(0.5f, 0));
    background->setPosition(0, 0);
    addChild(background);
    const float middle = background->getContentSize().height / 2;
    // Rows are measured from the background's height: at 136 the middle is 68, so row is 73 and
    // the three captions of the master sit at 103, 73 and 43.
    const float row = middle + 5;
    captiveAvatar = avatarAt(-335, row);
    captiveName = captioned("ui/slave/nickname.png", -240, row + 30);
    captiveLevel = captioned("ui/slave/level_txt.png", -240, row);
    masterAvatar = avatarAt(-60, row);
    masterName = captioned("ui/slave/nickname.png", 26, row + 30);
    masterLevel = captioned("ui/slave/level_txt.png", 26, row);
    masterGuild = captioned("ui/slave/guild_txt.png", 26, row - 30);
    rescueButton = Button::create("ui/slave/interact_btn_help_n.png", "ui/slave/interact_btn_help_p.png",
                                  shared::bind(&HelpItemCell::onMenuClick, this));
    rescueButton->setPosition(300, middle);
    addChild(rescueButton);
    updateCell(index);
    return true;
}

void HelpItemCell::updateCell(unsigned int index) {
    const auto& rescues = dal::gSlave->rescues;
    // An index past the end leaves the row as it was, uids included; a newly made cell then stays
    // blank with both uids at zero, yet still counts as created.
    if (index >= rescues.size()) return;
    const entities::RescueItem& rescue = *rescues[index];
    captiveUid = rescue.captive.uid;
    masterUid = rescue.master.uid;
    showAvatar(captiveAvatar, rescue.captive);
    showAvatar(masterAvatar, rescue.master);
    captiveName->setText(rescue.captive.nickname);
    captiveLevel->setText(std::to_string(rescue.captive.level));
    masterName->setText(rescue.master.nickname);
    masterLevel->setText(std::to_string(rescue.master.level));
    masterGuild->setText(rescue.master.guildName);
}

void HelpItemCell::onEnter() {
    engine::TableCell::onEnter();
    const engine::Size size = background->getContentSize();
    setContentSize(size);
    setAnchorPoint(engine::Point(0, 0));
    // The background is centred on the cell's own x origin, so half its width is added to bring
    // its left edge to where the cell was placed.
    setPositionX(getPositionX() + size.width / 2);
}

void HelpItemCell::onMenuClick(engine::Object* sender) {
    playClickSound();
    if (sender == rescueButton) {
        dal::gSlave->slaveRescue(captiveUid);
    } else if (sender == captiveAvatar) {
        bag::player::PlayerWindow::open(captiveUid);
    } else if (sender == masterAvatar) {
        bag::player::PlayerWindow::open(masterUid);
    }
}

}  // namespace ui::slave
