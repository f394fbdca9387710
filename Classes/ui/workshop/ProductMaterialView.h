#pragma once

#include <array>
#include <cstdint>

#include "engine/Layer.h"
#include "shared/AutoObserver.h"
#include "shared/Event.h"

namespace engine {
class Label;
class Sprite;
class Touch;
}  // namespace engine

namespace ui {
class Button;
}

namespace ui::bag {
class ItemSlot;
}

namespace ui::workshop {

class MaterialItem;

// The make panel's right side: the chosen product, its first four materials, the count to make
// and its gold. From a make until its answer (964) the make button stays disabled.
class ProductMaterialView : public engine::Layer {
public:
    static constexpr std::uint32_t MaxCount = 65535;  // request 963 carries 16 bits

    static ProductMaterialView* create();
    bool init() override;

    void setItem(std::uint32_t productId);
    void onTouch(engine::Touch* touch);
    void onMakeSuccess();
    // Any answer to a make ends the wait.
    void onMakeReply();
    void updateCount();
    void clean();
    void onMenuClick(engine::Object* sender);

    shared::Event<void(unsigned int)> productShownEvent;

    std::int32_t getCount() const { return count; }
    std::int32_t getLargestCount() const { return largestCount; }
    std::uint32_t getProductId() const { return productId; }
    bool isPending() const { return pending; }
    MaterialItem* getMaterial(unsigned i) const { return i < materials.size() ? materials[i] : nullptr; }
    bag::ItemSlot* getProductSlot() const { return productSlot; }
    Button* getPrevButton() const { return prevButton; }
    Button* getNextButton() const { return nextButton; }
    Button* getMakeButton() const { return makeButton; }
    engine::Label* getCountLabel() const { return countLabel; }
    engine::Label* getCostLabel() const { return costLabel; }
    engine::Sprite* getEffect() const { return effect; }

private:
    Button* addButton(const char* normal, const char* selected, const engine::Point& at, bool leftAnchored);
    void make();

    shared::AutoObserver autoObserver;
    std::int32_t count = 0;
    std::uint32_t unitCost = 0;
    std::int32_t largestCount = -1;
    std::uint32_t productId = 0;
    bool productIsEquip = false;
    bool pending = false;
    engine::Sprite* effect = nullptr;
    std::array<MaterialItem*, 4> materials{};
    bag::ItemSlot* productSlot = nullptr;
    Button* prevButton = nullptr;
    Button* nextButton = nullptr;
    Button* makeButton = nullptr;
    engine::Label* countLabel = nullptr;
    engine::Label* costLabel = nullptr;
};

}  // namespace ui::workshop
