#pragma once

#include <array>
#include <cstdint>

#include "engine/Layer.h"
#include "shared/AutoObserver.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
class Touch;
}  // namespace engine

namespace entities {
class ItemEquipInfo;
}

namespace ui {
class Button;
class Scale9Button;
}  // namespace ui

namespace ui::bag {
class ItemSlot;
}

namespace ui::workshop {

class ResetItem;

// Tab 3: washes an equipment's own attributes, five at most, under paid locks; the server's kept
// result stands beside them until accepted. From a wash until its result (960) the wash and
// accept buttons stay disabled, whatever the locks do; from an accept until its answer (962), the
// accept button.
class ResetPanel : public engine::Layer {
public:
    static constexpr unsigned LockCount = 5;
    static constexpr unsigned LockPrice = 45;
    static constexpr int WashTag = 10;
    static constexpr int AcceptTag = 11;

    static ResetPanel* create();
    bool init() override;

    // The gold a wash without locks costs for an equipment's need level.
    static std::uint32_t washGold(std::uint16_t needLevel);

    void setItem(std::uint64_t itemId);
    void setWashInfo();
    // The answer (960) to a wash or a fetch.
    void onWashReply();
    bool checkGoldEnough() const;
    bag::ItemSlot* getItemByTouch(engine::Touch* touch) const;
    void updateCost(bool clearLocks);
    void setPreParam(const entities::ItemEquipInfo& equip);
    void onMenuHandler(engine::Object* sender);
    void confirm(TipBoxState state);

    std::uint32_t getGoldCost() const { return goldCost; }
    std::uint32_t getLockCost() const { return lockCost; }
    std::uint64_t getEquipId() const { return equipId; }
    bool isPending() const { return pending; }
    bool isLocked(unsigned i) const { return i < LockCount && locks[i] != 0; }
    Button* getWashButton() const { return washButton; }
    Scale9Button* getAcceptButton() const { return acceptButton; }
    Button* getLockItem(unsigned i) const { return i < LockCount ? lockItems[i] : nullptr; }
    ResetItem* getRow(unsigned i) const { return i < rows.size() ? rows[i] : nullptr; }
    engine::Label* getGoldLabel() const { return goldLabel; }
    engine::Label* getDiamondLabel() const { return diamondLabel; }

private:
    const entities::ItemEquipInfo* placedEquip() const;
    // Locks the equipment's attributes can take: no more than five.
    unsigned lockable() const;
    bool allLocked() const;
    void updateWashButton();
    void toggleLock(unsigned i);

    shared::AutoObserver autoObserver;
    std::uint32_t goldCost = 0;
    std::uint64_t equipId = 0;
    std::uint8_t lastLock = 0;
    std::uint32_t lockCost = 0;
    bool askFirstLock = true;
    std::uint8_t attributeCount = 0;
    bool pending = false;
    bag::ItemSlot* equipSlot = nullptr;
    engine::Label* goldLabel = nullptr;
    engine::Label* diamondLabel = nullptr;
    Button* washButton = nullptr;
    Scale9Button* acceptButton = nullptr;
    std::array<ResetItem*, 10> rows{};
    std::array<std::uint8_t, LockCount> locks{};
    std::array<Button*, LockCount> lockItems{};
};

}  // namespace ui::workshop
