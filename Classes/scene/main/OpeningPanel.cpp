/*
 * Shows which feature opens next by looking up the player's level in a table of level bands. init
 * builds the background, icon and title with the first band's content, then subscribes to
 * level-ups and runs the same handler once for the current level. The handler swaps title and
 * icon, or hides the panel past the last band.
 */
#include "scene/main/OpeningPanel.h"

#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "shared/function.h"

namespace scene::main {

namespace {

// The feature that opens next, by the highest level of each band.
struct Opening {
    std::uint16_t upToLevel;
    const char* titleKey;
    const char* icon;
};
// The rows must stay in rising order of upToLevel, since the lookup takes the first row that isn't
// below the level: level 6 skips 2 and 5 and gets the row for 10. The last row has to reach
// kLastLevel, or a level could pass that check and match no row.
const Opening kOpenings[] = {
    {2, "main.opening.title3", "scene/main/opening/icon_3.png"},
    {5, "main.opening.title6", "scene/main/opening/icon_6.png"},
    {10, "main.opening.title11", "scene/main/opening/icon_11.png"},
    {16, "main.opening.title17", "scene/main/opening/icon_17.png"},
    {17, "main.opening.title18", "scene/main/opening/icon_18.png"},
    {19, "main.opening.title20", "scene/main/opening/icon_6.png"},
    {20, "main.opening.title21", "scene/main/opening/icon_21.png"},
    {22, "main.opening.title23", "scene/main/opening/icon_23.png"},
    {23, "main.opening.title24", "scene/main/opening/icon_24.png"},
    {24, "main.opening.title26", "scene/main/opening/icon_26.png"},
};

}  // namespace

OpeningPanel* OpeningPanel::create() {
    auto* panel = new OpeningPanel();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool OpeningPanel::init() {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAIN);
    engine::Sprite* background = engine::Sprite::create("scene/main/opening/bg.png");
    icon = engine::Sprite::create("scene/main/opening/icon_3.png");
    if (!background || !icon) return false;
    background->setAnchorPoint(engine::Point(0, 0));
    addChild(background);
    setContentSize(background->getContentSize());
    float middle = background->getContentSize().height / 2;
    icon->setPosition(engine::Point(40, middle));
    addChild(icon);
    title = engine::Label::create(GameUtils::getLocalizedString("main.opening.title3"), "HelveticaNeue-Bold", 18,
                                  engine::Size(160, 0), engine::TextHAlignment::Left);
    title->setColor(engine::Rgb{255, 254, 152});
    title->setAnchorPoint(engine::Point(0, 0.5f));
    title->setPosition(engine::Point(77, middle));
    addChild(title);
    if (dal::gCharacter) {
        dal::gCharacter->levelUpEvent.attach(shared::bind_observer(&OpeningPanel::onCharacterLevelUp, this, observer));
        // Applies the present level at once, without waiting for a level-up.
        onCharacterLevelUp(dal::gCharacter->selfInfo.level);
    }
    return true;
}

void OpeningPanel::onCharacterLevelUp(std::uint16_t level) {
    levelFlag = level <= kLastLevel;
    if (!levelFlag) {
        setVisible(false);
        return;
    }
    for (const Opening& opening : kOpenings) {
        if (level > opening.upToLevel) continue;
        title->setText(GameUtils::getLocalizedString(opening.titleKey));
        // The old icon hands its position to the new one before it is removed. If the new art
        // can't be loaded, the old icon stays beside the new title.
        if (engine::Sprite* next = engine::Sprite::create(opening.icon)) {
            next->setPosition(icon->getPosition());
            icon->removeFromParent();
            icon = next;
            addChild(icon);
        }
        return;
    }
}

}  // namespace scene::main
