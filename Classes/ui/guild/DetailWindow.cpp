/*
 * Shows the facts of one guild and offers to apply to it. The id and list mode stored by
 * initWithDetail decide in refresh where the guild's row comes from: the ranking, the invitations
 * or the search results. A ranking guild that is not loaded is requested by id, and its row
 * arrives later through an event. Both paths end in resetData, which fills the labels and decides
 * whether the apply button may be used.
 */
#include "ui/guild/DetailWindow.h"

#include <algorithm>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/Guild.h"
#include "dal/Range.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/TextCut.h"
#include "ui/guild/GuildListTable.h"
#include "ui/guild/GuildUtils.h"

namespace ui::guild {

namespace {

// The comparison in mayApply refuses this level too, so 15 is the first level that may apply.
constexpr std::uint16_t kApplyLevel = 14;
constexpr std::size_t kBestShownPlace = 99;

// The result is a borrowed pointer into the list, which keeps ownership; it is valid only while
// that row remains there.
const entities::GuildItem* findIn(const std::vector<std::unique_ptr<entities::GuildItem>>& rows, std::uint32_t id) {
    auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row->guildId == id; });
    return found == rows.end() ? nullptr : found->get();
}

}  // namespace

DetailWindow* DetailWindow::open(std::uint32_t guildId, std::uint8_t mode) {
    return openWindow<DetailWindow>(&DetailWindow::initWithDetail, guildId, mode);
}

bool DetailWindow::initWithDetail(std::uint32_t id, std::uint8_t listMode) {
    // Stored before anything is built, because refresh reads both once the window is entered.
    guildId = id;
    mode = listMode;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_GUILD);
    if (!initWithBackground("ui/guild/upgrade_bg.png", true, 22, 46)) return false;
    GuildUtils::addTitle(this, "ui/guild/detail_title.png");
    nameLabel = addFact("ui/guild/guild_txt_gh.png", nullptr, -200, 110);
    placeLabel = addFact("ui/guild/guild_txt_ph.png", "ui/common/text_bg_1.png", 40, 110);
    chairmanLabel = addFact("ui/guild/guild_txt_hz.png", nullptr, -200, 75);
    levelLabel = addFact("ui/guild/guild_txt_dj.png", "ui/common/text_bg_1.png", 40, 75);
    membersLabel = addFact("ui/guild/guild_txt_cy.png", "ui/common/text_bg_2.png", -200, 40);
    buildLabel = addFact("ui/guild/guild_txt_jsd.png", "ui/common/text_bg_1.png", 40, 40);
    engine::Sprite* noticeCaption = FrameSprite::create("ui/guild/guild_txt_ghgg.png");
    noticeCaption->setPosition(-200, 5);
    addChild(noticeCaption);
    noticeLabel = engine::Label::create("", "HelveticaNeue", 18);
    noticeLabel->setDimensions(engine::Size(380, 105));
    noticeLabel->setHorizontalAlignment(engine::TextHAlignment::Left);
    noticeLabel->setAnchorPoint(engine::Point(0.5f, 1));
    noticeLabel->setPosition(0, -10);
    addChild(noticeLabel);
    applyButton = Button::create(FrameSprite::create("ui/guild/detail_btn_apply_n.png"),
                                 FrameSprite::create("ui/guild/detail_btn_apply_p.png"),
                                 FrameSprite::createGray("ui/guild/detail_btn_apply_n.png"),
                                 shared::bind(&DetailWindow::onApplyClick, this));
    applyButton->setPosition(0, -150);
    // Off until a row of the guild is shown: a search may still be on its way, or find nothing.
    applyButton->setEnabled(false);
    addChild(applyButton);
    return true;
}

// Places the value 10 units after the caption, whatever the caption's width: a caption 50 wide at
// x -200 puts the value at -140. A null plate means that the value gets no backing picture.
engine::Label* DetailWindow::addFact(const char* caption, const char* plate, float x, float y) {
    engine::Sprite* captionSprite = FrameSprite::create(caption);
    captionSprite->setAnchorPoint(engine::Point(0, 0.5f));
    captionSprite->setPosition(x, y);
    addChild(captionSprite);
    const float valueX = x + captionSprite->getContentSize().width + 10;
    // The plate is added before the value label so that the text is drawn on top of it.
    if (plate) {
        engine::Sprite* plateSprite = FrameSprite::create(plate);
        plateSprite->setAnchorPoint(engine::Point(0, 0.5f));
        plateSprite->setPosition(valueX, y);
        addChild(plateSprite);
    }
    engine::Label* value = engine::Label::create("", "HelveticaNeue", 18);
    value->setAnchorPoint(engine::Point(0, 0.5f));
    value->setPosition(valueX, y);
    addChild(value);
    return value;
}

