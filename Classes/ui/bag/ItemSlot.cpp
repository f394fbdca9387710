/*
 * Draws one item cell and switches it between empty, locked and filled by changing the frames,
 * textures and visibility of child nodes that init builds once. The filled state is set by
 * displayItem: the template overload resets the cell and draws the icon, and the item overload
 * runs it first, then adds uid, stack size, glow and the red tint. Empty and locked both go
 * through showBackgroundOnly. Background changes pass through showBackground, which skips the
 * frame look-up when nothing would change. Touches land on the icon button, which calls back into
 * the slot, and the slot passes itself to the handlers.
 */
#include "ui/bag/ItemSlot.h"

#include <cstdio>
#include <set>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "engine/Animate.h"
#include "engine/FrameCache.h"
#include "engine/AnimationCache.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "entities/ItemInfo.h"
#include "ui/Button.h"

namespace ui::bag {

namespace {

constexpr int PropKind = 2;
constexpr int MedalEquipType = 7;
// Qualities below this one are drawn without a quality frame.
constexpr int FirstFramedQuality = 2;
constexpr unsigned TenThousand = 10000;
const engine::Rgb White{255, 255, 255};
const engine::Rgb Red{255, 0, 0};
const char* const DefaultIcon = "items/default.png";

// The format must hold exactly one unsigned conversion; a result over 63 characters is cut.
std::string formatted(const char* format, unsigned value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A missing frame leaves the sprite as it was (the cache logs the miss).
void showFrame(engine::Sprite* sprite, const std::string& name) {
    if (engine::SpriteFrame* frame = engine::FrameCache::getInstance()->frameByName(name)) sprite->setFrame(frame);
}

// A sprite of the frame, or a blank one when the sheet lacks it (the cache logs the miss).
engine::Sprite* frameSprite(engine::SpriteFrame* frame) {
    engine::Sprite* sprite = engine::Sprite::createWithFrame(frame);
    return sprite ? sprite : engine::Sprite::create();
}

engine::Sprite* frameSprite(const std::string& name) {
    return frameSprite(engine::FrameCache::getInstance()->frameByName(name));
}

// Icons are separate image files loaded through the texture cache, not frames of a sheet.
std::string iconPath(const entities::ItemTpl& tpl) { return "items/" + tpl.icon; }

// A missing glow is logged once per animation, not on every slot that asks for it.
void logMissingGlow(const std::string& name) {
    static std::set<std::string> logged;
    if (logged.insert(name).second) engine::log("item glow animation missing: %s", name.c_str());
}

}  // namespace

ItemSlot* ItemSlot::create() { return engine::createAutoreleased<ItemSlot>(); }

ItemSlot::~ItemSlot() {
    // Balances the retain in rememberBackground; it stays null if no frame was ever found.
    if (backgroundFrame) backgroundFrame->release();
}

bool ItemSlot::init() {
    // The sheets have to be loaded before the frame look-ups below.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_BAG);
    if (!engine::Node::init()) return false;
    itemTpl = nullptr;
    grid = 0;
    uid = 0;
    locked = 0;
    lockedFrameName = "ui/bag/slot_locked.png";
    emptyFrameName = "ui/bag/slot_empty.png";

    // one look-up for the sprites that start on the empty frame: a bag builds 96 slots
    engine::SpriteFrame* empty = engine::FrameCache::getInstance()->frameByName(emptyFrameName);
    background = frameSprite(empty);
    // Recording the frame here lets the first displayEmpty return without a look-up.
    rememberBackground(empty, emptyFrameName);
    setContentSize(background->getContentSize());
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(background);

    qualityFrame = frameSprite(empty);
    qualityFrame->setVisible(false);
    addChild(qualityFrame);

    icon = Button::create(frameSprite(empty), nullptr, nullptr);
    icon->setVisible(false);
    icon->setTouchPriority(0);
    // The button reports to the slot, not to the outside handlers, so those can be set or replaced
    // later without touching the button.
    icon->setClickHandler(Handler(shared::bind(&ItemSlot::onClick, this)));
    icon->setDoubleClickHandler(Handler(shared::bind(&ItemSlot::onDoubleClick, this)));
    addChild(icon);

    amountLabel = engine::Label::create("", "HelveticaNeue-Bold", 18);
    amountLabel->setPosition(engine::Point(17, -18));
    addChild(amountLabel);

    glow = engine::Sprite::create();
    glow->setVisible(false);
    addChild(glow);

    sellingBadge = frameSprite("ui/bag/money.png");
    sellingBadge->setPosition(engine::Point(-22, 18));
    sellingBadge->setVisible(false);
    addChild(sellingBadge);
    return true;
}

// The slot keeps a pointer to the template, which must outlive its display here. Grid and selling
// badge are left as they were, so a caller that reuses a cell sets them itself.
void ItemSlot::displayItem(const entities::ItemTpl& tpl) {
    itemTpl = &tpl;
    uid = 0;
    tplid = tpl.tplid;
    // Puts the empty art back behind the icon, for example after displayLocked drew the lock.
    setBg(emptyFrameName);
    background->setVisible(true);
    icon->setVisible(true);
    if (tpl.quality < FirstFramedQuality) {
        qualityFrame->setVisible(false);
    } else {
        showFrame(qualityFrame, formatted("ui/common/quality_%u.png", tpl.quality));
        qualityFrame->setVisible(true);
    }
    glow->setVisible(false);
    clearAmount();
    showIcon(tpl);
    setTinted(false);
}

void ItemSlot::showIcon(const entities::ItemTpl& tpl) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture* texture = cache->textureFor(iconPath(tpl));
    // A missing icon greys the default one, so a disabled slot never shows the previous item.
    const std::string disabledFile = texture ? iconPath(tpl) : DefaultIcon;
    if (!texture) texture = cache->textureFor(DefaultIcon);
    engine::Sprite* normal = icon->getNormalImage();
    if (texture) {
        normal->setTexture(texture);
        // The rectangle has to follow the texture: the button starts on a sheet frame, and its old
        // rectangle would cut a wrong piece out of the new image.
        normal->setTextureRect(engine::Rect(engine::Point(), texture->getContentSize()));
    }
    if (engine::Sprite* source = engine::Sprite::create(disabledFile)) {
        icon->setDisabledImage(GameUtils::spriteBecomeGray(source));
    }
}

// Needs a non-null item.tpl. A stack shows its count, while equipment glows once its strength
// level has reached the template's maximum.
void ItemSlot::displayItem(const entities::ItemInfo& item, bool checkUsable) {
    itemTpl = item.tpl;
    grid = item.grid;
    displayItem(*item.tpl);
    // Set after the template overload, which resets uid to 0.
    uid = item.uid;
    if (const entities::ItemPropInfo* prop = item.toItemPropInfo()) {
        setAmount(prop->count);
    } else if (const entities::ItemEquipInfo* equip = item.toItemEquipInfo()) {
        if (equip->strengthLevel >= equip->equipTpl().maxStrength) {
            showEffect(static_cast<entities::ItemQualityType>(item.tpl->quality));
        }
    }
    if (checkUsable) setTinted(cannotUse(item));
}

// Props are checked by level alone. Equipment also needs the character's profession bit in the
// mask: with needProfession 5 (binary 101), profession 4 passes and profession 2 does not. A medal
// further asks for a rank level of at least param1. A template that is neither prop nor equipment
// counts as usable.
bool ItemSlot::cannotUse(const entities::ItemInfo& item) const {
    const entities::PlayerPublicInfo& self = dal::gCharacter->selfInfo;
    if (item.tpl->kind == PropKind) {
        return self.level < item.tpl->toItemPropTpl()->getNeedLevel();
    }
    const entities::ItemEquipTpl* equip = item.tpl->toItemEquipTpl();
    if (!equip) return false;
    const entities::ItemEquipTpl& tpl = *equip;
    return self.level < tpl.needLevel || (tpl.needProfession & static_cast<uint32_t>(self.profession)) == 0 ||
           (tpl.equipType == MedalEquipType && tpl.param1 > self.rankLevel);
}

// The colour multiplies the image, so white gives the icon its own colours back. Only the normal
// image is tinted, not the disabled one.
void ItemSlot::setTinted(bool red) { icon->getNormalImage()->setColor(red ? Red : White); }

// Leaves emptyFrameName alone, so a locked cell returns to its own empty art on the next
// displayEmpty.
void ItemSlot::showBackgroundOnly(const std::string& frameName) {
    itemTpl = nullptr;
    uid = 0;
    showBackground(frameName);
    background->setVisible(true);
    setContentSize(background->getContentSize());
    icon->setVisible(false);
    qualityFrame->setVisible(false);
    glow->setVisible(false);
    showSellingBadge(false);
}

void ItemSlot::displayEmpty() {
    showBackgroundOnly(emptyFrameName);
    locked = 0;
    tplid = 0;
    clearAmount();
}

void ItemSlot::displayLocked() {
    showBackgroundOnly(lockedFrameName);
    locked = 1;
}

// The name sticks: later calls of displayEmpty and displayItem draw this frame too.
void ItemSlot::setBg(const std::string& frameName) {
    emptyFrameName = frameName;
    showBackground(frameName);
    setContentSize(background->getContentSize());
}

// Looking the frame up was most of refilling a list of empty slots: a background still showing the
// frame it was given last is left as it is. A missing frame leaves it as it was.
void ItemSlot::showBackground(const std::string& frameName) {
    // The name alone is not enough, because background is a public field and may have been given
    // another frame from outside.
    if (frameName == backgroundName && background->isShowingFrame(backgroundFrame)) return;
    engine::SpriteFrame* frame = engine::FrameCache::getInstance()->frameByName(frameName);
    if (!frame) return;
    background->setFrame(frame);
    rememberBackground(frame, frameName);
}

void ItemSlot::rememberBackground(engine::SpriteFrame* frame, const std::string& frameName) {
    if (!frame) return;
    // Retained before the old one is released: both can be the same frame, and releasing first
    // could free it.
    frame->retain();
    if (backgroundFrame) backgroundFrame->release();
    backgroundFrame = frame;
    backgroundName = frameName;
}

// Laying out the same empty text again is a measure of nothing.
void ItemSlot::clearAmount() {
    if (!amountLabel->getText().empty()) amountLabel->setText("");
}

// A single item shows no number. Up to 9999 the amount is written out, above that in whole ten
// thousands, rounded down: 12345 gives 1W. From 100 on the label is right aligned at x 30, so
// longer numbers grow to the left and stay inside the cell.
void ItemSlot::setAmount(unsigned amount) {
    if (amount < 2) {
        amountLabel->setVisible(false);
        return;
    }
    amountLabel->setVisible(true);
    amountLabel->setText(amount <= 9999 ? formatted("%u", amount) : formatted("%uW", amount / TenThousand));
    if (amount >= 100) {
        amountLabel->setAnchorPoint(engine::Point(1.0f, 0.5f));
        amountLabel->setPosition(engine::Point(30, -23));
    } else {
        amountLabel->setAnchorPoint(engine::Point(0.5f, 0.5f));
        amountLabel->setPosition(engine::Point(22, -23));
    }
}

void ItemSlot::showEffect(entities::ItemQualityType quality) {
    const auto number = static_cast<unsigned>(quality);
    glow->setScale(1.25f);
    glow->setVisible(true);
    // A reused cell may still run the glow of its last item; without this the two animations would
    // run on the same sprite.
    glow->stopAllActions();
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    // The file has to be added before its animation can be found by name: quality 4 loads
    // effect/ui/zbhr_4.animate.plist and asks for effect/ui/zbhr_4.
    cache->addAnimationFile(formatted("effect/ui/zbhr_%u.animate.plist", number));
    const std::string name = formatted("effect/ui/zbhr_%u", number);
    engine::Animation* animation = cache->animationByName(name);
    if (!animation) {
        glow->setVisible(false);
        logMissingGlow(name);
        return;
    }
    glow->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

// A recyclePrice of -1 marks an item that has no price, so its badge stays hidden, as it does on a
// cell without an item.
void ItemSlot::setSelling(bool selling) { showSellingBadge(selling && itemTpl && itemTpl->recyclePrice != -1); }

void ItemSlot::showSellingBadge(bool shown) {
    // Also keeps a second wobble from being started on top of the running one.
    if (shown == sellingBadge->isVisible()) return;
    sellingBadge->setVisible(shown);
    // it wobbles only while shown: each of a bag's 96 slots ran it hidden in every frame
    if (!shown) {
        sellingBadge->stopAllActions();
        return;
    }
    // RotateTo takes absolute angles, so a badge stopped in mid-swing goes on correctly from where
    // it stands.
    sellingBadge->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateTo::create(0.2f, -25), engine::RotateTo::create(0.2f, 25))));
}

