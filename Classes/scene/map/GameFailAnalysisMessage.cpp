#include "scene/map/GameFailAnalysisMessage.h"

#include "scene/map/GameFailAnalysis.h"

namespace scene::map {

GameFailAnalysisMessage* GameFailAnalysisMessage::create(entities::GameType gameType) { return engine::createAutoreleased<GameFailAnalysisMessage>(gameType); }

bool GameFailAnalysisMessage::init(entities::GameType gameType) {
    contextMask = 2;
    this->gameType = gameType;
    return true;
}

void GameFailAnalysisMessage::onExecute() {
    if (GameFailAnalysis* panel = GameFailAnalysis::create(gameType)) panel->show();
    // The queue goes on at once: the panel does not hold later popups up.
    finish();
}

}  // namespace scene::map
