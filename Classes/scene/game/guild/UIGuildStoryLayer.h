#pragma once

#include <cstdint>

#include "engine/Layer.h"
#include "scene/game/CreatureWatch.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"

namespace engine {
class ColorLayer;
}

namespace entities {
class GuildGameInfo;
}

namespace scene::main {
class ChatLayer;
}

namespace ui {
class Button;
class LoadingPointEffect;
}  // namespace ui

namespace scene::game {
class Game;
class Player;
}  // namespace scene::game

namespace scene::game::guild {

class PersonalLayer;
class ReadyLayer;
class UIKillText;
class VsLayer;

// The guild battle's overlay: waiting, fighting, hero-down and VS views over the field, and a
// request for the next fight after each one.
class UIGuildStoryLayer : public engine::Layer {
public:
    // What the ready list and the ranking send.
    enum Direction : std::uint8_t { ShowToolBar = 1, CloseReady = 2, CloseRanking = 3, OpenRanking = 4 };

    static UIGuildStoryLayer* create(Game& field);
    using engine::Layer::init;
    bool init(Game& field);
    // The running guild battle's record, else null.
    static entities::GuildGameInfo* record();
    // A button of two pictures; missing art gives empty pictures rather than no button.
    static ui::Button* createButton(const char* normal, const char* pressed, const shared::function<void(engine::Object*)>& click);

    void showRubbingLayer();
    void onHeroOnline();
    void onHeroDie();
    void playVsEffect();
    void onGameOver(std::uint16_t value);
    void onStoryEnter(std::uint8_t result);
    void onClose();
    void onGuildTeamStateChange(bool killsChanged, bool statesChanged);
    void onMenuClick(engine::Object* sender);
    void onDirClick(std::uint8_t direction);

    Game* getField() const { return field_; }
    bool isGameOver() const { return gameOver_; }
    engine::ColorLayer* getWaitingLayer() const { return waiting_; }
    ui::LoadingPointEffect* getLoadingDots() const { return dots_; }
    ui::Button* getExitButton() const { return exit_; }
    VsLayer* getVsLayer() const { return vs_; }
    UIKillText* getKillText() const { return killText_; }
    PersonalLayer* getPersonalLayer() const { return personal_; }
    ReadyLayer* getReadyLayer() const { return ready_; }
    main::ChatLayer* getChatLayer() const { return chat_; }
    bool isToolBarShown() const { return toolBarShown_; }

private:
    struct View;
    void createChat();
    void createWaiting();
    void createPanels();
    void attachEvents();
    void show(const View& view);
    void setToolBar(bool shown);

    Game* field_ = nullptr;
    engine::ColorLayer* waiting_ = nullptr;
    ui::LoadingPointEffect* dots_ = nullptr;
    ui::Button* exit_ = nullptr;
    bool gameOver_ = false;
    VsLayer* vs_ = nullptr;
    UIKillText* killText_ = nullptr;
    PersonalLayer* personal_ = nullptr;
    ReadyLayer* ready_ = nullptr;
    main::ChatLayer* chat_ = nullptr;
    bool toolBarShown_ = false;
    shared::AutoObserver observer_;
    // Handlers on the own hero go quiet when that hero goes, or another comes.
    CreatureWatch hero_;
};

}  // namespace scene::game::guild
