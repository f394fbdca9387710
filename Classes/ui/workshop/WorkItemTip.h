#pragma once

#include <cstdint>

#include "shared/function.h"
#include "ui/bag/BagItemTip.h"

namespace ui::workshop {

// The workshop's item bubble: the bag tip's description with put-on or put-off and show. It
// keeps ids, never records: the action gets (item id, gemstone template, hole), a gemstone in a
// hole reporting its equipment's id.
class WorkItemTip : public bag::BagItemTip {
public:
    using ActionCallback = shared::function<void(std::uint64_t, std::uint32_t, std::uint8_t)>;
    static constexpr std::int32_t HoleOpenerKind = 4;

    static WorkItemTip* create(const entities::ItemInfo& item, bool putOff, const ActionCallback& callback);
    // A gemstone sitting in hole `hole` of the equipment; null without that gemstone template.
    static WorkItemTip* create(std::uint64_t equipId, std::uint32_t gemTplid, std::uint8_t hole,
                               const ActionCallback& callback, bool showButton);

    using bag::BagItemTip::initWithItemInfo;
    virtual bool initWithItem(std::uint32_t gemTplid, bool showButton);
    virtual bool initWithItemInfo(const entities::ItemInfo& item, bool putOff);
    void onMenuClick(engine::Object* sender) override;

    Scale9Button* getPutOnButton() const { return putOnButton; }
    Scale9Button* getPutOffButton() const { return putOffButton; }
    Scale9Button* getShowButton() const { return showButton; }

private:
    void buildButtons(bool putOff, bool putOn, bool show);
    Scale9Button* addButton(const char* key, float width);
    void fireGuideTarget(engine::Node* target);
    bool showItem();

    std::uint64_t itemId = 0;
    Scale9Button* putOnButton = nullptr;
    Scale9Button* putOffButton = nullptr;
    Scale9Button* showButton = nullptr;
    LayoutBox* buttonRow = nullptr;
    std::uint8_t hole = 0;
    std::uint32_t gemTplid = 0;
    std::uint64_t equipId = 0;
    ActionCallback action;
};

}  // namespace ui::workshop
