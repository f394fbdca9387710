#include "ui/range/RangeWindow.h"

#include <string>

#include "dal/Character.h"
#include "dal/Range.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "ui/Button.h"
#include "ui/bag/player/PlayerWindow.h"
#include "ui/guild/DetailWindow.h"
#include "ui/guild/GuildFixture.h"
#include "ui/range/PlayerCell.h"

namespace {

using ui::range::PlayerCell;
using ui::range::RangeWindow;

// Rows of a ranking, highest first, with the player (uid 1001) or his guild (7) at `ownPlace`.
std::string rows(entities::RangeType kind, unsigned count, unsigned ownPlace) {
    std::string text;
    for (unsigned place = 1; place <= count; ++place) {
        const unsigned id = place == ownPlace ? (kind == entities::RANGE_GUILD ? 7 : 1001) : 5000 + place;
        const unsigned value = 100000 - place;
        if (!text.empty()) text += ",";
        if (kind == entities::RANGE_GUILD) {
            text += R"({"id": )" + std::to_string(id) + R"(, "name": "G)" + std::to_string(place) + R"(", "level": 3, "build": )" +
                    std::to_string(value) + "}";
        } else {
            text += R"({"uid": )" + std::to_string(id) + R"(, "nickname": "P)" + std::to_string(place) +
                    R"(", "profession": 2, ")" + (kind == entities::RANGE_LEVEL ? "level" : "score") +
                    R"(": )" + std::to_string(kind == entities::RANGE_LEVEL ? value % 60000 : value) + "}";
        }
    }
    return text;
}

class RangeWindowTest : public guildtest::GuildFixture {
protected:
    void deliverRows(entities::RangeType kind, unsigned count, unsigned ownPlace, unsigned stamp = 40) {
        deliver(R"({"message": "range_rows", "type": )" + std::to_string(kind) + R"(, "stamp": )" + std::to_string(stamp) +
                R"(, "rows": [)" + rows(kind, count, ownPlace) + "]}");
    }
    RangeWindow* openWindow() {
        RangeWindow* window = RangeWindow::open();
        EXPECT_NE(window, nullptr);
        deliver("");
        return window;
    }
    static void choose(RangeWindow* window, entities::RangeType kind) { window->onMenuClick(window->getKindButton(kind)); }
};

TEST_F(RangeWindowTest, EachKindShowsItsCaptionsItsOwnValueAndFetchesItsList) {
    dal::gCharacter->selfInfo.guildId = 7;
    dal::gCharacter->selfInfo.property.score = 4321;
    RangeWindow* window = nullptr;
    support::expectGoldenRequests(server, {{"opening fetches the level list", [&] { window = RangeWindow::open(); }, 2000,
                                            "00000000 01"}});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getWindowsType(), ui::WINDOW_RANGE);
    deliver("");
    support::expectGoldenRequests(server, {
        {"power", [&] { choose(window, entities::RANGE_SCORE); }, 2000, "00000000 02"},
        {"guild", [&] { choose(window, entities::RANGE_GUILD); }, 2000, "00000000 03"},
        {"level again, with its stamp", [&] { choose(window, entities::RANGE_LEVEL); }, 2000, "05000000 01"},
    });
    const struct {
        entities::RangeType kind;
        const char* headers[3];
        std::string own;
    } cases[] = {
        {entities::RANGE_LEVEL, {"range_name_txt", "guild.player.profession", "guild.level"}, "30"},
        {entities::RANGE_SCORE, {"range_name_txt", "guild.player.profession", "guild.player.score"}, "4321"},
        {entities::RANGE_GUILD, {"guild.name", "guild.level", "guild.build"}, std::to_string(100000 - 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        choose(window, c.kind);
        deliver("");
        if (c.kind == entities::RANGE_GUILD) deliverRows(entities::RANGE_GUILD, 3, 2);
        EXPECT_FALSE(window->getKindButton(c.kind)->isEnabled()) << "the chosen kind shows pressed";
        for (unsigned i = 0; i < 3; ++i) EXPECT_EQ(window->getHeaderLabel(i + 1)->getText(), localized(c.headers[i]));
        for (auto kind : {entities::RANGE_LEVEL, entities::RANGE_SCORE, entities::RANGE_GUILD})
            EXPECT_EQ(window->getOwnValueLabel(kind)->isVisible(), kind == c.kind);
        EXPECT_EQ(window->getOwnValueLabel(c.kind)->getText(), c.own);
    }
}

TEST_F(RangeWindowTest, OwnPlaceNinetyNineShowsAndAHundredIsUnranked) {
    dal::gCharacter->selfInfo.guildId = 7;
    RangeWindow* window = openWindow();
    const struct {
        entities::RangeType kind;
        unsigned place;
        std::string shown;
    } cases[] = {{entities::RANGE_LEVEL, 99, "99"},
                 {entities::RANGE_LEVEL, 100, localized("range_not_exist")},
                 {entities::RANGE_SCORE, 1, "1"},
                 {entities::RANGE_GUILD, 99, "99"},
                 {entities::RANGE_GUILD, 100, localized("range_not_exist")},
                 {entities::RANGE_GUILD, 0, localized("range_not_exist")}};
    unsigned stamp = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        choose(window, c.kind);
        deliver("");
        deliverRows(c.kind, 120, c.place, ++stamp);
        EXPECT_EQ(window->getOwnPlaceLabel()->getText(), c.shown);
        EXPECT_EQ(window->cellCount(window->getTableView()), 120u);
    }
}

