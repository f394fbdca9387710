/*
 * Declares the panel that shows who fights next and that its owner can slide up and down.
 * UIGuildStoryLayer gives it a click handler first, sets its position, raises it with onMoveUp and
 * adds it hidden. Clicks go out as a plain number, so this class needs no knowledge of the owner's
 * Direction type.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/Layer.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"

namespace engine {
class ColorLayer;
class Label;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
}

namespace scene::game::guild {

class CellLayer;

// The guild battle's ready list: the character's own state and the next four members waiting.
class ReadyLayer : public engine::Layer {
public:
    using ClickHandler = shared::function<void(std::uint8_t)>;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kOpenRise = 110;
    static constexpr std::uint8_t kOpened = 3;

    static ReadyLayer* create();
    bool init() override;
    // The number passed is read by UIGuildStoryLayer::onDirClick: 2, for example, makes it call
    // onMoveDown here and hide the chat's tool bar.
    void setClickHandler(const ClickHandler& handler) { handler_ = handler; }
    void onMoveUp();
    void onMoveDown();
    void onUpdate();
    void onRefresh(bool killsChanged, bool statesChanged);
    void onPlayLayer(bool fighting);
    void onMenuClick(engine::Object* sender);

    // The index must be 0 to 3, as operator[] of std::array does not check it. A cell not yet
    // created reads as null, because the braces of cells_ clear all four pointers.
    CellLayer* getCell(std::size_t index) const { return cells_[index]; }
    engine::Node* getInner() const { return inner_; }
    engine::Sprite* getPlayPanel() const { return playPanel_; }
    ui::Button* getStartIcon() const { return startIcon_; }
    engine::Label* getStateLabel() const { return stateLabel_; }
    ui::Button* getUpButton() const { return up_; }
    ui::Button* getDownButton() const { return down_; }
    ui::Button* getBackgroundButton() const { return backgroundButton_; }

private:
    void createPlayPanel();
    void createStartIcon();
    void createList();
    void open();
    // Handlers move on copy: each button gets its own.
    shared::function<void(engine::Object*)> clickHandler();

    ClickHandler handler_;
    std::array<CellLayer*, 4> cells_{};
    engine::Node* inner_ = nullptr;
    engine::Point innerStart_;
    engine::Sprite* playPanel_ = nullptr;
    engine::Sprite* fightTag_ = nullptr;
    engine::Label* playLabel_ = nullptr;
    ui::Button* startIcon_ = nullptr;
    engine::ColorLayer* strip_ = nullptr;
    engine::Label* stateLabel_ = nullptr;
    ui::Button* up_ = nullptr;
    ui::Button* down_ = nullptr;
    ui::Button* backgroundButton_ = nullptr;
    shared::AutoObserver observer_;
};

}  // namespace scene::game::guild
