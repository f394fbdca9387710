/*
 * Advises the player after a lost battle and leads to the matching windows. show puts the panel
 * into the running scene; entering it enables touches and builds the content. adviceFor picks
 * three kinds from level and game type, and each kind then travels as a number: it selects the
 * look in createBtn, becomes the button's tag, and selects the window in onClick. A click on an
 * advice button or on confirm closes the panel.
 */
#include "scene/map/GameFailAnalysis.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/SpriteLoad.h"
#include "ui/army/ArmyWindow.h"
#include "ui/bag/BagWindow.h"
#include "ui/guild/GuildWindow.h"
#include "ui/horoscope/HoroscopeWindow.h"
#include "ui/spell/SpellTabsWindow.h"
#include "ui/tech/TechWindow.h"
#include "ui/workshop/WorkshopWindow.h"

namespace scene::map {

namespace {

// A kind uses row kind - 1: UPGRADE_TECH is 4 and takes row 3, so the rows must keep the order of
// UpgradePowerType. caption is a localization key, not the text itself.
struct Kind {
    const char* normal;
    const char* pressed;
    const char* caption;
};

// By kind 1 to 10.
constexpr Kind kKinds[] = {
    {"scene/main/menu/btn_bag_n.png", "scene/main/menu/btn_bag_p.png", "failanalysis_equip2"},
    {"scene/main/menu/btn_workshop_n.png", "scene/main/menu/btn_workshop_p.png", "failanalysis_strength2"},
    {"scene/main/menu/btn_force_n.png", "scene/main/menu/btn_force_p.png", "failanalysis_army2"},
    {"scene/map/failanalysis/tech_btn_n.png", "scene/map/failanalysis/tech_btn_p.png", "failanalysis_tech1"},
    {"scene/main/menu/btn_force_n.png", "scene/main/menu/btn_force_p.png", "failanalysis_change_army2"},
    {"scene/main/menu/btn_force_n.png", "scene/main/menu/btn_force_p.png", "failanalysis_employ2"},
    {"scene/main/menu/btn_horoscope_n.png", "scene/main/menu/btn_horoscope_p.png", "failanalysis_horoscope2"},
    {"scene/main/menu/btn_workshop_n.png", "scene/main/menu/btn_workshop_p.png", "failanalysis_inlay2"},
    {"scene/main/menu/btn_guild_n.png", "scene/main/menu/btn_guild_p.png", "failanalysis_guild2"},
    {"scene/main/menu/btn_spell_n.png", "scene/main/menu/btn_spell_p.png", "failanalysis_skill2"},
};

// Measured from the panel's origin, which show places at the window centre. Each of the three
// advice kinds needs an entry, as initUi reads both lists by the same index.
constexpr float kFrameX[] = {-180, 0, 180};
constexpr float kFrameY = 10;
// In the frame's own coordinates, shared by glow and button so that they sit on the same spot.
constexpr float kButtonOffset = 44;
constexpr float kCaptionY = -55;

}  // namespace

// The panel comes back autoreleased, so a caller that neither shows nor retains it loses it when
// the pool is drained. A failed init yields null.
GameFailAnalysis* GameFailAnalysis::create(entities::GameType gameType) {
    auto* panel = new GameFailAnalysis(gameType);
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    return engine::autoreleased(panel);
}

GameFailAnalysis::~GameFailAnalysis() = default;

// Levels are tested upwards and each limit is inclusive, so 11 gets the first set and 12 the
// second. Only from 21 to 35 does the game type count: at 25 a story battle suggests
// UPGRADE_CHANGE_ARMY and other types suggest UPGRADE_EMPLOY. kinds and texts run in parallel.
GameFailAnalysis::Advice GameFailAnalysis::adviceFor(std::uint16_t level, entities::GameType gameType) {
    const bool story = gameType == entities::GAME_STORY;
    if (level <= 11)
        return {{UPGRADE_EQUIP, UPGRADE_ARMY, UPGRADE_SKILL},
                {"failanalysis_equip1", "failanalysis_army1", "failanalysis_skill1"}};
    if (level <= 20)
        return {{UPGRADE_EQUIP, UPGRADE_STRENGTHEN, UPGRADE_ARMY},
                {"failanalysis_equip1", "failanalysis_strength1", "failanalysis_army1"}};
    if (level <= 30)
        return story ? Advice{{UPGRADE_STRENGTHEN, UPGRADE_CHANGE_ARMY, UPGRADE_TECH},
                              {"failanalysis_strength1", "failanalysis_change_army1", "failanalysis_tech1"}}
                     : Advice{{UPGRADE_STRENGTHEN, UPGRADE_EMPLOY, UPGRADE_TECH},
                              {"failanalysis_strength1", "failanalysis_employ3", "failanalysis_tech1"}};
    if (level <= 35)
        return story ? Advice{{UPGRADE_HOROSCOPE, UPGRADE_ARMY, UPGRADE_INLAY},
                              {"failanalysis_horoscope1", "failanalysis_army1", "failanalysis_inlay1"}}
                     : Advice{{UPGRADE_HOROSCOPE, UPGRADE_EMPLOY, UPGRADE_INLAY},
                              {"failanalysis_horoscope1", "failanalysis_employ3", "failanalysis_inlay1"}};
    // Reached from level 36 up, whatever the game type.
    return {{UPGRADE_HOROSCOPE, UPGRADE_INLAY, UPGRADE_GUILD},
            {"failanalysis_horoscope1", "failanalysis_inlay1", "failanalysis_guild1"}};
}

bool GameFailAnalysis::init() {
    if (!engine::Layer::init()) return false;
    // Both modules are added before initUi asks for images under scene/main and scene/map.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAIN);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAP);
    return true;
}

void GameFailAnalysis::onEnter() {
    engine::Layer::onEnter();
    // Set before touches are enabled, since registerTouchHandler passes this priority on.
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    // Each entry builds a full set of children, so a panel is meant to enter a scene once.
    initUi();
}

void GameFailAnalysis::onExit() {
    setTouchEnabled(false);
    engine::Layer::onExit();
}

void GameFailAnalysis::registerTouchHandler() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, getTouchPriority(), true);
}

