/*
 * Asks for the nickname of the member who is to take over the guild and passes it to the guild
 * record. The confirm button leads to onConfirm, which turns away an empty name and the player's
 * own, then calls guildTransfer. The answer arrives through guildTransferEvent in onTransfer,
 * which closes the window on success. The subscription lasts from onEnter to onExit.
 */
#include "ui/guild/admin/TransferWindow.h"

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Guild.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/guild/GuildUtils.h"

namespace ui::guild {

TransferWindow* TransferWindow::open() { return openWindow<TransferWindow>(); }

TransferWindow* TransferWindow::create() { return engine::createAutoreleased<TransferWindow>(); }

bool TransferWindow::init() {
    // A failed background ends init here, before any control exists, so nameBox and the buttons
    // stay null.
    if (!initWithBackground("ui/guild/transfer_bg.png", true, 22, 46)) return false;
    GuildUtils::addTitle(this, "ui/guild/transfer_title.png");
    engine::Sprite* caption = FrameSprite::create("ui/guild/transfer_box_txt.png");
    caption->setPositionY(40);
    addChild(caption);
    nameBox = GuildUtils::createEditBox("ui/guild/create_name_bg.png", engine::Size(234, 43), "HelveticaNeue-Bold", 12, this);
    nameBox->setInputMode(engine::EditBoxInputMode::SingleLine);
    nameBox->setPlaceholder(GameUtils::getLocalizedString("guild.transfer.box.txt"));
    addChild(nameBox);
    engine::Label* remark = engine::Label::create(GameUtils::getLocalizedString("guild.transfer.remark"), "HelveticaNeue", 18);
    remark->setDimensions(engine::Size(310, 0));
    remark->setColor(engine::Rgb{255, 0, 0});
    remark->setPositionY(-40);
    addChild(remark);
    confirmButton = Scale9Button::create(GameUtils::getLocalizedString("btn.confirm"),
                                         shared::bind(&TransferWindow::onConfirm, this), SCALE9_BUTTON_NORMAL);
    confirmButton->setPosition(92, -100);
    addChild(confirmButton);
    cancelButton = Scale9Button::create(GameUtils::getLocalizedString("btn.cancel"),
                                        shared::bind(&TransferWindow::onCancel, this), SCALE9_BUTTON_NORMAL);
    cancelButton->setPosition(-92, -100);
    addChild(cancelButton);
    return true;
}

void TransferWindow::onEnter() {
    GuildUtils::sharedGuildUtils()->registerWindow(this);
    // Made anew on each entry because onExit destroys it. It has to exist before the attach below,
    // which binds the handler to it.
    enterObserver = std::make_unique<shared::AutoObserver>();
    if (dal::gGuild)
        dal::gGuild->guildTransferEvent.attach(shared::bind_observer(&TransferWindow::onTransfer, this, *enterObserver));
    BaseWindow::onEnter();
}

void TransferWindow::onExit() {
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    enterObserver.reset();
    BaseWindow::onExit();
}

// Ending the input does not start a transfer; that takes a press on confirm.
void TransferWindow::editBoxReturn(engine::EditBox*) {}

// The comparison with the player's own nickname is exact, so "Anna" and "anna" count as different
// names. It is skipped when there is no character record. Whether the name belongs to a member is
// not checked here; a refusal shows up as a non-zero result in onTransfer.
void TransferWindow::onConfirm(engine::Object*) {
    const std::string name = nameBox->getText();
    if (name.empty()) {
        GuildUtils::toast("novice_input_tip1");
    } else if (dal::gCharacter && name == dal::gCharacter->selfInfo.nickname) {
        GuildUtils::toast("guild.transfer.no.myself");
    } else if (dal::gGuild) {
        dal::gGuild->guildTransfer(name);
    }
}

void TransferWindow::onCancel(engine::Object*) { closeWindow(true); }

// All non-zero codes share one failure toast and keep the window open with the typed name, ready
// for another try.
void TransferWindow::onTransfer(std::uint8_t result) {
    if (result != 0) {
        GuildUtils::toast("guild.transfer.failed");
        return;
    }
    GuildUtils::toast("guild.transfer.success");
    closeWindow(true);
}

}  // namespace ui::guild
