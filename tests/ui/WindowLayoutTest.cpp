#include <functional>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "support/LayoutChecks.h"
#include "support/TableSet.h"
#include "ui/CityWindowFixture.h"
#include "ui/subject/SubjectWindow.h"
#include "ui/vip/VipWindow.h"

namespace {

// The windows opened as the demo shows them: on the sample art, a missing frame an empty sprite.
class WindowLayoutTest : public support::CityWindowFixture {
protected:
    void SetUp() override {
        CityWindowFixture::SetUp();
        engine::testing::resetResources();
        engine::testing::setStrictResources();
        engine::Files::getInstance()->setSearchPaths({support::sampleDir() + "image", support::sampleDir()});
    }
    // The faults of the open window of that kind; its dimming mask covers the screen and its close
    // button sits on the frame's corner, so both answer to the screen alone.
    static std::vector<std::string> faultsOf(ui::WindowsType kind) {
        ui::BaseWindow* shown = window(kind);
        if (!shown) return {"no window of kind " + std::to_string(kind)};
        return support::layoutFaults(shown, engine::testing::worldBoundingBox(shown->getBackground()),
                                     {shown->getMask(), shown->getCloseButton()});
    }
};

struct Opening {
    const char* name;
    ui::WindowsType kind;
    std::function<void()> open;
};

TEST_F(WindowLayoutTest, EveryBoxInsideItsWindowAndNoLabelsOverlapping) {
    const Opening openings[] = {
        {"events", ui::WINDOW_SUBJECT, [] { ui::subject::SubjectWindow::open(); }},
        {"vip", ui::WINDOW_VIP, [] { ui::vip::VipWindow::open(); }},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.name);
        opening.open();
        engine::testing::TestClock::runFrames(2);
        const std::vector<std::string> faults = faultsOf(opening.kind);
        std::string all;
        for (const std::string& fault : faults) all += "\n  " + fault;
        EXPECT_TRUE(faults.empty()) << all;
        if (ui::BaseWindow* shown = window(opening.kind)) shown->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

}  // namespace
