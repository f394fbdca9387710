/*
 * Loads the common and guild sprite frames once the resource check lets the call through, then
 * opens the home or the list, depending on whether the character's guild id is nonzero.
 */
#include "ui/guild/GuildWindow.h"

#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/GuildListWindow.h"
#include "ui/updateresource/UpdateResourceWindow.h"

namespace ui::guild {

void GuildWindow::open() {
    if (updateresource::UpdateResourceWindow::checkModAndOpen("guild")) return;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_GUILD);
    if (dal::gCharacter && dal::gCharacter->selfInfo.guildId != 0) {
        GuildInfoWindow::open();
    } else {
        GuildListWindow::open();
    }
}

}  // namespace ui::guild
