/*
 * Maps a buff type to a picture file and shows it as a sprite, with a stack number laid over it.
 * Creation sets the picture and stores type and stack; later changes go through resetBuff, which
 * compares against the stored pair and touches only what differs. The number label is built on
 * demand and dropped when the stack falls below two.
 */
#include "scene/game/GameBuffIcon.h"

#include <array>
#include <string>

#include "engine/CharMapLabel.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "ui/DigitLabel.h"

namespace scene::game {

namespace {

// Ordered by buff type, starting at type 1, so the position of an entry matters: type 1 reads
// entry 0 and type 16 reads entry 15.
constexpr std::array<const char*, 16> IconFiles = {
    "ui/spell/icon/106.png", "ui/spell/icon/113.png", "ui/spell/icon/114.png", "ui/spell/icon/303.png",
    "ui/spell/icon/212.png", "ui/spell/icon/313.png", "ui/spell/icon/205.png", "ui/spell/icon/214.png",
    "ui/spell/icon/215.png", "ui/spell/icon/400.png", "ui/spell/icon/211.png", "ui/spell/icon/302.png",
    "ui/spell/icon/213.png", "ui/spell/icon/112.png", "scene/game/buff/defence_physic.png",
    "scene/game/buff/defence_magic.png",
};

}  // namespace

const char* GameBuffIcon::buffIconFileName(entities::GameBuffType type) {
    return type >= 1 && type <= IconFiles.size() ? IconFiles[type - 1] : "";
}

GameBuffIcon* GameBuffIcon::createWithGameBuffInfo(entities::GameBuffType type, std::uint16_t stack) {
    return engine::createAutoreleased<GameBuffIcon>(type, stack);
}

bool GameBuffIcon::init(entities::GameBuffType type, std::uint16_t stack) {
    if (!engine::Sprite::init()) return false;
    showIcon(type);
    type_ = type;
    stack_ = stack;
    return true;
}

// A texture that can't be had leaves the previous picture in place. The rect is set along with the
// texture because pictures may differ in size.
void GameBuffIcon::showIcon(entities::GameBuffType type) {
    engine::Texture* texture = engine::TextureCache::getInstance()->textureFor(buffIconFileName(type));
    if (texture == nullptr) return;
    setTexture(texture);
    setTextureRect(engine::Rect(engine::Point(), texture->getContentSize()));
}

void GameBuffIcon::resetBuff(entities::GameBuffType type, std::uint16_t stack) {
    if (type != type_) {
        type_ = type;
        showIcon(type);
    }
    if (stack == stack_) return;
    stack_ = stack;
    if (stack < 2) {
        // The pointer is cleared with the removal, since the parent's reference may have been the
        // last one.
        if (number_) number_->removeFromParent();
        number_ = nullptr;
        return;
    }
    const std::string text = std::to_string(stack);
    // An existing label only gets new text; with no label yet the cast yields null and one is
    // built below.
    if (auto* label = dynamic_cast<engine::CharMapLabel*>(number_)) return label->setText(text);
    number_ = ui::DigitLabel::create(text, "ui/chars/main_number.png", 12, 18, '0');
    number_->setScale(1.6f);
    // Anchored at its bottom right corner, so extra digits grow to the left: on an icon 40 wide
    // the right edge stays at 37.
    number_->setAnchorPoint(engine::Point(1, 0));
    number_->setPosition(engine::Point(getContentSize().width - 3, 0));
    addChild(number_);
}

}  // namespace scene::game
