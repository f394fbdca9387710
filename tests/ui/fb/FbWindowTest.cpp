/*
 * Checks which buttons the Facebook window offers for an account and what each one calls on the
 * Java side. The login name kept with the character decides: an "fb" account gets invite and
 * logout, another account gets login. Each button makes its calls and then closes the window,
 * while the close button makes none. The account is set before the window opens, because the
 * buttons depend on it.
 */
#include "ui/fb/FbWindow.h"

#include <string>
#include <vector>

#include "dal/Character.h"
#include "engine/JavaBridge.h"
#include "engine/NineSlice.h"
#include "scene/Monitor.h"
#include "support/ServiceSceneFixture.h"
#include "testing/JavaHandlers.h"
#include "ui/Button.h"

namespace {

using ui::fb::FbWindow;

class FbWindowTest : public support::ServiceSceneFixture {
protected:
    // The app's Facebook calls made since `from`.
    static std::vector<std::string> facebookCalls(std::size_t from) {
        const auto calls = engine::testing::javaCalls();
        std::vector<std::string> methods;
        for (std::size_t i = from; i < calls.size(); ++i) {
            if (calls[i].method.rfind("sdk_", 0) == 0) methods.push_back(calls[i].method);
        }
        return methods;
    }
};

TEST_F(FbWindowTest, EachAccountKindOffersItsButtonsAndEachButtonCloses) {
    struct Case {
        const char* account;
        FbWindow::Tag tag;
        std::vector<std::string> calls;
    } cases[] = {
        {"gps", FbWindow::TAG_LOGIN, {"sdk_clearFbCache", "sdk_bindFbAccount"}},
        {"fb", FbWindow::TAG_INVITE, {"sdk_FbInviteFriends"}},
        {"fb", FbWindow::TAG_LOGOUT, {"sdk_clearFbCache"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls.back());
        dal::gCharacter->loginSdkName = c.account;
        FbWindow* window = FbWindow::open();
        ASSERT_NE(window, nullptr);
        // Pressing a button takes the window off its parent, so this reference keeps it alive for
        // the checks that follow.
        window->retain();
        EXPECT_EQ(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_NONE), nullptr) << "not registered";
        ASSERT_NE(window->getButton(c.tag), nullptr);
        const bool facebook = std::string(c.account) == "fb";
        EXPECT_EQ(window->getButton(FbWindow::TAG_LOGIN) != nullptr, !facebook);
        EXPECT_EQ(window->getButton(FbWindow::TAG_LOGOUT) != nullptr, facebook);
        EXPECT_EQ(window->getFrame()->getContentSize().width, FbWindow::kFrameWidth);
        const std::size_t before = engine::testing::javaCalls().size();
        window->getButton(c.tag)->activate(nullptr);
        EXPECT_EQ(facebookCalls(before), c.calls);
        EXPECT_EQ(window->getParent(), nullptr);
        window->release();
    }
}

TEST_F(FbWindowTest, TheCloseButtonOnlyCloses) {
    dal::gCharacter->loginSdkName = "fb";
    FbWindow* window = FbWindow::open();
    window->retain();
    ASSERT_NE(window->getCloseButton(), nullptr);
    const std::size_t before = engine::testing::javaCalls().size();
    window->getCloseButton()->activate(nullptr);
    // The account is "fb", so both invite and logout were on offer, yet closing triggers neither.
    EXPECT_TRUE(facebookCalls(before).empty());
    EXPECT_EQ(window->getParent(), nullptr);
    window->release();
}

}  // namespace
