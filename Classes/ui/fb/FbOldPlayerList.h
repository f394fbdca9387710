#pragma once

#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/ScrollViewDelegate.h"
#include "entities/FbFriendInfo.h"
#include "shared/function.h"

namespace engine {
class ScrollView;
}
namespace ui {
class CheckBox;
class Scale9Button;
}  // namespace ui

namespace ui::fb {

class FbFriendItem;

// Facebook friends with check boxes; the action button hands the checked ids, joined with
// commas, to its owner.
class FbOldPlayerList : public engine::Layer, public engine::ScrollViewDelegate {
public:
    using Callback = shared::function<void(std::string)>;
    // The joined ids keep within this many bytes; an id that does not fit is left out whole.
    static constexpr std::size_t kMaxJoinedBytes = 511;

    // mode 0: invite; any other: send.
    static FbOldPlayerList* create(const std::vector<entities::FbFriendInfo>& friends, int mode);
    bool initWithData(const std::vector<entities::FbFriendInfo>& friends, int mode);
    void onEnter() override;
    void onExit() override;

    void setCallback(const Callback& handler) { callback = handler; }
    void onMenuClick(engine::Object* sender);
    static std::string joinIds(const std::vector<std::string>& ids);

    const std::vector<FbFriendItem*>& getRows() const { return rows; }
    CheckBox* getSelectAll() const { return selectAll; }
    Scale9Button* getActionButton() const { return actionButton; }

private:
    void onSelectAll(CheckBox* box);

    engine::ScrollView* scrollView = nullptr;
    std::vector<FbFriendItem*> rows;
    CheckBox* selectAll = nullptr;
    Scale9Button* actionButton = nullptr;
    int mode = 0;
    Callback callback;
};

}  // namespace ui::fb
