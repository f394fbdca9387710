/*
 * Shows the difficulties of one activity group as a column of rows and turns a tap on a row into
 * either its stage popup or a notice that no runs remain. Opening runs through
 * createWithActiveInfo, whose init loads the sprite frames, sets the background and stacks the
 * rows. Taps arrive at onWindowClick, which asks the rows in turn whether they were hit.
 */
#include "ui/story/ActiveDetailWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/Label.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/TipText.h"
#include "ui/story/ActiveDropWindow.h"
#include "ui/story/DetailItem.h"

namespace ui::story {

ActiveDetailWindow* ActiveDetailWindow::open(const entities::ActiveGroupInfo& group) {
    return openWindow(AssetPacks{}, [&] { return createWithActiveInfo(group); });
}

ActiveDetailWindow* ActiveDetailWindow::createWithActiveInfo(const entities::ActiveGroupInfo& group) {
    auto* window = new ActiveDetailWindow();
    // Until autorelease is called nothing else owns the window, so a failed init has to delete it
    // here.
    if (!window->initWithActiveInfo(group)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

bool ActiveDetailWindow::initWithActiveInfo(const entities::ActiveGroupInfo& group) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_STORY);
    if (!initWithBackground("ui/story/storysweep/window_bg.png", true, 22, 46)) return false;
    engine::Label* name = engine::Label::create(group.name, "HelveticaNeue-Bold", 18);
    name->setPositionY(182);
    addChild(name);
    rows = LayoutBox::create();
    // Walking the modes backwards puts the group's last mode in the first row. A mode without a
    // template gets no row.
    for (auto mode = group.modes.rbegin(); mode != group.modes.rend(); ++mode) {
        if (!mode->tpl) continue;
        if (DetailItem* row = DetailItem::create(*mode)) rows->addChild(row);
    }
    rows->layoutVertically(0);
    rows->setAnchorPoint(engine::Point(0, 0.5f));
    rows->setPositionY(145);
    addChild(rows);
    return true;
}

void ActiveDetailWindow::onWindowClick(engine::Touch* touch) {
    for (engine::Node* child : rows->getChildren()) {
        auto* row = dynamic_cast<DetailItem*>(child);
        if (!row || !row->checkClick(touch)) continue;
        if (row->getStage().runsLeft > 0) {
            ActiveDropWindow::open(row->getStage());
        } else {
            TipText::show(GameUtils::getLocalizedString("story.active_finish"), 30, 1.8f, 0.6f);
        }
        // The first row hit ends the search, so one tap gives one popup or one notice.
        return;
    }
}

}  // namespace ui::story
