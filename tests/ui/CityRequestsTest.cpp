// The requests the city's windows send, pressed as a player would, against bytes written by hand.

#include "dal/CDList.h"
#include "engine/Clock.h"
#include "entities/CDListInfo.h"
#include "support/GoldenRequests.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/cdlist/CDListWindow.h"
#include "ui/impose/ImposeWindow.h"
#include "ui/tech/TechWindow.h"
#include "ui/tech/UpgradeBox.h"
#include "ui/upgrade/UpgradeWindow.h"

namespace {

using entities::CDListType;

// Each case fills in the client's cooldown entries, opens a window and presses its button. What is
// compared is the opcode and body that reach the server, not what the window shows afterwards.
class CityRequestsTest : public support::CityWindowFixture {
protected:
    // The server's account can pay what the client believes it can: a refused cost would answer
    // the server's own wallet, and the client would then refuse the next press itself.
    std::string character() const override {
        return R"({"level": 30, "gold": 100000, "crystal": 100000, "diamonds": 1000})";
    }
    // The base set-up comes first because buildings and setCharacter deliver messages through the
    // server it starts. The amounts repeat those of character(), so both sides agree on what can
    // be paid.
    void SetUp() override {
        support::CityWindowFixture::SetUp();
        buildings(R"({"type": 0, "level": 2}, {"type": 1, "level": 2}, {"type": 2, "level": 3})");
        setCharacter(30, R"("gold": 100000, "crystal": 100000, "diamonds": 1000)");
    }
    // The entry as a reply would leave it.
    static void entry(CDListType kind, std::uint32_t seconds, std::int32_t left = 0) {
        // An older entry of the same kind is erased before the new one is added, which keeps one
        // entry per kind however often the cases call this. The last field is the end time on the
        // engine's clock, so zero seconds means a cooldown that is already over.
        dal::gCDList->cdLists.erase(std::remove_if(dal::gCDList->cdLists.begin(), dal::gCDList->cdLists.end(),
                                                   [kind](const auto& e) { return e.type == kind; }),
                                    dal::gCDList->cdLists.end());
        dal::gCDList->cdLists.push_back({kind, seconds, left, 5, engine::Clock::nowSeconds() + seconds});
    }
    template <class W>
    static W* opened(ui::WindowsType kind) {
        // The cast is unchecked: the class named by the caller must be the one that opens under
        // this kind. A window that is not open comes back as null.
        return static_cast<W*>(window(kind));
    }
    static void closeAll() {
        // Kinds with no open window are skipped, so a case can call this without knowing which
        // windows its press left behind.
        for (ui::WindowsType kind : {ui::WINDOW_CDLIST, ui::WINDOW_IMPOSE, ui::WINDOW_TECH, ui::WINDOW_TECH_UPGRADE,
                                     ui::WINDOW_UPGRADE})
            if (ui::BaseWindow* open = window(kind)) open->closeWindow(false);
    }
    // The first click only raises the question box; the request goes out once that is confirmed.
    // The windows are closed last, since the button belongs to one of them.
    static void speedUpAndConfirm(ui::ClickableNode* button) {
        click(button);
        answerTipBox(true);
        closeAll();
    }
};

TEST_F(CityRequestsTest, EachPressSendsItsBytes) {
    using ui::upgrade::UpgradeWindow;
    // Both build queues are busy, and the speed-up button acts on the one that ends sooner: 30 and
    // 600 seconds finish the first queue (body 04), 600 and 30 the second (body 05).
    const auto queues = [](std::uint32_t first, std::uint32_t second) {
        entry(entities::CDLIST_BUILDING1, first);
        entry(entities::CDLIST_BUILDING2, second);
        UpgradeWindow::open(entities::BuildingType(0));
        return opened<UpgradeWindow>(ui::WINDOW_UPGRADE)->getSpeedUpButton();
    };
    // A row holds a name, the presses, the expected opcode and the body in hex, where an empty
    // string stands for a request without a body.
    support::expectGoldenRequests(server, {
        {"research in the box", [] {
             // The technology's number travels as the body, so type 2 gives 02.
             ui::tech::UpgradeBox::open(entities::TechnologyType(2), 0);
             click(opened<ui::tech::UpgradeBox>(ui::WINDOW_TECH_UPGRADE)->getUpgradeButton());
         }, 106, "02"},
        {"upgrade the barrack", [] {
             // Zero seconds leaves the first build queue free, which the upgrade needs.
             entry(entities::CDLIST_BUILDING1, 0);
             UpgradeWindow::open(entities::BuildingType(1));
             click(opened<UpgradeWindow>(ui::WINDOW_UPGRADE)->getUpgradeButton());
             closeAll();
         }, 101, "01"},
        {"collect the tax", [] {
             // The tax is ready to collect: no time is left to wait and two collections remain.
             entry(entities::CDLIST_TAX, 0, 2);
             ui::impose::ImposeWindow::open();
             click(opened<ui::impose::ImposeWindow>(ui::WINDOW_IMPOSE)->getImposeButton());
             closeAll();
         }, 102, ""},
        {"finish research", [] {
             entry(entities::CDLIST_TECHNOLOGY, 600);
             ui::tech::TechWindow::open();
             speedUpAndConfirm(opened<ui::tech::TechWindow>(ui::WINDOW_TECH)->getFinishButton());
         }, 111, "01"},
        {"finish the tax", [] {
             entry(entities::CDLIST_TAX, 600, 2);
             ui::impose::ImposeWindow::open();
             speedUpAndConfirm(opened<ui::impose::ImposeWindow>(ui::WINDOW_IMPOSE)->getSpeedUpButton());
         }, 111, "03"},
        {"finish the first queue", [&] { speedUpAndConfirm(queues(30, 600)); }, 111, "04"},
        {"finish the second queue", [&] { speedUpAndConfirm(queues(600, 30)); }, 111, "05"},
        {"open the second queue", [] {
             // The cases above leave entries for both build queues. Without them the list offers
             // the second queue for opening again.
             dal::gCDList->cdLists.clear();
             ui::cdlist::CDListWindow::open();
             speedUpAndConfirm(opened<ui::cdlist::CDListWindow>(ui::WINDOW_CDLIST)->getOpenButton());
         }, 112, ""},
    });
}

}  // namespace
