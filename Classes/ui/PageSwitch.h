#pragma once

#include "engine/EditBoxDelegate.h"
#include "engine/Node.h"
#include "shared/function.h"

namespace engine {
class EditBox;
class Label;
class Object;
}  // namespace engine

namespace ui {

class Button;

// Previous and next arrows around a page number that can be typed (1-based pages).
class PageSwitch : public engine::Node, public engine::EditBoxDelegate {
public:
    using PageHandler = shared::function<void(unsigned)>;

    static constexpr int kInputPriority = -128;
    static constexpr int kInputCharacters = 3;

    // A maximum of 0 counts as 1; the handler may be empty.
    static PageSwitch* createWithMaxPage(unsigned maxPage, const PageHandler& handler);

    using engine::Node::init;
    virtual bool initWithMaxPage(unsigned maxPage, const PageHandler& handler);
    unsigned getCurrentPage() const { return currentPage; }
    unsigned getMaxPage() const { return maxPage; }
    // Changes the page within 1..maximum, calling the handler; refreshes the texts and arrows always.
    void setCurrentPage(unsigned page);
    // Below the current page the switch goes to the new maximum.
    void setMaxPage(unsigned n);
    // The typed field instead of the plain number, or the reverse.
    void setInputEnable(bool enabled);

    Button* getPrevButton() const { return prevButton; }
    Button* getNextButton() const { return nextButton; }
    engine::Label* getPageLabel() const { return pageLabel; }
    engine::EditBox* getPageInput() const { return pageInput; }

    void editBoxReturn(engine::EditBox* box) override;

private:
    void onMenuClick(engine::Object* sender);
    Button* arrow(const char* normal, const char* pressed);
    void refreshArrows();

    unsigned maxPage = 1;
    unsigned currentPage = 1;
    Button* prevButton = nullptr;
    engine::Label* pageLabel = nullptr;
    engine::EditBox* pageInput = nullptr;
    Button* nextButton = nullptr;
    PageHandler pageHandler;
};

}  // namespace ui
