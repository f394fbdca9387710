/*
 * Lets the player type a guild notice and hands it to the guild service. Confirm only sends the
 * request: the window stays open until guildPlacardEvent brings the result to onPlacard, which
 * closes it on 0. The subscription and the entry in the guild window registry both last from
 * onEnter to onExit.
 */
#include "ui/guild/NoticeWindow.h"

#include "GameUtils.h"
#include "dal/Guild.h"
#include "engine/EditBox.h"
#include "engine/Sprite.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/guild/GuildUtils.h"

namespace ui::guild {

NoticeWindow* NoticeWindow::open() { return openWindow<NoticeWindow>(); }

NoticeWindow* NoticeWindow::create() { return engine::createAutoreleased<NoticeWindow>(); }

bool NoticeWindow::init() {
    if (!initWithBackground("ui/guild/notice_bg.png", true, 22, 46)) return false;
    GuildUtils::addTitle(this, "ui/guild/detail_title.png");
    // This sprite is never added to the window; it only lends its size to the edit box.
    engine::Sprite* sizing = FrameSprite::create("ui/guild/notice_txt.png");
    editBox = GuildUtils::createEditBox("ui/guild/btn_search_bg.png", sizing->getContentSize(), "HelveticaNeue-Bold", 25, this);
    editBox->setInputMode(engine::EditBoxInputMode::SingleLine);
    editBox->setPosition(0, 30);
    addChild(editBox);
    Scale9Button* confirm = Scale9Button::create(GameUtils::getLocalizedString("btn.confirm"),
                                                 shared::bind(&NoticeWindow::onConfirm, this), SCALE9_BUTTON_NORMAL);
    confirm->setPosition(-115, -135);
    addChild(confirm);
    Scale9Button* cancel = Scale9Button::create(GameUtils::getLocalizedString("btn.cancel"),
                                                shared::bind(&NoticeWindow::onCancel, this), SCALE9_BUTTON_NORMAL);
    cancel->setPosition(120, -135);
    addChild(cancel);
    return true;
}

void NoticeWindow::onEnter() {
    GuildUtils::sharedGuildUtils()->registerWindow(this);
    // Each entry gets a fresh observer, which onExit drops again.
    enterObserver = std::make_unique<shared::AutoObserver>();
    if (dal::gGuild) dal::gGuild->guildPlacardEvent.attach(shared::bind_observer(&NoticeWindow::onPlacard, this, *enterObserver));
    BaseWindow::onEnter();
}

void NoticeWindow::onExit() {
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    enterObserver.reset();
    BaseWindow::onExit();
}

// Finishing the input sends nothing; the notice goes out only through the confirm button.
void NoticeWindow::editBoxReturn(engine::EditBox*) {}

void NoticeWindow::onConfirm(engine::Object*) {
    // Only a text of length zero is refused; one made of spaces is sent.
    if (editBox->getText().empty()) {
        GuildUtils::toast("guild.notice.empty");
    } else if (dal::gGuild) {
        dal::gGuild->guildPlacardChange(editBox->getText());
    }
}

void NoticeWindow::onCancel(engine::Object*) { closeWindow(true); }

void NoticeWindow::onPlacard(std::uint8_t result) {
    // Any nonzero result is a failure. The window then stays open with the typed text, so the
    // player can try again.
    if (result != 0) {
        GuildUtils::toast("guild.notice.fail");
        return;
    }
    GuildUtils::toast("guild.notice.success");
    closeWindow(true);
}

}  // namespace ui::guild