// Claiming each touch offered, together with the swallow flag in registerTouchHandler, keeps
// touches from handlers behind the panel.
bool GameFailAnalysis::onTouchBegan(engine::Touch* /*touch*/, engine::TouchEvent* /*event*/) { return true; }

void GameFailAnalysis::show() {
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    setPosition(window.width / 2, window.height / 2);
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) running->addChild(this);
}

void GameFailAnalysis::initUi() {
    engine::AnimationCache* animations = engine::AnimationCache::getInstance();
    animations->addAnimationFile("effect/guide/around0.animate.plist");
    engine::Sprite* background = ui::fixedSprite("scene/map/failanalysis/bg.png");
    addChild(background);
    engine::Sprite* title = ui::fixedSprite("scene/map/failanalysis/title.png");
    title->setPosition(0, background->getContentSize().height / 2 - 10);
    addChild(title);
    engine::Label* tip = engine::Label::create(GameUtils::getLocalizedString("failanalysis_tip1"), "HelveticaNeue", 24);
    tip->setPosition(0, 110);
    addChild(tip);
    adviceLabel = engine::Label::create("", "HelveticaNeue", 24);
    adviceLabel->setColor(engine::Rgb{0, 255, 0});
    adviceLabel->setPosition(tip->getPositionX(), tip->getPositionY() - 30);
    addChild(adviceLabel);
    // Without character data the level counts as 1, which gives the lowest set.
    const std::uint16_t level = dal::gCharacter ? dal::gCharacter->selfInfo.level : 1;
    const Advice advice = adviceFor(level, gameType);
    for (size_t i = 0; i < advice.kinds.size(); ++i) {
        engine::Sprite* frame = ui::fixedSprite("scene/main/menu/menu_bg.png");
        frame->setPosition(kFrameX[i], kFrameY);
        addChild(frame);
        engine::Sprite* glow = engine::Sprite::create();
        glow->setPosition(kButtonOffset, kButtonOffset);
        glow->setScale(0.7f);
        frame->addChild(glow);
        // A missing animation costs only the glow; the button is still made.
        if (engine::Animation* around = animations->animationByName("effect/guide/around0")) {
            around->setDelayPerUnit(0.15f);
            glow->runAction(engine::RepeatForever::create(engine::Animate::create(around)));
        }
        createBtn(advice.kinds[i], frame);
    }
    adviceLabel->setText(GameUtils::getLocalizedString(advice.texts[0]) + std::string(", ") +
                         GameUtils::getLocalizedString(advice.texts[1]) + ", " +
                         GameUtils::getLocalizedString(advice.texts[2]));
    ui::Scale9Button* confirm = ui::Scale9Button::create(GameUtils::getLocalizedString("btn.confirm"),
                                                         shared::bind_observer(&GameFailAnalysis::onClick, this, observer),
                                                         ui::SCALE9_BUTTON_NORMAL);
    confirm->setTag(kConfirmTag);
    confirm->setPosition(0, -107);
    addChild(confirm);
}

