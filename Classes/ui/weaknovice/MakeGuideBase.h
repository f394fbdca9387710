#pragma once

#include <cstdint>
#include <span>

#include "ui/weaknovice/WorkshopGuideBase.h"

namespace engine {
class TableCell;
}
namespace ui::workshop {
class ProductMaterialView;
class ProductMenuList;
}  // namespace ui::workshop

namespace ui::weaknovice {

// Where a menu step's arrow stands: gap s right of the cell pointing left at its middle, or gap s
// above it pointing down at its middle.
enum class ArrowSide { Right, Above };

// One step down the product menu: the cell pointed at, the arrow, and the bubble (its place from
// the screen's centre).
struct MenuStep {
    unsigned cell;
    ArrowSide side;
    float gap;
    engine::Point bubble;
    std::span<const BubbleRun> text;
    DirectionType direction;
};

// What a making guide shows at each step before its closing.
struct MakeGuideSteps {
    dal::WeakNoviceType type;
    std::span<const BubbleRun> opening;
    // The product tab's arrow stands this many s below the tab.
    float tabArrowDrop;
    std::span<const BubbleRun> tabText;
    // The group, category and rule steps, by the menu level they point into.
    MenuStep menu[3];
    std::span<const BubbleRun> makeText;
};

// What the two making guides share: the product tab, the product menu followed down its three
// levels to a make rule, then the material view's make button, and the closing on the make reply
// or, when the button cannot make, on a touch of its clear rectangle. A cell the list does not
// have ends the guide.
class MakeGuideBase : public WorkshopGuideBase {
public:
    static constexpr std::uint16_t MakeReply = 964;
    enum MenuLevel : int { MENU_GROUP = 0, MENU_CATEGORY = 1, MENU_RULE = 2 };

    void show(engine::Node* node) override;

    bool isClosingShown() const { return closingShown; }
    bool isFollowingStopped() const { return stopFollowing; }
    ui::workshop::ProductMenuList* getMenuList() const;
    ui::workshop::ProductMaterialView* getMaterialView() const;

protected:
    static engine::Point fromCentre(const engine::Point& offset) { return screenCentre() + offset; }

    virtual const MakeGuideSteps& steps() const = 0;
    virtual void showClosing() = 0;
    // The make reply's closing.
    virtual void onMakeReply() { showClosing(); }
    // The product tab.
    void pointWorkshopStep() override;
    // The group step.
    void onTabChange(int tab) override;
    void onSeverCallback(std::uint16_t opcode, bool success) override;

    bool closingShown = false;
    bool stopFollowing = false;

private:
    // Ring removed; target, mask (scaled), arrow and bubble on the step's cell; the menu followed.
    // The rule step stops following the menu and awaits the product's item event. Finished when
    // the list is shorter than the cell.
    void pointMenuStep(MenuLevel level);
    engine::TableCell* pointCell(unsigned index);
    void placeCellArrow(const engine::TableCell* cell, ArrowSide side, float gap);
    void awaitProduct();
    void onMenuChange();
    void pointMakeBtn(unsigned int item);
    void onClick(bool inside);
    static bool bagHasRoom();

    // The list and view whose events the guide listens to: once each.
    std::uint32_t menuListId = 0;
    std::uint32_t materialViewId = 0;
};

}  // namespace ui::weaknovice
