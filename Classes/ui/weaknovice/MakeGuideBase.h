#pragma once

#include <cstdint>

#include "ui/weaknovice/WorkshopGuideBase.h"
#include "ui/workshop/WorkshopWindow.h"

namespace engine {
class TableCell;
}
namespace ui::workshop {
class ProductMaterialView;
class ProductMenuList;
}  // namespace ui::workshop

namespace ui::weaknovice {

// What the two making guides share: the product menu followed down its three levels to a make
// rule, then the material view's make button, and the closing on the make reply or, when the
// button cannot make, on a touch of its clear rectangle. A cell the list does not have ends the
// guide.
class MakeGuideBase : public WorkshopGuideBase {
public:
    static constexpr std::uint16_t MakeReply = 964;

    bool isClosingShown() const { return closingShown; }
    bool isFollowingStopped() const { return stopFollowing; }
    ui::workshop::ProductMenuList* getMenuList() const;
    ui::workshop::ProductMaterialView* getMaterialView() const;

protected:
    static engine::Point fromCentre(float dx, float dy) { return screenCentre() + engine::Point(dx, dy); }
    // Ring removed; target and a new mask (scaled) on the menu's cell; the menu followed. Null
    // (finished) when the list is shorter.
    engine::TableCell* pointCell(unsigned index);
    // The arrow gap s right of the node's right edge, pointing left at its middle.
    void arrowRightOf(engine::Node* node, float gap);
    // The last menu step: later menu touches change nothing; the product's item event is awaited.
    void awaitProduct();
    virtual void pointCategory() = 0;
    virtual void pointRule() = 0;
    virtual void writeMakeBubble() = 0;
    virtual void showClosing() = 0;
    // The make reply's closing.
    virtual void onMakeReply() { showClosing(); }
    void onSeverCallback(std::uint16_t opcode, bool success) override;

    bool closingShown = false;
    bool stopFollowing = false;

private:
    void onMenuChange();
    void pointMakeBtn(unsigned int item);
    void onClick(bool inside);
    static bool bagHasRoom();

    // The list and view whose events the guide listens to: once each.
    std::uint32_t menuListId = 0;
    std::uint32_t materialViewId = 0;
};

}  // namespace ui::weaknovice
