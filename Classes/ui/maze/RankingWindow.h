#pragma once

#include "entities/MazeType.h"
#include "ui/BaseWindow.h"

namespace ui::maze {

class RankingListPanel;

// The players with the highest steps in one maze kind, asked for on opening.
class RankingWindow : public BaseWindow {
public:
    static RankingWindow* open(entities::MazeType type);

    using BaseWindow::init;
    virtual bool initWithMazeType(entities::MazeType type);

    RankingListPanel* getListPanel() const { return listPanel; }

private:
    void addHeader();

    entities::MazeType mazeType = entities::MAZE_TYPE_1;
    RankingListPanel* listPanel = nullptr;
};

}  // namespace ui::maze
