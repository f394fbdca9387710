#include "scene/map/GameFailAnalysisMessage.h"

#include "engine/Log.h"

namespace scene::map {

GameFailAnalysisMessage* GameFailAnalysisMessage::create(entities::GameType gameType) { return engine::createAutoreleased<GameFailAnalysisMessage>(gameType); }

bool GameFailAnalysisMessage::init(entities::GameType gameType) {
    contextMask = 2;
    this->gameType = gameType;
    return true;
}

void GameFailAnalysisMessage::onExecute() {
    engine::log("popup: battle-loss advice (game type %u)", static_cast<unsigned>(gameType));
    finish();
}

}  // namespace scene::map
