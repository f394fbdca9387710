#pragma once

#include "scene/MessageInterface.h"
#include "entities/GameEnums.h"

namespace scene::map {

// After a lost battle: the advice on growing stronger, on the world map only.
class GameFailAnalysisMessage : public scene::MessageInterface {
public:
    static GameFailAnalysisMessage* create(entities::GameType gameType);
    bool init(entities::GameType gameType);
    void onExecute() override;
    entities::GameType getGameType() const { return gameType; }

private:
    entities::GameType gameType{};
};

}  // namespace scene::map
