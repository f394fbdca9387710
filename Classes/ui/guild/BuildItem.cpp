/*
 * Builds one facility row and opens the matching window when its button is pressed. The row number
 * ties everything together: it selects the art and building type in kRowArt, the level requirement
 * and the case in openFacility. During initialisation the required level is looked up first, since
 * a row without one is rejected, and is then compared with the guild's level to lock or unlock the
 * button. A press opens the facility and then runs the callback stored through attach.
 */
#include "ui/guild/BuildItem.h"

#include "GameUtils.h"
#include "dal/Guild.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/TemplateLoader.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/guild/AltarWindow.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/mall/MallWindow.h"
#include "ui/guild/SpellWindow.h"
#include "ui/guild/story/RangeWindow.h"
#include "ui/guild/story/StoryStart.h"
#include "ui/guild/warehouse/WarehouseWindow.h"

namespace ui::guild {

namespace {

// Last level tried by the search in neededHall; the loop includes it.
constexpr std::uint8_t kSearchedLevels = 20;
constexpr int kStorySignUp = 2;
constexpr int kStoryRunning = 4;

struct Row {
    const char* caption;
    const char* picture;
    std::uint32_t type;
};

// Indexed by row number, so the order must match the cases in openFacility and there must be kRows
// entries. The type is a separate number: row 1, the warehouse, has type 5, while row 2, the mall,
// has type 2.
const Row kRowArt[] = {
    {"ui/guild/guild_txt_ghz.png", "ui/guild/build/guild.png", 1},
    {"ui/guild/guild_txt_ghck.png", "ui/guild/build/warehouse.png", 5},
    {"ui/guild/guild_txt_ghsc.png", "ui/guild/build/mall.png", 2},
    {"ui/guild/guild_txt_ghjt.png", "ui/guild/build/altar.png", 3},
    {"ui/guild/guild_txt_ghjn.png", "ui/guild/build/spell.png", 4},
};

// The guild-hall row id the building needs: its own level's, else the first of its levels that names one.
std::uint32_t neededHall(std::uint32_t type) {
    // The result is a row id, not a level. If the building's current level names hall row 0, the
    // search goes upwards from level 1: with 0 at levels 1 and 2 and 103 at level 3, it returns
    // 103. A building with no row for its current level gives 0 at once, without searching.
    const entities::TemplateLoader* tables = entities::TemplateLoader::getInstance();
    const auto kind = static_cast<entities::GuildUpgrade>(type);
    const entities::GuildLevelTpl* own = tables->findGuildLevelTpl(GuildUtils::buildingLevel(type), kind);
    if (!own) return 0;
    if (own->needBuilding != 0) return own->needBuilding;
    for (std::uint8_t level = 1; level <= kSearchedLevels; ++level) {
        const entities::GuildLevelTpl* row = tables->findGuildLevelTpl(level, kind);
        if (row && row->needBuilding != 0) return row->needBuilding;
    }
    return 0;
}

}  // namespace

// Works in two lookups: neededHall gives a row id, and that row's level is the answer. If the id
// is 103 and row 103 has level 4, the result is 4. Row 0 has no requirement and also yields 0, so
// callers must tell it apart from a failed lookup.
std::uint8_t BuildItem::requiredGuildLevel(unsigned char row) {
    if (row == 0 || row >= kRows) return 0;
    const std::uint32_t hallId = neededHall(kRowArt[row].type);
    const entities::GuildLevelTpl* hall = hallId ? entities::TemplateLoader::getInstance()->findGuildLevelTpl(hallId) : nullptr;
    return hall ? hall->level : 0;
}

BuildItem* BuildItem::create(unsigned char row) {
    auto* item = new BuildItem();
    if (!item->initWithItem(row)) {
        // Plain delete is right here because the item has not been autoreleased yet. After
        // autorelease the pool holds the reference, so the caller has to add the item to a parent
        // to keep it.
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool BuildItem::initWithItem(unsigned char row) {
    // The range check comes first because row indexes kRowArt below.
    if (row >= kRows || !engine::Node::init()) return false;
    index = row;
    buildingType = static_cast<entities::GuildUpgrade>(kRowArt[row].type);
    const std::uint8_t needed = requiredGuildLevel(row);
    // Zero means "no requirement" only for row 0; for the other rows it means the tables gave no
    // answer, and create then returns null.
    if (row != 0 && needed == 0) return false;
    engine::Sprite* background = FrameSprite::create("ui/guild/building_item_bg.png");
    addChild(background);
    setContentSize(background->getContentSize());
    goButton = Scale9Button::create(GameUtils::getLocalizedString("btn_txt_go"), shared::bind(&BuildItem::onGo, this),
                                    SCALE9_BUTTON_NORMAL);
    goButton->setTag(row);
    goButton->setPositionX(230);
    addChild(goButton);
    effect = engine::Sprite::create();
    effect->setVisible(false);
    // The effect is a child of the button, so it is positioned relative to the button and moves
    // with it.
    goButton->addChild(effect);
    engine::Sprite* picture = FrameSprite::create(kRowArt[row].picture);
    picture->setPositionX(-263);
    addChild(picture);
    engine::Sprite* caption = FrameSprite::create(kRowArt[row].caption);
    caption->setAnchorPoint(engine::Point(0, 0.5f));
    caption->setPositionX(-215);
    addChild(caption);
    // Without guild data every row except the first stays locked. Reaching the needed level
    // exactly is enough.
    unlocked = row == 0 || (dal::gGuild && dal::gGuild->guildInfo.level >= needed);
    goButton->setEnabled(unlocked);
    // The label exists only for locked rows, so getLockLabel returns null for an unlocked one.
    if (!unlocked) {
        lockLabel = engine::Label::create(GameUtils::formatLocalized("guild.build.enable.txt", "d", static_cast<int>(needed)),
                                          "HelveticaNeue", 18);
        lockLabel->setColor(engine::Rgb{200, 166, 130});
        lockLabel->setPositionX(20);
        addChild(lockLabel);
    }
    if (row == 0) setEffect();
    return true;
}

void BuildItem::setEffect() {
    const bool signUpOpen = dal::gGuild && dal::gGuild->m_storyState == kStorySignUp;
    if (signUpOpen && dal::gGuild->signedUp) return;
    if (!signUpOpen) {
        effect->stopAllActions();
        effect->setVisible(false);
        return;
    }
    effect->setVisible(true);
    effect->setScale(0.65f);
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationFile("effect/guide/around2.animate.plist");
    // The lookup can give null, in which case no animation is started.
    if (engine::Animation* ring = cache->animationByName("effect/guide/around2"))
        effect->runAction(engine::RepeatForever::create(engine::Animate::create(ring)));
}

void BuildItem::openFacility() const {
    switch (index) {
    case 0:
        // Both the running state and m_isStart are required; if either is lacking, row 0 opens the
        // range window instead.
        if (dal::gGuild && dal::gGuild->m_storyState == kStoryRunning && dal::gGuild->m_isStart) {
            story::StoryStart::open();
        } else {
            story::RangeWindow::open();
        }
        break;
    case 1: WarehouseWindow::open(); break;
    case 2: MallWindow::open(); break;
    case 3: AltarWindow::open(); break;
    case 4: SpellWindow::open(); break;
    default: break;
    }
}

void BuildItem::onGo(engine::Object*) {
    playClickSound();
    // The facility is opened before the callback runs, and the callback is optional, so it is
    // tested first.
    openFacility();
    if (closeCallback) closeCallback();
}

}  // namespace ui::guild
