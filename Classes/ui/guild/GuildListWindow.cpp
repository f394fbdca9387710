/*
 * Runs the window in which a player without a guild looks through guilds, searches, applies or
 * goes on to create one. Its buttons share one click handler, which sets the list mode and either
 * reloads the table at once or, for a search, sends a request whose results the table picks up
 * itself. Entering the window binds the data events, asks for the ranking and then acts as if the
 * button for all guilds had been clicked. When the player's guild id becomes nonzero, the window
 * gives way to the guild's own window.
 */
#include "ui/guild/GuildListWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/Guild.h"
#include "dal/Range.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/guild/CreateGuildWindow.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/GuildListTable.h"
#include "ui/guild/GuildUtils.h"

namespace ui::guild {

namespace {

// Compared with <=, so level 14 is still too low and level 15 is the first that passes.
constexpr std::uint16_t kJoinLevel = 14;
constexpr float kTopRowY = 215;

// Level 0 stands for a missing character, which fails both level checks in this window.
std::uint16_t characterLevel() { return dal::gCharacter ? dal::gCharacter->selfInfo.level : 0; }

}  // namespace

GuildListWindow* GuildListWindow::open() { return openWindow<GuildListWindow>(); }

GuildListWindow* GuildListWindow::create() { return engine::createAutoreleased<GuildListWindow>(); }

bool GuildListWindow::init() {
    // The sprite frames are registered first because the title and the children made below are
    // looked up by frame name.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    if (!initWithTitle("ui/guild/guild_title.png", nullptr, 0, nullptr)) return false;
    addTopRow();
    table = GuildListTable::create();
    table->setPositionY(-10);
    addChild(table);
    createButton = Button::create(FrameSprite::create("ui/guild/btn_create_confirm_n.png"),
                                  FrameSprite::create("ui/guild/btn_create_confirm_p.png"),
                                  shared::bind(&GuildListWindow::onMenuClick, this));
    createButton->setPosition(0, -235);
    addChild(createButton);
    return true;
}

void GuildListWindow::addTopRow() {
    searchBox = GuildUtils::createEditBox("ui/guild/btn_search_bg.png", engine::Size(), "HelveticaNeue-Bold", 10, this);
    searchBox->setPosition(-300, kTopRowY);
    addChild(searchBox);
    placeholder = engine::Label::create(GameUtils::getLocalizedString("guild.search.txt"), "HelveticaNeue", 18);
    placeholder->setPosition(-300, kTopRowY);
    addChild(placeholder);
    searchButton = Scale9Button::create(GameUtils::getLocalizedString("btn_txt_search"), 70, shared::bind(&GuildListWindow::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    searchButton->setPosition(-140, kTopRowY);
    addChild(searchButton);
    allButton = Scale9Button::create(GameUtils::getLocalizedString("guild_btn_txt_all"), 90, shared::bind(&GuildListWindow::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    allButton->setPosition(150, kTopRowY);
    addChild(allButton);
    invitationsButton = Scale9Button::create(GameUtils::getLocalizedString("guild_btn_txt_invite_apply"), 150, shared::bind(&GuildListWindow::onMenuClick, this),
                                             SCALE9_BUTTON_NORMAL);
    invitationsButton->setPosition(300, kTopRowY);
    addChild(invitationsButton);
    engine::Sprite* badge = FrameSprite::create("ui/common/notice_bg.png");
    badge->setPosition(-75, 20);
    invitationsButton->addChild(badge);
    // The "0" is only a start value; onRefresh writes the real number of invitations on each entry
    // and list event.
    badgeLabel = engine::Label::create("0", "HelveticaNeue-Bold", 14);
    badgeLabel->setPosition(-75, 20);
    invitationsButton->addChild(badgeLabel);
}

void GuildListWindow::onEnter() {
    BigWindow::onEnter();
    enterObserver = std::make_unique<shared::AutoObserver>();
    const shared::AutoObserver& bound = *enterObserver;
    if (dal::gGuild) {
        dal::gGuild->guildApplyEvent.attach(shared::bind_observer(&GuildListWindow::onGuildApply, this, bound));
        dal::gGuild->guildInviteListEvent.attach(shared::bind_observer(&GuildListWindow::onRefresh, this, bound));
    }
    if (dal::gCharacter)
        dal::gCharacter->guildIdEvent.attach(shared::bind_observer(&GuildListWindow::onAngreeApply, this, bound));
    // The observer is attached before the fetch, so the answer can't arrive with nobody listening.
    if (dal::gRange) {
        dal::gRange->rangeEvent.attach(shared::bind_observer(&GuildListWindow::onRangeGuildList, this, bound));
        dal::gRange->rangeFetch(entities::RANGE_GUILD);
    }
    onRefresh();
    // Goes through the normal click path, which selects the ranking, clears the search text and
    // also plays the click sound.
    onMenuClick(allButton);
}

void GuildListWindow::onEnterTransitionFinished() {
    BigWindow::onEnterTransitionFinished();
    // The flag allows one count per stay on screen. If the window exits before its transition has
    // finished, nothing was counted and onExit takes nothing off, so the shared counter stays
    // balanced.
    if (holdsHomeFlag) return;
    holdsHomeFlag = true;
    GuildUtils::listOrHomeEntered();
}

void GuildListWindow::onExit() {
    enterObserver.reset();
    if (holdsHomeFlag) GuildUtils::listOrHomeExited();
    holdsHomeFlag = false;
    BigWindow::onExit();
}

// The argument is ignored: the base class gets true whatever the caller passes.
void GuildListWindow::closeWindow(bool) { BigWindow::closeWindow(true); }

void GuildListWindow::editBoxEditingDidBegin(engine::EditBox*) { placeholder->setText(""); }

void GuildListWindow::editBoxEditingDidEnd(engine::EditBox* box) {
    if (box->getText().empty()) placeholder->setText(GameUtils::getLocalizedString("guild.search.txt"));
}

void GuildListWindow::editBoxReturn(engine::EditBox*) {}

// Sets the mode here and in the table together, then drops any search text, since the list on view
// no longer comes from a search.
void GuildListWindow::showMode(std::uint8_t listMode) {
    mode = listMode;
    table->refresh(mode);
    searchBox->setText("");
}

void GuildListWindow::onMenuClick(engine::Object* sender) {
    if (sender == searchButton) {
        const std::string text = searchBox->getText();
        if (text.empty()) {
            GuildUtils::toast("guild.search.txt");
        } else {
            // Only the window's mode changes now; the table follows in its own searchRefresh when
            // the results arrive. An empty text leaves the mode as it was.
            mode = GuildListTable::kModeSearch;
            if (dal::gGuild) dal::gGuild->guildSearch(text);
        }
    } else if (sender == allButton) {
        showMode(GuildListTable::kModeRanking);
    } else if (sender == invitationsButton) {
        showMode(GuildListTable::kModeInvitations);
    } else if (sender == createButton) {
        // The limit itself is not enough: at level 25 the toast appears, at level 26 the create
        // window opens.
        if (characterLevel() > kCreateListLevel) {
            CreateGuildWindow::open();
        } else {
            GuildUtils::toast("guild.create.not.level");
        }
    }
    playClickSound();
}

void GuildListWindow::onRefresh() {
    const long count = dal::gGuild ? static_cast<long>(dal::gGuild->invitations.size()) : 0;
    badgeLabel->setText(std::to_string(count));
    table->refresh(mode);
}

// Puts window and table back on the ranking when its data arrives, even if another list was chosen
// meanwhile. The search text is left alone, unlike in showMode.
void GuildListWindow::onRangeGuildList() {
    mode = GuildListTable::kModeRanking;
    table->refresh(mode);
}

// Result 0 is success and the only one that reloads the table, so that the rows reflect the new
// application. Results 1 to 3 just tell the player why it failed: the guild is full, the waiting
// time after quitting still runs, or the guild is dissolved. Other values are ignored.
void GuildListWindow::onGuildApply(std::uint8_t result) {
    switch (result) {
    case 0:
        GuildUtils::toast("guild.apply.success");
        table->refresh(mode);
        break;
    case 1: GuildUtils::toast("guild.apply.peoples.full"); break;
    case 2:
        GuildUtils::toastText(GuildUtils::sharedGuildUtils()->quitTimeFormat(
            static_cast<std::uint64_t>(dal::gGuild ? dal::gGuild->rejoinTime : 0)));
        break;
    case 3: GuildUtils::toast("guild.dissolve"); break;
    default: break;
    }
}

void GuildListWindow::onAngreeApply(std::uint32_t guildId) {
    // A guild id of 0 means no guild, so leaving or lacking one doesn't open the guild window.
    if (characterLevel() <= kJoinLevel || guildId == 0) return;
    GuildInfoWindow::open();
    closeWindow(true);
}

}  // namespace ui::guild
