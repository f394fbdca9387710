/*
 * Looks up qualities 1 to 5 at index quality minus one; 0, negatives and 6 upwards return the
 * caller's colour.
 */
#include "ui/mysteryShop/QualityColour.h"

namespace ui::mysteryShop {

engine::Rgb qualityColour(int quality, const engine::Rgb& otherwise) {
    static const engine::Rgb colours[] = {{255, 255, 255}, {90, 255, 0}, {0, 222, 255}, {204, 48, 255}, {255, 150, 0}};
    return quality >= 1 && quality <= 5 ? colours[quality - 1] : otherwise;
}

}  // namespace ui::mysteryShop
