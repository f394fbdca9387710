/*
 * Builds the guild battle's ranking screen and keeps it in step with the guild data. init lays out
 * the controls; onEnter then attaches the handlers and requests the guild ranking. A tab click
 * changes kind at once and sends a new request, while captions, own position and rows wait for
 * onRefresh. State and sign-up events both end in onStoryState, which hands over to StoryStart
 * once the battle has begun. The table callbacks read the list in dal::gGuild that matches kind,
 * so kind must be set before the table is reloaded.
 */
#include "ui/guild/story/RangeWindow.h"

#include <iterator>
#include <memory>
#include <string>

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Guild.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/bag/player/PlayerWindow.h"
#include "ui/guild/DetailWindow.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/GuildWindow.h"
#include "ui/guild/story/HistoryWindow.h"
#include "ui/guild/story/InspireTip.h"
#include "ui/guild/story/PlayerCell.h"
#include "ui/guild/story/StoryStart.h"

namespace ui::guild::story {

namespace {

// Shared centre of the left column: the tabs, the remark with its panel, and the state button.
constexpr float kLeftX = -285;
constexpr std::int32_t kSignupState = 2;
constexpr std::int32_t kRunningState = 4;

// One tab's two images and the captions for the three columns to the right of the place column.
struct TabArt {
    const char* normal;
    const char* pressed;
    const char* headers[3];
};

// Ordered by ranking kind, whose values start at 1: kind 2 uses kTabs[1]. getTab, onRefresh and
// onMenuClick all rely on this offset, so a reordered row needs the same change in the enum.
const TabArt kTabs[] = {
    {"ui/guild/story/tab_rang_guild_n.png", "ui/guild/story/tab_rang_guild_p.png",
     {"guild.name", "guild.level", "guild.build"}},
    {"ui/guild/story/tab_rang_personal_n.png", "ui/guild/story/tab_rang_personal_p.png",
     {"range_name_txt", "guild.player.profession", "guild.story.kills"}},
    {"ui/guild/story/tab_rang_all_personal_n.png", "ui/guild/story/tab_rang_all_personal_p.png",
     {"range_name_txt", "guild.name", "guild.story.kills"}},
};

// Gives 0 without guild data. A nonzero result therefore proves that dal::gGuild exists, which
// onStateClick relies on.
std::int32_t storyState() { return dal::gGuild ? dal::gGuild->m_storyState : 0; }

// A player whose member record cannot be found counts as an ordinary member.
bool isLeader() {
    const entities::GuildMember* self = GuildUtils::ownMember();
    return self && (self->duty == entities::GUILD_DUTY_CHAIR_MAN || self->duty == entities::GUILD_DUTY_VICE_CHAIR_MAN);
}

}  // namespace

RangeWindow* RangeWindow::open() {
    return openWindow<RangeWindow>(AssetPacks{"range"});
}

RangeWindow* RangeWindow::create() { return engine::createAutoreleased<RangeWindow>(); }

bool RangeWindow::init() {
    if (!initFrame(WINDOW_GUILD_STORY_RANGE, "ui/guild/story/story_title.png")) return false;
    // The order matters for drawing and for showStateButtons, which first runs inside
    // addRemarkAndState, before the inspire button is made.
    addTabs();
    addRemarkAndState();
    addOwnPosition();
    addHeaders();
    addInspireButton();
    addRows();
    return true;
}

void RangeWindow::addTabs() {
    LayoutBox* box = LayoutBox::create();
    for (unsigned i = 0; i < tabs.size(); ++i) {
        // The pressed image is passed twice because the chosen tab is the disabled one and should
        // keep its pressed look.
        tabs[i] = Button::create(kTabs[i].normal, kTabs[i].pressed, kTabs[i].pressed,
                                 Button::Handler(shared::bind(&RangeWindow::onMenuClick, this)));
        // An empty button stands in when the images give none, so selectTab can go through the
        // array without null checks.
        if (!tabs[i]) tabs[i] = Button::create();
        box->addChild(tabs[i], LAYOUT_ALIGN_CENTER, 0.0f);
    }
    box->layoutVertically(3);
    box->setPosition(kLeftX, 150);
    addChild(box);
    // Matches the initial kind, the guild ranking, which onEnter requests.
    tabs[0]->setEnabled(false);
}

void RangeWindow::addRemarkAndState() {
    engine::Sprite* panel = FrameSprite::create("ui/guild/story/remark_bg.png");
    panel->setPosition(kLeftX, -60);
    addChild(panel);
    engine::Label* remark = engine::Label::create(GameUtils::getLocalizedString("guild.story.signup.remark"), "HelveticaNeue",
                                                  20, engine::Size(200, 200), engine::TextHAlignment::Left);
    remark->setPosition(kLeftX, -60);
    addChild(remark);
    stateButton = Scale9Button::create(GameUtils::getLocalizedString("guild.story.state.signup"), 160,
                                       Scale9Button::Handler(shared::bind(&RangeWindow::onMenuClick, this)),
                                       SCALE9_BUTTON_NORMAL);
    stateButton->setPosition(kLeftX, -215);
    addChild(stateButton);
    showStateButtons();
}

void RangeWindow::addOwnPosition() {
    ownPosition = addOwnPlace();
    // Hidden until onRefresh has a position, or the not-ranked text, to put beside it.
    ownPlaceCaption->setVisible(false);
}

void RangeWindow::addHeaders() {
    addHeaderBar();
    // Over the rows' columns: the table starts 280 left of the bar's centre.
    const float columns[] = {-240, -130, 20, 160};
    // Captions for the time before the first answer. onRefresh replaces the last three and leaves
    // the place caption alone.
    const char* first[] = {"range_mc_txt", "range_name_txt", "guild.player.profession", "guild.level"};
    for (unsigned i = 0; i < headers.size(); ++i) {
        headers[i] = label18(GameUtils::getLocalizedString(first[i]));
        // The offsets count from the bar's centre at 123, so the place column lands at 123 - 240 =
        // -117 and the last one at 123 + 160 = 283.
        headers[i]->setPosition(123 + columns[i], 215);
        addChild(headers[i]);
    }
}

void RangeWindow::addInspireButton() {
    inspireButton = Scale9Button::create(GameUtils::getLocalizedString("btn.inspire"),
                                         Scale9Button::Handler(shared::bind(&RangeWindow::onMenuClick, this)),
                                         SCALE9_BUTTON_NORMAL);
    inspireButton->setPosition(310, kBottomY);
    // Visibility is decided here from the member's duty; showStateButtons changes just whether the
    // button is enabled.
    inspireButton->setVisible(isLeader());
    addChild(inspireButton);
}

void RangeWindow::onEnter() {
    BaseWindow::onEnter();
    observer = std::make_unique<shared::AutoObserver>();
    if (!dal::gGuild) return;
    // The handlers are attached before the request below, so its answer cannot arrive unobserved.
    dal::gGuild->guildStoryRankEvent.attach(shared::bind_observer(&RangeWindow::onRefresh, this, *observer));
    dal::gGuild->guildStoryStateEvent.attach(shared::bind_observer(&RangeWindow::onStoryState, this, *observer));
    dal::gGuild->guildStorySignupEvent.attach(shared::bind_observer(&RangeWindow::onSignup, this, *observer));
    kind = entities::GUILD_STORY_RANK_GUILD;
    dal::gGuild->guildStoryRankFetch(kind);
}

void RangeWindow::onExit() {
    observer.reset();
    BaseWindow::onExit();
}

void RangeWindow::closeWindow(bool) {
    // In the running state the guild window stays shut, because onStoryState closes this window
    // right after opening StoryStart, and a guild window would then cover it.
    const bool running = storyState() == kRunningState;
    BaseWindow::closeWindow(true);
    if (!running) GuildWindow::open();
}

Button* RangeWindow::getTab(entities::GuildStoryRankType tab) const {
    // Kind 1 maps to tabs[0] and kind 3 to tabs[2]; a kind outside 1 to 3 has no tab and gives
    // null.
    return tab >= 1 && tab <= tabs.size() ? tabs[tab - 1] : nullptr;
}

void RangeWindow::selectTab(entities::GuildStoryRankType tab) {
    kind = tab;
    // Disabling the chosen tab both marks it and stops a second click on it; the other two become
    // clickable again.
    for (Button* button : tabs) button->setEnabled(button != getTab(tab));
}

void RangeWindow::showStateButtons() {
    bool enabled = false;
    // getStoryIsEnable returns the caption and writes through the pointer whether the button may
    // be pressed, so it has to run before setEnabled.
    stateButton->setText(GuildUtils::sharedGuildUtils()->getStoryIsEnable(&enabled, static_cast<std::uint32_t>(storyState())).c_str());
    stateButton->setEnabled(enabled);
    // The null check serves the call from addRemarkAndState, when this button does not exist yet.
    // Inspiring is possible in the sign-up state alone.
    if (inspireButton) inspireButton->setEnabled(storyState() == kSignupState);
}

void RangeWindow::onRefresh(entities::GuildStoryRankType shown) {
    // Takes the kind from the event, since cellCount and cellAt read it during the reload below.
    kind = shown;
    showStateButtons();
    const std::uint16_t position = dal::gGuild ? dal::gGuild->getStoryGuildIdx(shown) : 0;
    // Position 0 means not ranked and shows a text in place of a number.
    ownPosition->setText(position != 0 ? std::to_string(position) : GameUtils::getLocalizedString("range_not_exist"));
    ownPlaceCaption->setVisible(true);
    // Column 0 keeps its place caption. For kind 3, headers[1] to headers[3] get the name, guild
    // and kills captions of kTabs[2].
    if (shown >= 1 && shown <= tabs.size())
        for (unsigned i = 0; i < 3; ++i) headers[i + 1]->setText(GameUtils::getLocalizedString(kTabs[shown - 1].headers[i]));
    tableView->reloadData();
}

void RangeWindow::onStoryState() {
    showStateButtons();
    // Both the running state and m_isStart are needed to move on; with one of them missing, just
    // the buttons are updated.
    if (!dal::gGuild || dal::gGuild->m_storyState != kRunningState || !dal::gGuild->m_isStart) return;
    StoryStart::open();
    closeWindow(true);
}

void RangeWindow::onSignup(std::uint8_t result) {
    static const char* const kTexts[] = {"guild.story.signup.success",  "guild.story.signup.finish",
                                         "guild.story.signup.exit",     "guild.story.signup.not.level",
                                         "guild.story.signup.not.enough", "guild.story.signup.arrears"};
    // The result is the index of its text, so 0 toasts success and 3 the level text. A result of 6
    // or more toasts nothing but still refreshes the state below.
    if (result < std::size(kTexts)) GuildUtils::toast(kTexts[result]);
    onStoryState();
}

void RangeWindow::onStateClick() {
    switch (storyState()) {
    // These three states open the history; a state without a case here, including 0 for no guild
    // data, does nothing.
    case 1: case 5: case 6: HistoryWindow::open(); break;
    case kSignupState:
        // Below level 33, or without character data, the request is not sent and the player gets a
        // toast. The guild needs no null check, because storyState returned 2.
        if (dal::gCharacter && dal::gCharacter->selfInfo.level >= kSignupLevel) {
            dal::gGuild->guildStorySignup();
        } else {
            GuildUtils::toast("guild.story.signup.level");
        }
        break;
    default: break;
    }
}

void RangeWindow::onMenuClick(engine::Object* sender) {
    if (sender == inspireButton) {
        // Leaves early, so the inspire button neither requests the ranking again nor plays the
        // click sound here.
        InspireTip::open();
        return;
    }
    if (sender == stateButton) {
        onStateClick();
    } else {
        for (unsigned i = 0; i < tabs.size(); ++i)
            if (sender == tabs[i]) selectTab(static_cast<entities::GuildStoryRankType>(i + 1));
    }
    // Runs for the tabs and the state button alike: a tab has just changed kind, while the state
    // button requests the current ranking again.
    if (dal::gGuild) dal::gGuild->guildStoryRankFetch(kind);
    playClickSound();
}

unsigned RangeWindow::cellCount(engine::TableView*) {
    // An empty table is shown when there is no guild data or kind has no list here.
    if (!dal::gGuild) return 0;
    switch (kind) {
    case entities::GUILD_STORY_RANK_GUILD: return static_cast<unsigned>(dal::gGuild->guildRanks.size());
    case entities::GUILD_STORY_RANK_PERSONAL: return static_cast<unsigned>(dal::gGuild->playerRanks.size());
    case entities::GUILD_STORY_RANK_ALL: return static_cast<unsigned>(dal::gGuild->allRanks.size());
    default: return 0;
    }
}

engine::TableCell* RangeWindow::cellAt(engine::TableView* table, unsigned index) {
    // The cast holds because this method supplies the table's cells and makes nothing but
    // PlayerCells.
    if (auto* cell = static_cast<PlayerCell*>(table->dequeueCell())) {
        cell->updataCell(kind, index);
        return cell;
    }
    return PlayerCell::create(kind, index);
}

void RangeWindow::cellTouched(engine::TableView*, engine::TableCell* touched) {
    auto* cell = static_cast<PlayerCell*>(touched);
    // Asks the cell for its kind, not the window: after a tab click the window's kind has already
    // changed while the old rows stay up until the answer comes.
    if (cell->getKind() == entities::GUILD_STORY_RANK_GUILD) {
        DetailWindow::open(cell->getGuildId(), 0);
    } else {
        bag::player::PlayerWindow::open(cell->getUid());
    }
}

}  // namespace ui::guild::story
