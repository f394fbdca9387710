#include "CityGallery.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "SpriteFrameMgr.h"
#include "dal/AssetsLoader.h"
#include "dal/Building.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Guild.h"
#include "engine/Clock.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "entities/AssetsSectionInfo.h"
#include "entities/TemplateLoader.h"
#include "testing/JavaHandlers.h"
#include "testing/NodeQueries.h"
#include "testing/TempFolder.h"
#include "testing/TestClock.h"
#include "testing/WidgetHooks.h"
#include "ui/Button.h"
#include "ui/cdlist/CDListWindow.h"
#include "ui/guild/building/UpgradeWindow.h"
#include "ui/guild/story/HistoryWindow.h"
#include "ui/guild/story/InspireTip.h"
#include "ui/guild/story/RangeWindow.h"
#include "ui/impose/ImposeWindow.h"
#include "ui/tech/TechWindow.h"
#include "ui/tech/UpgradeBox.h"
#include "ui/updateresource/UpdateResourceWindow.h"
#include "ui/upgrade/UpgradeWindow.h"

namespace {

using engine::testing::TestClock;

// Sets the cool-down of one kind, replacing the row an earlier view left, so a kind keeps a single
// row. The new row goes to the end of the list, and its end time is the current time plus the
// given seconds; 0 means it ends now.
void cooldown(entities::CDListType kind, std::uint32_t seconds, std::int32_t left = 0, std::int32_t total = 0) {
    auto& list = dal::gCDList->cdLists;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->type != kind) continue;
        list.erase(it);
        // Leaving the loop at once is required, because erase has made the iterator invalid.
        break;
    }
    list.push_back({kind, seconds, left, total, engine::Clock::nowSeconds() + seconds});
}

void level(std::vector<const entities::BuildingTpl*>& rows, entities::BuildingType type, std::uint16_t at) {
    // A type and level with no template adds nothing, so the list never holds a null row.
    if (const entities::BuildingTpl* row = entities::gTemplate->findBuildingTpl(type, at)) rows.push_back(row);
}

// The sample city: four buildings, two technologies and a wallet.
void sampleCity() {
    dal::gCharacter->selfInfo.level = 30;
    dal::gCharacter->wallet = {5200, 0, 850, 120, 10};
    auto& buildings = dal::gBuilding->buildings;
    level(buildings, entities::BuildingType(0), 2);
    level(buildings, entities::BuildingType(1), 2);
    level(buildings, entities::BuildingType(2), 1);
    level(buildings, entities::BuildingType(3), 1);
    for (auto [type, at] : {std::pair{entities::TECHNOLOGY_GOLD, 1}, std::pair{entities::TECHNOLOGY_ARMY_HP, 2}})
        if (const auto* row = entities::gTemplate->findTechnologyTpl(type, static_cast<std::uint16_t>(at)))
            dal::gBuilding->technologies.push_back(row);
}

// An asset list of four sections whose files are all missing, checked at once.
void sampleSections(const std::string& save) {
    // The handler keeps its own copy of the path, because it stays registered after this
    // function's argument is gone.
    engine::testing::registerJavaHandler("com/orvik/kx/Device", "getResourceSaveDir", "()Ljava/lang/String;",
                                         [save](auto&) { return engine::JavaValue(save); });
    engine::testing::registerJavaHandler("com/orvik/kx/Device", "isWifi", "()Z",
                                         [](auto&) { return engine::JavaValue(true); });
    // The path is joined without a separator, so save must end in a slash: "res/" gives "res/tpl".
    std::filesystem::create_directories(save + "tpl");
    const char* mods[] = {"arena", "res30-70", "guild", "maze"};
    std::ofstream manifest(save + "tpl/assets.xml");
    manifest << "<assets>";
    for (int section = 1; section <= 4; ++section) manifest << "<section no='" << section << "' name='s'/>";
    // Each section gets one module with one file. The multiplication binds before the shift, so
    // the size is section times 40 MiB: 41943040 bytes for section 1 and 160 MiB for section 4,
    // which still fits an int.
    for (int section = 1; section <= 4; ++section)
        manifest << "<mod name='" << mods[section - 1] << "' section='" << section << "'><f s='" << (section * 40 << 20)
                 << "' h='aa'>/" << mods[section - 1] << ".png</f></mod>";
    manifest << "</assets>";
    // Closed before the loader runs, so the whole manifest is on disk when it is read.
    manifest.close();
    dal::AssetsLoader* loader = dal::AssetsLoader::getInstance();
    loader->checkAssets();
    for (int section = 1; section <= 4; ++section) {
        const std::string mod = mods[section - 1];
        // Hands in the result for each file directly, with the same path and size as in the
        // manifest, and the running number out of 4.
        loader->applyCheckReport({mod, "/" + mod + ".png", false, true, section * 40 << 20}, section, 4);
    }
}

