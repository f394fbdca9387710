/*
 * Narrows a battle description to its concrete class by comparing gameType before an unchecked
 * cast; a mismatch gives null, so callers must test the result.
 */
#include "entities/GameInfo.h"

#include "entities/GuildGameInfo.h"
#include "entities/NoviceGameInfo.h"
#include "entities/StoryGameInfo.h"

namespace entities {

StoryGameInfo* GameInfo::toStory() { return gameType == GAME_STORY ? static_cast<StoryGameInfo*>(this) : nullptr; }

NoviceGameInfo* GameInfo::toNovice() {
    return gameType == GAME_NOVICE ? static_cast<NoviceGameInfo*>(this) : nullptr;
}

GuildGameInfo* GameInfo::toGuild() { return gameType == GAME_GUILD ? static_cast<GuildGameInfo*>(this) : nullptr; }

}  // namespace entities
