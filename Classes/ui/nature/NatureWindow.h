/*
 * Holds the talent screen's state: pointers to the labels, buttons and icons it adds as children,
 * the coordinates of the icons and the observer its callbacks are bound with. The widget pointers
 * are null until init has built them.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Layer.h"
#include "shared/AutoObserver.h"
#include "ui/TipBoxState.h"

namespace engine {
class CharMapLabel;
class Label;
}  // namespace engine

namespace ui {
class Scale9Button;
}

namespace ui::nature {

class NatureItem;

// The talents: the talent level with its gold and experience price, the free points and the
// talent icons at their nine places.
class NatureWindow : public engine::Layer {
public:
    // Equals the number of points in the source file's table, so the two have to change together.
    // The bounds check itself uses the size of places.
    static constexpr unsigned kPlaceCount = 9;
    // In diamonds. It is compared with the player's holding before the reset is offered for
    // confirmation.
    static constexpr std::uint64_t kResetPrice = 200;

    static NatureWindow* create();
    bool init() override;
    void onExit() override;

    void onRefresh();
    void onItemsUI();
    void onMenuClick(engine::Object* sender);
    void onCheckClick(TipBoxState state);

    engine::Label* getPointLabel() const { return pointLabel; }
    engine::CharMapLabel* getLevelNumber() const { return levelNumber; }
    engine::Label* getGoldNeed() const { return goldNeed; }
    engine::Label* getExpNeed() const { return expNeed; }
    engine::Label* getOwnGold() const { return ownGold; }
    engine::Label* getOwnExp() const { return ownExp; }
    Scale9Button* getResetButton() const { return resetButton; }
    Scale9Button* getUpgradeButton() const { return upgradeButton; }
    const std::vector<NatureItem*>& getItems() const { return items; }

private:
    engine::Label* pointLabel = nullptr;
    engine::CharMapLabel* levelNumber = nullptr;
    engine::Label* goldNeed = nullptr;
    engine::Label* expNeed = nullptr;
    engine::Label* ownGold = nullptr;
    engine::Label* ownExp = nullptr;
    Scale9Button* resetButton = nullptr;
    Scale9Button* upgradeButton = nullptr;
    // Indexed by a talent entry's index.
    std::vector<engine::Point> places;
    // Does not own the icons, which are children of the layer; onExit empties it.
    std::vector<NatureItem*> items;
    // Limits the note about talents without a place to one line per window, however many are left
    // out.
    bool overflowLogged = false;
    shared::AutoObserver observer;
};

}  // namespace ui::nature
