/*
 * Turns one arena log record into a line of localized text and shows it in a table cell. init
 * builds the icon, rule and empty label once; initWithDataIndex then replaces only the text, which
 * is what lets the table reuse a cell for another row. lineOf chooses between the defence and
 * attack wordings by the record's attacked flag.
 */
#include "ui/arena/LogCell.h"

#include <string>

#include "GameUtils.h"
#include "dal/Arena.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ArenaLogInfo.h"
#include "ui/FrameSprite.h"

namespace ui::arena {

namespace {

std::string text(const char* key) { return GameUtils::getLocalizedString(key); }

engine::Sprite* cornerSprite(const char* frame) {
    engine::Sprite* sprite = FrameSprite::create(frame);
    sprite->setAnchorPoint(engine::Point(0, 0));
    sprite->setPosition(0, 0);
    return sprite;
}

// A won defence is settled first and ignores ranking. After a loss, 0 and OutOfRanking have texts
// of their own, and other values are printed as a number: ranking 12 goes into arena_passive_lost.
std::string defenceOutcome(const entities::ArenaLogInfo& log) {
    if (log.won) return text("arena_passive_win");
    if (log.ranking == 0) return text("arena_passive_lost1");
    if (log.ranking == dal::Arena::OutOfRanking) return text("arena_passive_out");
    return GameUtils::formatLocalized("arena_passive_lost", "d", int(log.ranking));
}

std::string attackOutcome(const entities::ArenaLogInfo& log) {
    if (!log.won) return text("arena_accord_lost");
    if (log.ranking == 0) return text("arena_accord_win1");
    return GameUtils::formatLocalized("arena_accord_win", "d", int(log.ranking));
}

std::string lineOf(const entities::ArenaLogInfo& log) {
    if (log.attacked) return text("arena_passive") + " [" + log.name + "] " + defenceOutcome(log);
    return text("arena_accord") + " [" + log.name + "]" + attackOutcome(log);
}

}  // namespace

LogCell* LogCell::create() { return engine::createAutoreleased<LogCell>(); }

bool LogCell::init() {
    if (!engine::TableCell::init()) return false;
    icon = cornerSprite("ui/arena/arena_log_icon.png");
    addChild(icon);
    line = cornerSprite("ui/arena/line.png");
    addChild(line);
    textLabel = engine::Label::create("", "HelveticaNeue", 18, engine::Size(430, 0), engine::TextHAlignment::Left);
    textLabel->setAnchorPoint(engine::Point(0, 0));
    textLabel->setPosition(icon->getContentSize().width + 20, 3);
    addChild(textLabel);
    return true;
}

// The index must lie within the fight log; LogListPanel::cellAt checks this before calling.
void LogCell::initWithDataIndex(unsigned short index) {
    textLabel->setText(lineOf(dal::gArena->getArenaLogInfoByIndex(index)));
}

}  // namespace ui::arena
