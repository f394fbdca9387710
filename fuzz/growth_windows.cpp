// Star, stamp and gift replies from fuzzer bytes into the open growth windows, with frames and
// touches between them; then typed stamp counts and attribute lists from the same bytes. Input:
// records of one selector byte, a u16 body length and the body; the selector picks the reply
// (horoscope props, bag, pool, pick, sell, stamp, level gift), a touch at a point of the body's
// first bytes, or a typed stamp text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "client/Packet.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "support/ReplyFeed.h"
#include "support/UiResources.h"
#include "testing/EngineFixture.h"
#include "testing/MessageBoxRecord.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/InputBox.h"
#include "ui/TipText.h"
#include "ui/horoscope/HoroscopeUtils.h"
#include "ui/horoscope/HoroscopeWindow.h"
#include "ui/horoscope/ScoreExchangeWindow.h"
#include "ui/horoscope/StarFortuneWindow.h"
#include "ui/stonestamp/StoneStampWin.h"
#include "ui/upgrade/GiftWindow.h"

namespace {

constexpr std::uint16_t Replies[] = {1500, 1501, 1520, 1506, 1508, 2500, 1920};
constexpr std::size_t ReplyKinds = sizeof Replies / sizeof Replies[0];

engine::Scene* setUp() {
    static engine::testing::EngineFixture engine;  // for the whole run
    engine::Files::getInstance()->setResourceRoot(GAME_DATA_DIR "/app/");
    if (!entities::TemplateLoader::getInstance()->parse()) return nullptr;
    engine::Scene* scene = support::startUiScene();
    engine::testing::setLenientResources(engine::Size{40, 40});
    return scene;
}

void openWindows() {
    ui::horoscope::HoroscopeWindow::open();
    ui::horoscope::StarFortuneWindow::open();
    ui::horoscope::ScoreExchangeWindow::open();
    ui::stonestamp::StoneStampWin::open();
    ui::upgrade::GiftWindow::open(nullptr);
}

void touchAt(const std::uint8_t* body, std::size_t size) {
    if (size < 4) return;
    const engine::Point point{static_cast<float>(support::wordAt(body) % 960), static_cast<float>(support::wordAt(body + 2) % 640)};
    engine::testing::TouchInput::touchDown(point);
    engine::testing::TouchInput::touchMove(engine::Point{point.x + static_cast<float>(size % 80), point.y});
    engine::testing::TouchInput::touchUp(engine::Point{point.x + static_cast<float>(size % 80), point.y});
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
    static engine::Scene* scene = setUp();
    if (!scene) __builtin_trap();
    dal::FrontServer* session = dal::FrontServer::getInstance();
    if (!session) __builtin_trap();
    openWindows();
    engine::testing::TestClock::runFrames(1);
    for (std::size_t at = 0; at + 3 <= size;) {
        const std::uint8_t selector = data[at];
        const std::size_t length = std::min<std::size_t>({support::wordAt(data + at + 1), size - at - 3, support::MaxReplyBody});
        const std::uint8_t* body = data + at + 3;
        if (selector < 0x80) {
            support::dispatchReply(*session, Replies[selector % ReplyKinds], body, length);
        } else if (selector < 0xC0) {
            touchAt(body, length);
        } else if (selector < 0xE0) {
            typeStampCount(std::string(reinterpret_cast<const char*>(body), length));
        } else {
            attributeText(body, length);
        }
        engine::testing::TestClock::runFrames(1);
        at += 3 + length;
    }
    scene->removeAllChildren();
    engine::testing::TestClock::runFrames(1);
    dal::FrontServer::destroyInstance();
    engine::logcapture::clear();
    engine::testing::MessageBoxRecord::clear();
    ui::TipText::clearShownRecord();
    return 0;
}
