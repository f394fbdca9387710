#pragma once

#include "entities/MazeType.h"
#include "ui/PlainFeatureWindow.h"

namespace ui::maze {

// Least form of the maze ranking dialog: it logs what it was opened with.
class RankingWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open(entities::MazeType type);
};

}  // namespace ui::maze
