/*
 * Shows the subjects in a scrolling table and reports the chosen one through a select handler. The
 * table asks this class for its cells, which read dal::gSubject->subjects directly, so a list or
 * progress event only has to reload the table. The selection is kept as an index as well as a cell
 * pointer, because cells are reused for other rows.
 */
#include "ui/subject/SubjectListPanel.h"

#include "GameUtils.h"
#include "dal/Subject.h"
#include "engine/Director.h"
#include "engine/TableView.h"
#include "engine/TouchDispatcher.h"
#include "ui/BaseWindow.h"
#include "ui/ScrollBar.h"
#include "ui/subject/SubjectNameCell.h"

namespace ui::subject {

SubjectListPanel* SubjectListPanel::create() { return engine::createAutoreleased<SubjectListPanel>(); }

SubjectListPanel::~SubjectListPanel() = default;

bool SubjectListPanel::init() {
    if (!engine::Layer::init()) return false;
    table = engine::TableView::create(this, engine::Size(250, 422));
    table->setDirection(engine::ScrollDirection::Vertical);
    table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    // Touches come through the dispatcher instead, where onEnter registers the table.
    table->setTouchEnabled(false);
    table->setDelegate(this);
    addChild(table);
    scrollBar = ScrollBar::createAssociative(table);
    if (scrollBar) {
        scrollBar->setPosition(250, 0);
        addChild(scrollBar);
    }
    dal::gSubject->subjectListEvent.attach(shared::bind_observer(&SubjectListPanel::uiUpdate, this, observer));
    dal::gSubject->subjectProgressEvent.attach(shared::bind_observer(&SubjectListPanel::uiUpdate, this, observer));
    // Requested after both observers are attached, so the reply cannot be missed; the reload below
    // shows whatever is already there.
    dal::gSubject->fetchSubject();
    table->reloadData();
    return true;
}

void SubjectListPanel::onEnter() {
    engine::Layer::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(table, BaseWindow::kTouchPriority,
                                                                             true);
}

void SubjectListPanel::onExit() {
    // Pairs with the registration in onEnter, so a table outside the scene gets no touches.
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(table);
    engine::Layer::onExit();
}

void SubjectListPanel::setSelectHandler(const SelectHandler& handler) { selectHandler = handler; }

void SubjectListPanel::uiUpdate() {
    // The reload gives every cell back to the queue: the remembered one is found again by index.
    selectedCell = nullptr;
    GameUtils::scrollPanelReloadDataWithPrePos(table, true);
}

void SubjectListPanel::scrollViewDidScroll(engine::ScrollView*) {
    if (scrollBar) scrollBar->updataPos();
}

engine::Size SubjectListPanel::cellSizeAt(engine::TableView* view, unsigned) { return tableCellSize(view); }

engine::Size SubjectListPanel::tableCellSize(engine::TableView*) { return engine::Size(276, 60); }

unsigned SubjectListPanel::cellCount(engine::TableView*) {
    return static_cast<unsigned>(dal::gSubject->subjects.size());
}

// Reuses a queued cell when there is one and creates one otherwise.
engine::TableCell* SubjectListPanel::cellAt(engine::TableView* view, unsigned index) {
    auto* cell = dynamic_cast<SubjectNameCell*>(view->dequeueCell());
    if (!cell) cell = SubjectNameCell::create();
    if (!cell) return nullptr;
    std::vector<entities::SubjectTpl>& subjects = dal::gSubject->subjects;
    // The cell receives a pointer into the vector, which holds only until the list changes; the
    // reload in uiUpdate binds the cells again.
    if (index < subjects.size()) cell->setSubject(&subjects[index]);
    // Both looks are set explicitly, because a reused cell may still carry the look of its former
    // row.
    if (int(index) == selectedIndex) {
        cell->selected();
        selectedCell = cell;
    } else {
        cell->unSelected();
    }
    return cell;
}

void SubjectListPanel::cellHighlight(engine::TableView*, engine::TableCell* cell) {
    if (auto* named = dynamic_cast<SubjectNameCell*>(cell)) named->selected();
}

void SubjectListPanel::cellUnhighlight(engine::TableView*, engine::TableCell* cell) {
    if (auto* named = dynamic_cast<SubjectNameCell*>(cell)) named->unSelected();
}

void SubjectListPanel::cellTouched(engine::TableView*, engine::TableCell* cell) {
    auto* named = dynamic_cast<SubjectNameCell*>(cell);
    if (!named) return;
    // The old cell is cleared before the new one is marked, so touching the selected cell again
    // leaves it selected.
    if (selectedCell) selectedCell->unSelected();
    selectedIndex = -1;
    selectedCell = named;
    named->selected();
    selectedIndex = int(named->getIndex());
    onClick(named);
}

void SubjectListPanel::onClick(SubjectNameCell* cell) {
    // A subject that is not opened can be marked in the list, but it does not reach the handler.
    if (cell->isOpened() && selectHandler) selectHandler(cell->getSubject());
}

}  // namespace ui::subject
