/*
 * Builds the ranking window for one maze kind and asks for its data. The kind given to open
 * reaches initWithMazeType, which lays out the title, the column header and a list panel made for
 * the same kind, and then sends the ranking request. No rows are filled in here; the window's part
 * ends with that request.
 */
#include "ui/maze/RankingWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Maze.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/MazeInfo.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/maze/RankingListPanel.h"

namespace ui::maze {

RankingWindow* RankingWindow::open(entities::MazeType type) {
    return openWindow<RankingWindow>(&RankingWindow::initWithMazeType, type);
}

bool RankingWindow::initWithMazeType(entities::MazeType type) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAZE);
    if (!initWithBackground("ui/maze/rank_window.png", true, 22, 46)) return false;
    mazeType = type;
    engine::Sprite* title = FrameSprite::create("ui/maze/rank_title.png");
    title->setPositionY(background->getContentSize().height / 2 - 37);
    addChild(title);
    addHeader();
    listPanel = RankingListPanel::createWithMazeType(type);
    listPanel->setPosition(-275, -195);
    addChild(listPanel);
    // Any kind other than MAZE_TYPE_1 reads maze2. The chosen pointer is dereferenced at once, so
    // the maze data must exist before the window opens.
    const entities::MazeInfo& maze = type == entities::MAZE_TYPE_1 ? *dal::gMaze->maze1 : *dal::gMaze->maze2;
    // Sent last, when the list panel already exists, together with the stamp held for this maze.
    dal::gMaze->getRanking(maze.rankStamp, type);
    return true;
}

void RankingWindow::addHeader() {
    engine::Sprite* header = FrameSprite::create("ui/maze/rank_title_bg.png");
    header->setPositionY(117);
    addChild(header);
    const float middle = header->getContentSize().height / 2;
    const char* keys[] = {"maze.ranking.No", "maze.ranking.name", "maze.ranking.passlvl"};
    const float xs[] = {60, 230, 415};
    for (int i = 0; i < 3; ++i) {
        engine::Label* label = engine::Label::create(GameUtils::getLocalizedString(keys[i]), "HelveticaNeue", 18);
        label->setPosition(xs[i], middle);
        header->addChild(label);
    }
}

}  // namespace ui::maze
