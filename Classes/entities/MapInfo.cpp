/*
 * Downcasts a map to its story or maze class by its fixed mapType, giving null on a mismatch.
 */
#include "entities/MapInfo.h"

#include "entities/MazeMapInfo.h"
#include "entities/StoryMapInfo.h"

namespace entities {

StoryMapInfo* MapInfo::toStory() { return mapType == STORY ? static_cast<StoryMapInfo*>(this) : nullptr; }

MazeMapInfo* MapInfo::toMaze() { return mapType == MAZE ? static_cast<MazeMapInfo*>(this) : nullptr; }

}  // namespace entities
