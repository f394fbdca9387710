// The nickname layer from fuzzer bytes: typed text, the Facebook user name, the three name lists
// and a run of check and set results. Every name the layer sends to be set must pass its own rules.
// Input: a flags byte (bit 0 a Facebook account, bit 1 the rename card, bit 2 a boy), then five
// NUL-ended texts (typed text, Facebook name, last names, boy names, girl names; lists are
// comma-separated), then one byte per event: bit 7 set confirms the typed text and answers the
// set, clear answers a check; bit 6 taps the random button first; the low bits are the result.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FBInterface.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "engine/EditBox.h"
#include "engine/MenuItemSprite.h"
#include "shared/StringUtils.h"
#include "support/FuzzFrames.h"
#include "support/WindowFuzz.h"
#include "support/ReplyFeed.h"
#include "support/UiResources.h"
#include "testing/TestClock.h"
#include "testing/WidgetHooks.h"
#include "ui/Scale9Button.h"
#include "ui/novice/NicknameLayer.h"

namespace {

using ui::novice::NicknameLayer;

constexpr std::uint16_t kSetResult = 6;
constexpr std::uint16_t kCheckResult = 14;
constexpr std::size_t kTexts = 5;

struct Continuation {
    void on() {}
};

// Cuts the head of the input into NUL-ended texts; a missing end ends the text at the input's end.
std::vector<std::string> texts(const std::uint8_t* data, std::size_t size, std::size_t& at) {
    std::vector<std::string> found;
    while (found.size() < kTexts) {
        std::string text;
        while (at < size && data[at] != 0) text += static_cast<char>(data[at++]);
        if (at < size) ++at;
        found.push_back(text);
    }
    return found;
}

void confirm(NicknameLayer* layer, const std::string& typed) {
    engine::EditBox* box = layer->getEditBox();
    box->setText("");
    box->openEditing();
    engine::testing::typeText(box, typed);
    engine::testing::finishEditing(box);
    dal::gCharacter->pendingNickname.clear();
    layer->getConfirmItem()->activate();
    const std::string& sent = dal::gCharacter->pendingNickname;
    if (!sent.empty() && NicknameLayer::refusal(sent, dal::gCharacter->selfInfo.nickname)) __builtin_trap();
}

void play(dal::FrontServer& session, NicknameLayer* layer, const std::string& typed, const std::uint8_t* events,
          std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t event = events[i];
        const std::uint8_t result = event & 0x07;
        if (event & 0x40) layer->getRandomButton()->activate(nullptr);
        if (event & 0x80) {
            confirm(layer, typed);
            support::dispatchReply(session, kSetResult, &result, 1);
        } else {
            support::dispatchReply(session, kCheckResult, &result, 1);
        }
        support::undrawn([] { engine::testing::TestClock::step(0.05f); });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool parsed = support::startReplySession();
    if (!parsed) __builtin_trap();
    if (size == 0) return 0;
    static engine::Scene* scene = support::startUiScene();
    dal::FrontServer* session = dal::FrontServer::getInstance();
    if (!session) __builtin_trap();
    const std::uint8_t flags = data[0];
    std::size_t at = 1;
    const std::vector<std::string> parts = texts(data, size, at);
    dal::gCharacter->loginSdkName = (flags & 1) ? "fb" : "gps";
    dal::gCharacter->selfInfo.gender = (flags & 4) ? 1 : 2;
    FBInstance()->setFbUserName(parts[1]);

    NicknameLayer* layer = NicknameLayer::create();
    layer->retain();
    layer->setNameLists(shared::stringSplit(parts[2], ',', true), shared::stringSplit(parts[3], ',', true),
                        shared::stringSplit(parts[4], ',', true));
    Continuation next;
    if (flags & 2) layer->show(true);
    else layer->show(shared::bind(&Continuation::on, &next));
    // Composed names are cut; the Facebook name is proposed as it is.
    const std::string& proposed = layer->getProposedName();
    if (proposed != parts[1] && proposed.size() > NicknameLayer::MaxProposalBytes) __builtin_trap();
    play(*session, layer, parts[0], data + at, size - at);
    layer->close();
    layer->release();

    FBInstance()->setFbUserName("");
    support::endWindowFuzzRun(scene);
    return 0;
}
