// Each city window reports its kind to the monitor when it opens and when it goes.

#include "shared/AutoObserver.h"
#include "ui/CityWindowFixture.h"
#include "ui/cdlist/CDListWindow.h"
#include "ui/help/HelperWindow.h"
#include "ui/help/SettingsWindow.h"
#include "ui/help/TutorialWindow.h"
#include "ui/sign/SignWindow.h"
#include "ui/subject/SubjectWindow.h"
#include "ui/impose/ImposeWindow.h"
#include "ui/tech/TechWindow.h"
#include "ui/tech/UpgradeBox.h"
#include "ui/updateresource/UpdateResourceWindow.h"
#include "ui/upgrade/UpgradeWindow.h"

namespace {

// Listens to the monitor's window event and keeps the reports in their order of arrival, together
// with the window that was opened.
struct Reports {
    void onWindow(bool opened, ui::WindowsType kind, ui::BaseWindow* window) {
        seen.push_back({opened, kind});
        // Only an opening report sets the pointer, and it is the test's one way to reach the
        // window: two of the cases report WINDOW_NONE, a kind they share, so a lookup by kind
        // could not tell them apart.
        if (opened) last = window;
    }
    std::vector<std::pair<bool, ui::WindowsType>> seen;
    ui::BaseWindow* last = nullptr;
    shared::AutoObserver observer;  // the next case's reports start empty
};

class CityWindowKindsTest : public support::CityWindowFixture {};

TEST_F(CityWindowKindsTest, EachWindowReportsItsKind) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture anything; whatever a
        // window needs to open is written inside them.
        void (*open)();
        ui::WindowsType kind;
    } cases[] = {
        {"cooldown list", [] { ui::cdlist::CDListWindow::open(); }, ui::WINDOW_CDLIST},
        {"tax", [] { ui::impose::ImposeWindow::open(); }, ui::WINDOW_IMPOSE},
        {"technology", [] { ui::tech::TechWindow::open(); }, ui::WINDOW_TECH},
        {"research box", [] { ui::tech::UpgradeBox::open(entities::TECHNOLOGY_GOLD, 0); }, ui::WINDOW_TECH_UPGRADE},
        {"building upgrade", [] { ui::upgrade::UpgradeWindow::open(entities::BuildingType(0)); }, ui::WINDOW_UPGRADE},
        {"download", [] { ui::updateresource::UpdateResourceWindow::open(); }, ui::WINDOW_NONE},
        {"server events", [] { ui::subject::SubjectWindow::open(); }, ui::WINDOW_SUBJECT},
        {"sign-in", [] { ui::sign::SignWindow::open(nullptr); }, ui::WINDOW_SIGN},
        {"helper hub", [] { ui::help::HelperWindow::open(); }, ui::WINDOW_HELPER},
        {"settings", [] { ui::help::SettingsWindow::open(); }, ui::WINDOW_SETTINGS},
        {"tutorial texts", [] { ui::help::TutorialWindow::open(); }, ui::WINDOW_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reports reports;
        // The handler is attached before the window opens, as the opening report would otherwise
        // be missed. Its observer lives in this round's reports, which ties the subscription to a
        // single case.
        scene::Monitor::getInstance()->windowEvent.attach(shared::bind_observer(&Reports::onWindow, &reports, reports.observer));
        c.open();
        // With no opening report the pointer is still null, and the test stops here before closing
        // through it.
        ASSERT_NE(reports.last, nullptr);
        reports.last->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
        // The whole list is compared, so a report sent twice, a missing one or one from a second
        // window fails the case just as a wrong kind does.
        EXPECT_EQ(reports.seen, (std::vector<std::pair<bool, ui::WindowsType>>{{true, c.kind}, {false, c.kind}}));
    }
}

}  // namespace