// The guild battle's personal ranking of five and two past fights, at sign-up with three inspires.
void sampleGuildStory() {
    // Appends to the guild's lists without emptying them, so a second call in one session would
    // double the rows.
    dal::Guild* guild = dal::gGuild;
    guild->m_storyState = 2;
    guild->inspireCount = 3;
    const char* names[] = {"Ann", "Bob", "Cid", "Dee", "Eve"};
    for (std::uint16_t place = 0; place < 5; ++place) {
        auto row = std::make_unique<entities::GuildStoryPersonalRankItem>();
        row->uid = 100u + place;
        row->nickname = names[place];
        row->profession = static_cast<std::uint8_t>(1 + place % 3);
        row->vipLevel = place % 2;
        // Places 0 to 4 get 20, 17, 14, 11 and 8 kills, so the rows are already in ranking order.
        // Professions run 1, 2, 3, 1, 2 and the VIP level alternates between 0 and 1.
        row->kills = static_cast<std::uint16_t>(20 - 3 * place);
        guild->playerRanks.push_back(std::move(row));
    }
    // One fight won against Bob and one lost to Cid, so the history shows both outcomes.
    for (bool win : {true, false}) {
        auto fight = std::make_unique<entities::GuildStoryPersonalHistoryItem>();
        fight->win = win;
        fight->nickname = "Ann";
        fight->fightNickname = win ? "Bob" : "Cid";
        fight->fightGuildName = "Elk";
        guild->historyItems.push_back(std::move(fight));
    }
}

}  // namespace

CityGallery::CityGallery(std::string outputFolder) : screen(std::move(outputFolder)) {}

// Templates must be parsed before sampleCity, which looks up its buildings and technologies in
// them. At the end the screen is cleared before the loader, session and templates are destroyed.
bool CityGallery::writeAll() {
    if (!entities::TemplateLoader::getInstance()->parse()) return false;
    scene = screen.start();
    dal::FrontServer::getInstance();
    sampleCity();
    const bool ok = drawEach(*this, {&CityGallery::cooldownRows, &CityGallery::imposeWaiting, &CityGallery::technology, &CityGallery::upgrade, &CityGallery::guildStory, &CityGallery::guildUpgrade, &CityGallery::download});
    screen.clear();
    dal::AssetsLoader::destroyInstance();
    dal::FrontServer::destroyInstance();
    entities::TemplateLoader::destroyInstance();
    engine::log("gallery: %d city pictures in %s", screen.getWritten(), screen.getFolder().c_str());
    return ok;
}

bool CityGallery::cooldownRows() {
    // Mixes running and finished rows in one list: technology has half an hour left, the first
    // building queue five minutes, while tax and the second queue end at once. Tax also carries
    // its count, 2 of 5.
    cooldown(entities::CDLIST_TECHNOLOGY, 1800);
    cooldown(entities::CDLIST_TAX, 0, 2, 5);
    cooldown(entities::CDLIST_BUILDING1, 300);
    cooldown(entities::CDLIST_BUILDING2, 0);
    ui::cdlist::CDListWindow::open();
    return saveScreen("city_cooldown_rows");
}

