#pragma once

#include <cstdint>

#include "entities/GameEnums.h"
#include "shared/ScriptInterface.h"

namespace scene::game {

class Game;

// A story battle's Lua script: it may pause and resume the server's battle and is told each
// creature's hit points at every turn end.
class GameScript : public shared::ScriptInterface {
public:
    static GameScript* create(Game& field);
    bool init() override;
    void onCreateHpChange(entities::CreatureType type, std::uint32_t id, std::uint16_t percent, entities::TeamType team);
    Game& getField() const { return field_; }

private:
    explicit GameScript(Game& field) : field_(field) {}
    static int pause(lua_State* state);
    static int resume(lua_State* state);
    Game& field_;
};

}  // namespace scene::game
