#pragma once

#include <cstdint>

#include "dal/Maze.h"
#include "entities/HoroscopeTpl.h"
#include "shared/AutoObserver.h"
#include "shared/Event.h"
#include "ui/BaseWindow.h"
#include "ui/BuyPanel.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine

namespace ui {
class ScrollLabel;
class Scale9Button;
namespace bag {
class ItemSlot;
}
}  // namespace ui

namespace ui::maze {

// The count and confirmation of one maze shop purchase, paid in maze coins.
class MazeItemBuyWin : public BaseWindow {
public:
    static constexpr std::uint32_t kCoinTplId = 100;

    // Null, and nothing opens, without goods or when building it failed.
    static MazeItemBuyWin* open(const entities::MazeGoodsInfo* goods);
    static MazeItemBuyWin* create(const entities::MazeGoodsInfo* goods);

    using BaseWindow::init;
    virtual bool initWithGoodsInfo(const entities::MazeGoodsInfo* goods);
    void onMenuClick(engine::Object* sender);
    void onUpdateNumber();
    void buyCallback(dal::Maze::RC_maze_buy result);

    // The count the purchase takes: the wheel's value, or 1 before it has one.
    unsigned quantity() const;
    const entities::MazeGoodsInfo& getGoods() const { return goods; }
    ScrollLabel* getWheel() const { return wheel; }
    engine::Label* getTotalLabel() const { return head.totalLabel; }
    Scale9Button* getConfirmButton() const { return confirmButton; }
    Scale9Button* getCancelButton() const { return cancelButton; }

    // Raised once a purchase went through.
    shared::Event<void()> boughtEvent;

private:
    void layoutPanel();
    void confirm();

    // A copy: the shop's goods list is rebuilt on each entry and freed with the shop.
    entities::MazeGoodsInfo goods;
    BuyPanel head;
    ScrollLabel* wheel = nullptr;
    Scale9Button* confirmButton = nullptr;
    Scale9Button* cancelButton = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::maze
