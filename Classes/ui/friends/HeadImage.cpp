/*
 * Builds a head sprite from two numbers, so profession 2 and gender 1 load ui/common/head_2_1.png,
 * in grey if asked, and scales it down.
 */
#include "ui/friends/HeadImage.h"

#include <string>

#include "engine/Sprite.h"
#include "ui/FrameSprite.h"

namespace ui::friends {

engine::Sprite* HeadImage::create(std::uint32_t profession, std::uint32_t gender, bool grey) {
    const std::string name = "ui/common/head_" + std::to_string(profession) + "_" + std::to_string(gender) + ".png";
    engine::Sprite* head = grey ? FrameSprite::createGray(name) : FrameSprite::create(name);
    head->setScale(0.75f);
    return head;
}

}  // namespace ui::friends
