#pragma once

#include "ui/BaseWindow.h"

namespace ui::sign {

class SignMessage;
class SignRecordList;

// The seven days of the sign-in week with their rewards; opened by the login popup or by hand.
class SignWindow : public BaseWindow {
public:
    // The message may be null (opened from the helper hub). A window that cannot be built
    // finishes its message at once.
    static SignWindow* open(SignMessage* message);
    ~SignWindow() override;

    void onExit() override;
    virtual bool initWithMessage(SignMessage* message);
    virtual void layoutUI();

    SignRecordList* getRecordList() const { return recordList; }

private:
    void finishMessage();

    SignMessage* message = nullptr;
    SignRecordList* recordList = nullptr;
};

}  // namespace ui::sign