// Swaps the button's normal image for a new sprite, so a red tint set before is lost. If the icon
// file is missing, the image stays and only the quality frame changes.
void ItemSlot::setGray(bool gray) {
    if (!itemTpl) return;
    if (gray) qualityFrame->setVisible(false);
    if (!gray && itemTpl->quality >= FirstFramedQuality) qualityFrame->setVisible(true);
    engine::Sprite* source = engine::Sprite::create(iconPath(*itemTpl));
    if (!source) return;
    icon->setNormalImage(gray ? GameUtils::spriteBecomeGray(source) : source);
}

void ItemSlot::setEnabled(bool enabled) { icon->setEnabled(enabled); }
void ItemSlot::setTouchPriority(int priority) { icon->setTouchPriority(priority); }
void ItemSlot::setStandard(bool standard) { icon->setStandard(standard); }
void ItemSlot::setSwallowsTouches(bool swallows) { icon->setSwallowsTouches(swallows); }
void ItemSlot::setClickHandler(const Handler& handler) { clickHandler = handler; }
void ItemSlot::setDoubleClickHandler(const Handler& handler) { doubleClickHandler = handler; }

void ItemSlot::onClick(engine::Object*) {
    // Handlers receive the slot as sender, not the button, and can read its uid, grid or template
    // from it.
    if (clickHandler) clickHandler(this);
}

void ItemSlot::onDoubleClick(engine::Object*) {
    if (doubleClickHandler) doubleClickHandler(this);
}

}  // namespace ui::bag
