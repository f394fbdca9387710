#pragma once

#include <array>
#include <cstdint>

#include "engine/Layer.h"
#include "entities/Enums.h"
#include "shared/AutoObserver.h"

namespace engine {
class CharMapLabel;
class Label;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
class CharacterAvatar;
}  // namespace ui

namespace ui::vip {
class VipTag;
}

namespace ui::bag {

class BuffBar;
class ItemSlot;

// Tab 0 of the bag: the character with the nine worn slots, level, names, VIP badge, power score
// counting up on a change, the stamp and score-advice shortcuts, and the buff bar.
class EquipmentPanel : public engine::Layer {
public:
    static constexpr std::size_t SlotCount = 9;
    static constexpr float ScoreCountSeconds = 0.5f;

    static EquipmentPanel* create();
    ~EquipmentPanel() override;
    bool init() override;

    // Null for a position outside 1-9.
    ItemSlot* getItemSlot(entities::EquipPositionType position) const;
    void onBagUpdate();
    void onSlotClick(engine::Object* sender);
    void onStampClick(engine::Object* sender);
    void onScoreAdvanceClick(engine::Object* sender);

    // Redraws when set again after a hold.
    void setRefresh(bool on);
    bool isRefresh() const { return refresh; }
    std::uint32_t getShownScore() const { return score; }
    engine::CharMapLabel* getScoreLabel() const { return scoreLabel; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Label* getGuildLabel() const { return guildLabel; }
    engine::Sprite* getGuildSprite() const { return guildSprite; }
    Button* getStampButton() const { return stampButton; }
    Button* getScoreAdviceButton() const { return scoreAdviceButton; }
    vip::VipTag* getVipTag() const { return vipTag; }
    BuffBar* getBuffBar() const { return buffBar; }

private:
    void addSlots();
    void showScore();

    shared::AutoObserver autoObserver;
    std::uint32_t score = 0;
    bool refresh = false;
    engine::Label* levelLabel = nullptr;
    engine::Label* nicknameLabel = nullptr;
    engine::Sprite* guildSprite = nullptr;
    engine::Label* guildLabel = nullptr;
    vip::VipTag* vipTag = nullptr;
    Button* stampButton = nullptr;
    engine::CharMapLabel* scoreLabel = nullptr;
    Button* scoreAdviceButton = nullptr;
    CharacterAvatar* avatar = nullptr;
    BuffBar* buffBar = nullptr;
    std::array<ItemSlot*, SlotCount> slots{};
};

}  // namespace ui::bag
