/*
 * Opens the story, maze and maze shop windows one after another over a session with loaded
 * templates and saves the screen after each. The windows read shared services, so writeAll
 * prepares those before drawing and destroys them afterwards.
 */
#include "CampaignGallery.h"

#include <utility>

#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "engine/Log.h"
#include "entities/TemplateLoader.h"
#include "testing/TestClock.h"
#include "ui/maze/MazeWindow.h"
#include "ui/maze/ShopWindow.h"
#include "ui/story/StoryWindow.h"

CampaignGallery::CampaignGallery(std::string outputFolder) : screen(std::move(outputFolder)) {}

bool CampaignGallery::writeAll() {
    if (!entities::TemplateLoader::getInstance()->parse()) return false;
    scene = screen.start();
    dal::FrontServer::getInstance();
    dal::gCharacter->selfInfo.level = 30;
    const bool ok = drawEach(*this, {&CampaignGallery::story, &CampaignGallery::maze});
    screen.clear();
    dal::FrontServer::destroyInstance();
    entities::TemplateLoader::destroyInstance();
    engine::log("gallery: %d campaign pictures in %s", screen.getWritten(), screen.getFolder().c_str());
    return ok;
}

bool CampaignGallery::story() {
    // A window that refuses to open fails the picture; otherwise one frame runs before the save.
    if (!ui::story::StoryWindow::open(0)) return false;
    engine::testing::TestClock::runFrames(1);
    return saveScreen("campaign_story");
}

bool CampaignGallery::maze() {
    if (!ui::maze::MazeWindow::open()) return false;
    engine::testing::TestClock::runFrames(1);
    bool ok = saveScreen("campaign_maze");
    // Returning here loses only the shop picture, as the maze one is already written.
    if (!ui::maze::ShopWindow::open(true)) return false;
    engine::testing::TestClock::runFrames(1);
    return saveScreen("campaign_maze_shop") && ok;
}
