#pragma once

#include "entities/ActiveGroupInfo.h"
#include "ui/BaseWindow.h"

namespace ui {
class LayoutBox;
}

namespace ui::story {

class DetailItem;

// An open activity group's difficulties, hell first, each row opening its stage popup.
class ActiveDetailWindow : public BaseWindow {
public:
    static ActiveDetailWindow* open(const entities::ActiveGroupInfo& group);
    static ActiveDetailWindow* createWithActiveInfo(const entities::ActiveGroupInfo& group);

    using BaseWindow::init;
    virtual bool initWithActiveInfo(const entities::ActiveGroupInfo& group);
    void onWindowClick(engine::Touch* touch) override;

    LayoutBox* getRows() const { return rows; }

private:
    LayoutBox* rows = nullptr;
};

}  // namespace ui::story
