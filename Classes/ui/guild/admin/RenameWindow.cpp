/*
 * Asks for a new guild name, checks it locally and hands it to the guild record. A press on
 * confirm runs onConfirm, which calls guildRename; the answer comes back through guildRenameEvent
 * to onRename as a result code, and only code 0 closes the window. The event is bound to an
 * observer that is made in onEnter and dropped in onExit, so init must have built the controls
 * before the window is entered.
 */
#include "ui/guild/admin/RenameWindow.h"

#include "GameUtils.h"
#include "dal/Guild.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "shared/StringUtils.h"
#include "ui/DiamondPrice.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/charge/ChargeWindow.h"
#include "ui/guild/GuildUtils.h"

namespace ui::guild {

namespace {

// Compared with std::string::size, so it counts bytes: "abc" leaves the button disabled and "abcd"
// enables it. One three-byte UTF-8 character is refused, while two of them make six bytes and
// pass.
constexpr std::size_t kLongestRefused = 3;

}  // namespace

RenameWindow* RenameWindow::open() { return openWindow<RenameWindow>(); }

RenameWindow* RenameWindow::create() { return engine::createAutoreleased<RenameWindow>(); }

bool RenameWindow::init() {
    if (!initWithBackground("ui/guild/rename_bg.png", true, 22, 46)) return false;
    GuildUtils::addTitle(this, "ui/guild/rename_title.png");
    engine::Sprite* caption = FrameSprite::create("ui/guild/rename_box_txt.png");
    caption->setPositionY(85);
    addChild(caption);
    nameBox = GuildUtils::createEditBox("ui/guild/create_name_bg.png", engine::Size(234, 43), "HelveticaNeue-Bold", 12, this);
    nameBox->setInputMode(engine::EditBoxInputMode::SingleLine);
    nameBox->setPlaceholder(GameUtils::getLocalizedString("guild.renamed.box.txt"));
    nameBox->setPositionY(45);
    addChild(nameBox);
    addText("guild.renamed.box.limit", 16, 0, engine::Rgb{255, 255, 0});
    addText("guild.renamed.remark", 16, -50, engine::Rgb{255, 0, 0});
    confirmButton = Scale9Button::create(GameUtils::getLocalizedString("btn.confirm"),
                                         shared::bind(&RenameWindow::onConfirm, this), SCALE9_BUTTON_NORMAL);
    confirmButton->setPosition(92, -142);
    addChild(confirmButton);
    cancelButton = Scale9Button::create(GameUtils::getLocalizedString("btn.cancel"),
                                        shared::bind(&RenameWindow::onCancel, this), SCALE9_BUTTON_NORMAL);
    cancelButton->setPosition(-92, -142);
    addChild(cancelButton);
    return true;
}

void RenameWindow::addText(const char* key, float size, float y, const engine::Rgb& colour) {
    engine::Label* label = engine::Label::create(GameUtils::getLocalizedString(key), "HelveticaNeue", size);
    label->setColor(colour);
    label->setPositionY(y);
    addChild(label);
}

void RenameWindow::onEnter() {
    GuildUtils::sharedGuildUtils()->registerWindow(this);
    // A new observer for each entry, so a window that leaves and enters again holds one
    // subscription rather than two. Without a guild record nothing is attached for this entry.
    enterObserver = std::make_unique<shared::AutoObserver>();
    if (dal::gGuild) dal::gGuild->guildRenameEvent.attach(shared::bind_observer(&RenameWindow::onRename, this, *enterObserver));
    BaseWindow::onEnter();
}

void RenameWindow::onExit() {
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    enterObserver.reset();
    BaseWindow::onExit();
}

void RenameWindow::editBoxTextChanged(engine::EditBox*, const std::string& text) {
    confirmButton->setEnabled(text.size() > kLongestRefused);
}

// Finishing the input sends nothing; the name is read when confirm is pressed.
void RenameWindow::editBoxReturn(engine::EditBox*) {}

// The first check that matches decides the outcome, so a player short of diamonds is offered the
// charge window before the name is looked at for emoji. The name reaches the guild record only
// after every check has passed.
void RenameWindow::onConfirm(engine::Object*) {
    const std::string name = nameBox->getText();
    if (name.empty()) {
        GuildUtils::toast("guild.create.name.empty");
    } else if (name.size() == 1) {
        GuildUtils::toast("guild.create.name.illegal");
    } else if (!hasDiamonds(kPrice)) {
        charge::ChargeWindow::offer();
    } else if (shared::isStringContainEmoji(name)) {
        GuildUtils::toast("guild.bad_name_emoji");
    } else if (dal::gGuild) {
        dal::gGuild->guildRename(name);
    }
}

void RenameWindow::onCancel(engine::Object*) { closeWindow(true); }

// Codes 1 to 3 show their toast and leave the window open, so the player can change the name and
// try again. Other non-zero codes are ignored without a message.
void RenameWindow::onRename(std::uint8_t result) {
    switch (result) {
    case 0:
        GuildUtils::toast("guild.renamed.success");
        closeWindow(true);
        break;
    case 1: GuildUtils::toast("guild.create.name.illegal"); break;
    case 2: GuildUtils::toast("diamond_not_enough_charge"); break;
    case 3: GuildUtils::toast("guild.create.named.exist"); break;
    default: break;
    }
}

}  // namespace ui::guild
