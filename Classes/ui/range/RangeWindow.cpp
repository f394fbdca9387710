/*
 * Shows three rankings in one table, with a button for each and a bottom line for the player's own
 * standing. Choosing a ranking goes through showKind, which stores the kind and asks dal::gRange
 * for its rows; the range event then runs onRefresh, which updates the headers, the bottom line
 * and the table. The numeric value of the kind, 1 to 3, links the button tags, the art table and
 * the widget arrays, so their order has to stay the same.
 */
#include "ui/range/RangeWindow.h"

#include <string>

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Range.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/bag/player/PlayerWindow.h"
#include "ui/guild/DetailWindow.h"
#include "ui/guild/GuildUtils.h"
#include "ui/range/PlayerCell.h"

namespace ui::range {

namespace {

// Place 99 is still shown as a number; from 100 on the player reads the same text as someone who
// is not ranked.
constexpr std::uint32_t kBestShownPlace = 99;

// What differs between the rankings. The headers are text keys for the last three columns, as the
// place column has the same title in all of them.
struct KindArt {
    const char* normal;
    const char* pressed;
    const char* ownCaption;
    const char* headers[3];
};

// Entry 0 belongs to kind 1, and so on, so lookups use kind - 1. A new kind needs its entry at the
// matching position and larger widget arrays.
const KindArt kKinds[] = {
    {"ui/range/btn_djph_n.png", "ui/range/btn_djph_p.png", "ui/range/guild_txt_dj.png",
     {"range_name_txt", "guild.player.profession", "guild.level"}},
    {"ui/range/btn_zdlph_n.png", "ui/range/btn_zdlph_p.png", "ui/range/range_txt_zdl.png",
     {"range_name_txt", "guild.player.profession", "guild.player.score"}},
    {"ui/range/btn_ghph_n.png", "ui/range/btn_ghph_p.png", "ui/range/guild_txt_jsd.png",
     {"guild.name", "guild.level", "guild.build"}},
};

// The build points come from the ranking rows, so a guild that is not found there counts as 0. A
// guild id of 0 means no guild, and a row found for it is ignored.
std::uint32_t ownGuildBuild() {
    if (!dal::gCharacter || !dal::gRange) return 0;
    const entities::GuildItem* row = dal::gRange->getRangeGuildItemByGuild(dal::gCharacter->selfInfo.guildId);
    return row && dal::gCharacter->selfInfo.guildId != 0 ? row->build : 0;
}

// Level and score come from the player's own data, so they are shown even when he is not in the
// ranking.
std::uint32_t ownValue(entities::RangeType kind) {
    if (!dal::gCharacter) return 0;
    if (kind == entities::RANGE_LEVEL) return dal::gCharacter->selfInfo.level;
    if (kind == entities::RANGE_SCORE) return dal::gCharacter->selfInfo.property.score;
    return ownGuildBuild();
}

}  // namespace

RangeWindow* RangeWindow::open() {
    return openWindow<RangeWindow>(AssetPacks{"range"});
}

RangeWindow* RangeWindow::create() { return engine::createAutoreleased<RangeWindow>(); }

bool RangeWindow::init() {
    if (!initFrame(WINDOW_RANGE, "ui/range/range_title.png")) return false;
    addKindButtons();
    addBottomLine();
    addHeader();
    addRows();
    return true;
}

void RangeWindow::addKindButtons() {
    LayoutBox* box = LayoutBox::create();
    for (unsigned i = 0; i < kindButtons.size(); ++i) {
        kindButtons[i] = Button::create(kKinds[i].normal, kKinds[i].pressed, kKinds[i].pressed,
                                        shared::bind(&RangeWindow::onMenuClick, this));
        // The tag is the kind itself, which lets onMenuClick cast it straight back.
        kindButtons[i]->setTag(static_cast<int>(i + 1));
        box->addChild(kindButtons[i], LAYOUT_ALIGN_CENTER, 0.0f);
    }
    box->layoutVertically(3);
    box->setPosition(-285, 110);
    addChild(box);
}

void RangeWindow::addBottomLine() {
    ownPlace_ = addOwnPlace();
    // The three captions and values lie on top of each other; onRefresh hides them all and shows
    // the pair of the current kind.
    for (unsigned i = 0; i < ownCaptions.size(); ++i) {
        ownCaptions[i] = FrameSprite::create(kKinds[i].ownCaption);
        ownCaptions[i]->setAnchorPoint(engine::Point(0, 0.5f));
        ownCaptions[i]->setPosition(50, kBottomY);
        addChild(ownCaptions[i]);
        ownValues[i] = label18("");
        ownValues[i]->setAnchorPoint(engine::Point(0, 0.5f));
        // Starts 10 to the right of the caption, whose width depends on its picture: a caption 80
        // wide puts the value at 50 + 80 + 10 = 140.
        ownValues[i]->setPosition(50 + ownCaptions[i]->getContentSize().width + 10, kBottomY);
        addChild(ownValues[i]);
    }
}

void RangeWindow::addHeader() {
    addHeaderBar();
    const float columns[] = {-107, 61, 198, 317};
    for (unsigned i = 0; i < headers.size(); ++i) {
        // Only the place column gets its title here; the others stay empty until onRefresh knows
        // the kind.
        headers[i] = label18(i == 0 ? GameUtils::getLocalizedString("range_mc_txt") : "");
        // The column offsets are shifted by 123, which gives x positions of 16, 184, 321 and 440.
        headers[i]->setPosition(123 + columns[i], 215);
        addChild(headers[i]);
    }
}

void RangeWindow::onEnter() {
    // A new observer for each showing, attached before showKind asks for rows, so that the handler
    // is already there when the answer arrives.
    enterObserver = std::make_unique<shared::AutoObserver>();
    if (dal::gRange) dal::gRange->rangeEvent.attach(shared::bind_observer(&RangeWindow::onRefresh, this, *enterObserver));
    BaseWindow::onEnter();
    // Each entry starts again with the level ranking, whichever one was open before.
    showKind(entities::RANGE_LEVEL);
}

void RangeWindow::onExit() {
    enterObserver.reset();
    BaseWindow::onExit();
}

Button* RangeWindow::getKindButton(entities::RangeType shown) const {
    // Kinds start at 1 and the array at 0. A value outside 1 to 3 gives null, so showKind then
    // leaves all the buttons enabled.
    return shown >= 1 && shown <= kindButtons.size() ? kindButtons[shown - 1] : nullptr;
}

void RangeWindow::showKind(entities::RangeType shown) {
    for (Button* button : kindButtons) button->setEnabled(true);
    kind = shown;
    // The chosen button is disabled, so the ranking on display cannot be requested again by
    // pressing it.
    if (Button* chosen = getKindButton(shown)) chosen->setEnabled(false);
    if (dal::gRange) dal::gRange->rangeFetch(kind);
}

void RangeWindow::onMenuClick(engine::Object* sender) {
    auto* button = static_cast<Button*>(sender);
    showKind(static_cast<entities::RangeType>(button->getTag()));
    playClickSound();
}

std::uint32_t RangeWindow::ownPlace(entities::RangeType shown) {
    if (!dal::gRange || !dal::gCharacter) return 0;
    const entities::PlayerPublicInfo& self = dal::gCharacter->selfInfo;
    if (shown == entities::RANGE_GUILD) {
        const auto& rows = dal::gRange->getRangeGuildItems();
        // The test for 0 keeps a player without a guild from matching a row whose guild id is also
        // 0.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (self.guildId != 0 && rows[i]->guildId == self.guildId) return static_cast<std::uint32_t>(i + 1);
        return 0;
    }
    // getRangeItem returns null past the last row, which ends the search. A match at i = 4 gives
    // place 5.
    for (std::uint32_t i = 0; const entities::RangeItem* row = dal::gRange->getRangeItem(shown, i); ++i)
        if (row->uid == self.uid) return i + 1;
    return 0;
}

void RangeWindow::onRefresh() {
    for (unsigned i = 0; i < ownCaptions.size(); ++i) {
        ownCaptions[i]->setVisible(false);
        ownValues[i]->setVisible(false);
    }
    const std::uint32_t place = ownPlace(kind);
    ownPlace_->setText(place != 0 && place <= kBestShownPlace ? std::to_string(place)
                                                              : GameUtils::getLocalizedString("range_not_exist"));
    // The kind is used as an index without a check here, so it has to be 1 to 3.
    const KindArt& art = kKinds[kind - 1];
    // Shifted by one because column 0 keeps its fixed title: the first text of the art goes to
    // headers[1].
    for (unsigned i = 0; i < 3; ++i) headers[i + 1]->setText(GameUtils::getLocalizedString(art.headers[i]));
    ownCaptions[kind - 1]->setVisible(true);
    ownValues[kind - 1]->setText(std::to_string(ownValue(kind)));
    ownValues[kind - 1]->setVisible(true);
    tableView->reloadData();
}

unsigned RangeWindow::rowCount() const {
    if (!dal::gRange) return 0;
    // Guild rows are kept in a list of their own; the two player rankings differ only in which
    // list is counted.
    if (kind == entities::RANGE_GUILD) return static_cast<unsigned>(dal::gRange->getRangeGuildItems().size());
    return static_cast<unsigned>(kind == entities::RANGE_LEVEL ? dal::gRange->levelRows.size()
                                                                : dal::gRange->scoreRows.size());
}

unsigned RangeWindow::cellCount(engine::TableView*) { return rowCount(); }

engine::TableCell* RangeWindow::cellAt(engine::TableView* table, unsigned index) {
    auto* cell = static_cast<PlayerCell*>(table->dequeueCell());
    if (cell) {
        cell->updataCell(kind, index);
        return cell;
    }
    return PlayerCell::create(kind, index);
}

void RangeWindow::cellTouched(engine::TableView*, engine::TableCell* touched) {
    engine::log("cell touched at index: %i", static_cast<int>(touched->getIndex()));
    // The cast holds because cellAt hands the table only PlayerCell rows.
    auto* cell = static_cast<PlayerCell*>(touched);
    // The kind is taken from the row, not from the window, because it was stored when the row was
    // filled and so tells which of the two ids applies.
    if (cell->getKind() == entities::RANGE_GUILD) {
        guild::DetailWindow::open(cell->getGuildId(), 0);
    } else {
        bag::player::PlayerWindow::open(cell->getPlayerId());
    }
}

}  // namespace ui::range
