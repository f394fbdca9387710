#pragma once

#include "ui/BaseWindow.h"
#include "ui/ScrollingTable.h"
#include "ui/WindowsType.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui::range {

// What the ranking windows share: the framed window with its title, the rows of ranking cells
// under a header bar, and the own place caption at the bottom.
class RankingWindow : public ScrollingTable<BaseWindow> {
public:
    engine::Size tableCellSize(engine::TableView* table) override;
    void cellHighlight(engine::TableView* table, engine::TableCell* cell) override;
    void cellUnhighlight(engine::TableView* table, engine::TableCell* cell) override;

protected:
    static constexpr float kBottomY = -262;

    // The ranking sheets and the frame under that kind and title; false when it does not load.
    bool initFrame(WindowsType type, const char* title);
    // The bar the column headers stand on.
    void addHeaderBar();
    // The table of rows, under the header bar.
    void addRows();
    // The "my place" caption at the bottom left; returns the label after it.
    engine::Label* addOwnPlace();
    static engine::Label* label18(const char* text);

    engine::Sprite* ownPlaceCaption = nullptr;
};

}  // namespace ui::range
