/*
 * Builds one tile offering a guild skill level and handles the request to learn it. create() gives
 * an empty tile; initItem() then keeps the kind, price and learnable flag and adds the children. A
 * buy click weighs the player's contribution against the price and either sends the learn request
 * or asks whether to go and donate, and agreeing to that runs the stored callback.
 */
#include "ui/guild/spell/SpellGoodsItem.h"

#include <string>
#include <utility>

#include "GameUtils.h"
#include "dal/Guild.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/GuildSpellTpl.h"
#include "ui/Button.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/TipInfo.h"
#include "ui/guild/GuildUtils.h"

namespace ui::guild {

namespace {

const engine::Rgb kYellow{255, 255, 0};
const engine::Rgb kRed{255, 0, 0};

engine::Label* addLabel(engine::Node* parent, const std::string& text, const char* font, float size, const engine::Rgb& colour) {
    engine::Label* label = engine::Label::create(text, font, size);
    label->setColor(colour);
    parent->addChild(label);
    return label;
}

}  // namespace

SpellGoodsItem* SpellGoodsItem::create() { return engine::createAutoreleased<SpellGoodsItem>(); }

// Call this once per tile: it adds children without removing earlier ones. A null spell or a
// missing level row leaves the tile empty, and the getters for its parts then return null.
void SpellGoodsItem::initItem(const entities::GuildSpellTpl* spell) {
    if (!spell || !spell->level) return;
    row = spell->level;
    kind = spell->kind;
    learnable = spell->learnable;
    // A negative param1 would turn into a huge unsigned price, so it counts as 0: -5 gives 0, 300
    // gives 300.
    price = row->param1 > 0 ? static_cast<std::uint32_t>(row->param1) : 0;
    engine::Sprite* background = FrameSprite::create("ui/guild/rank_item_y.png");
    addChild(background);
    setContentSize(background->getContentSize());
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    nameLabel = addLabel(this, row->name, "HelveticaNeue", 17, kYellow);
    nameLabel->setAnchorPoint(engine::Point(0, 0.5f));
    nameLabel->setPosition(-65, 40);
    levelLabel = addLabel(this, GameUtils::formatLocalized("spell_level", "d", int{row->level}), "HelveticaNeue-Bold",
                          18, kYellow);
    levelLabel->setPosition(92, 40);
    engine::Sprite* priceCaption = FrameSprite::create("ui/guild/spell_donate_score_txt.png");
    priceCaption->setAnchorPoint(engine::Point(0, 0.5f));
    priceCaption->setPosition(-65, 10);
    addChild(priceCaption);
    engine::Label* priceLabel = addLabel(this, std::to_string(price), "HelveticaNeue", 20, engine::Rgb{255, 255, 255});
    priceLabel->setAnchorPoint(engine::Point(0, 0.5f));
    // The number follows the caption picture after a gap of 4: a caption 60 wide puts it at -65 +
    // 60 + 4 = -1.
    priceLabel->setPosition(-65 + priceCaption->getContentSize().width + 4, 10);
    // There are three outcomes. A learnable level gets an enabled button at x 0; one that is not
    // learnable at level 10 or above gets a disabled button at x 45; one that is not learnable
    // below level 10 gets the red refusal text, and learnButton stays null.
    if (learnable || row->level >= kMaxLevel) {
        learnButton = Scale9Button::create(GameUtils::getLocalizedString("guild_btn_txt_learn"),
                                           shared::bind(&SpellGoodsItem::onBuyClick, this), SCALE9_BUTTON_NORMAL);
        learnButton->setPosition(learnable ? 0 : 45, -30);
        learnButton->setEnabled(learnable);
        addChild(learnButton);
    } else {
        refusal = addLabel(this, GameUtils::getLocalizedString("guild.spell.not.learn"), "HelveticaNeue-Bold", 18, kRed);
        refusal->setDimensions(engine::Size(200, 60));
        refusal->setPosition(0, -40);
    }
    engine::Sprite* slot = FrameSprite::create("ui/common/spell_slot_bg.png");
    slot->setPosition(-95, 25);
    slot->setScale(0.6f);
    addChild(slot);
    const std::string icon = "ui/guild/spell/icon" + std::to_string(static_cast<int>(kind)) + ".png";
    iconButton = Button::create(icon.c_str(), icon.c_str(), shared::bind(&SpellGoodsItem::onIconClick, this));
    iconButton->setPosition(-95, 25);
    iconButton->setScale(0.8f);
    addChild(iconButton);
}

engine::Node* SpellGoodsItem::createTip() const {
    engine::Node* tip = engine::Node::create();
    tip->setContentSize(engine::Size(200, 80));
    // The flag decides only at the top level: level 10 still shows its effect while it can be
    // learned, and the highest-level text once it cannot. Levels below 10 show their effect either
    // way.
    if (row && (row->level < kMaxLevel || learnable)) {
        engine::Label* title = addLabel(tip, GameUtils::getLocalizedString("guild.tip.learn.txt"), "HelveticaNeue", 20, kYellow);
        title->setPosition(100, 60);
        engine::Label* effect = addLabel(tip, row->description, "HelveticaNeue", 18, engine::Rgb{255, 255, 255});
        effect->setDimensions(engine::Size(200, 0));
        effect->setPosition(100, 25);
    } else {
        engine::Label* top = addLabel(tip, GameUtils::getLocalizedString("skill_tip_max_level"), "HelveticaNeue", 18, kRed);
        top->setPosition(100, 40);
    }
    return tip;
}

void SpellGoodsItem::onIconClick(engine::Object*) { TipInfo::show(iconButton, createTip(), false, true); }

void SpellGoodsItem::onBuyClick(engine::Object*) {
    // Off once sent: the answer's self-info rebuilds the tiles.
    if (learnButton && !learnButton->isEnabled()) return;
    const entities::GuildMember* own = GuildUtils::ownMember();
    // An exact match is enough: at a price of 300, a contribution of 300 sends the request and 299
    // leads to the donate question. A missing member record is treated like too little
    // contribution.
    if (own && own->contribution >= price) {
        // Disabled before the request goes out, so a second click stops at the check above.
        if (learnButton) learnButton->setEnabled(false);
        if (dal::gGuild) dal::gGuild->guildLearnSpell(entities::GuildUpgrade{kind});
        return;
    }
    // The box may still be open when this tile is gone, so the handler is bound through the
    // observer member, which ends with the tile.
    TipBox::confirm(GameUtils::getLocalizedString("guild.pop.donate.enough"),
                    TipBox::StateHandler(shared::bind_observer(&SpellGoodsItem::onDonateAnswer, this, observer)),
                    true, 0, false);
}

void SpellGoodsItem::onDonateAnswer(TipBoxState state) {
    // Any answer but confirm keeps the callback, so a later click can ask again.
    if (state != TIPBOX_STATE_CONFIRM || !onDonate) return;
    // The callback closes the window and frees this tile: it runs from a copy that owns it.
    const shared::function<void()> leave = std::move(onDonate);
    // Nothing after this call may touch a member, since the tile may no longer exist.
    leave();
}

}  // namespace ui::guild
