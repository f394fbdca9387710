/*
 * Builds one row of the daily list from an index into dal::gDaily->entries and leads from its go
 * button to the matching window. init creates the widgets and then calls updateCell, which runs
 * again when the row is given another index. updateCell also stores the entry's quest type, and
 * onMenuClick uses that to look up a minimum level and an opener in a fixed table. An accepted
 * click first runs the handler set by the owner, then the opener.
 */
#include "ui/quest/DailyCell.h"

#include <array>
#include <string>
#include <utility>

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Daily.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/QuestTpl.h"
#include "ui/Scale9Button.h"
#include "ui/SpriteLoad.h"
#include "ui/TipText.h"
#include "ui/arena/ArenaWindow.h"
#include "ui/friends/FriendWindow.h"
#include "ui/guild/GuildWindow.h"
#include "ui/horoscope/HoroscopeWindow.h"
#include "ui/maze/MazeWindow.h"
#include "ui/quest/QuestWindow.h"
#include "ui/quest/RewardQuestWindow.h"
#include "ui/slave/SlaveWindow.h"
#include "ui/story/StoryWindow.h"

namespace ui::quest {

namespace {

using Opener = void (*)();

struct DailyGoRow {
    std::uint32_t type;
    std::uint32_t level;
    Opener open;  // null: the quest window closes and nothing opens
};

void openGuild() { guild::GuildWindow::open(); }
void openHoroscope() { horoscope::HoroscopeWindow::open(); }
void openSlave() { slave::SlaveWindow::open(); }
void openQuests() { QuestWindow::open(); }
void openFriends() { friends::FriendWindow::open(friends::FRIEND_TAB_WORLD, 0); }
void openStory() { story::StoryWindow::open(0); }
void openArena() { arena::ArenaWindow::open(false); }
void openBountyHall() { RewardQuestWindow::open(); }
void openMaze() { maze::MazeWindow::open(); }

constexpr std::array<DailyGoRow, 17> kDailyGoTable{{
    {2, 26, openGuild},       {3, 26, openGuild},  {4, 30, openHoroscope}, {5, 32, openSlave},
    {6, 0, nullptr},          {7, 1, openQuests},  {8, 15, openFriends},   {9, 6, openStory},
    {10, 21, openArena},      {11, 24, openBountyHall}, {12, 6, openStory}, {13, 6, openStory},
    {14, 6, openStory},       {15, 18, nullptr},   {16, 28, openMaze},     {17, 28, openMaze},
    {18, 26, openGuild},
}};

// Stands for types not in the table, such as 1: level 0 passes the level check and the null opener
// opens nothing, so a click only runs the handler.
constexpr DailyGoRow kNoGoRow{0, 0, nullptr};

// Returns a reference into static storage, so the row can still be read after the cell that asked
// for it is destroyed.
const DailyGoRow& goRowOf(std::uint32_t type) {
    for (const DailyGoRow& row : kDailyGoTable)
        if (row.type == type) return row;
    return kNoGoRow;
}

constexpr engine::Rgb kWhite{255, 255, 255};
constexpr engine::Rgb kGreen{0, 255, 0};
constexpr engine::Rgb kGrey{166, 166, 166};

}  // namespace

DailyCell* DailyCell::create(unsigned index) {
    auto* cell = new DailyCell();
    if (!cell->init(index)) {
        delete cell;
        return nullptr;
    }
    return engine::autoreleased(cell);
}

// Needs background to exist, since half its height centres the label vertically; x is measured
// from the middle of the row.
engine::Label* DailyCell::addRowLabel(const char* words, const char* font, float x) {
    engine::Label* label = engine::Label::create(words, font, 20);
    label->setPosition(x, background->getContentSize().height / 2);
    addChild(label);
    return label;
}

bool DailyCell::init(unsigned index) {
    if (!engine::TableCell::init()) return false;
    background = fixedSprite("ui/quest/cell_bg.png");
    // Centres the background on x = 0, which is why the widgets' offsets run from -300 to 250.
    background->setAnchorPoint(engine::Point(0.5f, 0));
    addChild(background);
    setContentSize(background->getContentSize());
    explainLabel = addRowLabel("", "HelveticaNeue", -300);
    explainLabel->setAnchorPoint(engine::Point(0, 0.5f));
    progressLabel = addRowLabel("0 / 0", "HelveticaNeue", 20);
    scoreLabel = addRowLabel("+0", "HelveticaNeue", 120);
    goButton = Scale9Button::create(GameUtils::getLocalizedString("btn_txt_go"),
                                    Scale9Button::Handler(shared::bind(&DailyCell::onMenuClick, this)),
                                    SCALE9_BUTTON_NORMAL);
    goButton->setPosition(250, background->getContentSize().height / 2);
    addChild(goButton);
    updateCell(index);
    return true;
}

void DailyCell::onEnter() {
    engine::TableCell::onEnter();
    setAnchorPoint(engine::Point(0, 0));
    // Makes up for the centred layout: a row 600 wide, drawn from -300 to 300, is moved to cover 0
    // to 600.
    setPositionX(background->getContentSize().width / 2);
}

void DailyCell::updateCell(unsigned index) {
    const std::vector<entities::DailyTpl>& entries = dal::gDaily->entries;
    // An index past the end leaves the row as it was.
    if (index >= entries.size()) return;
    const entities::DailyTpl& entry = entries[index];
    questType = entry.questType;
    explainLabel->setText(entry.explain);
    progressLabel->setText(std::to_string(entry.progress) + " / " + std::to_string(entry.total));
    scoreLabel->setText("+" + std::to_string(entry.score));
    // Both outcomes set the colours and the button's visibility, because a reused row may still
    // show the other state. 3 of 5 gives white text, a grey score and a button; 5 of 5 gives green
    // text and no button.
    const bool finished = entry.progress >= entry.total;
    explainLabel->setColor(finished ? kGreen : kWhite);
    progressLabel->setColor(finished ? kGreen : kWhite);
    scoreLabel->setColor(finished ? kGreen : kGrey);
    goButton->setVisible(!finished);
}

void DailyCell::onMenuClick(engine::Object* sender) {
    if (sender != goButton) return;
    const DailyGoRow& row = goRowOf(questType);
    // Checked before the handler is moved out, so a refused click leaves the row usable. Type 10
    // needs level 21: at 20 the tip shows 21, at 21 the arena opens.
    if (dal::gCharacter->selfInfo.level < row.level) {
        TipText::showStandard(GameUtils::formatLocalized("horoscope_star_open", "d", static_cast<int>(row.level)));
        return;
    }
    // The handler closes the quest window and so destroys this row: nothing of it is read after.
    const shared::function<void()> handler = std::move(beforeOpen);
    if (handler) handler();
    if (row.open) row.open();
}

}  // namespace ui::quest