void GameFailAnalysis::createBtn(UpgradePowerType kind, engine::Sprite* frame) {
    // A kind outside 1 to 10 gets neither button nor caption, which also keeps the table index in
    // range.
    if (kind < UPGRADE_EQUIP || kind > UPGRADE_SKILL) return;
    const Kind& look = kKinds[kind - 1];
    ui::Button* button = ui::Button::create(look.normal, look.pressed,
                                            shared::bind_observer(&GameFailAnalysis::onClick, this, observer));
    button->setTag(kind);
    button->setPosition(kButtonOffset, kButtonOffset);
    frame->addChild(button);
    engine::Label* caption = engine::Label::create(GameUtils::getLocalizedString(look.caption), "HelveticaNeue", 18);
    // The caption is a child of the panel, not of the frame, so it takes the frame's x and a y
    // measured from the panel's origin.
    caption->setPosition(frame->getPositionX(), kCaptionY);
    addChild(caption);
}

// The sender must be a node tagged with an UpgradePowerType or kConfirmTag. The confirm tag, 100,
// matches no case, so it falls to the default and only closes the panel. For the other tags the
// window is opened before the panel goes.
void GameFailAnalysis::onClick(engine::Object* sender) {
    switch (static_cast<engine::Node*>(sender)->getTag()) {
        case UPGRADE_EQUIP: ui::bag::BagWindow::open(0); break;
        case UPGRADE_STRENGTHEN: ui::workshop::WorkshopWindow::open(0, -1); break;
        case UPGRADE_ARMY: ui::army::ArmyWindow::open(ui::army::ARMY_TAB_BARRACK); break;
        case UPGRADE_TECH: ui::tech::TechWindow::open(); break;
        case UPGRADE_CHANGE_ARMY: ui::army::ArmyWindow::open(ui::army::ARMY_TAB_FORMATION); break;
        case UPGRADE_EMPLOY: ui::army::ArmyWindow::open(ui::army::ARMY_TAB_MERCENARY); break;
        case UPGRADE_HOROSCOPE: ui::horoscope::HoroscopeWindow::open(); break;
        case UPGRADE_INLAY: ui::workshop::WorkshopWindow::open(2, -1); break;
        case UPGRADE_GUILD: ui::guild::GuildWindow::open(); break;
        case UPGRADE_SKILL: ui::spell::SpellTabsWindow::open(); break;
        default: break;
    }
    // Held: the panel may be the last owner of the clicked button.
    retain();
    if (getParent()) removeFromParent();
    release();
}

}  // namespace scene::map
