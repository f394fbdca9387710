/*
 * Supplies the building steps and table callbacks that concrete ranking windows share. A derived
 * window calls initFrame first, since it registers the sprite sheets and creates the background,
 * then adds the header bar, the rows and its own place line as it needs them. The callbacks give
 * each row one size and pass highlighting on to the row cell.
 */
#include "ui/range/RankingWindow.h"

#include "SpriteFrameMgr.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "ui/FrameSprite.h"
#include "ui/guild/GuildUtils.h"
#include "ui/range/RankCell.h"

namespace ui::range {

namespace {

const engine::Size kViewSize(540, 405);
const engine::Size kRowSize(856, 56);

}  // namespace

bool RankingWindow::initFrame(WindowsType type, const char* title) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_RANGE);
    windowsType = type;
    if (!initWithBackground("ui/common/window_2.png", true, 22, 46)) return false;
    guild::GuildUtils::addTitle(this, title);
    engine::Sprite* inner = FrameSprite::create("ui/common/window_bg.png");
    inner->setPosition(3, -24);
    addChild(inner);
    return true;
}

void RankingWindow::addHeaderBar() {
    if (engine::NineSlice* bar = engine::NineSlice::createWithFrameName("ui/common/table_title_bar.png")) {
        bar->setPreferredSize(engine::Size(566, 39));
        bar->setPosition(123, 215);
        addChild(bar);
    }
}

void RankingWindow::addRows() { addTable(kViewSize, engine::Point(-157, -215), 382); }

// The returned label starts empty and is anchored at its left edge, so text set later grows to the
// right. It begins 10 units after the caption: a caption 90 wide puts it at -152 + 90 + 10 = -52.
engine::Label* RankingWindow::addOwnPlace() {
    ownPlaceCaption = FrameSprite::create("ui/range/range_txt_wdpm.png");
    ownPlaceCaption->setAnchorPoint(engine::Point(0, 0.5f));
    ownPlaceCaption->setPosition(-152, kBottomY);
    addChild(ownPlaceCaption);
    engine::Label* place = label18("");
    place->setAnchorPoint(engine::Point(0, 0.5f));
    place->setPosition(-152 + ownPlaceCaption->getContentSize().width + 10, kBottomY);
    addChild(place);
    return place;
}

engine::Label* RankingWindow::label18(const char* text) { return engine::Label::create(text, "HelveticaNeue", 18); }

engine::Size RankingWindow::tableCellSize(engine::TableView*) { return kRowSize; }

void RankingWindow::cellHighlight(engine::TableView*, engine::TableCell* cell) {
    // The cast is unchecked, so a derived window must fill its table with RankCell objects.
    static_cast<RankCell*>(cell)->setSelected(true);
}

void RankingWindow::cellUnhighlight(engine::TableView*, engine::TableCell* cell) {
    static_cast<RankCell*>(cell)->setSelected(false);
}

}  // namespace ui::range
