#pragma once

#include <cstdint>

namespace engine {
class Sprite;
}

namespace ui::friends {

// The player heads of the social rows: "ui/common/head_<profession>_<gender>.png" at 0.75.
class HeadImage {
public:
    static engine::Sprite* create(std::uint32_t profession, std::uint32_t gender, bool grey);
};

}  // namespace ui::friends
