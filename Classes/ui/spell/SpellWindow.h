/*
 * Declares the window that shows a profession's skills and lets the player arrange them on the
 * spell bar. Cells made from the templates and the service's data are kept in two containers, one
 * for the tree and one for the bar, and a touch works on a temporary copy of one of them. The
 * public getters hand out these members without passing on ownership.
 */
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/Layer.h"
#include "shared/AutoObserver.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
}

namespace ui {
class Scale9Button;
}

namespace ui::spell {

class SpellGred;

// The skill tree of the hero's profession with the spell bar below it: points are added through
// the skill tip, learned active skills are dragged onto the bar.
class SpellWindow : public engine::Layer {
public:
    static constexpr unsigned kSecondSetLevel = 50;
    // Below this level a reset is sent without a price check or a question.
    static constexpr unsigned kPaidResetLevel = 30;
    static constexpr std::uint64_t kSecondSetPrice = 600;
    static constexpr std::uint64_t kResetPrice = 200;
    // Largest distance on either axis that still counts as a tap.
    static constexpr float kDragDistance = 40;

    static SpellWindow* create();
    ~SpellWindow() override;
    bool init() override;
    void onExit() override;

    static engine::Point getGredPosition(std::uint16_t gridId);
    void spellAddpoint();
    void spellMiddleUI();
    void spellUpdate();
    void spellBarUpata();
    void onMenuClick(engine::Object* sender);

    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    const std::vector<SpellGred*>& getBarCells() const { return barCells; }
    const std::map<std::uint16_t, SpellGred*>& getTreeCells() const { return treeCells; }
    SpellGred* getCopy() const { return copy; }
    Scale9Button* getEnableButton() const { return enableButton; }
    Scale9Button* getSwitchButton() const { return switchButton; }
    Scale9Button* getResetButton() const { return resetButton; }
    engine::Label* getPointLabel() const { return pointLabel; }
    engine::Label* getRemark() const { return remark; }

private:
    void clearTree();
    void clearBar();
    void removeCopy();
    void addArrow(std::uint16_t gridId, const engine::Point& cell);
    SpellGred* cellAt(const engine::Point& point);
    // The tree cell of a grid the service named; null, logged, when the tree has none.
    SpellGred* cellOf(std::uint16_t grid, const char* kind) const;
    void showTip();
    void dropOnBar(const engine::Point& point);
    void onEnableConfirm(TipBoxState state);
    void onResetConfirm(TipBoxState state);

    // One cell per slot, in slot order; each holds a reference that clearBar releases.
    std::vector<SpellGred*> barCells;
    // Keyed by grid number, not skill id. clearTree releases the reference held on each cell.
    std::map<std::uint16_t, SpellGred*> treeCells;
    // Not retained, unlike the cells.
    std::vector<engine::Node*> arrows;
    Scale9Button* enableButton = nullptr;
    Scale9Button* switchButton = nullptr;
    Scale9Button* resetButton = nullptr;
    engine::Label* pointLabel = nullptr;
    engine::Label* remark = nullptr;
    // Null when the last touch hit no cell or a drag has ended; kept after a tap for
    // spellAddpoint.
    SpellGred* copy = nullptr;
    // Set by cellAt and cleared at the start of each touch.
    bool touchedBar = false;
    bool dragged = false;
    bool copied = false;
    shared::AutoObserver observer;
};

}  // namespace ui::spell