bool CityGallery::imposeWaiting() {
    // Replaces the finished tax row from the cool-down list with one of ten minutes, keeping 2 of
    // 5, so that the window has something to wait for.
    cooldown(entities::CDLIST_TAX, 600, 2, 5);
    ui::impose::ImposeWindow::open();
    return saveScreen("city_impose_waiting");
}

bool CityGallery::technology() {
    ui::tech::TechWindow::open();
    bool ok = saveScreen("city_technology_grid");
    ui::tech::UpgradeBox::open(entities::TECHNOLOGY_GOLD, 1);  // at the institute's level: the plate
    return saveScreen("city_technology_box_plate") && ok;
}

bool CityGallery::upgrade() {
    // Both building queues are running for the first picture. Setting only the first to 0
    // afterwards frees one queue, while the second keeps its 600 seconds for the ready picture.
    cooldown(entities::CDLIST_BUILDING1, 30);
    cooldown(entities::CDLIST_BUILDING2, 600);
    ui::upgrade::UpgradeWindow::open(entities::BuildingType(0));
    bool ok = saveScreen("city_upgrade_busy");
    cooldown(entities::CDLIST_BUILDING1, 0);
    ui::upgrade::UpgradeWindow::open(entities::BuildingType(1));
    return saveScreen("city_upgrade_ready") && ok;
}

bool CityGallery::guildStory() {
    sampleGuildStory();
    // As the guild's hall leaves them, which the ranking is opened from: the inspire popup loads none.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_GUILD);
    ui::guild::story::RangeWindow* ranking = ui::guild::story::RangeWindow::open();
    if (!ranking) return false;
    // Passes the personal tab to the menu handler as a tap would, since the sample ranks fill only
    // the personal list.
    ranking->onMenuClick(ranking->getTab(entities::GUILD_STORY_RANK_PERSONAL));
    bool ok = saveScreen("guild_story_ranking");
    ui::guild::story::InspireTip::open();
    ok = saveScreen("guild_story_inspire") && ok;
    ui::guild::story::HistoryWindow::open();
    return saveScreen("guild_story_history") && ok;
}

// The hall of a level-2 guild whose funds pay its next level.
bool CityGallery::guildUpgrade() {
    // A reference into the shared guild service, so level and funds have to be set before the
    // window opens.
    entities::GuildInfo& info = dal::gGuild->guildInfo;
    info.level = 2;
    info.funds = 10000;
    if (!ui::guild::UpgradeWindow::open()) return false;
    return saveScreen("guild_upgrade");
}

bool CityGallery::download() {
    // Lives until the function returns, which keeps the manifest's folder in place while the
    // loader and window use it.
    engine::testing::TempFolder save;
    sampleSections(save.path() + "res/");
    entities::AssetsSectionInfo* second = dal::AssetsLoader::getInstance()->findSectionInfo(2);
    if (!second) return false;
    // Half-way through its bytes, as a running download would leave it (no worker runs here).
    second->bytesDownloaded = second->bytesTotal / 2;
    second->state = entities::AssetsSectionInfo::STATE_DOWNLOADING;
    ui::updateresource::UpdateResourceWindow::open();
    TestClock::runFrames(1);
    auto* window = engine::testing::findByType<ui::updateresource::UpdateResourceWindow>(scene);
    // The window is searched for in the scene after one frame has run. A missing window or a cell
    // that can't be tapped fails the picture.
    if (!window || !engine::testing::tapCell(window->getTable(), 1)) return false;
    // The result is held in a variable so the state can change after the save and before the
    // return.
    const bool ok = saveScreen("city_download_midway");
    second->state = entities::AssetsSectionInfo::STATE_PAUSED;  // nothing to stop at the end
    return ok;
}
