#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
}

namespace entities {
struct GuildLevelTpl;
struct GuildSpellTpl;
}  // namespace entities

namespace ui {
class Button;
class Scale9Button;
}  // namespace ui

namespace ui::guild {

// The next level of one guild skill on offer: name, level, price in contribution and the learn
// button, or why it cannot be learned.
class SpellGoodsItem : public engine::Node {
public:
    static constexpr std::uint8_t kMaxLevel = 10;

    static SpellGoodsItem* create();
    // Run when the player agrees to go and donate for the price.
    void setCallBack(const shared::function<void()>& callback) { onDonate = callback; }
    void initItem(const entities::GuildSpellTpl* spell);
    void onBuyClick(engine::Object* sender);

    Scale9Button* getLearnButton() const { return learnButton; }
    engine::Label* getRefusal() const { return refusal; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    Button* getIconButton() const { return iconButton; }
    // The tip's texts: the next effect, or the highest level.
    engine::Node* createTip() const;

private:
    void onIconClick(engine::Object* sender);
    void onDonateAnswer(TipBoxState state);

    shared::AutoObserver observer;
    const entities::GuildLevelTpl* row = nullptr;
    std::uint8_t kind = 0;
    std::uint32_t price = 0;
    bool learnable = false;
    engine::Label* nameLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    Scale9Button* learnButton = nullptr;
    engine::Label* refusal = nullptr;
    Button* iconButton = nullptr;
    shared::function<void()> onDonate;
};

}  // namespace ui::guild
