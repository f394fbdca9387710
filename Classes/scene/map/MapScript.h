#pragma once

#include <cstdint>

#include "shared/ScriptInterface.h"

namespace scene::map {

class Stage;

// A story map's Lua script: it stages the map's small stories through four map functions and is
// told when the map is entered, before a monster attacks and when an NPC is met.
class MapScript : public shared::ScriptInterface {
public:
    static MapScript* create(Stage& stage);
    bool init() override;

    void onMapEnter();
    // True when the script takes the moment over.
    bool onBeforeAttack(std::uint32_t monsterId, std::uint32_t tplid);
    void onTalkWithNpc(std::uint32_t monsterId, std::uint32_t tplid);

    Stage& getStage() const { return stage; }

private:
    explicit MapScript(Stage& owner) : stage(owner) {}
    // Calls the global with two unsigned arguments; false when it is not a function or fails.
    bool callWithIds(const char* name, std::uint32_t monsterId, std::uint32_t tplid, int results);
    static MapScript* scriptFromState(lua_State* state);
    static int pauseAllMonster(lua_State* state);
    static int resumeAllMonster(lua_State* state);
    static int setNpcFollow(lua_State* state);
    static int removeNpc(lua_State* state);

    Stage& stage;
};

}  // namespace scene::map
