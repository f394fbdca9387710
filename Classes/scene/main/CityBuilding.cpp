/*
 * Creates a city building's button from a fixed table that gives its picture, place, title offset
 * and touch priority. create looks up the type's row, loads the images, adds the title plate and
 * returns null if one of these steps fails. The level lives in the title plate alone, and the
 * level getter and setter pass through to it.
 */
#include "scene/main/CityBuilding.h"

#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/Log.h"
#include "scene/main/CityBuildingTitle.h"

namespace scene::main {

namespace {

// The name serves twice: "arena" yields the images arena_n.png and arena_p.png and the text key
// building.arena.
struct BuildingRow {
    std::uint32_t type;
    const char* name;
    bool levelShown;
    engine::Point position;
    engine::Point titleOffset;
    int touchPriority;
};

// Types have gaps, such as 3 to 10, so rows are found by their type and not by index.
const BuildingRow kBuildings[] = {
    {0, "council", true, {536, 842}, {302, 147}, 10},      {1, "barrack", true, {1075, 379}, {313, 80}, 10},
    {2, "institute", true, {527, 495}, {295, 135}, 9},     {3, "warehouse", true, {1920, 390}, {293, 78}, 10},
    {10, "reward_hall", false, {840, 835}, {195, 75}, 9},  {11, "workshop", false, {1465, 620}, {285, 100}, 9},
    {12, "arena", false, {885, 595}, {185, 115}, 10},      {14, "maze", false, {2000, 670}, {240, 110}, 10},
    {15, "market", false, {1520, 160}, {277, 131}, 10},    {16, "slave", false, {1340, 908}, {168, 42}, 9},
};

const BuildingRow* findRow(entities::BuildingType type) {
    for (const BuildingRow& row : kBuildings)
        if (row.type == type) return &row;
    return nullptr;
}

}  // namespace

CityBuilding* CityBuilding::create(entities::BuildingType type, const Handler& handler) {
    auto* building = new CityBuilding();
    if (!building->initWithBuildingTypeAndTarget(type, handler)) {
        delete building;
        return nullptr;
    }
    building->autorelease();
    return building;
}

bool CityBuilding::initWithBuildingTypeAndTarget(entities::BuildingType type, const Handler& handler) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAIN);
    const BuildingRow* row = findRow(type);
    // Checked before anything reads the row; create then deletes the object and returns null.
    if (!row) {
        engine::log("no city building of type %u", static_cast<unsigned>(type));
        return false;
    }
    setStandard(true);
    buildingType = type;
    std::string image = std::string("scene/main/building/") + row->name;
    if (!initWithNormalImage((image + "_n.png").c_str(), (image + "_p.png").c_str(), nullptr, handler)) return false;
    setPosition(row->position);
    setTouchPriority(row->touchPriority);
    std::string key = std::string("building.") + row->name;
    title = CityBuildingTitle::create(GameUtils::getLocalizedString(key.c_str()),
                                      row->levelShown ? 1 : CityBuildingTitle::kNoLevel);
    if (!title) return false;
    title->setPosition(row->titleOffset);
    addChild(title, 4);
    // Starts hidden, so whoever creates the building has to show it.
    setVisible(false);
    return true;
}

// Needs a title, which a building returned by create has.
std::int16_t CityBuilding::getBuildingLevel() const { return title->getLevel(); }

void CityBuilding::setBuildingLevel(std::int16_t level) { title->setLevel(level); }

}  // namespace scene::main