void DetailWindow::onEnter() {
    GuildUtils::sharedGuildUtils()->registerWindow(this);
    BaseWindow::onEnter();
    // Data is loaded on entry rather than in initWithDetail, so the labels and button already
    // exist when resetData writes to them.
    refresh();
}

void DetailWindow::onExit() {
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    // The observer is created only when a ranking guild has to be searched for; in the other cases
    // this resets an empty pointer, which does nothing.
    enterObserver.reset();
    BaseWindow::onExit();
}

void DetailWindow::refresh() {
    if (mode == GuildListTable::kModeRanking) {
        const entities::GuildItem* row = dal::gRange ? dal::gRange->getRangeGuildItemByGuild(guildId) : nullptr;
        if (row) {
            resetData(row);
        } else if (dal::gGuild) {
            enterObserver = std::make_unique<shared::AutoObserver>();
            // The handler is attached before the search is sent, so it is in place for the answer.
            dal::gGuild->guildSearchByIdEvent.attach(shared::bind_observer(&DetailWindow::resetData, this, *enterObserver));
            dal::gGuild->guildSearch(guildId);
        }
        // Leaves before the shared resetData call below; otherwise a guild still being fetched
        // would at once be reported as not found.
        return;
    }
    const entities::GuildItem* row = nullptr;
    if (dal::gGuild && mode == GuildListTable::kModeInvitations) row = findIn(dal::gGuild->invitations, guildId);
    if (dal::gGuild && mode == GuildListTable::kModeSearch) row = findIn(dal::gGuild->searchResults, guildId);
    // The row is null when neither list contains the guild, and resetData turns that into a toast.
    resetData(row);
}

// The place is the position in the ranking list counted from one: index 0 gives "1" and index 98
// gives "99". A guild at index 99 or beyond gets the same text as one that is not ranked.
std::string DetailWindow::placeText(std::uint32_t id) {
    if (dal::gRange) {
        const auto& rows = dal::gRange->getRangeGuildItems();
        for (std::size_t i = 0; i < rows.size() && i < kBestShownPlace; ++i)
            if (rows[i]->guildId == id) return std::to_string(i + 1);
    }
    return GameUtils::getLocalizedString("range_not_exist");
}

bool DetailWindow::mayApply(const entities::GuildItem& row) const {
    if (!dal::gCharacter || dal::gCharacter->selfInfo.guildId != 0 || dal::gCharacter->selfInfo.level <= kApplyLevel)
        return false;
    // The applied flag is read in opposite ways: an invitation needs it set, while in the other
    // modes a set flag rules out applying again.
    return mode == GuildListTable::kModeInvitations ? row.applied != 0 : row.applied == 0;
}

void DetailWindow::resetData(const entities::GuildItem* row) {
    // Labels and button keep their current state here, so after a failed first lookup the button
    // remains disabled.
    if (!row) {
        GuildUtils::toast("guild.not.enough");
        return;
    }
    nameLabel->setText(row->name);
    chairmanLabel->setText(row->leaderNickname);
    levelLabel->setText(std::to_string(row->level));
    membersLabel->setText(std::to_string(row->memberCount));
    buildLabel->setText(std::to_string(row->build));
    // The four-space indent is added before cutting, so it counts towards kNoticeBytes.
    noticeLabel->setText(TextCut::head("    " + row->notice, kNoticeBytes));
    placeLabel->setText(placeText(row->guildId));
    // The button is enabled for the found row first and turned off again below if the character
    // may not apply.
    applyButton->setEnabled(true);
    if (!mayApply(*row)) {
        applyButton->setNormalImage(FrameSprite::createGray("ui/guild/detail_btn_apply_n.png"));
        applyButton->setEnabled(false);
    }
}

void DetailWindow::onApplyClick(engine::Object*) {
    if (dal::gGuild) dal::gGuild->guildApply(guildId);
    // Closes without waiting for an answer to the application, so the outcome is not shown in this
    // window.
    closeWindow(true);
}

}  // namespace ui::guild
