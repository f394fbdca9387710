/*
 * Declares a sliding layer that is at once the owner, the delegate and the data source of its
 * table. The cell methods answer the table's questions, the touch methods pass input on to it, and
 * the move methods switch the arrows and start the slide. Its node pointers are filled by init, so
 * the other methods need init to have succeeded.
 */
#pragma once

#include <cstdint>

#include "engine/Layer.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"

namespace engine {
class Sprite;
class TableView;
}  // namespace engine

namespace ui {
class Button;
class Scale9Button;
}  // namespace ui

namespace scene::game::guild {

// The guild battle's personal kill ranking: the ten members with the most kills.
class PersonalLayer : public engine::Layer, public engine::TableViewDelegate, public engine::TableViewDataSource {
public:
    using ClickHandler = shared::function<void(std::uint8_t)>;
    static constexpr float kMoveSeconds = 0.5f;
    // Distance to the right of the open place at which the closed panel rests.
    static constexpr float kClosedShift = 422;
    static constexpr unsigned kMaxRows = 10;
    // The two values the click handler receives, sent after the matching slide has been started.
    static constexpr std::uint8_t kClosed = 1;
    static constexpr std::uint8_t kOpened = 2;

    static PersonalLayer* create();
    bool init() override;
    // Called for arrow clicks only; calling onMoveLeft or onMoveRight directly does not reach it.
    void setClickHandler(const ClickHandler& handler) { handler_ = handler; }
    void onMoveLeft();
    void onMoveRight();
    // The second flag is ignored.
    void onRefresh(bool killsChanged, bool statesChanged);
    void onInitTableTab();
    void onMenuClick(engine::Object* sender);

    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;

    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

    engine::Sprite* getContainer() const { return container_; }
    engine::TableView* getTable() const { return table_; }
    ui::Button* getRightArrow() const { return right_; }
    ui::Button* getLeftArrow() const { return left_; }
    ui::Scale9Button* getHistoryButton() const { return history_; }

private:
    void moveContainer(float x);
    // Handlers move on copy: each button gets its own.
    shared::function<void(engine::Object*)> clickHandler();

    engine::Sprite* container_ = nullptr;
    // The open place, set once in init.
    engine::Point containerStart_;
    ui::Button* right_ = nullptr;
    ui::Button* left_ = nullptr;
    ui::Scale9Button* history_ = nullptr;
    engine::TableView* table_ = nullptr;
    ClickHandler handler_;
    // Handed to bind_observer for the button clicks as well as for the guild event.
    shared::AutoObserver observer_;
};

}  // namespace scene::game::guild