TEST_F(RangeWindowTest, APlayerWithoutAGuildHasNoBuildPoints) {
    RangeWindow* window = openWindow();
    choose(window, entities::RANGE_GUILD);
    deliver("");
    deliverRows(entities::RANGE_GUILD, 5, 0);
    EXPECT_EQ(window->getOwnValueLabel(entities::RANGE_GUILD)->getText(), "0");
    EXPECT_EQ(window->getOwnPlaceLabel()->getText(), localized("range_not_exist"));
}

TEST_F(RangeWindowTest, RowsShowMedalsThenDigitsAndTheLevelLabelMovesBack) {
    RangeWindow* window = openWindow();
    deliverRows(entities::RANGE_LEVEL, 5, 0);
    deliverRows(entities::RANGE_GUILD, 5, 0);
    for (unsigned index = 0; index < 3; ++index) {
        PlayerCell* cell = PlayerCell::create(entities::RANGE_LEVEL, index);
        ASSERT_NE(cell->getRankPicture(), nullptr);
        EXPECT_TRUE(cell->getRankPicture()->isVisible());
        EXPECT_EQ(cell->getRankDigits(), nullptr);
    }
    PlayerCell* fourth = PlayerCell::create(entities::RANGE_LEVEL, 3);
    ASSERT_NE(fourth->getRankDigits(), nullptr);
    EXPECT_EQ(fourth->getRankDigits()->getText(), "4");
    EXPECT_FALSE(fourth->getRankPicture() && fourth->getRankPicture()->isVisible());

    PlayerCell* cell = PlayerCell::create(entities::RANGE_GUILD, 0);
    EXPECT_FLOAT_EQ(cell->getLevelLabel()->getPositionX(), PlayerCell::kGuildLevelX);
    EXPECT_EQ(cell->getNameLabel()->getText(), "G1");
    EXPECT_EQ(cell->getScoreLabel()->getText(), "99999");
    EXPECT_FALSE(cell->getProfessionLabel()->isVisible());
    cell->updataCell(entities::RANGE_LEVEL, 0);
    EXPECT_FLOAT_EQ(cell->getLevelLabel()->getPositionX(), PlayerCell::kLevelX);
    EXPECT_EQ(cell->getNameLabel()->getText(), "P1");
    EXPECT_TRUE(cell->getProfessionLabel()->isVisible());
    EXPECT_FALSE(cell->getScoreLabel()->isVisible());
    (void)window;
}

TEST_F(RangeWindowTest, ARowOpensThePlayerOrTheGuildDetail) {
    RangeWindow* window = openWindow();
    deliverRows(entities::RANGE_LEVEL, 3, 0);
    PlayerCell* player = PlayerCell::create(entities::RANGE_LEVEL, 1);
    window->cellTouched(window->getTableView(), player);
    EXPECT_TRUE(support::loggedStartingWith("cell touched at index: "));
    deliver("");
    EXPECT_NE(first<ui::bag::player::PlayerWindow>(), nullptr);

    choose(window, entities::RANGE_GUILD);
    deliver("");
    deliverRows(entities::RANGE_GUILD, 3, 0);
    window->cellTouched(window->getTableView(), PlayerCell::create(entities::RANGE_GUILD, 2));
    ui::guild::DetailWindow* detail = first<ui::guild::DetailWindow>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getNameLabel()->getText(), "G3");
    EXPECT_EQ(detail->getPlaceLabel()->getText(), "3");
}

}  // namespace
