#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "shared/AutoObserver.h"
#include "ui/TipBoxState.h"

namespace entities {
class ItemInfo;
class ItemPropInfo;
class ItemTpl;
class PlayerPublicInfo;
}  // namespace entities

namespace ui {
class LayoutBox;
class Scale9Button;
}  // namespace ui

namespace ui::bag {

class ItemTip;

// An item's description with its actions: put on, put off, use and show in chat. Every action
// looks the item up again by its id, so a reply that moved or removed it turns a click into a close.
class BagItemTip : public engine::Node {
public:
    static constexpr std::uint32_t RenameCardTplid = 2010111;

    // A null owner is the own bag; without buttons the tip only describes.
    static BagItemTip* create(const entities::ItemInfo& item, bool worn, bool buttons,
                              const entities::PlayerPublicInfo* owner);
    ~BagItemTip() override;

    void onEnter() override;
    void onExit() override;
    virtual bool initWithItemInfo(const entities::ItemInfo& item, bool worn, bool buttons,
                                  const entities::PlayerPublicInfo* owner);
    virtual void onMenuClick(engine::Object* sender);

    void useRenameCard();
    void confirmShowItem(TipBoxState state, std::uint64_t itemId);
    void confirmUseProp(TipBoxState state, std::uint64_t itemId);
    void confirmOpenVip(TipBoxState state);
    void novice(float dt);
    // Removes the info bubble holding the tip.
    void close();

    std::uint16_t getGrid() const { return grid; }
    std::uint64_t getItemUid() const { return itemUid; }
    const entities::PlayerPublicInfo* getOwner() const { return owner; }
    ItemTip* getDescription() const { return description; }
    Scale9Button* getPutOnButton() const { return putOnButton; }
    Scale9Button* getPutOffButton() const { return putOffButton; }
    Scale9Button* getUseButton() const { return useButton; }
    Scale9Button* getShowButton() const { return showButton; }
    bool isNovice() const { return noviceFlag; }

protected:
    // A template's description with an empty button row: the base of tips built without an item.
    bool initWithTemplate(const entities::ItemTpl& tpl);
    // The item the tip was made for, when it still lies where it lay; null otherwise.
    entities::ItemInfo* currentItem() const;
    shared::AutoObserver autoObserver;

private:
    void buildButtons(const entities::ItemInfo& item, bool worn);
    Scale9Button* addButton(const char* key, float width);
    void layOut(bool worn);
    // True when the click opened a confirm box, which closes the tip itself.
    bool putOn(const entities::ItemInfo& item);
    bool putOff(const entities::ItemInfo& item);
    bool use(const entities::ItemInfo& item);
    bool useToken(const entities::ItemPropInfo& prop);
    bool useCard(const entities::ItemPropInfo& prop);
    bool showInChat();

    const entities::PlayerPublicInfo* owner = nullptr;
    std::uint16_t grid = 0;
    std::uint64_t itemUid = 0;
    ItemTip* description = nullptr;
    LayoutBox* buttonRow = nullptr;
    Scale9Button* putOnButton = nullptr;
    Scale9Button* putOffButton = nullptr;
    Scale9Button* useButton = nullptr;
    Scale9Button* showButton = nullptr;
    bool noviceFlag = false;
};

}  // namespace ui::bag
