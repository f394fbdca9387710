// Star, stamp and gift replies from fuzzer bytes into the open growth windows, with frames and
// touches between them; then typed stamp counts and attribute lists from the same bytes. Input:
// records of one selector byte, a u16 body length and the body; the selector picks the reply
// (horoscope props, bag, pool, pick, sell, stamp, level gift), a touch at a point of the body's
// first bytes, or a typed stamp text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Scene.h"
#include "entities/ItemTpl.h"
#include "support/WindowFuzz.h"
#include "ui/InputBox.h"
#include "ui/horoscope/HoroscopeUtils.h"
#include "ui/horoscope/HoroscopeWindow.h"
#include "ui/horoscope/ScoreExchangeWindow.h"
#include "ui/horoscope/StarFortuneWindow.h"
#include "ui/stonestamp/StoneStampWin.h"
#include "ui/upgrade/GiftWindow.h"

namespace {

constexpr std::uint16_t Replies[] = {1500, 1501, 1520, 1506, 1508, 2500, 1920};

void openWindows() {
    ui::horoscope::HoroscopeWindow::open();
    ui::horoscope::StarFortuneWindow::open();
    ui::horoscope::ScoreExchangeWindow::open();
    ui::stonestamp::StoneStampWin::open();
    ui::upgrade::GiftWindow::open(nullptr);
}

void typeStampCount(const std::string& text) {
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        if (auto* window = dynamic_cast<ui::stonestamp::StoneStampWin*>(child)) window->getNumberBox()->editBox->setText(text);
    (void)ui::stonestamp::StoneStampWin::parseCount(text);
}

void attributeText(const std::uint8_t* body, std::size_t size) {
    std::vector<entities::ItemAttribute> attributes;
    for (std::size_t at = 0; at + 3 <= size && attributes.size() < 5; at += 3)
        attributes.push_back(entities::ItemAttribute{body[at], static_cast<std::int32_t>(support::wordAt(body + at + 1)) - 30000});
    (void)ui::horoscope::HoroscopeUtils::getAttributeStr(attributes, size > 0 ? body[0] : 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto typeOrShow = [](std::uint8_t selector, const std::uint8_t* body, std::size_t length) {
        if (selector < 0xE0) {
            typeStampCount(std::string(reinterpret_cast<const char*>(body), length));
        } else {
            attributeText(body, length);
        }
    };
    support::fuzzWindowInput(data, size, openWindows, Replies, 0xC0, typeOrShow);
    return 0;
}
