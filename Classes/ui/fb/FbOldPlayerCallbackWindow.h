#pragma once

#include <string>
#include <vector>

#include "entities/FbFriendInfo.h"
#include "ui/BaseWindow.h"

namespace ui::fb {

class FbOldPlayerList;

// Picks Facebook friends to invite back (mode 0) or to send a gift back (mode 1); higher modes
// only change the text of an empty list.
class FbOldPlayerCallbackWindow : public BaseWindow {
public:
    static FbOldPlayerCallbackWindow* open(const std::vector<entities::FbFriendInfo>& friends, int mode);
    static FbOldPlayerCallbackWindow* create(const std::vector<entities::FbFriendInfo>& friends, int mode);
    virtual bool initWithList(const std::vector<entities::FbFriendInfo>& friends, int mode);
    void onEnter() override;

    void onMenuClick(std::string ids);
    FbOldPlayerList* getList() const { return list; }
    int getMode() const { return mode; }

private:
    FbOldPlayerList* list = nullptr;
    int mode = 0;
};

}  // namespace ui::fb
