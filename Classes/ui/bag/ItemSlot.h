#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"
#include "entities/Enums.h"
#include "shared/function.h"

namespace engine {
class Label;
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace entities {
class ItemInfo;
class ItemTpl;
}  // namespace entities

namespace ui {
class Button;
}

namespace ui::bag {

// The square cell of every item screen: background, quality frame, icon button, stack size, glow
// and selling badge. Item screens read the public fields; derived cells call init.
class ItemSlot : public engine::Node {
public:
    using Handler = shared::function<void(engine::Object*)>;

    static ItemSlot* create();
    ~ItemSlot() override;
    bool init() override;

    void displayItem(const entities::ItemTpl& tpl);
    // With checkUsable, the icon turns red when the own character cannot use the item.
    void displayItem(const entities::ItemInfo& item, bool checkUsable);
    void displayEmpty();
    void displayLocked();
    void setBg(const std::string& frameName);
    void setAmount(unsigned amount);
    void showEffect(entities::ItemQualityType quality);
    void setSelling(bool selling);
    void setGray(bool gray);
    void setEnabled(bool enabled);
    void setTouchPriority(int priority);
    void setStandard(bool standard);
    void setSwallowsTouches(bool swallows);
    void setClickHandler(const Handler& handler);
    void setDoubleClickHandler(const Handler& handler);
    void onClick(engine::Object* sender);
    void onDoubleClick(engine::Object* sender);

    std::string lockedFrameName;
    const entities::ItemTpl* itemTpl = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* qualityFrame = nullptr;
    Button* icon = nullptr;
    engine::Sprite* glow = nullptr;
    engine::Label* amountLabel = nullptr;
    engine::Sprite* sellingBadge = nullptr;
    int32_t locked = 0;
    uint64_t uid = 0;
    uint32_t tplid = 0;
    uint16_t grid = 0;
    std::string emptyFrameName;

private:
    void showBackgroundOnly(const std::string& frameName);
    void showBackground(const std::string& frameName);
    void rememberBackground(engine::SpriteFrame* frame, const std::string& frameName);
    void clearAmount();
    // The selling badge, wobbling while shown.
    void showSellingBadge(bool shown);
    void showIcon(const entities::ItemTpl& tpl);
    void setTinted(bool red);
    bool cannotUse(const entities::ItemInfo& item) const;

    Handler clickHandler;
    Handler doubleClickHandler;
    // The frame the background was last given, held so that a later frame cannot take its address.
    engine::SpriteFrame* backgroundFrame = nullptr;
    std::string backgroundName;
};

}  // namespace ui::bag
