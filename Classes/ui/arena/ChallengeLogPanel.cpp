/*
 * Frames the fight log as a popup: a background, an optional title and a LogListPanel that is left
 * to supply the content.
 */
#include "ui/arena/ChallengeLogPanel.h"

#include "SpriteFrameMgr.h"
#include "engine/Sprite.h"
#include "ui/OpenWindow.h"
#include "ui/arena/LogListPanel.h"

namespace ui::arena {

ChallengeLogPanel* ChallengeLogPanel::open() {
    return openWindow<ChallengeLogPanel>();
}

ChallengeLogPanel* ChallengeLogPanel::create() { return engine::createAutoreleased<ChallengeLogPanel>(); }

bool ChallengeLogPanel::init() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    // Must succeed before the title is placed, because the title's height is measured from the
    // background. A missing title is tolerated, a missing background is not.
    if (!initWithBackground(engine::Sprite::createWithFrameName("ui/common/tipframe.png"), true, 32, 35)) return false;
    if (engine::Sprite* title = engine::Sprite::createWithFrameName("ui/arena/log_title.png")) {
        title->setPosition(0, background->getContentSize().height / 2 - 50);
        addChild(title);
    }
    list = LogListPanel::create();
    addChild(list);
    return true;
}

}  // namespace ui::arena
