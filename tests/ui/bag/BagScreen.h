#pragma once

// The bench of the bag screens: logged in over loopback with the bag the devserver holds for the
// account, a running UI scene with placeholder art, and helpers that tap cells and answer boxes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dal/Bag.h"
#include "dal/Character.h"
#include "dal/Novice.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/ServiceFixture.h"
#include "support/UiScene.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/TipInfo.h"
#include "ui/TipText.h"

namespace bagtest {

inline engine::Point worldCentre(const engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

// The opcode and body (hex) of the first request of that opcode among a delivery's requests.
inline std::string bodyOf(const std::vector<std::string>& requests, int opcode) {
    const std::string head = "opcode=" + std::to_string(opcode) + " ";
    for (const std::string& line : requests) {
        if (line.rfind(head, 0) != 0) continue;
        const auto at = line.find("body=");
        return at == std::string::npos ? "" : line.substr(at + 5);
    }
    return "-";
}

inline int countOf(const std::vector<std::string>& requests, int opcode) {
    const std::string head = "opcode=" + std::to_string(opcode) + " ";
    int n = 0;
    for (const std::string& line : requests) n += line.rfind(head, 0) == 0 ? 1 : 0;
    return n;
}

// The first node of that class in the tree, depth first.
template <class T>
T* findIn(engine::Node* root) {
    if (auto* found = dynamic_cast<T*>(root)) return found;
    for (engine::Node* child : root->getChildren()) {
        if (T* found = findIn<T>(child)) return found;
    }
    return nullptr;
}

inline std::vector<std::string> toasts() {
    std::vector<std::string> texts;
    for (const auto& shown : ui::TipText::shownRecord()) texts.push_back(shown.text);
    return texts;
}

// Past the forced tutorial, logged in with the account that character() and startState() give.
class BagScreenTest : public support::ServiceFixture {
protected:
    void SetUp() override {
        support::ServiceFixture::SetUp();
        if (HasFatalFailure()) return;
        scene = support::startUiScene();
        engine::testing::setLenientResources(engine::Size(64, 64));
        dal::gNovice->step = entities::FORCE_NOVICE_DONE;
        ui::TipText::clearShownRecord();
    }
    void TearDown() override {
        if (scene) scene->removeAllChildren();
        engine::testing::TestClock::runFrames(1);
        support::stopUiScene();
        support::ServiceFixture::TearDown();
    }

    ui::TipBox* box() const { return static_cast<ui::TipBox*>(engine::testing::findByTag(scene, ui::TipBox::kTag, false)); }
    engine::Node* bubble() const { return engine::testing::findByTag(scene, ui::TipInfo::kTag, false); }
    // Presses the open box's confirm (or cancel) button; false without a box.
    bool answerBox(bool confirm) {
        ui::TipBox* open = box();
        if (!open) return false;
        (confirm ? open->getConfirmButton() : open->getCancelButton())->activate(nullptr);
        engine::testing::TestClock::runFrames(1);
        return true;
    }
    void tap(const engine::Node* node) {
        engine::testing::TouchInput::tap(worldCentre(node));
        engine::testing::TestClock::runFrames(1);
    }
    static void frames(int n) { engine::testing::TestClock::runFrames(n); }
    // A request's answer may come after the ping that ends a delivery: waits for what it changes.
    void awaitReply(const std::function<bool()>& arrived) { ASSERT_TRUE(server.runUntil(arrived)) << "no answer"; }

    engine::Scene* scene = nullptr;
};

}  // namespace bagtest
