#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {
class EditBox;
class MenuItem;
class ScrollView;
class TableCell;
class TableView;
}  // namespace engine

namespace engine::testing {

// Menus: what a release on the item would do.
void activate(MenuItem* item);

// Edit boxes: the keyboard the stand-in does not have.
void typeText(EditBox* box, const std::string& text);
void finishEditing(EditBox* box, bool withReturn = true);

// Scroll and table views.
void scrollTo(ScrollView* view, const Point& offset);
std::vector<unsigned> visibleIndices(TableView* table);
TableCell* cellAt(TableView* table, unsigned index);
// Taps the visible cell's centre through the touch dispatcher; false (logged) when it is not visible.
bool tapCell(TableView* table, unsigned index);

}  // namespace engine::testing
